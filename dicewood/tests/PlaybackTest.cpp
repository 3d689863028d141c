// SPDX-License-Identifier: MIT
// Timer1Timer: the blinking of each step, its application on the third tick, and what the
// playback does once a step or a plan is done.
#include "ComputerSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Records whether each point was drawn marked.
class TBlinkWindow : public TFakeWindow {
public:
    // Reads Highlight at the moment of the call, so the log shows the flag as it stood for that
    // one point. The fake's own DrawPoint is not called, so this is the only entry a point leaves.
    void DrawPoint(std::int16_t P) override {
        Log(std::string(Game != nullptr && Game->Highlight ? "mark " : "plain ") +
            std::to_string(P));
    }
    // Set by the fixture's constructor; until then points are logged as plain.
    const TGame* Game = nullptr;
};

class PlaybackTest : public TComputerFixtureOn<TBlinkWindow> {
protected:
    // The window needs the game to read Highlight. The fixed die source makes each die drawn from
    // it a 3, so a turn that rolls on its own gives the same result on each run.
    PlaybackTest() {
        Window.Game = &Game;
        Game.SetDieSource([] { return std::int16_t{3}; });
    }

    // The events of one tick.
    std::vector<std::string> Tick() {
        // Clearing first limits the returned events to this tick; anything logged by Computer() or
        // an earlier tick is gone.
        Window.ClearLog();
        Game.Timer1Timer();
        return Window.Events;
    }
};

using TEvents = std::vector<std::string>;

TEST_F(PlaybackTest, AStepBlinksSourceDestinationSourceThenMoves) {
    SetPosition({{10, B, 2}, {19, B, 13}, {3, R, 15}});
    SetDice(3, 5);
    Game.Computer();
    ASSERT_EQ(Game.PlanCount, 1);
    ASSERT_EQ(Game.Plan[1], (TPlanStep{10, 1, 13}));

    EXPECT_EQ(Tick(), (TEvents{"mark 10", "plain 13", "DrawDice"}));
    EXPECT_EQ(Tick(), (TEvents{"mark 13", "plain 10", "DrawDice"}));
    EXPECT_EQ(Game.Points[10].Count, 2) << "nothing moves before the third tick";
    const TEvents Third = Tick();
    ASSERT_GE(Third.size(), 7U);
    EXPECT_EQ(TEvents(Third.begin(), Third.begin() + 6),
              (TEvents{"mark 10", "plain 13", "DrawDice", "timer off", "DrawBoard", "moves 5 "}));
    EXPECT_EQ(Third[6], "DrawDice") << "the board shows the dice left before the next choice";
    EXPECT_FALSE(Game.Highlight);
    EXPECT_EQ(Game.Points[10], (TPointRec{B, 1}));
    EXPECT_EQ(Game.Points[13], (TPointRec{B, 1}));
    EXPECT_TRUE(Game.Rolls[1].Used);
    EXPECT_EQ(Game.MovesLeft, 1);
    // Dice were left, so the same tick chose again for the 5.
    EXPECT_TRUE(Game.Timer1Enabled);
    EXPECT_EQ(Game.BlinkStep, 0);
    EXPECT_EQ(Game.Plan[Game.PlanCount].DieSlot, 2);
}

TEST_F(PlaybackTest, PlansOfOneTwoAndFourStepsTakeThreeTicksAStep) {
    // 6-5 opening: two steps, no choice in between; 2-2: four steps.
    struct TRoll {
        std::int16_t Die1, Die2;
        int Steps;
    };
    for (const TRoll& Roll : {TRoll{6, 5, 2}, TRoll{2, 2, 4}}) {
        const int Steps = Roll.Steps;
        SetPoints(StartPoints);
        SetDice(Roll.Die1, Roll.Die2);
        Game.BlueTurn = true;
        Game.FirstMove = true;
        Game.Computer();
        ASSERT_EQ(Game.PlanCount, Steps);
        const TPlan Chosen = Game.Plan;
        int Ticks = 0;
        while (Game.Timer1Enabled) {
            const TEvents Events = Tick();
            ++Ticks;
            if (Ticks % 3 == 0 && Game.PlanCount > 0) {
                EXPECT_EQ(Game.Plan, Chosen) << "the plan is not chosen again between steps";
                EXPECT_EQ(Game.PlanCount, Steps - Ticks / 3);
                // The board drawn after the step shows the dice again before the next step.
                const auto Board = std::find(Events.begin(), Events.end(), "DrawBoard");
                EXPECT_NE(std::find(Board, Events.end(), "DrawDice"), Events.end());
            }
        }
        EXPECT_EQ(Ticks, 3 * Steps);
        EXPECT_EQ(Game.MovesLeft, 0);
        EXPECT_FALSE(Game.BlueTurn) << "NextTurn handed the turn to Red";
        EXPECT_EQ(Window.Caption, "Backgammon (Playing Computer) Red Stone's Turn");
    }

    // One step that uses the last die: three ticks, then NextTurn.
    SetPosition({{10, B, 1}, {19, B, 14}, {3, R, 15}});
    SetDice(3, 5);
    Game.BlueTurn = true;
    UseSlots({2});
    Game.Computer();
    EXPECT_EQ(Game.PlanCount, 1);
    EXPECT_EQ(PlayOut(), 3);
    EXPECT_FALSE(Game.BlueTurn);
}

