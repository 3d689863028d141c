#pragma once

#include "FakeWindow.h"
#include "Game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>

// A stone placement for building test positions.
struct TPlace {
    std::int16_t Index;
    TColor Color;
    std::int16_t Count;
};

constexpr TColor R = RedColor;
constexpr TColor B = BlueColor;

// Puts the given stones on the board over what stands there.
template <typename TPlaces> void PutStones(TGame& Game, const TPlaces& Places) {
    for (const TPlace& P : Places)
        Game.Points[P.Index] = TPointRec{P.Color, P.Count};
}

// Empties the board, then puts the given stones on it.
inline void SetPosition(TGame& Game, std::initializer_list<TPlace> Places) {
    for (TPointRec& Point : Game.Points)
        Point = TPointRec{};
    PutStones(Game, Places);
}

// Gives the side to move fresh dice as a roll would, without drawing anything.
inline void SetDice(TGame& Game, std::int16_t First, std::int16_t Second) {
    const bool Double = First == Second;
    Game.Rolls[1] = TRollRec{First, false};
    Game.Rolls[2] = TRollRec{Second, false};
    Game.Rolls[3] = TRollRec{First, !Double};
    Game.Rolls[4] = TRollRec{First, !Double};
    Game.MovesLeft = Double ? 4 : 2;
}

// The dice a game rolls, taken from the front of a queue that the test fills. A roll with the
// queue empty fails the test.
using TDiceQueue = std::deque<std::int16_t>;
inline TDieSource DiceFrom(TDiceQueue& Dice) {
    return [&Dice] {
        EXPECT_FALSE(Dice.empty()) << "the game rolled more dice than the test gave";
        if (Dice.empty())
            return std::int16_t{1};
        const std::int16_t Value = Dice.front();
        Dice.pop_front();
        return Value;
    };
}

// A game on a recording window (TFakeWindow or one derived from it), with dice that come from
// a queue the test fills.
template <typename TWindow> class TGameFixtureOn : public ::testing::Test {
protected:
    TGameFixtureOn() { Game.SetDieSource(DiceFrom(Dice)); }

    void SetPosition(std::initializer_list<TPlace> Places) { ::SetPosition(Game, Places); }
    template <typename TPlaces> void PutStones(const TPlaces& Places) { ::PutStones(Game, Places); }
    void SetDice(std::int16_t First, std::int16_t Second) { ::SetDice(Game, First, Second); }
    // Marks slots used, as if their dice had been played.
    void UseSlots(std::initializer_list<int> Slots) {
        for (const int Slot : Slots) {
            Game.Rolls[Slot].Used = true;
            --Game.MovesLeft;
        }
    }
    void QueueDice(std::initializer_list<std::int16_t> Values) {
        Dice.insert(Dice.end(), Values.begin(), Values.end());
    }

    TWindow Window;
    TGame Game{Window};
    TDiceQueue Dice;
};

using TGameFixture = TGameFixtureOn<TFakeWindow>;
