// SPDX-License-Identifier: MIT
// The strategies one at a time, on small positions that show their search orders, their
// guards and their stopping rules.
#include "ComputerSupport.h"

#include <vector>

namespace {

using TSteps = std::vector<TPlanStep>;

class StrategiesTest : public TComputerFixture {
protected:
    // Runs one strategy and returns its plan, or nothing when it did not fire. A strategy
    // that does not fire must leave the plan and the timer as they were.
    template <typename F> std::optional<TSteps> Fired(F&& Strategy) {
        Game.Plan[1] = Game.Plan[2] = Game.Plan[3] = Game.Plan[4] = TPlanStep{9, 9, 9};
        Game.PlanCount = 3;
        Game.Timer1Enabled = false;
        const TPoints Before = Game.Points;
        const TRolls DiceBefore = Game.Rolls;
        const bool Result = Strategy();
        EXPECT_EQ(Game.Points, Before);
        EXPECT_EQ(Game.Rolls, DiceBefore);
        EXPECT_EQ(Result, Game.Timer1Enabled);
        if (!Result) {
            EXPECT_EQ(Game.PlanCount, 3);
            EXPECT_EQ(Game.Plan[1], (TPlanStep{9, 9, 9}));
            return std::nullopt;
        }
        return PlanSteps();
    }
};

// --- Bar entry ---

TEST_F(StrategiesTest, GetOffBarTriesEveryDieInOnePassBeforeTheNext) {
    struct TCase {
        const char* What;
        std::vector<TPlace> Position;
        std::int16_t Die1, Die2;
        TPlanStep Entry;
    };
    const TCase Cases[] = {
        {"a Red blot is hit before an empty point", {{5, R, 1}}, 3, 5, {0, 2, 5}},
        {"a lone Blue stone is joined before an empty point", {{5, B, 1}}, 3, 5, {0, 2, 5}},
        {"an empty point before a Blue point", {{3, B, 2}}, 3, 5, {0, 2, 5}},
        {"a Blue point when nothing else is open", {{3, B, 2}, {5, R, 2}}, 5, 3, {0, 2, 3}},
        {"the lower slot when both are alike", {}, 3, 5, {0, 1, 3}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        TGameFixture::SetPosition({{BlueBar, B, 2}});
        PutStones(C.Position);
        SetDice(C.Die1, C.Die2);
        EXPECT_EQ(Fired([&] {
                      Game.GetOffBar();
                      return Game.Timer1Enabled;
                  }),
                  TSteps{C.Entry});
    }
}

TEST_F(StrategiesTest, GetOffBarDoesNothingWhenEveryEntryIsHeld) {
    SetPosition({{BlueBar, B, 1}, {3, R, 2}, {5, R, 2}});
    SetDice(3, 5);
    EXPECT_EQ(Fired([&] {
                  Game.GetOffBar();
                  return Game.Timer1Enabled;
              }),
              std::nullopt);
}

// --- Bearing off ---

TEST_F(StrategiesTest, BearOffWithoutRedInHomeTakesTheLowestSlotFirst) {
    SetPosition({{19, B, 1}, {24, B, 1}, {2, R, 15}});
    SetDice(1, 6);
    RefreshAllHome();
    EXPECT_EQ(Fired([&] { return Game.CanBearOff(); }), (TSteps{{24, 1, BlueTray}}));
}

TEST_F(StrategiesTest, BearOffFailsWhenNoDieBearsAnythingOff) {
    SetPosition({{19, B, 5}, {20, B, 5}, {21, B, 5}, {2, R, 15}});
    SetDice(1, 2);
    RefreshAllHome();
    EXPECT_EQ(Fired([&] { return Game.CanBearOff(); }), std::nullopt);
    // In the race that follows, the last resort moves a stone inside the home board.
    Game.Computer();
    EXPECT_EQ(PlanSteps(), (TSteps{{19, 1, 20}}));
}

TEST_F(StrategiesTest, BearOffSavesABlotBelowTheRedStoneFirst) {
    // A Red stone on 22: the blot on 20 runs (hitting it) before anything is borne off.
    SetPosition({{20, B, 1}, {23, B, 14}, {22, R, 1}, {2, R, 14}});
    SetDice(2, 1);
    RefreshAllHome();
    EXPECT_EQ(Fired([&] { return Game.CanBearOff(); }), (TSteps{{20, 1, 22}}));
}

TEST_F(StrategiesTest, BearOffWithSmallDiceAndARedStoneBearsOffAtOnce) {
    // Red on 22, no blot, dice 2 and 1 (neither above 4): straight to bearing off.
    SetPosition({{19, B, 2}, {23, B, 13}, {22, R, 1}, {2, R, 14}});
    SetDice(2, 1);
    RefreshAllHome();
    EXPECT_EQ(Fired([&] { return Game.CanBearOff(); }), (TSteps{{23, 1, BlueTray}}));
}

// With a Red stone on R, a free die above 26 - R opens the safe plays before bearing off:
// here clearing point 19 onto the Blue point 19 + D. Otherwise a stone is borne off.
TEST_F(StrategiesTest, BearOffDieValuesThatOpenTheSafePlays) {
    struct TCase {
        std::int16_t R, Die;
        bool Opens;
    };
    const TCase Cases[] = {
        {20, 2, false}, {20, 5, false}, {21, 5, false}, {22, 4, false},
        {22, 5, true},  {23, 3, false}, {23, 5, true},  {24, 2, false},
        {24, 3, true},  {25, 1, false}, {25, 2, true},  {25, 5, true},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << "Red on " << C.R << ", dice " << C.Die << "-" << C.Die);
        const auto X = static_cast<std::int16_t>(19 + C.Die);
        ASSERT_NE(X, C.R);
        SetPosition({{19, B, 2}, {X, B, 13}, {C.R, R, 1}, {RedTray, R, 14}});
        SetDice(C.Die, C.Die);
        RefreshAllHome();
        const auto Plan = Fired([&] { return Game.CanBearOff(); });
        if (C.Opens) {
            EXPECT_EQ(Plan, (TSteps{{19, 2, X}, {19, 1, X}}));
        } else if (Plan) {
            EXPECT_EQ(Plan->size(), 1U);
            EXPECT_EQ(Plan->front().To, BlueTray);
        }
    }
}

TEST_F(StrategiesTest, BearOffWithRedOnTheBarSkipsTheSafeRunsAndTheHit) {
    // A free 4 opens the safe plays, but with Red on its bar only clearing is tried (and
    // fails here): no "hit" of the stone on Red's bar from 21, a stone is borne off instead.
    SetPosition({{19, B, 2}, {20, B, 2}, {21, B, 11}, {RedBar, R, 1}, {RedTray, R, 14}});
    SetDice(4, 1);
    RefreshAllHome();
    EXPECT_EQ(Fired([&] { return Game.CanBearOff(); }), (TSteps{{21, 1, BlueTray}}));
}

// --- Clearing, building, running ---

TEST_F(StrategiesTest, ClearPointTriesOnlyTheRearmostQualifyingPointBelow13) {
    // Point 1 qualifies (2 stones) but both its targets are held by Red; 14 could be cleared.
    const std::initializer_list<TPlace> Base = {
        {14, B, 2}, {17, B, 1}, {18, B, 1}, {4, R, 2}, {5, R, 2}};
    SetPosition(Base, {{1, B, 2}});
    SetDice(3, 4);
    EXPECT_EQ(Fired([&] { return Game.CanClearPoint(); }), std::nullopt);

    SetPosition(Base);
    SetDice(3, 4);
    EXPECT_EQ(Fired([&] { return Game.CanClearPoint(); }), (TSteps{{14, 2, 18}, {14, 1, 17}}));
}

TEST_F(StrategiesTest, ClearPointSkipsOddPointsAndHomePointsUntilAllAreHome) {
    // 3 stones on 10 do not qualify; 20 is not cleared while a stone is outside home.
    SetPosition({{10, B, 3}, {20, B, 2}, {22, B, 1}, {23, B, 1}, {2, R, 15}});
    SetDice(2, 3);
    RefreshAllHome();
    EXPECT_EQ(Fired([&] { return Game.CanClearPoint(); }), std::nullopt);
}

TEST_F(StrategiesTest, MakeBuilderAvoidsAnEmptyPointInReachUnlessRedIsOnTheBar) {
    SetPosition({{12, B, 3}, {20, R, 2}});
    SetDice(2, 6);
    EXPECT_EQ(Fired([&] { return Game.CanMakeBuilder(); }), std::nullopt);
    PutStones({{RedBar, R, 1}});
    EXPECT_EQ(Fired([&] { return Game.CanMakeBuilder(); }), (TSteps{{12, 1, 14}}));
}

TEST_F(StrategiesTest, RunSafeTwoDiceMovesOneStoneOverAPoint) {
    // The stone passes a Red blot on 8 (hit on the way) and lands out of reach on 12.
    SetPosition({{5, B, 1}, {8, R, 1}, {2, R, 14}});
    SetDice(3, 4);
    EXPECT_EQ(Fired([&] { return Game.CanRunSafeTwoDice(); }), (TSteps{{8, 2, 12}, {5, 1, 8}}));
    // Near the end of the board no intermediate point of 24 or more is used.
    SetPosition({{22, B, 1}, {2, R, 15}});
    SetDice(2, 1);
    EXPECT_EQ(Fired([&] { return Game.CanRunSafeTwoDice(); }), std::nullopt);
}

TEST_F(StrategiesTest, RunNeverBearsOffNorEntersFromTheBar) {
    SetPosition({{23, B, 1}, {BlueBar, B, 1}, {2, R, 15}});
    SetDice(2, 6);
    EXPECT_EQ(Fired([&] { return Game.CanRun(); }), std::nullopt);
    SetPosition({{22, B, 1}, {23, B, 1}, {2, R, 15}});
    EXPECT_EQ(Fired([&] { return Game.CanRun(); }), (TSteps{{22, 1, 24}}));
}

// --- Hitting and making points ---

TEST_F(StrategiesTest, HitHomeBlotIgnoresTheRiskThatCanHitRefuses) {
    SetPosition({{2, B, 2}, {5, R, 1}, {7, R, 1}});
    SetDice(3, 6);
    EXPECT_EQ(Fired([&] { return Game.HitHomeBlot(5); }), (TSteps{{2, 1, 5}}));
    EXPECT_EQ(Fired([&] { return Game.CanHit(5); }), std::nullopt);
    // A single stone or three stones are sources for CanHit whatever stands near.
    for (std::int16_t Count : {1, 3}) {
        PutStones({{2, B, Count}});
        EXPECT_EQ(Fired([&] { return Game.CanHit(5); }), (TSteps{{2, 1, 5}}));
    }
}

TEST_F(StrategiesTest, HitAndPassStaysOnTheBoard) {
    SetPosition({{17, B, 1}, {20, R, 1}, {2, R, 14}});
    SetDice(3, 5);
    EXPECT_EQ(Fired([&] { return Game.CanHitAndPass(20); }), std::nullopt);
    SetDice(3, 4);
    EXPECT_EQ(Fired([&] { return Game.CanHitAndPass(20); }), (TSteps{{20, 2, 24}, {17, 1, 20}}));
    PutStones({{24, R, 2}});
    EXPECT_EQ(Fired([&] { return Game.CanHitAndPass(20); }), std::nullopt);
}

TEST_F(StrategiesTest, PassAndHitNeedsAnOpenIntermediatePoint) {
    SetPosition({{3, B, 1}, {10, R, 1}, {5, R, 2}, {8, R, 2}});
    SetDice(2, 5);
    EXPECT_EQ(Fired([&] { return Game.CanPassAndHit(10); }), std::nullopt);
    PutStones({{8, R, 1}});
    // The Red blot on 8 is hit on the way.
    EXPECT_EQ(Fired([&] { return Game.CanPassAndHit(10); }), (TSteps{{8, 1, 10}, {3, 2, 8}}));
}

TEST_F(StrategiesTest, MakePointGuardsSourcesFromTheLowestGuardedPointUp) {
    struct TCase {
        const char* What;
        std::int16_t Count6, Count8, Die1, Die2, G;
        bool Accepted;
    };
    const TCase Cases[] = {
        {"both sources keep two", 3, 3, 4, 2, 0, true},
        {"a two-stone source is broken, every source guarded", 2, 3, 4, 2, 0, false},
        {"a source below the guarded point may be broken", 2, 3, 4, 2, 18, true},
        {"a source at the guarded point may not", 2, 3, 4, 2, 6, false},
        {"a double with two stones on one point below G", 0, 2, 2, 2, 18, true},
        {"the same double with every source guarded", 0, 2, 2, 2, 0, false},
        {"a double from a point of four, every source guarded", 0, 4, 2, 2, 0, true},
        {"a double from a point of three, every source guarded", 0, 3, 2, 2, 0, false},
        {"a double needs two stones on the source", 0, 1, 2, 2, 18, false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        TGameFixture::SetPosition({{RedTray, R, 15}});
        PutStones({{6, C.Count6 > 0 ? B : NoColor, C.Count6}, {8, B, C.Count8}});
        SetDice(C.Die1, C.Die2);
        const auto Plan = Fired([&] { return Game.CanMakePoint(10, C.G); });
        EXPECT_EQ(Plan.has_value(), C.Accepted);
        if (Plan) {
            const TSteps Expected =
                C.Die1 != C.Die2 ? TSteps{{6, 1, 10}, {8, 2, 10}} : TSteps{{8, 1, 10}, {8, 2, 10}};
            EXPECT_EQ(*Plan, Expected);
        }
    }
}

TEST_F(StrategiesTest, MakePointRefusesASourceLeftAsABlotInReach) {
    SetPosition({{8, B, 2}, {12, R, 1}});
    SetDice(2, 2);
    EXPECT_EQ(Fired([&] { return Game.CanMakePoint(10, 18); }), std::nullopt);
    // Made points of either colour cannot be made again.
    SetPosition({{8, B, 3}, {10, B, 2}});
    EXPECT_EQ(Fired([&] { return Game.CanMakePoint(10, 18); }), std::nullopt);
    PutStones({{10, R, 2}});
    EXPECT_EQ(Fired([&] { return Game.CanMakePoint(10, 18); }), std::nullopt);
}

TEST_F(StrategiesTest, AdvanceAnchorTakesAnySourcesButADoubleNeedsTwoStones) {
    SetPosition({{1, B, 1}, {3, B, 1}, {9, R, 1}});
    SetDice(5, 3);
    EXPECT_EQ(Fired([&] { return Game.CanAdvanceAnchor(6); }), (TSteps{{1, 1, 6}, {3, 2, 6}}));
    SetDice(5, 5);
    EXPECT_EQ(Fired([&] { return Game.CanAdvanceAnchor(6); }), std::nullopt);
    PutStones({{1, B, 2}});
    EXPECT_EQ(Fired([&] { return Game.CanAdvanceAnchor(6); }), (TSteps{{1, 1, 6}, {1, 2, 6}}));
}

TEST_F(StrategiesTest, BlockSearchesBelowTheLowestRedStoneOn18To25) {
    struct TCase {
        const char* What;
        std::vector<TPlace> Position;
        std::int16_t Die1, Die2;
        TSteps Plan;
    };
    const TCase Cases[] = {
        {"Red on 24: 23 lies outside the search", {{20, B, 3}, {21, B, 3}, {24, R, 1}}, 3, 2, {}},
        {"Red on 24: 22 is the highest point searched",
         {{20, B, 3}, {21, B, 3}, {24, R, 1}},
         2,
         1,
         {{20, 1, 22}, {21, 2, 22}}},
        {"no Red on 18 to 24: the home board is searched",
         {{20, B, 3}, {21, B, 3}},
         3,
         2,
         {{20, 1, 23}, {21, 2, 23}}},
        {"no Red on 18 to 24: up to point 24",
         {{20, B, 3}, {21, B, 3}},
         4,
         3,
         {{20, 1, 24}, {21, 2, 24}}},
        {"Red on 21: its blot is pointed on",
         {{19, B, 3}, {20, B, 3}, {21, R, 1}},
         1,
         2,
         {{20, 1, 21}, {19, 2, 21}}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        TGameFixture::SetPosition({{2, R, 14}});
        PutStones(C.Position);
        SetDice(C.Die1, C.Die2);
        EXPECT_EQ(Fired([&] { return Game.CanBlock(); }).value_or(TSteps{}), C.Plan);
    }
}

TEST_F(StrategiesTest, BlockWithoutRedInFrontGuardsOnlyHomeSources) {
    // Point 18 lies below the search; from 19 up every source must keep two stones.
    SetPosition({{15, B, 3}, {16, B, 3}, {2, R, 15}});
    SetDice(3, 2);
    EXPECT_EQ(Fired([&] { return Game.CanBlock(); }), std::nullopt);
    SetPosition({{19, B, 2}, {20, B, 3}, {2, R, 15}});
    SetDice(3, 2);
    EXPECT_EQ(Fired([&] { return Game.CanBlock(); }), std::nullopt);
    PutStones({{19, B, 3}});
    EXPECT_EQ(Fired([&] { return Game.CanBlock(); }), (TSteps{{19, 1, 22}, {20, 2, 22}}));
}

TEST_F(StrategiesTest, CoverBlotWithTwoDiceMovesOneStoneTwice) {
    SetPosition({{10, B, 1}, {3, B, 1}, {6, R, 2}});
    SetDice(4, 3);
    // 10 - 4 = 6 is held by Red; through 7 the stone from 3 covers.
    EXPECT_EQ(Fired([&] { return Game.CanCoverBlotOne(10); }), std::nullopt);
    EXPECT_EQ(Fired([&] { return Game.CanCoverBlotTwo(10); }), (TSteps{{7, 2, 10}, {3, 1, 7}}));
}

} // namespace
