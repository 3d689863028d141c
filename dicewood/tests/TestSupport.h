#pragma once

#include "FakeWindow.h"
#include "Game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

// A stone placement for building test positions.
struct TPlace {
    std::int16_t Index;
    TColor Color;
    std::int16_t Count;
};

// A game on a recording window, with dice that come from a queue the test fills.
class TGameFixture : public ::testing::Test {
protected:
    TGameFixture() {
        Game.SetDieSource([this] {
            EXPECT_FALSE(Dice.empty()) << "the game rolled more dice than the test gave";
            if (Dice.empty())
                return std::int16_t{1};
            const std::int16_t Value = Dice.front();
            Dice.erase(Dice.begin());
            return Value;
        });
    }

    // Empties the board, then puts the given stones on it.
    void SetPosition(std::initializer_list<TPlace> Places) {
        for (TPointRec& Point : Game.Points)
            Point = TPointRec{};
        for (const TPlace& P : Places)
            Game.Points[P.Index] = TPointRec{P.Color, P.Count};
    }

    // Gives the side to move fresh dice as a roll would, without drawing anything.
    void SetDice(std::int16_t First, std::int16_t Second) {
        Game.Rolls[1] = TRollRec{First, false};
        Game.Rolls[2] = TRollRec{Second, false};
        const bool Double = First == Second;
        Game.Rolls[3] = TRollRec{First, !Double};
        Game.Rolls[4] = TRollRec{First, !Double};
        Game.MovesLeft = Double ? 4 : 2;
    }

    void QueueDice(std::initializer_list<std::int16_t> Values) {
        Dice.insert(Dice.end(), Values.begin(), Values.end());
    }

    TFakeWindow Window;
    TGame Game{Window};
    std::vector<std::int16_t> Dice;
};
