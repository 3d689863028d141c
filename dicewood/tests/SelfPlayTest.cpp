// SPDX-License-Identifier: MIT
// The self-play harness: its independent step check, its random Red mover, and a short run
// of games in which every rule must hold.
#include "SelfPlay.h"
#include "ComputerSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST_F(TComputerFixture, StepCheckTellsLegalFromIllegalSteps) {
    struct TCase {
        const char* What;
        std::vector<TPlace> Position;
        TPlanStep Step;
        bool Legal;
    };
    // clang-format off
    const TCase Cases[] = {
        {"a plain move",                                    {{10, B, 1}},                  {10, 1, 13},       true},
        {"a hit",                                           {{10, B, 1}, {13, R, 1}},      {10, 1, 13},       true},
        {"onto a Red point",                                {{10, B, 1}, {13, R, 2}},      {10, 1, 13},       false},
        {"from an empty point",                             {{11, B, 1}},                  {10, 1, 13},       false},
        {"from a Red point",                                {{10, R, 1}},                  {10, 1, 13},       false},
        {"not the die's distance",                          {{10, B, 1}},                  {10, 1, 14},       false},
        {"with a used die",                                 {{10, B, 1}},                  {10, 3, 13},       false},
        {"with a stone on the bar",                         {{10, B, 1}, {BlueBar, B, 1}}, {10, 1, 13},       false},
        {"entering from the bar",                           {{BlueBar, B, 1}},             {BlueBar, 1, 3},   true},
        {"bearing off exactly",                             {{22, B, 1}},                  {22, 1, BlueTray}, true},
        {"bearing off from the rearmost with a larger die", {{23, B, 1}},                  {23, 2, BlueTray}, true},
        {"bearing off past a rearer stone",                 {{23, B, 1}, {19, B, 1}},      {23, 2, BlueTray}, false},
        {"bearing off with a stone outside home",           {{22, B, 1}, {18, B, 1}},      {22, 1, BlueTray}, false},
    };
    // clang-format on
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        SetPosition({});
        PutStones(C.Position);
        SetDice(3, 5);
        EXPECT_EQ(!CheckBlueStep(Game, C.Step).has_value(), C.Legal);
    }
}

TEST_F(TGameFixture, RedMoverKeepsTheBarRuleAndBearsOffByTheRules) {
    Game.BlueTurn = false;
    // A stone on Red's bar: only entries, and 22 is held by Blue.
    SetPosition({{RedBar, R, 1}, {13, R, 14}, {22, B, 2}});
    SetDice(3, 5);
    auto Moves = RedMoves(Game);
    // The 3 leads from the bar to 22, which two Blue stones hold, so only the 5 enters, on 20. The
    // 14 stones on 13 must offer nothing while one waits on the bar.
    ASSERT_EQ(Moves.size(), 1U);
    EXPECT_EQ(Moves[0].From, RedBar);
    EXPECT_EQ(Moves[0].To, 20);

    // All home on 3 and 5 with a 6 and a 3: 5 bears off with the 6, 3 only with the 3. The
    // mover, like a person's press, relies on AllHome as the roll's CanMove leaves it.
    SetPosition({{3, R, 1}, {5, R, 14}});
    SetDice(6, 3);
    // Has to follow SetPosition, or the flag would still describe the earlier board and no bearing
    // off would be listed.
    Game.CkAllHome();
    Moves = RedMoves(Game);
    auto Has = [&](std::int16_t From, std::int16_t To) {
        return std::any_of(Moves.begin(), Moves.end(),
                           [&](const TRedMove& M) { return M.From == From && M.To == To; });
    };
    EXPECT_TRUE(Has(5, RedTray));
    EXPECT_TRUE(Has(3, RedTray));
    EXPECT_TRUE(Has(5, 2));
    // The third move is 5 to 2 with the 3. The 6 may not take the stone from 3, because stones
    // still stand behind it on 5.
    EXPECT_EQ(Moves.size(), 3U);
    for (const TRedMove& M : Moves) {
        if (M.From == 3) {
            EXPECT_EQ(M.DieSlot, 2);
        }
    }

    // A double offers each move once, with the lowest slot.
    SetPosition({{13, R, 15}});
    SetDice(4, 4);
    Moves = RedMoves(Game);
    // All dice are 4, so each would lead from 13 to 9; listing them apart would only repeat one
    // move.
    ASSERT_EQ(Moves.size(), 1U);
    EXPECT_EQ(Moves[0].DieSlot, 1);
}

// The playback driven by hand checks the position after every step: here Red is a stone short
// from the start, and the first step applied is where that is told.
TEST_F(TComputerFixture, PlayOutPlansTellsWhenThePositionBreaks) {
    SetPoints(
        "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  1:14 0:0 0:0 0:0 0:0 0:0  "
        "2:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0");
    SetDice(3, 5);
    Game.Computer();
    ASSERT_TRUE(Game.Timer1Enabled);
    const TPlayedOut Played = PlayOutPlans(Game, {});
    EXPECT_EQ(Played.Fault.value_or(""),
              "the position broke during the turn: Red has 14 stones, not 15");
    EXPECT_EQ(Played.Steps, 1);
}

