// SPDX-License-Identifier: MIT
#include "GameNarration.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The start position with Red to move, its dice 3 and 1 still to play.
TToldState Start() {
    TToldState State;
    std::string Error;
    // StartPoints has to parse: the result is dereferenced without a look at Error.
    State.Points = *ParsePoints(StartPoints, Error);
    State.Rolls[1] = {3, false};
    State.Rolls[2] = {1, false};
    State.MovesLeft = 2;
    return State;
}

// Plays one stone without any rule. The colour is read before the count drops, because a source
// that becomes empty is set to NoColor. A stone of the other side on To would be recoloured, not
// sent to the bar, so the hit case sets its points by hand.
void Move(TToldState& State, std::int16_t From, std::int16_t To) {
    const TColor Color = State.Points[From].Color;
    if (--State.Points[From].Count == 0)
        State.Points[From].Color = NoColor;
    State.Points[To].Color = Color;
    ++State.Points[To].Count;
}

TEST(GameNarration, TellsEachChangeInWordsInItsOrder) {
    // A Red blot on 20 (one of the two stones of 24), for a hit to take.
    const auto BlotOn20 = [](TToldState& S) {
        --S.Points[24].Count;
        S.Points[20] = {RedColor, 1};
    };
    // Setup shapes the state before, Change the state after. Setup comes last with a default that
    // does nothing, so rows that begin from the plain position can leave it out.
    const struct {
        const char* Case;
        std::function<void(TToldState&)> Change;
        std::vector<std::string> Told;
        std::function<void(TToldState&)> Setup = [](TToldState&) {};
    } Cases[] = {
        {"nothing", [](TToldState&) {}, {}},
        {"a move", [](TToldState& S) { Move(S, 8, 5); }, {"Red 8 to 5."}},
        {"a move of Blue", [](TToldState& S) { Move(S, 12, 16); }, {"Blue 12 to 16."}},
        {"a hit",
         [](TToldState& S) {
             // 17 + 3 = 20: the count on 20 stays 1 while its colour turns to Blue, and the Red
             // stone turns up on the bar. Together these are told as a hit.
             --S.Points[17].Count;
             S.Points[20] = {BlueColor, 1};
             S.Points[RedBar] = {RedColor, 1};
         },
         {"Blue 17 hits on 20."},
         BlotOn20},
        {"a move onto a blot of its own side is no hit",
         [](TToldState& S) { Move(S, 24, 20); },
         {"Red 24 to 20."},
         BlotOn20},
        {"from the bar",
         [](TToldState& S) { Move(S, RedBar, 22); },
         {"Red bar to 22."},
         [](TToldState& S) {
             --S.Points[24].Count;
             S.Points[RedBar] = {RedColor, 1};
         }},
        {"bearing off", [](TToldState& S) { Move(S, 6, RedTray); }, {"Red 6 off."}},
        {"two stones at once (a new game) is no move",
         [](TToldState& S) {
             // Two stones left their points in one change, which no single move explains, so
             // nothing is told, not even one of the two.
             Move(S, 8, 5);
             Move(S, 6, 5);
         },
         {}},
        {"the turn to the computer",
         [](TToldState& S) {
             S.BlueTurn = true;
             S.MovesLeft = 0;
         },
         {"Computer's turn."}},
        {"the turn to a person playing Blue",
         [](TToldState& S) {
             S.BlueTurn = true;
             S.ComputerMode = false;
         },
         {"Blue's turn."}},
        {"the last move, the turn and the computer's roll",
         [](TToldState& S) {
             Move(S, 6, 5);
             S.BlueTurn = true;
             // Both slots show 6 and MovesLeft is 4, but the roll is told as two values.
             S.Rolls[1] = {6, false};
             S.Rolls[2] = {6, false};
             S.MovesLeft = 4;
         },
         {"Red 6 to 5.", "Computer's turn.", "Blue rolls 6 and 6."}},
        {"the scores cleared",
         [](TToldState& S) {
             S.BlueWins = 0;
             S.RedWins = 0;
         },
         {"Red's score: 0.", "Blue's score: 0."}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Case);
        TToldState Before = Start();
        // Scores other than 0, so that clearing them is a change that can be told.
        Before.BlueWins = 4;
        Before.RedWins = 2;
        Case.Setup(Before);
        TToldState After = Before;
        Case.Change(After);
        EXPECT_EQ(TellChange(Before, After), Case.Told);
    }
}

TEST(GameNarration, TellsTheRollFromNoDiceAndTheEndWithItsAward) {
    TToldState Before = Start();
    Before.MovesLeft = 0;
    TToldState After = Before;
    // The dice values are the same in both states; the rise of MovesLeft from 0 to 2 is what makes
    // this a roll.
    After.MovesLeft = 2;
    EXPECT_EQ(TellChange(Before, After), std::vector<std::string>{"Red rolls 3 and 1."});

    // Red bears off its last stone and wins a gammon; the game is over, no turn is told.
    Before.Points = TPoints{};
    Before.Points[RedTray] = {RedColor, 14};
    Before.Points[1] = {RedColor, 1};
    Before.Points[19] = {BlueColor, 15};
    Before.RedWins = 5;
    After = Before;
    Move(After, 1, RedTray);
    After.GameOver = true;
    // The 2 points told below match the rise of the score, 7 - 5.
    After.RedWins = 7;
    After.BlueTurn = true;
    EXPECT_EQ(TellChange(Before, After),
              (std::vector<std::string>{"Red 1 off.", "Red wins the game, 2 points.",
                                        "Red's score: 7."}));
}

TEST(GameNarration, TellsTheScoresOnDemand) {
    TToldState State;
    State.RedWins = 3;
    State.BlueWins = -1;
    EXPECT_EQ(TellScores(State), "Red's score: 3. Blue's score: -1.");
}

} // namespace
