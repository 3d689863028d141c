// SPDX-License-Identifier: MIT
#pragma once

#include "FakeWindow.h"
#include "Game.h"
#include "PositionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

inline std::ostream& operator<<(std::ostream& Out, const TPlanStep& S) {
    return Out << "{" << S.From << ", " << S.DieSlot << ", " << S.To << "}";
}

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
inline void PutStones(TGame& Game, std::initializer_list<TPlace> Places) {
    PutStones<std::initializer_list<TPlace>>(Game, Places);
}

// Empties the board, then puts the given stones on it.
inline void SetPosition(TGame& Game, std::initializer_list<TPlace> Places) {
    for (TPointRec& Point : Game.Points)
        Point = TPointRec{};
    PutStones(Game, Places);
}

// The starting position in its text form, a line for each quarter of the board.
constexpr const char* StartPoints = "0:0 0:0 "                 // Red's tray, Blue's bar
                                    "2:2 0:0 0:0 0:0 0:0 1:5 " // 1 to 6
                                    "0:0 1:3 0:0 0:0 0:0 2:5 " // 7 to 12
                                    "1:5 0:0 0:0 0:0 2:3 0:0 " // 13 to 18
                                    "2:5 0:0 0:0 0:0 0:0 1:2 " // 19 to 24
                                    "0:0 0:0";                 // Red's bar, Blue's tray

// Sets the whole board from its text form (FormatPoints), which need not be a sound position.
// A text that does not parse fails the test.
inline void SetPoints(TPosition& Game, std::string_view Text) {
    std::string Error;
    const std::optional<TPoints> Points = ParsePoints(Text, Error);
    ASSERT_TRUE(Points) << Error;
    Game.Points = *Points;
}

// Sets the dice from their text form (FormatRolls) with a move left for each free slot, or with
// none after a forfeit (MovesLeft 0). Dice that do not parse or that no roll leaves fail the test.
inline void SetRolls(TPosition& Game, std::string_view Text,
                     std::optional<std::int16_t> MovesLeft = std::nullopt) {
    std::string Error;
    const std::optional<TRolls> Rolls = ParseRolls(Text, Error);
    ASSERT_TRUE(Rolls) << Error;
    const std::optional<std::string> Wrong = CheckRolls(*Rolls);
    ASSERT_FALSE(Wrong) << *Wrong;
    const auto Free = static_cast<std::int16_t>(std::count_if(
        Rolls->begin(), Rolls->end(), [](const TRollRec& Roll) { return !Roll.Used; }));
    ASSERT_TRUE(!MovesLeft || *MovesLeft == 0 || *MovesLeft == Free)
        << "moves left are the free dice, or none after a forfeit";
    Game.Rolls = *Rolls;
    Game.MovesLeft = MovesLeft.value_or(Free);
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
    void PutStones(std::initializer_list<TPlace> Places) { ::PutStones(Game, Places); }
    void SetPoints(std::string_view Text) { ::SetPoints(Game, Text); }
    void SetDice(std::int16_t First, std::int16_t Second) { ::SetDice(Game, First, Second); }
    void SetRolls(std::string_view Text, std::optional<std::int16_t> MovesLeft = std::nullopt) {
        ::SetRolls(Game, Text, MovesLeft);
    }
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