// Red's moves go through the person's press, drag and drop; a move those handlers would not
// play exactly as listed is reported, not played some other way.
TEST_F(TGameFixture, RedMovesPlayThroughThePersonsHandlers) {
    struct TCase {
        const char* What;
        std::initializer_list<TPlace> Position;
        std::int16_t Die1, Die2;
        TRedMove Move;
        const char* Fault; // nullptr: played
    };
    // clang-format off
    const TCase Cases[] = {
        {"a plain move",                                      {{13, R, 15}, {1, B, 15}},                 4, 3, {13, 1, 9}, nullptr},
        {"a hit",                                             {{13, R, 15}, {9, B, 1}, {1, B, 14}},      4, 3, {13, 1, 9}, nullptr},
        {"onto a Blue point",                                 {{13, R, 15}, {9, B, 2}, {1, B, 13}},      4, 3, {13, 1, 9}, "the destination did not accept the drop"},
        {"past a stone on the bar",                           {{RedBar, R, 1}, {13, R, 14}, {1, B, 15}}, 4, 3, {13, 1, 9}, "the press did not lift the stone"},
        {"with a die other than the lowest that leads there", {{13, R, 15}, {1, B, 15}},                 4, 4, {13, 2, 9}, "the drop used die slot 1, not 2"},
    };
    // clang-format on
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Game.ComputerMode = false;
        Game.NewGame();
        SetPosition(C.Position);
        SetDice(C.Die1, C.Die2);
        Game.CkAllHome();
        const TPoints Before = Game.Points;
        const std::int16_t MovesBefore = Game.MovesLeft;
        const auto Fault = PlayRedMove(Game, C.Move);
        EXPECT_EQ(Fault.value_or(""), C.Fault ? C.Fault : "");
        if (!C.Fault) {
            EXPECT_EQ(Game.Points[C.Move.From].Count, Before[C.Move.From].Count - 1);
            EXPECT_EQ(Game.Points[C.Move.To], (TPointRec{R, 1}));
            EXPECT_EQ(Game.MovesLeft, MovesBefore - 1);
        }
    }
}

TEST(SelfPlayTest, GamesEndWithEveryStepLegalAndEveryPositionSound) {
    // A fixed seed, so that a failing run can be repeated exactly.
    TSelfPlay Play(20261222);
    TSelfPlayStats Stats;
    for (int G = 0; G < 100; ++G)
        Play.PlayGame(Stats);
    EXPECT_EQ(Stats.Games, 100);
    // front() is reached only when the check fails, and then the list is not empty.
    EXPECT_TRUE(Stats.Faults.empty()) << Stats.Faults.front();
    EXPECT_TRUE(Stats.Quirks.empty()) << Stats.Quirks.front();
    int Won = 0;
    // The three kinds of win for both sides must add up to the number of games, so no game ended
    // without a winner or was counted twice.
    for (int Kind = 1; Kind <= 3; ++Kind)
        Won += Stats.BlueWins[Kind] + Stats.RedWins[Kind];
    EXPECT_EQ(Won, 100);
    EXPECT_GT(Stats.ComputerChoices, 100);
}

TEST(SelfPlayTest, EveryRandomPositionWithAMoveGetsALegalPlan) {
    TSelfPlay Play(99);
    TSelfPlayStats Stats;
    for (int T = 0; T < 500; ++T)
        Play.PlayRandomTurn(Stats);
    EXPECT_EQ(Stats.RandomTurns, 500);
    EXPECT_TRUE(Stats.Faults.empty()) << Stats.Faults.front();
    EXPECT_TRUE(Stats.Quirks.empty()) << Stats.Quirks.front();
    // More steps than turns: on average a plan has to play more than one die.
    EXPECT_GT(Stats.BlueSteps, 500);
}

TEST(SelfPlayTest, TheSameSeedPlaysTheSameGames) {
    TSelfPlayStats First, Second, Other;
    // Two players share a seed and the third has another. Without the third, a signature that
    // never changed would pass too.
    TSelfPlay A(7), B2(7), C(8);
    // The three take turns game by game, so a random source shared between them would make the
    // equal seeds drift apart.
    for (int G = 0; G < 10; ++G) {
        A.PlayGame(First);
        B2.PlayGame(Second);
        C.PlayGame(Other);
    }
    EXPECT_EQ(First.BlueSteps, Second.BlueSteps);
    EXPECT_EQ(First.RedMovesPlayed, Second.RedMovesPlayed);
    EXPECT_EQ(First.Signature, Second.Signature);
    EXPECT_NE(First.Signature, Other.Signature);
}

} // namespace
