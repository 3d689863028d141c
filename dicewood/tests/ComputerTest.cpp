// SPDX-License-Identifier: MIT
// The chain of strategies as Computer walks it: the opening table, the bar, and the order in
// which the later strategies are asked.
#include "ComputerSupport.h"

#include <vector>

namespace {

// One roll and the plan expected for it. The slot in each plan step counts, not just the die's
// value, so 6-5 and 5-6 are separate cases.
struct TOpeningCase {
    std::int16_t Die1, Die2;
    std::vector<TPlace> RedExtra; // Red points added to the starting position
    std::vector<TPlanStep> Plan;  // Plan[1] first
};

// GoogleTest finds PrintTo by the argument's type and uses it to show the parameter of a failing
// case, here as "6-5"; without it the struct would appear as raw bytes.
void PrintTo(const TOpeningCase& C, std::ostream* Out) {
    *Out << C.Die1 << "-" << C.Die2;
}

class OpeningTest : public TComputerFixture, public ::testing::WithParamInterface<TOpeningCase> {};

TEST_P(OpeningTest, FirstChoicePlaysTheTableRow) {
    const TOpeningCase& C = GetParam();
    SetPoints(StartPoints);
    // The extra Red stones come on top of a full starting position; they are there to close a
    // landing point or leave a blot on it, not to keep the count at 15.
    PutStones(C.RedExtra);
    SetDice(C.Die1, C.Die2);
    Game.FirstMove = true;

    Game.Computer();

    EXPECT_FALSE(Game.FirstMove);
    EXPECT_TRUE(Game.Timer1Enabled);
    // A plan is stored backwards: PlayOut takes Plan[PlanCount] first. For 6-5 the list is 7 to
    // 12, then 1 to 7, so the stone runs 1 + 6 = 7 with slot 1 and then 7 + 5 = 12 with slot 2.
    EXPECT_EQ(PlanSteps(), C.Plan);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OpeningTest,
    ::testing::Values(
        // 6-5 in either slot order: one back stone runs 1 to 7 to 12.
        TOpeningCase{6, 5, {}, {{7, 2, 12}, {1, 1, 7}}},
        TOpeningCase{5, 6, {}, {{7, 1, 12}, {1, 2, 7}}},
        // 6-1 makes point 18.
        TOpeningCase{6, 1, {}, {{17, 2, 18}, {12, 1, 18}}},
        TOpeningCase{4, 2, {}, {{19, 2, 21}, {17, 1, 21}}},
        // A double moves two stones twice; slot 1 goes with the step played first.
        TOpeningCase{2, 2, {}, {{3, 4, 5}, {3, 3, 5}, {1, 2, 3}, {1, 1, 3}}},
        TOpeningCase{6, 6, {}, {{1, 4, 7}, {1, 3, 7}, {12, 2, 18}, {12, 1, 18}}},
        // With point 7 held by Red, 6-4, 6-3 and 6-2 route the back stone another way.
        TOpeningCase{6, 4, {{7, R, 2}}, {{5, 1, 11}, {1, 2, 5}}},
        TOpeningCase{3, 6, {{7, R, 2}}, {{4, 2, 10}, {1, 1, 4}}},
        TOpeningCase{6, 2, {{7, R, 2}}, {{3, 1, 9}, {1, 2, 3}}},
        // A Red blot on a landing point does not block the row.
        TOpeningCase{6, 5, {{7, R, 1}}, {{7, 2, 12}, {1, 1, 7}}}));

TEST_F(TComputerFixture, EveryOpeningRollHasALegalReply) {
    for (std::int16_t D1 = 1; D1 <= 6; ++D1) {
        for (std::int16_t D2 = 1; D2 <= 6; ++D2) {
            SCOPED_TRACE(testing::Message() << "roll " << D1 << "-" << D2);
            // The reply played out in the pass before has moved stones, passed the turn and
            // cleared FirstMove, so all three are set again for each of the 36 rolls.
            SetPoints(StartPoints);
            SetDice(D1, D2);
            Game.BlueTurn = true;
            Game.FirstMove = true;
            Game.Computer();
            ASSERT_TRUE(Game.Timer1Enabled);
            EXPECT_FALSE(Game.FirstMove);
            EXPECT_EQ(Game.PlanCount, D1 == D2 ? 4 : 2);
            // Each step takes three ticks of Timer1: two steps make 6 ticks, the four of a double
            // make 12.
            EXPECT_EQ(PlayOut(), D1 == D2 ? 12 : 6);
            EXPECT_EQ(Game.MovesLeft, 0);
            EXPECT_FALSE(Game.BlueTurn) << "the turn passes to Red after the reply";
        }
    }
}

TEST_F(TComputerFixture, BlockedOpeningRollFallsToTheChainAndTheTableIsNotAskedAgain) {
    // RedPoint2 is a point Red holds besides 7. For 6-5 it is 7 again, which changes nothing
    // because PutStones sets a point rather than adding to it.
    struct TBlocked {
        std::int16_t Die1, Die2, RedPoint2;
        TPlanStep Chosen;
    };
    // Red holds 7: no row for 6-5, and neither 6-4 row fits once Red also holds 5.
    for (const TBlocked& C : {TBlocked{6, 5, 7, {12, 2, 17}}, TBlocked{6, 4, 5, {12, 2, 16}}}) {
        SCOPED_TRACE(testing::Message() << "roll " << C.Die1 << "-" << C.Die2);
        SetPoints(StartPoints);
        PutStones({{7, R, 2}, {C.RedPoint2, R, 2}});
        SetDice(C.Die1, C.Die2);
        Game.FirstMove = true;
        EXPECT_FALSE(OpeningMove(Game));
        Game.Computer();
        EXPECT_FALSE(Game.FirstMove);
        ASSERT_TRUE(Game.Timer1Enabled);
        // The chain's builder move, not a table row.
        EXPECT_EQ(PlanSteps(), std::vector<TPlanStep>{C.Chosen});
    }

    // Later in the same game a roll with a row is chosen by the chain.
    SetPoints(StartPoints);
    // FirstMove is still false from the last pass. With it set, 6-5 from this position would give
    // the table's run 1 to 7 to 12; the chain instead plays 12 + 5 = 17 with slot 2.
    SetDice(6, 5);
    Game.Computer();
    EXPECT_EQ(PlanSteps(), (std::vector<TPlanStep>{{12, 2, 17}}));
}

TEST_F(TComputerFixture, AFirstRollWithNoMoveLeavesTheTableForTheNextTurn) {
    // Red holds 7, 18 and 23: Blue's 6-6 cannot be played at all.
    SetPosition({{1, B, 2}, {12, B, 5}, {17, B, 3}, {19, B, 5}, {7, R, 5}, {18, R, 5}, {23, R, 5}});
    // With a 6, the stones on 1, 12 and 17 would land on 7, 18 and 23, all held by Red, and those
    // on 19 cannot be borne off while others are outside the home board.
    SetDice(6, 6);
    Game.FirstMove = true;
    Game.Computer();
    EXPECT_EQ(Window.Messages, (std::vector<std::string>{"Computer has no moves!"}));
    EXPECT_TRUE(Game.FirstMove) << "the table is consulted only by a choice that can move";
}

// --- The bar ---

TEST_F(TComputerFixture, OneStoneOnTheBarWithDieOneMakingThePointIsExchanged) {
    SetPosition({{BlueBar, B, 1}, {3, B, 1}, {19, B, 13}, {13, R, 15}});
    // Slot 1 brings the bar stone from 0 to 5 and slot 2 brings the stone on 3 to the same point,
    // so the two form a pair there. The bar entry stands last in the plan because it must be
    // played first.
    SetDice(5, 2);
    Game.Computer();
    // Made with die 1's value: the bar stone was found second and is moved to play first.
    EXPECT_EQ(PlanSteps(), (std::vector<TPlanStep>{{3, 2, 5}, {BlueBar, 1, 5}}));
    EXPECT_EQ(PlayOut(), 6);
    EXPECT_EQ(Game.Points[5], (TPointRec{B, 2}));
    EXPECT_EQ(Game.Points[BlueBar], (TPointRec{NoColor, 0}));
}

TEST_F(TComputerFixture, OneStoneOnTheBarWithDieTwoMakingThePointIsNotExchanged) {
    SetPosition({{BlueBar, B, 1}, {3, B, 1}, {19, B, 13}, {13, R, 15}});
    SetDice(2, 5);
    Game.Computer();
    EXPECT_EQ(PlanSteps(), (std::vector<TPlanStep>{{3, 1, 5}, {BlueBar, 2, 5}}));
    EXPECT_EQ(PlayOut(), 6);
    EXPECT_EQ(Game.Points[5], (TPointRec{B, 2}));
}

TEST_F(TComputerFixture, OneStoneOnTheBarWithADoubleEntersAndChoosesAgain) {
    SetPosition({{BlueBar, B, 1}, {19, B, 14}, {13, R, 15}});
    SetDice(3, 3);
    Game.Computer();
    EXPECT_EQ(PlanSteps(), (std::vector<TPlanStep>{{BlueBar, 1, 3}}));
    // Three ticks are one step. The limit stops the play right after the entry, before the newly
    // chosen plan starts to move stones.
    EXPECT_EQ(PlayOut(3), 3);
    // The same tick chose again for the three dice left.
    EXPECT_EQ(Game.MovesLeft, 3);
    EXPECT_TRUE(Game.Timer1Enabled);
    ASSERT_GE(Game.PlanCount, 1);
    // Slot 1 was spent on the entry; the new plan may draw only on slots 2 to 4.
    for (const TPlanStep& S : PlanSteps())
        EXPECT_NE(S.DieSlot, 1);
}

TEST_F(TComputerFixture, TwoStonesOnTheBarEnterOneAPlan) {
    SetPosition({{BlueBar, B, 2}, {3, B, 1}, {19, B, 12}, {13, R, 15}});
    SetDice(5, 2);
    Game.Computer();
    // No anchor with two stones waiting: only the entry, one stone per choice.
    EXPECT_EQ(PlanSteps(), (std::vector<TPlanStep>{{BlueBar, 1, 5}}));
    // One step only, so that the plan chosen for the second bar stone can be read before it is
    // played: 0 + 2 = 2 with slot 2.
    PlayOut(3);
    EXPECT_EQ(PlanSteps(), (std::vector<TPlanStep>{{BlueBar, 2, 2}}));
    PlayOut();
    EXPECT_EQ(Game.Points[BlueBar].Count, 0);
    EXPECT_FALSE(Game.BlueTurn);
}

TEST_F(TComputerFixture, TwoStonesOnTheBarAndOneDieEnteringForfeitTheOther) {
    // Red's pair on 2 closes the entry for the 2, while 5 is open, so one stone enters and the
    // other stays on the bar as the turn passes.
    SetPosition({{BlueBar, B, 2}, {19, B, 13}, {2, R, 2}, {13, R, 13}});
    SetDice(5, 2);
    Game.Computer();
    EXPECT_EQ(PlanSteps(), (std::vector<TPlanStep>{{BlueBar, 1, 5}}));
    PlayOut();
    EXPECT_EQ(Window.Messages, (std::vector<std::string>{"Computer has no moves!"}));
    EXPECT_FALSE(Game.BlueTurn);
    EXPECT_EQ(Game.Points[BlueBar].Count, 1);
}

TEST_F(TComputerFixture, NoLegalMoveIsAnnouncedAndNothingIsPlanned) {
    SetPosition({{BlueBar, B, 1}, {19, B, 14}, {5, R, 2}, {2, R, 2}, {13, R, 11}});
    SetDice(5, 2);
    Game.PlanCount = 0;
    Game.Computer();
    EXPECT_EQ(Game.PlanCount, 0);
    EXPECT_FALSE(Game.Timer1Enabled);
    EXPECT_EQ(Window.Messages, (std::vector<std::string>{"Computer has no moves!"}));
    EXPECT_FALSE(Game.BlueTurn);
}

// --- The order of the chain ---

struct TChainCase {
    const char* What;
    // 28 entries of colour:count, with 1 for Red and 2 for Blue: RedTray (-1), BlueBar (0), points
    // 1 to 24, RedBar (25) and BlueTray (26). The wide gaps part these groups and each six points.
    const char* Points;
    // Four slots as value:used. In "2:1 2:1 2:0 2:0" the first two dice of a double are spent, so
    // the plan may use only slots 3 and 4; a roll that is not a double has those two marked used.
    const char* Dice;
    std::vector<TPlanStep> Plan;
};

void PrintTo(const TChainCase& C, std::ostream* Out) {
    *Out << C.What;
}

class ChainTest : public TComputerFixture, public ::testing::WithParamInterface<TChainCase> {};

TEST_P(ChainTest, FirstStrategyThatFindsAMoveFires) {
    const TChainCase& C = GetParam();
    SetPoints(C.Points);
    SetRolls(C.Dice);
    Game.Computer();
    EXPECT_TRUE(Game.Timer1Enabled);
    // In the anchor case on 7, the dice 5 and 6 bring 2 + 5 and 1 + 6 together; in the race, 10 +
    // 3 = 13 uses the lower die though 15 is open to the 5 too.
    EXPECT_EQ(PlanSteps(), C.Plan);
    // Playing on runs CheckBlueStep on each step before it is applied, so a plan that matches the
    // table but breaks the rules still fails.
    PlayOut();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, ChainTest, ::testing::Values(
    TChainCase{"bear-off comes before everything once all are home",
               "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:14 0:0 0:0 0:0 0:0 2:1  0:0 0:0", "1:0 6:0 1:1 1:1", {{24, 1, BlueTray}}},
    TChainCase{"a race runs the rearmost stone with the lowest die it can use",
               "0:0 0:0  0:0 0:0 1:15 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:14 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{10, 1, 13}}},
    TChainCase{"a home blot is hit whatever the risk (2 is left exposed to 7)",
               "0:0 0:0  0:0 2:2 0:0 0:0 1:1 0:0  1:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:13 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 6:0 3:1 3:1", {{2, 1, 5}}},
    TChainCase{"a Red blot is pointed on before it is merely hit",
               "0:0 0:0  0:0 1:14 0:0 0:0 0:0 2:3  0:0 2:3 0:0 1:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:9 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "4:0 2:0 4:1 4:1", {{6, 1, 10}, {8, 2, 10}}},
    TChainCase{"an anchor is made from 7 down",
               "0:0 0:0  2:2 0:0 0:0 0:0 0:0 0:0  0:0 1:5 0:0 0:0 0:0 0:0  1:10 0:0 0:0 0:0 0:0 0:0  2:13 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "5:0 5:0 5:0 5:0", {{1, 1, 6}, {1, 2, 6}}},
    TChainCase{"a blot in reach in Red's home board runs before blots are covered",
               "0:0 0:0  2:1 1:3 1:3 1:3 1:3 1:3  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "6:0 6:0 6:0 6:0", {{1, 1, 7}}},
    TChainCase{"a Red blot on 18 is hit before a block is made", "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 2:1 0:0 0:0 0:0 2:3  0:0 0:0 0:0 0:0 0:0 1:1  2:11 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "6:0 2:0 6:1 6:1", {{12, 1, 18}}},
    TChainCase{"an anchor is made on 7 before 8 is looked at", "0:0 0:0  2:1 2:1 2:1 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  1:15 0:0 0:0 0:0 0:0 0:0  2:12 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "5:0 6:0 5:1 5:1", {{2, 1, 7}, {1, 2, 7}}},
    TChainCase{"a blot on 7 is hit whatever the risk to the source", "0:0 0:0  0:0 0:0 0:0 2:2 0:0 0:0  1:1 0:0 1:1 0:0 0:0 0:0  1:13 0:0 0:0 0:0 0:0 0:0  2:13 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{4, 1, 7}}},
    TChainCase{"a point is made in front of the lowest Red stone before blots are saved",
               "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:3 2:3 1:1 0:0 0:0 0:0  0:0 2:9", "1:0 2:0 1:1 1:1", {{20, 1, 21}, {19, 2, 21}}},
    TChainCase{"a blot out of direct reach is not run", "0:0 0:0  0:0 0:0 0:0 0:0 2:1 0:0  0:0 0:0 0:0 0:0 0:0 0:0  1:15 0:0 0:0 0:0 0:0 0:0  2:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 4:0 3:1 3:1", {{19, 1, 22}}},
    TChainCase{"a blot is covered before a blot outside Red's home board runs",
               "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:3 0:0 0:0 2:1 0:0 0:0  1:15 0:0 0:0 0:0 0:0 0:0  2:11 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{7, 1, 10}}},
    TChainCase{"a double makes a point before a builder is placed",
               "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:4  1:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:11", "2:0 2:0 2:0 2:0", {{12, 1, 14}, {12, 2, 14}}},
    TChainCase{"a double makes a point as far up as 22", "0:0 0:0  0:0 1:11 0:0 0:0 2:1 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  1:2 2:4 0:0 0:0 0:0 1:2  0:0 2:10", "2:0 2:0 2:0 2:0", {{20, 1, 22}, {20, 2, 22}}},
    TChainCase{"the last two dice of a double still make a point",
               "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:4  1:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:11", "2:1 2:1 2:0 2:0", {{12, 3, 14}, {12, 4, 14}}},
    TChainCase{"a point is cleared when no builder is safe, before the runs",
               "0:0 0:0  0:0 0:0 1:13 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:2 1:2 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:13", "3:0 4:0 3:1 3:1", {{14, 2, 18}, {14, 1, 17}}}),
    [](const auto& Info) { return "Case" + std::to_string(Info.index); });
// clang-format on

TEST_F(TComputerFixture, NonDoubleTurnChoosesAgainAndForfeitsAnUnplayableDie) {
    // One Blue stone left on 18, Red holding 22 and 23: the 1 is played, then the 4 cannot be.
    SetPosition({{18, B, 1}, {BlueTray, B, 14}, {22, R, 2}, {23, R, 2}, {RedTray, R, 11}});
    // 18 + 4 = 22 is closed, so the 1 has to go first, to 19. From there 19 + 4 = 23 is closed as
    // well, and the second choice finds no move.
    SetDice(1, 4);
    Game.Computer();
    EXPECT_EQ(PlanSteps(), (std::vector<TPlanStep>{{18, 1, 19}}));
    PlayOut();
    EXPECT_EQ(Window.Messages, (std::vector<std::string>{"Computer has no moves!"}));
    EXPECT_FALSE(Game.BlueTurn);
    // The forfeited 4 is dropped from the count too, though it was never played.
    EXPECT_EQ(Game.MovesLeft, 0);
}

} // namespace