// The 3 takes a stone from 2 to 5, where a single Red stone stands. Blue takes over the point with
// a count of 1 instead of adding to Red's stone.
TEST_F(PlaybackTest, AHitSendsTheRedBlotToRedsBar) {
    SetPosition({{2, B, 2}, {19, B, 13}, {5, R, 1}, {7, R, 14}});
    SetDice(3, 6);
    Game.Computer();
    ASSERT_EQ(Game.Plan[Game.PlanCount], (TPlanStep{2, 1, 5}));
    for (int K = 0; K < 3; ++K)
        Game.Timer1Timer();
    EXPECT_EQ(Game.Points[5], (TPointRec{B, 1}));
    EXPECT_EQ(Game.Points[RedBar], (TPointRec{R, 1}));
    EXPECT_EQ(Game.Points[2], (TPointRec{B, 1}));
}

// Red holds only 13, so nothing blocks the entry. An emptied entry must lose its colour as well as
// its count, because CheckPoints refuses a colour without stones.
TEST_F(PlaybackTest, AnEntryThatEmptiesTheBarClearsItsColour) {
    SetPosition({{BlueBar, B, 1}, {19, B, 14}, {13, R, 15}});
    SetDice(4, 4);
    Game.Computer();
    ASSERT_EQ(Game.Plan[Game.PlanCount].From, BlueBar);
    for (int K = 0; K < 3; ++K)
        Game.Timer1Timer();
    EXPECT_EQ(Game.Points[BlueBar], (TPointRec{NoColor, 0}));
}

// The first half wins through a plan the game chose, the second through one written by hand. Red
// has borne off nothing in the first, hence the gammon.
TEST_F(PlaybackTest, BearingOffTheLastStoneEndsTheGameAndLaterTicksChangeNothing) {
    SetPosition({{23, B, 1}, {24, B, 1}, {BlueTray, B, 13}, {2, R, 15}});
    SetDice(2, 1);
    Game.Computer();
    // 23 goes with the 2, then the chain bears off 24 with the 1: the plan used up, again.
    EXPECT_EQ(PlayOut(), 6);
    EXPECT_TRUE(Game.GameOver);
    EXPECT_EQ(Game.Points[BlueTray].Count, 15);
    ASSERT_EQ(Window.Winners.size(), 1U);
    EXPECT_EQ(Window.Winners[0].Player, "Blue won a gammon: 2 points");
    EXPECT_FALSE(Game.Timer1Enabled);

    // A two-step plan whose first step wins: the second is dropped.
    SetPosition({{24, B, 1}, {BlueTray, B, 14}, {2, R, 15}});
    SetDice(1, 3);
    // The win above left GameOver set, so the state of a running playback is rebuilt by hand.
    // Plans are played from index PlanCount downwards: Plan[2] goes first and brings the tray from
    // 14 to 15.
    Game.GameOver = false;
    Game.BlueTurn = true;
    Game.Plan[1] = TPlanStep{24, 2, BlueTray}; // never reached
    Game.Plan[2] = TPlanStep{24, 1, BlueTray};
    Game.PlanCount = 2;
    Game.BlinkStep = 0;
    Game.Timer1Enabled = true;
    EXPECT_EQ(PlayOut(), 3);
    EXPECT_TRUE(Game.GameOver);
    EXPECT_EQ(Game.PlanCount, 2) << "the steps left are dropped with the timer stopped";

    const TPoints Points = Game.Points;
    const TRolls Rolls = Game.Rolls;
    const std::int16_t Moves = Game.MovesLeft;
    // The ticks are called directly although the timer is off, so the handler itself has to ignore
    // them. Five are more than the three a step needs, so a step still being played would show.
    for (int K = 0; K < 5; ++K)
        EXPECT_EQ(Tick(), TEvents{});
    EXPECT_EQ(Game.Points, Points);
    EXPECT_EQ(Game.Rolls, Rolls);
    EXPECT_EQ(Game.MovesLeft, Moves);
    EXPECT_EQ(Window.Winners.size(), 2U);
}

// Two ticks leave the first step one tick short of being applied, so the new game arrives in the
// middle of a blink.
TEST_F(PlaybackTest, NewGameDuringPlaybackDropsThePlan) {
    SetPoints(StartPoints);
    SetDice(6, 5);
    Game.FirstMove = true;
    Game.Computer();
    Game.Timer1Timer();
    Game.Timer1Timer();
    Game.NewGame();
    EXPECT_FALSE(Game.Timer1Enabled);
    EXPECT_EQ(Game.Points[1], (TPointRec{B, 2}));
    EXPECT_FALSE(Game.BlueTurn);
    EXPECT_FALSE(Game.ComputerBusy);
    EXPECT_EQ(Game.MovesLeft, 0);
    // Red plays on normally; the next computer turn chooses afresh.
    EXPECT_TRUE(Game.FirstMove);
}

} // namespace
