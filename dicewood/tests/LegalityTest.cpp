// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace {

using LegalityTest = TGameFixture;

// Checks through CanMove that one opposing stone leaves a point open while two or more close it,
// and that a side's own stones do not block it.
TEST_F(LegalityTest, OpenAndBlockedDestinations) {
    // Red stone on 10 with a 4: the fate of point 6 decides.
    struct TCase {
        const char* Name;
        TPointRec Six;
        bool CanPlay;
    };
    const std::array<TCase, 5> Cases{{{"empty", {NoColor, 0}, true},
                                      {"single opposing stone", {BlueColor, 1}, true},
                                      {"two opposing stones", {BlueColor, 2}, false},
                                      {"many opposing stones", {BlueColor, 6}, false},
                                      {"own stones", {RedColor, 9}, true}}};
    for (const TCase& Case : Cases) {
        Game.NewGame();
        // Whatever stands on 6 is taken from that side's main stack, so both sides keep fifteen
        // stones. With two Blue stones on 6, for example, 13 are left on 24.
        const std::int16_t OwnOnSix = Case.Six.Color == RedColor ? Case.Six.Count : 0;
        const std::int16_t BlueOnSix = Case.Six.Color == BlueColor ? Case.Six.Count : 0;
        SetPosition({{10, RedColor, static_cast<std::int16_t>(15 - OwnOnSix)},
                     {24, BlueColor, static_cast<std::int16_t>(15 - BlueOnSix)}});
        PutStones({{6, Case.Six.Color, Case.Six.Count}});
        SetDice(4, 4);
        // A double fills four slots; using up three leaves a single 4, so the answer rests on one
        // die.
        UseSlots({2, 3, 4});
        Window.Messages.clear();
        QueueDice({1, 2});
        EXPECT_EQ(Game.CanMove(), Case.CanPlay) << Case.Name;
        // A refusal has to be explained to the player, and a possible move must bring no message.
        EXPECT_EQ(Window.Messages.empty(), Case.CanPlay) << Case.Name;
        // Dice that this case did not take must not reach the next case's rolls.
        Dice.clear();
    }
}

