// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include <array>

namespace {

using PredicatesTest = TGameFixture;

// A blot is exactly one stone and a point is two or more of the same colour, so 4 with two stones
// is the smallest point. The empty 2 is neither, for both sides.
TEST_F(PredicatesTest, BlotsAndPoints) {
    SetPosition({{3, BlueColor, 1}, {4, BlueColor, 2}, {5, RedColor, 1}, {6, RedColor, 3}});
    struct TCase {
        std::int16_t P;
        bool BlueBlot, RedBlot, BluePoint, RedPoint;
    };
    // clang-format off
    const std::array<TCase, 5> Cases{{{2, false, false, false, false},
                                      {3, true, false, false, false},
                                      {4, false, false, true, false},
                                      {5, false, true, false, false},
                                      {6, false, false, false, true}}};
    for (const TCase& C : Cases) {
        EXPECT_EQ(Game.BlueBlot(C.P), C.BlueBlot) << C.P;
        EXPECT_EQ(Game.RedBlot(C.P), C.RedBlot) << C.P;
        EXPECT_EQ(Game.BluePoint(C.P), C.BluePoint) << C.P;
        EXPECT_EQ(Game.RedPoint(C.P), C.RedPoint) << C.P;
    }
}

// DirectShot wants two things at once: the given number of stones on P, and a Red stone one to six
// places above it, with the bar counted as 25. From 20 the bar is 5 away, from 18 it is 7.
TEST_F(PredicatesTest, DirectShotLooksSixAheadAndAtRedsBar) {
    SetPosition({{25, RedColor, 1}, {10, BlueColor, 1}, {11, BlueColor, 2}});
    EXPECT_TRUE(Game.DirectShot(20, 0)) << "Red's bar reaches 19 to 24";
    EXPECT_FALSE(Game.DirectShot(18, 0)) << "7 away from the bar";
    EXPECT_FALSE(Game.DirectShot(20, 1)) << "the count must match";

    SetPosition({{14, RedColor, 3}, {10, BlueColor, 1}, {9, BlueColor, 2}});
    EXPECT_TRUE(Game.DirectShot(10, 1));
    // Red on 14 is only 5 away from 9, so the distance fits and the count alone decides.
    EXPECT_FALSE(Game.DirectShot(9, 1)) << "two stones are no blot";
    EXPECT_TRUE(Game.DirectShot(8, 0));
    EXPECT_FALSE(Game.DirectShot(7, 0)) << "Red on 14 is 7 away";
    EXPECT_FALSE(Game.DirectShot(14, 3)) << "stones on P itself do not count";
}

// The first argument is the point a stone leaves, so two stones there become a blot and three do
// not. The second is a place to skip in the search; 0 lies outside the places searched here and
// skips nothing.
TEST_F(PredicatesTest, LeaveDirectShotSkipsTheLandingPoint) {
    SetPosition({{10, BlueColor, 2}, {11, BlueColor, 3}, {13, RedColor, 1}});
    EXPECT_TRUE(Game.LeaveDirectShot(10, 0));
    EXPECT_FALSE(Game.LeaveDirectShot(10, 13)) << "the only shooter stands where the stone lands";
    EXPECT_FALSE(Game.LeaveDirectShot(11, 0)) << "three stones leave no blot";
    SetPosition({{10, BlueColor, 2}, {17, RedColor, 1}});
    EXPECT_FALSE(Game.LeaveDirectShot(10, 0)) << "Red on 17 is 7 away";
    // Places beyond 25 count as the bar, so distances 4, 5 and 6 from 21 all find the Red stone
    // there. Skipping 25 removes only the first of them.
    SetPosition({{21, BlueColor, 2}, {25, RedColor, 1}});
    EXPECT_TRUE(Game.LeaveDirectShot(21, 25))
        << "X = 25 skips only 21 + 4; 21 + 5 and 21 + 6 still reach the bar";
}

// The game is a run when no Red stone, the bar included, stands above Blue's lowest stone. With
// Blue's lowest on 10, Red on 9 is past it and Red on 12 is not.
TEST_F(PredicatesTest, RunGame) {
    struct TCase {
        const char* Name;
        std::initializer_list<TPlace> Position;
        bool Run;
    };
    const std::array<TCase, 5> Cases{{
        {"Red behind every Blue stone",          {{5, RedColor, 15}, {10, BlueColor, 15}},                    true},
        {"Red just below Blue's rearmost stone", {{9, RedColor, 1}, {1, RedColor, 14}, {10, BlueColor, 15}},  true},
        {"Red above Blue's rearmost stone",      {{12, RedColor, 1}, {1, RedColor, 14}, {10, BlueColor, 15}}, false},
        {"Red on its bar",                       {{25, RedColor, 1}, {1, RedColor, 14}, {10, BlueColor, 15}}, false},
        {"no Blue stone on the board",           {{23, RedColor, 15}, {26, BlueColor, 15}},                   true},
    }};
    // clang-format on
    for (const TCase& C : Cases) {
        SetPosition(C.Position);
        EXPECT_EQ(Game.RunGame(), C.Run) << C.Name;
    }
    // Counterpart to the last row of the table: without Blue on the board, Red on 23 still gives a
    // run, but Red on 24 does not.
    SetPosition({{24, RedColor, 1}, {26, BlueColor, 15}});
    EXPECT_FALSE(Game.RunGame()) << "with no Blue stone, index 24 still counts";
}

TEST_F(PredicatesTest, BearingOffTests) {
    SetPosition({{19, BlueColor, 1}, {22, BlueColor, 1}, {3, RedColor, 1}, {5, RedColor, 1}});
    // The bearing-off tests read this flag, so it is set by hand to match the position.
    Game.AllHome = true;
    EXPECT_TRUE(Game.CanBearBlue(19, 6));
    EXPECT_FALSE(Game.CanBearBlue(20, 4)) << "no Blue stone on 20";
    EXPECT_FALSE(Game.CanBearBlue(22, 6)) << "a Blue stone on 19 is farther out";
    // Blue on 22 needs exactly 3, since 25 - 22 = 3. A smaller die never suffices, and a larger
    // one works only when no Blue stone is farther out.
    EXPECT_TRUE(Game.CanBearBlue(22, 3));
    EXPECT_FALSE(Game.CanBearBlue(22, 2));
    EXPECT_FALSE(Game.CanBearBlue(3, 6)) << "a Red stone is not Blue's";
    // With 19 empty, 22 is Blue's farthest stone, so the 6 refused above is now allowed. Red
    // mirrors this: 5 may use a 6, but 3 may not while 5 is occupied.
    PutStones({{19, NoColor, 0}});
    EXPECT_TRUE(Game.CanBearBlue(22, 6));
    EXPECT_TRUE(Game.CanBearRed(5, 6));
    EXPECT_FALSE(Game.CanBearRed(3, 6));
    EXPECT_TRUE(Game.CanBearRed(3, 3));

    // The stones stay as they were, so the flag alone now refuses even the exact dice, 3 for
    // Blue's 22 and 5 for Red's 5.
    Game.AllHome = false;
    for (std::int16_t D = 1; D <= 6; ++D) {
        EXPECT_FALSE(Game.CanBearBlue(22, D));
        EXPECT_FALSE(Game.CanBearRed(5, D));
    }
}

} // namespace
