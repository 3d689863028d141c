// SPDX-License-Identifier: MIT
// The strategies one at a time: a position and dice in (their text forms, Blue to move), the
// plan out. Small positions show the search orders, the guards and the stopping rules.
#include "ComputerSupport.h"

#include <functional>
#include <vector>

namespace {

using TSteps = std::vector<TPlanStep>;

// A case: the position and the dice, and the plan the strategy answers with, Plan[1] first
// (none when empty: no strategy answers with an empty plan). P and G are the strategy's own
// arguments where it takes them.
struct TCase {
    // Names the case in a failure message: ExpectPlans hands it to SCOPED_TRACE, since many cases
    // share one TEST.
    const char* What;
    // One column per place, written colour:count, with 0 for no stone, 1 for Red and 2 for Blue.
    // So 1:2 is a point Red holds with two stones and 2:1 is a lone Blue stone. The position need
    // not be sound, and many cases put down just the stones that matter.
    const char* Points;
    // The four die slots as value:used. Two different dice leave slots 3 and 4 marked used, as in
    // "3:0 5:0 3:1 3:1"; a fresh double has four free slots, and "3:1 3:1 3:1 3:0" is a double
    // with one die left. SetRolls fails the test on dice that no roll can leave.
    const char* Dice;
    // Steps are {from, die slot, to}, with the slot counted from 1 and the bar written as from 0.
    // When one stone moves twice, the step it makes first stands last: {{8, 2, 12}, {5, 1, 8}} is
    // a stone going 5 to 8 and then on to 12. Reversing the list would describe a move from a
    // point the stone has not reached yet.
    TSteps Plan;
    // The point the strategy is asked about. It is the stone's own point for CanRunBlot, and the
    // point to hit, make or cover for the others that take it.
    std::int16_t P = 0;
    // The lowest guarded point for CanMakePoint: a source at or above it has to keep two stones,
    // one below it may be broken. The default 0 guards every source on the board.
    std::int16_t G = 0;
};

// Blue to move on the case's position with its dice, AllHome as CanMove finds it.
TPosition BlueToMove(const TCase& C) {
    // SetPoints and SetRolls use ASSERT macros, which return from those helpers alone. A text that
    // does not parse is reported as a failure, yet this function still goes on and returns a
    // position.
    TPosition Pos;
    SetPoints(Pos, C.Points);
    // No MovesLeft is passed, so it becomes the number of free slots: 2 for "3:0 5:0 3:1 3:1", 1
    // for "3:1 3:1 3:1 3:0".
    SetRolls(Pos, C.Dice);
    Pos.BlueTurn = true;
    // Comes after the stones and the turn are set, so that AllHome belongs to this position and
    // not to the blank one. Bearing off and the clearing of home points depend on it.
    Pos.CkAllHome();
    return Pos;
}

// Turns a strategy's answer into a plain list that can be compared with a case's Plan. No answer
// becomes an empty list, which is why {} in a case means that the strategy declines.
TSteps StepsOf(const TChoice& Choice) {
    TSteps Steps;
    // Plan counts from 1, so the loop runs up to and including PlanCount. Choice is tested first
    // because it may hold nothing, and PlanCount can be read only when it holds a plan.
    for (int K = 1; Choice && K <= Choice->PlanCount; ++K)
        Steps.push_back(Choice->Plan[K]);
    return Steps;
}

using TStrategy = std::function<TChoice(const TPosition&, const TCase&)>;

// Runs the strategy on a fresh position for each case, so no case sees what an earlier one left
// behind. The comparison is exact: the same moves with other die slots, or in another order, fail.
void ExpectPlans(const TStrategy& Strategy, const std::vector<TCase>& Cases) {
    for (const TCase& C : Cases) {
        // The trace lasts for one turn of the loop, so a failure carries the name of its own case.
        SCOPED_TRACE(C.What);
        // EXPECT_EQ, unlike ASSERT_EQ, lets the remaining cases run after a mismatch.
        EXPECT_EQ(StepsOf(Strategy(BlueToMove(C), C)), C.Plan);
    }
}

// The points columns below: Red's tray and Blue's bar, 1 to 6, 7 to 12, 13 to 18, 19 to 24,
// Red's bar and Blue's tray.

// clang-format off

TEST(StrategiesTest, GetOffBarTriesEveryDieInOnePassBeforeTheNext) {
    // A die of value D enters on point D. In the first three cases slot 1 (a 3) has an open but
    // less wanted entry and slot 2 (a 5) the better one, so a search that settled for the first
    // open die would answer {0, 1, 3} instead of {0, 2, 5}. In the fourth, slot 1 is a 5 onto a
    // Red point and the 3 is left. The plan has one step even when two stones wait on the bar.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return GetOffBar(Pos); }, {
        {"a Red blot is hit before an empty point",
         "0:0 2:2  0:0 0:0 0:0 0:0 1:1 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{0, 2, 5}}},
        {"a lone Blue stone is joined before an empty point",
         "0:0 2:2  0:0 0:0 0:0 0:0 2:1 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{0, 2, 5}}},
        {"an empty point before a Blue point",
         "0:0 2:2  0:0 0:0 2:2 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{0, 2, 5}}},
        {"a Blue point when nothing else is open",
         "0:0 2:2  0:0 0:0 2:2 0:0 1:2 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "5:0 3:0 5:1 5:1", {{0, 2, 3}}},
        {"the lower slot when both are alike",
         "0:0 2:2  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{0, 1, 3}}},
        {"the last die of a double",
         "0:0 2:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:1 3:1 3:1 3:0", {{0, 4, 3}}},
        {"nothing when every entry is held",
         "0:0 2:1  0:0 0:0 1:2 0:0 1:2 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {}},
    });
}

// Red moves down the numbers, so a Red stone on 22 can still hit Blue on 19 to 21 but has already
// passed 23 and 24. That is why runs beyond the Red stone, or onto it, can come before bearing
// off. A stone on S is borne off by an exact die of 25 - S.
TEST(StrategiesTest, BearOffMindsARedStoneInTheHomeBoardFirst) {
    // Several cases offer a bear-off that has to lose. With Red on 22 and a 2 in slot 1, the 2
    // could take a stone off 23 (25 - 23 = 2), but the blot goes 20 + 2 = 22 and hits. With a 5 in
    // slot 1 the 5 could take one off 20, yet 19 + 5 = 24 comes first because it lands behind Red
    // and leaves two stones on 19. In the second case a 1 and a 2 are too small for stones on 19
    // to 21, and no move inside the home board is offered in their place.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return CanBearOff(Pos); }, {
        {"no Red stone in the home board: the lowest slot first",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:1 0:0 0:0 0:0 0:0 2:1  0:0 0:0", "1:0 6:0 1:1 1:1", {{24, 1, BlueTray}}},
        {"no die bears anything off",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:5 2:5 2:5 0:0 0:0 0:0  0:0 0:0", "1:0 2:0 1:1 1:1", {}},
        {"Red on 22: the blot on 20 runs, hitting it, before anything is borne off",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:1 0:0 1:1 2:14 0:0  0:0 0:0", "2:0 1:0 2:1 2:1", {{20, 1, 22}}},
        {"Red on 22, no blot, no die above 4: straight to bearing off",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 0:0 1:1 2:13 0:0  0:0 0:0", "2:0 1:0 2:1 2:1", {{23, 1, BlueTray}}},
        {"Red blot on 24 and a 3: a point made on it before the safe runs",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:9 0:0 2:3 0:0 2:3 1:1  0:0 0:0", "3:0 1:0 3:1 3:1", {{21, 1, 24}, {23, 2, 24}}},
        {"Red on 22 and a 5: a safe run before bearing off",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:3 2:12 0:0 1:1 0:0 0:0  0:0 0:0", "5:0 1:0 5:1 5:1", {{19, 1, 24}}},
        {"Red on 22 and on its bar, only the hit on 22 lands out of reach",
         "0:0 0:0  0:0 1:13 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:12 2:3 0:0 1:1 0:0 0:0  1:1 0:0", "2:0 5:0 2:1 2:1", {{20, 1, 22}}},
        {"Red on its bar and a free 4: only clearing is tried, no hit from 21",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 2:2 2:11 0:0 0:0 0:0  1:1 0:0", "4:0 1:0 4:1 4:1", {{21, 1, BlueTray}}},
    });
}

// With a Red stone on R, a free die above 26 - R opens the safe plays before bearing off:
// here clearing point 19 onto the Blue point 19 + D. Otherwise a stone is borne off.
TEST(StrategiesTest, BearOffDieValuesThatOpenTheSafePlays) {
    // The limit itself is still closed: with Red on 22 it is 26 - 22 = 4, so 4-4 does not clear
    // point 19 and 5-5 does. An empty plan means that the die bears nothing off either. With Red
    // on 21, a 5 is not above 5, and it cannot take a stone off 24 while Blue still stands on 19,
    // farther back. With Red on 23 and 3-3 the plays stay closed too, but 25 - 22 = 3 bears a
    // stone off 22.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return CanBearOff(Pos); }, {
        {"Red on 20, dice 2-2",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 1:1 2:13 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {}},
        {"Red on 20, dice 5-5",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 1:1 0:0 0:0 0:0 2:13  0:0 0:0", "5:0 5:0 5:0 5:0", {}},
        {"Red on 21, dice 5-5",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 1:1 0:0 0:0 2:13  0:0 0:0", "5:0 5:0 5:0 5:0", {}},
        {"Red on 22, dice 4-4",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 0:0 1:1 2:13 0:0  0:0 0:0", "4:0 4:0 4:0 4:0", {}},
        {"Red on 22, dice 5-5",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 0:0 1:1 0:0 2:13  0:0 0:0", "5:0 5:0 5:0 5:0", {{19, 2, 24}, {19, 1, 24}}},
        {"Red on 23, dice 3-3",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 0:0 2:13 1:1 0:0  0:0 0:0", "3:0 3:0 3:0 3:0", {{22, 1, BlueTray}}},
        {"Red on 23, dice 5-5",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 0:0 0:0 1:1 2:13  0:0 0:0", "5:0 5:0 5:0 5:0", {{19, 2, 24}, {19, 1, 24}}},
        {"Red on 24, dice 2-2",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 2:13 0:0 0:0 1:1  0:0 0:0", "2:0 2:0 2:0 2:0", {}},
        {"Red on 24, dice 3-3",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 0:0 2:13 0:0 1:1  0:0 0:0", "3:0 3:0 3:0 3:0", {{19, 2, 22}, {19, 1, 22}}},
        {"Red on 25, dice 1-1",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 2:13 0:0 0:0 0:0 0:0  1:1 0:0", "1:0 1:0 1:0 1:0", {}},
        {"Red on 25, dice 2-2",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 2:13 0:0 0:0 0:0  1:1 0:0", "2:0 2:0 2:0 2:0", {{19, 2, 21}, {19, 1, 21}}},
        {"Red on 25, dice 5-5",
         "1:14 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 0:0 0:0 0:0 0:0 2:13  1:1 0:0", "5:0 5:0 5:0 5:0", {{19, 2, 24}, {19, 1, 24}}},
    });
}

// Clearing moves both stones of a point at once, one with each die, here onto points where a lone
// Blue stone waits, so that neither lands as a blot. A qualifying point below 13 ends the search
// even if it cannot be cleared; point 13 itself does not.
TEST(StrategiesTest, ClearPointTriesOnlyTheRearmostQualifyingPointBelow13) {
    // The dice are 3 and 4 in the first three cases. From 1 they lead to 4 and 5, both held by
    // Red, and the answer is none although 14 could go to 17 and 18. From 13 the 3 is blocked on
    // 16, and the search goes on to 14. In the last case 20 + 2 = 22 and 20 + 3 = 23 would both
    // join a Blue stone, but the three stones on 10 are not home yet.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return CanClearPoint(Pos); }, {
        {"point 1 qualifies but Red holds both its targets: 14 is not tried",
         "0:0 0:0  2:2 0:0 0:0 1:2 1:2 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:2 0:0 0:0 2:1 2:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 4:0 3:1 3:1", {}},
        {"without point 1, 14 is cleared",
         "0:0 0:0  0:0 0:0 0:0 1:2 1:2 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:2 0:0 0:0 2:1 2:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 4:0 3:1 3:1", {{14, 2, 18}, {14, 1, 17}}},
        {"point 13 is not below 13: when it cannot be cleared, 14 is tried",
         "0:0 0:0  0:0 1:13 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 2:2 0:0 1:2 2:1 2:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 4:0 3:1 3:1", {{14, 2, 18}, {14, 1, 17}}},
        {"3 stones on 10 do not qualify; 20 waits until every stone is home",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:3 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:2 0:0 2:1 2:1 0:0  0:0 0:0", "2:0 3:0 2:1 2:1", {}},
    });
}

// The builder comes from the three stones on 12, which leaves two there. The risk is a Red stone
// standing above the empty landing point. A Red stone on the bar lifts that guard, as Red has to
// enter it before moving anything else.
TEST(StrategiesTest, MakeBuilderAvoidsAnEmptyPointInReachUnlessRedIsOnTheBar) {
    // With a 2 and a 6 the landings are 14 and 18, which are 6 and 2 below Red's point 20. In the
    // last two cases Red's stones are on 2, past everything, so only the choice of slot and the
    // upper end of the search are tested: 12 + 6 = 18 is still found.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return CanMakeBuilder(Pos); }, {
        {"14 and 18 are in reach of Red on 20",
         "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:3  0:0 0:0 0:0 0:0 0:0 0:0  0:0 1:2 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 6:0 2:1 2:1", {}},
        {"the same with a Red stone on its bar",
         "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:3  0:0 0:0 0:0 0:0 0:0 0:0  0:0 1:2 0:0 0:0 0:0 0:0  1:1 0:0", "2:0 6:0 2:1 2:1", {{12, 1, 14}}},
        {"the last die of a double",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:3  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:1 2:1 2:1 2:0", {{12, 4, 14}}},
        {"point 18 is the last searched",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:3  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "6:0 6:0 6:0 6:0", {{12, 1, 18}}},
    });
}

// One stone uses two dice, so the point between them has to be open as well. The plan names the
// second leg first.
TEST(StrategiesTest, RunSafeTwoDiceMovesOneStoneOverAPoint) {
    // In the first case 5 + 3 = 8 hits and 8 + 4 = 12 lands 13 below the bar, where the hit stone
    // now waits. In the second, the stone on 22 would stop on 24 or 23 and then reach 25, which is
    // off the board. In the third, slots 1 and 2 are used, so the legs 5 to 7 and 7 to 9 take
    // slots 3 and 4.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return CanRunSafeTwoDice(Pos); }, {
        {"the stone passes a Red blot on 8, hitting it, and lands out of reach on 12",
         "0:0 0:0  0:0 1:14 0:0 0:0 2:1 0:0  0:0 1:1 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 4:0 3:1 3:1", {{8, 2, 12}, {5, 1, 8}}},
        {"no intermediate point of 24 or more",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  0:0 0:0", "2:0 1:0 2:1 2:1", {}},
        {"the last two dice of a double",
         "0:0 0:0  0:0 1:14 0:0 0:0 2:1 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:1 2:1 2:0 2:0", {{7, 4, 9}, {5, 3, 7}}},
    });
}

// A safe run has two ends to check: where the stone lands and what it leaves behind. A Red stone
// threatens points below it within a single die, so a landing above Red's stones is out of reach.
TEST(StrategiesTest, RunSafeOneDiceSearchesFromPointOneUp) {
    // In the second case Red on 12 is 5 above 7 and 6 above 6, so both landings are refused. In
    // the third the landings 8 and 9 are past Red on 6, but the stone left alone on 5 is one step
    // below it. In the fourth, 5 + 2 = 7 lies two below Red on 9, while 5 + 5 = 10 is beyond it
    // and two stones stay on 5, so slot 2 is taken.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return CanRunSafeOneDice(Pos); }, {
        {"the stone on point 1 is the first source",
         "0:0 0:0  2:1 1:13 0:0 2:2 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 6:0 3:1 3:1", {{1, 1, 4}}},
        {"a landing point in direct reach of Red",
         "0:0 0:0  0:0 1:14 0:0 0:0 2:3 0:0  0:0 0:0 0:0 0:0 0:0 1:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 1:0 2:1 2:1", {}},
        {"a source left as a blot in direct reach of Red",
         "0:0 0:0  0:0 1:14 0:0 0:0 2:2 1:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 4:0 3:1 3:1", {}},
        {"a higher die when the lower one lands in reach",
         "0:0 0:0  0:0 1:14 0:0 0:0 2:3 0:0  0:0 0:0 1:1 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 5:0 2:1 2:1", {{5, 2, 10}}},
    });
}

// P is the blot's own point here. It has to hold exactly one stone: in the last case 13 and 15 are
// both empty, and two stones on 10 still give no plan.
TEST(StrategiesTest, RunBlotTakesTheFirstFreeDieThatLandsOpen) {
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return CanRunBlot(Pos, C.P); }, {
        {"the first die",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{10, 1, 13}}, 10},
        {"past a Red point with the other die",
         "0:0 0:0  0:0 1:13 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  1:2 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {{10, 2, 15}}, 10},
        {"the last die of a double",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:1 3:1 3:1 3:0", {{10, 4, 13}}, 10},
        {"two stones are no blot",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:2 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {}, 10},
    });
}

TEST(StrategiesTest, RunNeverBearsOffNorEntersFromTheBar) {
    // In the first case the 2 would carry the stone on 23 to 25, off the board, and the 6 would
    // bring the bar stone in on the empty point 6. Neither counts as a run, so there is no plan.
    // In the second, 22 + 2 = 24 is the one move that stays on the board.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return CanRun(Pos); }, {
        {"a stone on 23 and one on the bar",
         "0:0 2:1  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 2:1 0:0  0:0 0:0", "2:0 6:0 2:1 2:1", {}},
        {"the rearmost stone that stays on the board",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 2:1 0:0  0:0 0:0", "2:0 6:0 2:1 2:1", {{22, 1, 24}}},
    });
}

// The two strategies get the same position and dice, so the difference in their answers comes from
// CanHit's check of the source. HitHomeBlot accepts leaving one stone behind.
TEST(StrategiesTest, HitHomeBlotIgnoresTheRiskThatCanHitRefuses) {
    // The 3 hits from 5 - 3 = 2. The 6 has no source, as 5 - 6 falls below the board.
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return HitHomeBlot(Pos, C.P); }, {
        {"the source on 2 is left a blot in reach of 7",
         "0:0 0:0  0:0 2:2 0:0 0:0 1:1 0:0  1:1 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 6:0 3:1 3:1", {{2, 1, 5}}, 5},
    });
    // Red on 7 is 5 above the source on 2. Two stones there would leave one exposed, so CanHit
    // declines. One stone leaves nothing behind and three leave a point, so both of these hit.
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return CanHit(Pos, C.P); }, {
        {"the source on 2 would be left a blot in reach of 7",
         "0:0 0:0  0:0 2:2 0:0 0:0 1:1 0:0  1:1 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 6:0 3:1 3:1", {}, 5},
        {"a single stone is a source whatever stands near",
         "0:0 0:0  0:0 2:1 0:0 0:0 1:1 0:0  1:1 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 6:0 3:1 3:1", {{2, 1, 5}}, 5},
        {"three stones are a source whatever stands near",
         "0:0 0:0  0:0 2:3 0:0 0:0 1:1 0:0  1:1 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 6:0 3:1 3:1", {{2, 1, 5}}, 5},
    });
}

// P is the point hit on the way, not the end of the move. The source is P less the hitting die,
// and the other die takes the same stone on, which needs a landing point of 24 or lower that Red
// does not hold.
TEST(StrategiesTest, HitAndPassStaysOnTheBoard) {
    // 17 + 3 = 20 hits in the first three cases. A 5 would then lead to 25, a 4 to 24, which is
    // fine until Red holds it. In the last case the only stone is on 16, so the 4 in slot 2 has to
    // hit and the 3 in slot 1 goes on to 23; both orders of the dice must be tried.
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return CanHitAndPass(Pos, C.P); }, {
        {"the pass would go past 24",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 2:1 0:0  0:0 1:1 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 5:0 3:1 3:1", {}, 20},
        {"hit on 20, then on to 24",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 2:1 0:0  0:0 1:1 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 4:0 3:1 3:1", {{20, 2, 24}, {17, 1, 20}}, 20},
        {"Red holds 24",
         "0:0 0:0  0:0 1:12 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 2:1 0:0  0:0 1:1 0:0 0:0 0:0 1:2  0:0 0:0", "3:0 4:0 3:1 3:1", {}, 20},
        {"the second die hits and the first passes",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  0:0 1:1 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 4:0 3:1 3:1", {{20, 1, 23}, {16, 2, 20}}, 20},
    });
}

// Here P is where the move ends, the reverse of CanHitAndPass: the first die only gets the stone
// to a point from which the second one hits. A single Red stone does not close that point, two do.
TEST(StrategiesTest, PassAndHitNeedsAnOpenIntermediatePoint) {
    // From 3 the dice 2 and 5 stop on 5 or on 8 before reaching 10. With both held there is no way
    // through; with one stone on 8, the 5 hits there and the 2 hits again on 10.
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return CanPassAndHit(Pos, C.P); }, {
        {"Red holds 5 and 8",
         "0:0 0:0  0:0 0:0 2:1 0:0 1:2 0:0  0:0 1:2 0:0 1:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 5:0 2:1 2:1", {}, 10},
        {"the Red blot on 8 is hit on the way",
         "0:0 0:0  0:0 0:0 2:1 0:0 1:2 0:0  0:0 1:1 0:0 1:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 5:0 2:1 2:1", {{8, 1, 10}, {3, 2, 8}}, 10},
    });
}

// The point needs two stones, one from P less each die; with a double both come from the same
// source. The guard is about what stays behind: a guarded source must still have two stones, so
// leaving it empty is refused just like leaving a blot.
TEST(StrategiesTest, MakePointGuardsSourcesFromTheLowestGuardedPointUp) {
    // Dice 4 and 2 make 10 from 6 and 8. With two stones on 6, G = 18 allows the break, while G =
    // 6 and G = 0 forbid it. A 2-2 takes both stones from 8, so under guard four stones suffice
    // (two stay) and three do not. With G = 18 the two stones on 8 make the point while no Red
    // stone is near, but the same stones and dice give no plan once Red stands on 12. A point
    // already held by either side is left alone, though 8 has stones to spare.
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return CanMakePoint(Pos, C.P, C.G); }, {
        {"both sources keep two",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 2:3  0:0 2:3 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "4:0 2:0 4:1 4:1", {{6, 1, 10}, {8, 2, 10}}, 10, 0},
        {"a two-stone source is broken, every source guarded",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 2:2  0:0 2:3 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "4:0 2:0 4:1 4:1", {}, 10, 0},
        {"a source below the guarded point may be broken",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 2:2  0:0 2:3 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "4:0 2:0 4:1 4:1", {{6, 1, 10}, {8, 2, 10}}, 10, 18},
        {"a source at the guarded point may not",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 2:2  0:0 2:3 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "4:0 2:0 4:1 4:1", {}, 10, 6},
        {"a double with two stones on one point below G",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:2 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {{8, 1, 10}, {8, 2, 10}}, 10, 18},
        {"the same double with every source guarded",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:2 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {}, 10, 0},
        {"a double from a point of four, every source guarded",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:4 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {{8, 1, 10}, {8, 2, 10}}, 10, 0},
        {"a double from a point of three, every source guarded",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {}, 10, 0},
        {"a double from a point of three at the guarded point",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {}, 10, 8},
        {"a double needs two stones on the source",
         "1:15 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:1 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {}, 10, 18},
        {"a source left as a blot in reach of Red on 12",
         "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:2 0:0 0:0 0:0 1:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {}, 10, 18},
        {"a Blue point is not made again",
         "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 0:0 2:2 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {}, 10, 18},
        {"nor a Red point",
         "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 0:0 1:2 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "2:0 2:0 2:0 2:0", {}, 10, 18},
    });
}

// Unlike CanMakePoint, this takes no G, and lone stones may serve as sources. P is the new anchor.
TEST(StrategiesTest, AdvanceAnchorTakesAnySourcesButADoubleNeedsTwoStones) {
    // For point 6 the dice 5 and 3 fetch the stones on 1 and 3. With 5-5 both stones have to come
    // from 6 - 5 = 1, so one stone there is not enough and the one on 3 cannot help.
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return CanAdvanceAnchor(Pos, C.P); }, {
        {"two single stones",
         "0:0 0:0  2:1 0:0 2:1 0:0 0:0 0:0  0:0 0:0 1:1 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "5:0 3:0 5:1 5:1", {{1, 1, 6}, {3, 2, 6}}, 6},
        {"a double from a single stone",
         "0:0 0:0  2:1 0:0 2:1 0:0 0:0 0:0  0:0 0:0 1:1 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "5:0 5:0 5:0 5:0", {}, 6},
        {"a double from two stones",
         "0:0 0:0  2:2 0:0 2:1 0:0 0:0 0:0  0:0 0:0 1:1 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "5:0 5:0 5:0 5:0", {{1, 1, 6}, {1, 2, 6}}, 6},
    });
}

// The lowest Red stone ahead decides which points are searched; with none there, the search covers
// the home board and goes up to 24. In the plans found here two stones land together on the new
// point, from two sources of three stones that stay points.
TEST(StrategiesTest, BlockSearchesBelowTheLowestRedStoneOn18To25) {
    // With Red on 24 and stones on 20 and 21, dice 3 and 2 meet on 23, which is not searched,
    // while 2 and 1 meet on 22, which is. Once that Red stone is gone, the same 3 and 2 do make
    // 23. In the last two cases 19 + 3 and 20 + 2 both give 22; with two stones on 19 one would be
    // left alone, so only three there will do.
    ExpectPlans([](const TPosition& Pos, const TCase&) { return CanBlock(Pos); }, {
        {"Red on 24: 23 lies outside the search",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 2:3 0:0 0:0 1:1  0:0 0:0", "3:0 2:0 3:1 3:1", {}},
        {"Red on 24: 22 is the highest point searched",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 2:3 0:0 0:0 1:1  0:0 0:0", "2:0 1:0 2:1 2:1", {{20, 1, 22}, {21, 2, 22}}},
        {"no Red on 18 to 24: the home board is searched",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 2:3 0:0 0:0 0:0  0:0 0:0", "3:0 2:0 3:1 3:1", {{20, 1, 23}, {21, 2, 23}}},
        {"no Red on 18 to 24: up to point 24",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 2:3 0:0 0:0 0:0  0:0 0:0", "4:0 3:0 4:1 4:1", {{20, 1, 24}, {21, 2, 24}}},
        {"Red on 21: its blot is pointed on",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:3 2:3 1:1 0:0 0:0 0:0  0:0 0:0", "1:0 2:0 1:1 1:1", {{20, 1, 21}, {19, 2, 21}}},
        {"Red on 18: the search runs from 12 to 18",
         "0:0 0:0  0:0 1:14 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:3 2:3 0:0 0:0 1:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 2:0 3:1 3:1", {{14, 1, 17}, {15, 2, 17}}},
        {"no Red in front: point 18 lies below the search",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 2:3 2:3 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 2:0 3:1 3:1", {}},
        {"no Red in front: from 19 up every source keeps two stones",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:2 2:3 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 2:0 3:1 3:1", {}},
        {"no Red in front: two sources of three",
         "0:0 0:0  0:0 1:15 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:3 2:3 0:0 0:0 0:0 0:0  0:0 0:0", "3:0 2:0 3:1 3:1", {{19, 1, 22}, {20, 2, 22}}},
    });
}

// CanCoverBlotOne and CanCoverBlotTwo get the same position, dice and P, the blot to cover. That
// the first finds nothing shows that the cover on 10 needs both dice.
TEST(StrategiesTest, CoverBlotWithTwoDiceMovesOneStoneTwice) {
    const char* Points = "0:0 0:0  0:0 0:0 2:1 0:0 0:0 1:2  0:0 0:0 0:0 2:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0";
    // 10 - 4 = 6 is held by Red; through 7 the stone from 3 covers.
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return CanCoverBlotOne(Pos, C.P); }, {
        {"no single die reaches the blot from a Blue stone", Points, "4:0 3:0 4:1 4:1", {}, 10},
    });
    // The order of the dice matters: 3 + 3 = 6 runs into Red's point, 3 + 4 = 7 is open and 7 + 3
    // = 10 covers. So slot 1 is played first, although its step stands second in the plan.
    ExpectPlans([](const TPosition& Pos, const TCase& C) { return CanCoverBlotTwo(Pos, C.P); }, {
        {"the stone from 3 goes through 7", Points, "4:0 3:0 4:1 4:1", {{7, 2, 10}, {3, 1, 7}}, 10},
    });
}

// clang-format on

} // namespace