// The one rule of where a die takes a stone, shared by CanMove, the press, the computer's
// checks and the self-play mover. Blue: the side to move (AllHome as CkAllHome finds it).
TEST_F(LegalityTest, DestinationOfAStoneWithADie) {
    struct TCase {
        const char* Name;
        // Twenty-eight colour:count pairs for the places -1 to 26: Red's tray, Blue's bar, the
        // points 1 to 24, Red's bar and Blue's tray. Colour 1 is Red and 2 is Blue. "1:1" as the
        // tenth pair after the first two is thus one Red stone on 10.
        const char* Points;
        bool Blue;
        // Red moves down and Blue up: Red on 10 with a 4 lands on 6, and Red on its bar, at 25,
        // enters with a 3 on 22. Blue on its bar, at 0, enters with a 3 on 3. A stone leaves with
        // the exact die, or with a larger one if no stone of its side lies farther back. Blue on
        // 22 therefore needs a 3, and may use a 5 here.
        std::int16_t From, Die, Expected;
    };
    // clang-format off
    const TCase Cases[] = {
        {"Red onto an empty point",                                "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 1:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",   false, 10,      4, 6},
        {"Red hits a blot",                                        "0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:1  0:0 0:0 0:0 1:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",   false, 10,      4, 6},
        {"Red onto a Blue point",                                  "0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:2  0:0 0:0 0:0 1:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",   false, 10,      4, NoTarget},
        {"Red onto its own stack",                                 "0:0 0:0  0:0 0:0 0:0 0:0 0:0 1:9  0:0 0:0 0:0 1:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",   false, 10,      4, 6},
        {"Red enters from its bar",                                "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  1:1 0:0",   false, RedBar,  3, 22},
        {"Blue enters from its bar",                               "0:0 2:1  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",   true,  BlueBar, 3, 3},
        {"Blue onto a Red point",                                  "0:0 0:0  0:0 0:0 2:1 0:0 0:0 0:0  0:0 1:2 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",   true,  3,       5, NoTarget},
        {"Red bears off exactly",                                  "0:0 0:0  0:0 0:0 0:0 1:15 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",  false, 4,       4, RedTray},
        {"Red bears off the rearmost with more",                   "0:0 0:0  0:0 0:0 0:0 1:15 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",  false, 4,       6, RedTray},
        {"Red may not bear off past a rearer stone",               "0:0 0:0  0:0 0:0 0:0 1:14 1:1 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",  false, 4,       6, NoTarget},
        {"Red may not bear off from outside home",                 "0:0 0:0  0:0 0:0 0:0 1:14 0:0 0:0  1:1 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",  false, 4,       6, NoTarget},
        {"Red bears off exactly below higher stones",              "0:0 0:0  0:0 0:0 0:0 1:3 0:0 1:12  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 4,       4, RedTray},
        {"Red moves inside home with a small die",                 "0:0 0:0  0:0 0:0 0:0 1:3 0:0 1:12  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 4,       2, 2},
        {"Red bears off the highest point with a 6",               "0:0 0:0  0:0 1:12 0:0 1:3 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 4,       6, RedTray},
        {"Red bears off the highest point with a 5",               "0:0 0:0  0:0 1:12 0:0 1:3 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 4,       5, RedTray},
        {"Red may not bear off below a higher stone",              "0:0 0:0  0:0 1:3 0:0 0:0 1:12 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 2,       6, NoTarget},
        {"Red moves below a higher stone",                         "0:0 0:0  0:0 1:3 0:0 0:0 1:12 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 2,       1, 1},
        {"Red may not bear off exactly with a stone outside home", "0:0 0:0  0:0 0:0 0:0 1:14 0:0 0:0  1:1 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 4,       4, NoTarget},
        {"Red moves inside home with a stone outside",             "0:0 0:0  0:0 0:0 0:0 1:14 0:0 0:0  1:1 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 4,       1, 3},
        {"Blue bears off exactly",                                 "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 2:15 0:0 0:0 0:0  0:0 0:0",  true,  21,      4, BlueTray},
        {"Blue may not bear off past a rearer stone",              "0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 2:1 2:14 0:0 0:0 0:0  0:0 0:0",  true,  21,      6, NoTarget},
        {"Blue bears off with the exact die",                      "0:0 0:0  0:0 0:0 0:0 0:0 0:0 1:15  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:15 0:0 0:0  0:0 0:0", true,  22,      3, BlueTray},
        {"Blue bears off with a larger die",                       "0:0 0:0  0:0 0:0 0:0 0:0 0:0 1:15  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:15 0:0 0:0  0:0 0:0", true,  22,      5, BlueTray},
        {"Blue may not bear off with a stone outside home",        "0:0 0:0  0:0 0:0 0:0 0:0 0:0 1:15  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:1  0:0 0:0 0:0 2:14 0:0 0:0  0:0 0:0", true,  22,      3, NoTarget},
        {"Blue moves inside home with a stone outside",            "0:0 0:0  0:0 0:0 0:0 0:0 0:0 1:15  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:1  0:0 0:0 0:0 2:14 0:0 0:0  0:0 0:0", true,  22,      1, 23},
    };
    // clang-format on
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TPosition Pos;
        ::SetPoints(Pos, C.Points);
        Pos.BlueTurn = C.Blue;
        // Has to follow both the points and BlueTurn, because it judges the side to move; with a
        // stale AllHome the bearing-off cases would get the wrong answer.
        Pos.CkAllHome();
        EXPECT_EQ(Pos.Destination(C.Blue ? BlueColor : RedColor, C.From, C.Die), C.Expected);
    }
}

// The destinations of one stone under the dice, as a person's press asks them: only the side
// to move, and its bar first.
TEST_F(LegalityTest, DestinationsFromFollowTheSideToMoveAndTheBar) {
    using TTargets = std::array<std::int16_t, 4>;
    // The expected array has one entry for each die slot, so a destination also tells which die
    // reaches it. The cases cover what stops a stone: a used die, the wrong side, an empty place,
    // the tray and a waiting stone on the bar.
    struct TCase {
        const char* Name;
        const char* Points;
        // Four value:used pairs, one for each slot. "3:0 5:0 3:1 3:1" is a 3 and a 5 still to
        // play, with the two slots that only a double needs marked as used.
        const char* Dice;
        std::int16_t From;
        TTargets Expected;
    };
    constexpr std::int16_t N = NoTarget;
    // clang-format off
    const char* Open   = "0:0 0:0  2:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  1:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0";
    // Red's stone on the bar meets two Blue stones on 22 (25 - 3) but finds 20 (25 - 5) free, so
    // only slot 2 gives a destination.
    const char* OnBar  = "0:0 0:0  2:13 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  1:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:2 0:0 0:0  1:1 0:0";
    // All of Red's stones are in its tray, so asking for that place as a source finds stones of
    // the right side and must still give nothing.
    const char* AllOff = "1:15 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0";
    // clang-format off
    const TCase Cases[] = {
        {"open points and a blot to hit",       Open,   "3:0 5:0 3:1 3:1", 13,      {10, 8, N, N}},
        {"a used die gives none",               Open,   "3:1 5:0 3:1 3:1", 13,      {N, 8, N, N}},
        {"a double gives four",                 Open,   "3:0 3:0 3:0 3:0", 13,      {10, 10, 10, 10}},
        {"a stone of the other side",           Open,   "3:0 5:0 3:1 3:1", 10,      {N, N, N, N}},
        {"an empty point",                      Open,   "3:0 5:0 3:1 3:1", 5,       {N, N, N, N}},
        {"a tray is no source",                 AllOff, "3:0 5:0 3:1 3:1", RedTray, {N, N, N, N}},
        {"a point while the bar holds a stone", OnBar,  "3:0 5:0 3:1 3:1", 13,      {N, N, N, N}},
        {"the bar itself",                      OnBar,  "3:0 5:0 3:1 3:1", RedBar,  {N, 20, N, N}},
    };
    // clang-format on
    // clang-format on
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TPosition Pos;
        ::SetPoints(Pos, C.Points);
        ::SetRolls(Pos, C.Dice);
        // BlueTurn is left as a new position has it, with Red to move; this is why the Blue stone
        // on 10 gives no destinations.
        Pos.CkAllHome();
        const TDropTargets Targets = Pos.DestinationsFrom(C.From);
        for (std::int16_t Slot = 1; Slot <= 4; ++Slot) {
            // The slots count from 1 and the expected array from 0.
            const std::int16_t To = C.Expected[static_cast<std::size_t>(Slot - 1)];
            // A slot without a move must equal a default TDropTarget, while a usable one must
            // carry its own slot number as well. For a double the four targets share point 10 and
            // differ only in the slot.
            EXPECT_EQ(Targets[Slot], (To == N ? TDropTarget{} : TDropTarget{To, Slot})) << Slot;
        }
    }
}

TEST_F(LegalityTest, LegalStepsBySourceThenSlot) {
    // The order of the steps is part of what is checked, since the lists are compared as they
    // stand: lower sources first, then lower slots.
    struct TCase {
        const char* Name;
        const char* Points;
        bool Blue;
        // Each step is source, die slot and destination. With 3 and 5, Red on 6 can go to 3, but 1
        // is held by Blue, so slot 2 is absent for that source. From 13 both dice work, giving 10
        // and 8.
        std::vector<TPlanStep> Steps;
    };
    // clang-format off
    const TCase Cases[] = {
        {"Red, every source slot by slot; Blue holds 1", "0:0 0:0  2:15 0:0 0:0 0:0 0:0 1:13  0:0 0:0 0:0 0:0 0:0 0:0  1:2 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false,
         {{6, 1, 3}, {13, 1, 10}, {13, 2, 8}}},
        {"Red on its bar enters and nothing else moves", "0:0 0:0  2:13 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  1:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:2 0:0 0:0  1:1 0:0", false,
         {{RedBar, 2, 20}}},
        {"Blue on its bar with both entries held", "0:0 2:1  0:0 0:0 1:2 0:0 1:13 0:0  0:0 0:0 0:0 0:0 0:0 2:14  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", true,
         {}},
    };
    // clang-format on
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TPosition Pos;
        ::SetPoints(Pos, C.Points);
        ::SetRolls(Pos, "3:0 5:0 3:1 3:1");
        Pos.BlueTurn = C.Blue;
        Pos.CkAllHome();
        EXPECT_EQ(Pos.LegalSteps(), C.Steps);
        // The quick yes-or-no question has to agree with the full list, including the case where
        // it is empty.
        EXPECT_EQ(Pos.HasLegalStep(), !C.Steps.empty());
    }
}

// The one move of a stone, shared by the playback and the drop.
TEST_F(LegalityTest, MoveStoneMovesHitsAndUsesTheDie) {
    // Each case gives the places before and after one move. A hit stone goes to its own side's bar
    // and adds to those already there, as when Red's bar grows from 1 to 2.
    struct TCase {
        const char* Name;
        std::initializer_list<TPlace> Position;
        TPlanStep Move;
        std::initializer_list<TPlace> After;
    };
    // clang-format off
    const TCase Cases[] = {
        {"a plain move empties its source",    {{10, RedColor, 1}},                                          {10, 2, 6},      {{6, RedColor, 1}}},
        {"Red hits a Blue blot to Blue's bar", {{10, RedColor, 2}, {6, BlueColor, 1}},                       {10, 1, 6},      {{10, RedColor, 1}, {6, RedColor, 1}, {BlueBar, BlueColor, 1}}},
        {"Blue hits a Red blot to Red's bar",  {{3, BlueColor, 1}, {8, RedColor, 1}, {RedBar, RedColor, 1}}, {3, 2, 8},       {{8, BlueColor, 1}, {RedBar, RedColor, 2}}},
        {"onto its own stack",                 {{10, RedColor, 1}, {6, RedColor, 3}},                        {10, 1, 6},      {{6, RedColor, 4}}},
        {"bearing off into the tray",          {{2, RedColor, 1}, {RedTray, RedColor, 4}},                   {2, 1, RedTray}, {{RedTray, RedColor, 5}}},
        {"entering from the bar",              {{BlueBar, BlueColor, 1}},                                    {BlueBar, 1, 5}, {{5, BlueColor, 1}}},
    };
    // clang-format on
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The position after the move is set up first only to copy its points; the real start is
        // then laid out over it. Comparing whole boards also catches a stone left behind or an
        // unrelated place that changed.
        SetPosition(C.After);
        const TPoints Expected = Game.Points;
        SetPosition(C.Position);
        SetDice(4, 2);
        // The destination is taken as given and not worked out from the die. The first case goes
        // four points, from 10 to 6, while naming slot 2, which holds a 2. Choosing a legal step
        // is up to the caller.
        Game.MoveStone(C.Move.From, C.Move.DieSlot, C.Move.To);
        EXPECT_EQ(Game.Points, Expected);
        EXPECT_TRUE(Game.Rolls[C.Move.DieSlot].Used);
        // Slots 1 and 2 are the ones in play, so 3 minus the used slot is the other: 3 - 1 = 2 and
        // 3 - 2 = 1.
        EXPECT_FALSE(Game.Rolls[3 - C.Move.DieSlot].Used);
        EXPECT_EQ(Game.MovesLeft, 1);
    }
}

TEST_F(LegalityTest, LastDiePassesTheTurnSilently) {
    Game.ComputerMode = false;
    Game.NewGame();
    SetRolls("6:1 3:1 6:1 6:1"); // both dice played
    // Clears what setting up the game may have logged, so that the check for silence covers
    // CanMove alone.
    Window.ClearLog();
    // CanMove is more than a question: when nothing can be played it also passes the turn. With no
    // dice left that is the normal end of a turn and needs no message, unlike dice that are
    // blocked.
    EXPECT_FALSE(Game.CanMove());
    EXPECT_TRUE(Game.BlueTurn);
    EXPECT_TRUE(Window.Messages.empty());
}

TEST_F(LegalityTest, BarStoneMustEnterFirst) {
    Game.ComputerMode = false;
    Game.NewGame();
    // Two Red stones on the bar; a 6-3 enters only with the 3 (point 19 is Blue's).
    SetPosition({{25, RedColor, 2}, {6, RedColor, 13}, {19, BlueColor, 2}, {1, BlueColor, 13}});
    // From the bar the 6 leads to 25 - 6 = 19, which is held, and the 3 to 25 - 3 = 22, which is
    // free. One open entry is enough not to be stuck.
    SetDice(6, 3);
    EXPECT_FALSE(Game.StuckOnBar());
    EXPECT_TRUE(Game.CanMove());

    // The first stone comes in with the 3; the second is stuck although the 6 could move
    // another stone.
    PutStones({{25, RedColor, 1}, {22, RedColor, 1}});
    // Slot 2 held the 3, so just the 6 remains, and it still leads to 19.
    UseSlots({2});
    // Asked before CanMove, which hands the turn to Blue when it finds no move.
    EXPECT_TRUE(Game.StuckOnBar());
    EXPECT_FALSE(Game.CanMove());
    EXPECT_EQ(Window.Messages, std::vector<std::string>{"Sorry, no moves!"});
    EXPECT_TRUE(Game.BlueTurn);
}

TEST_F(LegalityTest, OneStoneOnTheBarThenAnyStone) {
    Game.ComputerMode = false;
    Game.NewGame();
    SetPosition({{25, RedColor, 1}, {6, RedColor, 14}, {19, BlueColor, 2}, {1, BlueColor, 13}});
    // The 6 is blocked on 19 again, but the 2 enters on 23.
    SetDice(6, 2);
    EXPECT_TRUE(Game.CanMove());
    // Entered with the 2 on 23: the 6 may now move any Red stone, such as 23 to 17.
    PutStones({{25, NoColor, 0}, {23, RedColor, 1}});
    UseSlots({2});
    EXPECT_TRUE(Game.CanMove());
    EXPECT_FALSE(Game.AllHome);
}

// In each case the side not to move has its stones at home or in its tray. Looking at the wrong
// side would therefore answer true, and the cases that expect false would show it.
TEST_F(LegalityTest, CkAllHomeLooksOnlyAtTheSideToMove) {
    struct TCase {
        const char* Name;
        bool BlueTurn;
        // The fifteenth stone of each side: the other side's in its tray, the mover's in its
        // home board or outside it.
        std::initializer_list<TPlace> Last;
        bool AllHome;
    };
    const std::array<TCase, 6> Cases{
        {{"Red all home", false, {{BlueTray, B, 1}, {5, R, 1}}, true},
         {"Red on point 7", false, {{BlueTray, B, 1}, {7, R, 1}}, false},
         {"Red on its bar", false, {{BlueTray, B, 1}, {RedBar, R, 1}}, false},
         {"Blue all home", true, {{RedTray, R, 1}, {20, B, 1}}, true},
         {"Blue on point 18", true, {{RedTray, R, 1}, {18, B, 1}}, false},
         {"Blue on its bar", true, {{RedTray, R, 1}, {BlueBar, B, 1}}, false}}};
    for (const TCase& Case : Cases) {
        // Fourteen stones of each side lie in their home boards, so the one added by Last decides
        // the answer. A stone on the bar counts as outside, and one in the tray does not.
        SetPosition({{3, RedColor, 14}, {22, BlueColor, 14}});
        PutStones(Case.Last);
        // The side has to be set before CkAllHome runs, as the result is kept in AllHome and not
        // worked out again when read.
        Game.BlueTurn = Case.BlueTurn;
        Game.CkAllHome();
        EXPECT_EQ(Game.AllHome, Case.AllHome) << Case.Name;
    }
}

TEST_F(LegalityTest, BearingOffNeedsTheExactDieOrNoStoneFartherOut) {
    Game.ComputerMode = false;
    Game.NewGame();
    // Red's last stones on 3 and 5.
    SetPosition({{3, RedColor, 2}, {5, RedColor, 1}, {-1, RedColor, 12}, {24, BlueColor, 15}});
    Game.CkAllHome();
    // The checks below are about the die and the stones farther out, and mean nothing unless
    // AllHome holds, so the test stops here if it does not.
    ASSERT_TRUE(Game.AllHome);
    // The arguments are the point and the die. A 6 is more than the 5 needs, which is allowed
    // because no Red stone lies above 5.
    EXPECT_TRUE(Game.CanBearRed(5, 6));
    EXPECT_FALSE(Game.CanBearRed(3, 6)) << "the stone on 5 lies farther out";
    // An exact die takes the stone off even though another lies farther out.
    EXPECT_TRUE(Game.CanBearRed(3, 3));
    EXPECT_FALSE(Game.CanBearRed(5, 3)) << "a die too small never bears off";

    // Last stones on 2 and 1 with 6-5: the stone on 1 waits for the one on 2.
    SetPosition({{2, RedColor, 1}, {1, RedColor, 1}, {-1, RedColor, 13}, {24, BlueColor, 15}});
    Game.CkAllHome();
    EXPECT_FALSE(Game.CanBearRed(1, 6));
    EXPECT_TRUE(Game.CanBearRed(2, 6));
    EXPECT_TRUE(Game.CanBearRed(2, 5));
    // The stone from 2 goes to the tray, which now holds 14, so Red still has fifteen. With
    // nothing above 1 any more, the 5 that is too large for it may be used.
    PutStones({{2, NoColor, 0}, {RedTray, RedColor, 14}});
    EXPECT_TRUE(Game.CanBearRed(1, 5));
}

TEST_F(LegalityTest, StoneOutsideHomeMeansNoBearingOff) {
    Game.ComputerMode = false;
    Game.NewGame();
    // Red stones on 2 and 8 with a 2 and a 6 blocked: 8 - 6 = 2 is open, so set the 6 to land
    // on a Blue point and only bearing off could use the 2.
    SetPosition({{2, RedColor, 14}, {8, RedColor, 1}, {6, BlueColor, 2}, {24, BlueColor, 13}});
    // A double 2 with three slots used leaves one 2 to play.
    SetDice(2, 2);
    UseSlots({3, 4, 2});
    // 8 - 2 = 6 is blocked and 2 - 2 would bear off, which is not allowed with a stone on 8.
    EXPECT_FALSE(Game.CanMove());
    // The stone on 8 is outside the home board of 1 to 6, and it alone rules out bearing off the
    // fourteen on 2.
    EXPECT_FALSE(Game.AllHome);
    EXPECT_EQ(Window.Messages, std::vector<std::string>{"Sorry, no moves!"});
}

TEST_F(LegalityTest, BlueBearsOffToo) {
    Game.ComputerMode = false;
    Game.NewGame();
    SetPosition({{24, BlueColor, 1}, {26, BlueColor, 14}, {1, RedColor, 15}});
    // NewGame and the position leave the turn to be set by hand; it has to be Blue's before
    // CanMove looks for moves.
    Game.BlueTurn = true;
    SetDice(3, 3);
    // The stone on 24 needs just a 1 to leave. The 3 takes it off as a larger die, because Blue's
    // other stones are in the tray at 26 and none lies farther back.
    EXPECT_TRUE(Game.CanMove());
    // The test does not call CkAllHome itself, so AllHome has to be up to date once CanMove has
    // answered.
    EXPECT_TRUE(Game.AllHome);
}

} // namespace
