// SPDX-License-Identifier: MIT
#include "BoardGeometry.h"
#include "TestSupport.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using TTargets = std::array<std::int16_t, 4>;

class HumanMoveTest : public TGameFixture {
protected:
    HumanMoveTest() {
        // Set before NewGame, so that both sides are played by hand and no reply of the computer
        // mixes with the moves.
        Game.ComputerMode = false;
        Game.NewGame();
        Window.ClearLog();
    }

    // Red or Blue to move with these dice, AllHome as the roll's CanMove leaves it.
    void ToMove(bool Blue, std::int16_t First, std::int16_t Second) {
        // Stones have to be in place before this call, because CkAllHome reads the position. The
        // log is cleared last, leaving only what the press itself causes.
        Game.BlueTurn = Blue;
        SetDice(First, Second);
        Game.CkAllHome();
        Window.ClearLog();
    }

    bool PressTop(std::int16_t P) {
        const TBoardXY At = TopStoneMiddle(Game, P);
        return Game.BoardMouseDown(At.X, At.Y);
    }

    TTargets Targets() const {
        TTargets Result{};
        for (int Slot = 1; Slot <= 4; ++Slot)
            Result[static_cast<std::size_t>(Slot - 1)] = Game.DropTargets[Slot].To;
        return Result;
    }

    // A whole drag from the top stone of From to a pixel of point To, as the widget runs it.
    void Drag(std::int16_t From, std::int16_t To) {
        // A failed ASSERT leaves only Drag, not the test that called it. The calls must come in
        // this order: the press fills DropTargets, which the accept and the drop then go by, and
        // the end of the drag redraws the board.
        ASSERT_TRUE(PressTop(From)) << From << " -> " << To;
        const TBoardXY Drop = PointToXY(To);
        ASSERT_TRUE(Game.BoardDragOver(Drop.X, Drop.Y)) << From << " -> " << To;
        Game.BoardDragDrop(Drop.X, Drop.Y);
        Game.BoardEndDrag();
    }

    std::vector<bool> UsedSlots() const {
        std::vector<bool> Used;
        for (int Slot = 1; Slot <= 4; ++Slot)
            Used.push_back(Game.Rolls[Slot].Used);
        return Used;
    }
};

TEST_F(HumanMoveTest, RefusedPressesChangeNothing) {
    struct TCase {
        const char* Name;
        std::function<void()> Setup;
        // Where to press: the top stone of a point, or a pixel.
        std::int16_t Point;
        // Used when Point is -2. Stones are 38 wide, so a corner plus 19 is a middle: (241, 413 +
        // 19) is the lowest stone of point 6.
        int X, Y;
        const char* Message; // nullptr: silence
    };
    auto RedDice = [this] { ToMove(false, 3, 5); };
    const std::vector<TCase> Cases = {
        {"a stone of the side not to move", RedDice, 12, 0, 0, nullptr},
        {"a stone of the side not to move, its bar full",
         [this] {
             // Point 13 is Red's, so the press stays silent although Blue has a stone on the bar:
             // the colour of the stone is looked at before the bar.
             PutStones({{1, B, 1}, {BlueBar, B, 1}});
             ToMove(true, 3, 5);
         },
         13, 0, 0, nullptr},
        {"a lower stone of a stack", RedDice, -2, 241, 413 + 19, nullptr},
        {"an empty point", RedDice, -2, 81 + 19, 413 + 19, nullptr},
        {"the band", RedDice, -2, 241, 225, nullptr},
        {"Blue's tray",
         [this] {
             PutStones({{BlueTray, B, 2}, {19, B, 3}});
             ToMove(true, 3, 5);
         },
         -2, 19, 5, nullptr},
        {"Red's tray",
         [this] {
             PutStones({{RedTray, R, 2}, {6, R, 3}});
             ToMove(false, 3, 5);
         },
         -2, 19, 413 + 19, nullptr},
        {"off the board", RedDice, -2, -5, 420, nullptr},
        {"during the computer's turn",
         [this] {
             // Turn and dice would allow the press on 6; only the flag set next refuses it.
             ToMove(false, 3, 5);
             Game.ComputerBusy = true;
         },
         6, 0, 0, nullptr},
        {"after a win",
         [this] {
             ToMove(false, 3, 5);
             Game.GameOver = true;
         },
         6, 0, 0, nullptr},
        {"before the roll", [] {}, 6, 0, 0, "Please roll dice"},
        {"before the roll, a stone of the other side", [] {}, 12, 0, 0, "Please roll dice"},
        {"another stone with the bar full",
         [this] {
             PutStones({{24, R, 1}, {RedBar, R, 1}});
             ToMove(false, 3, 5);
         },
         13, 0, 0, "Have to move man off bar first"},
        {"no die gives a destination",
         [this] {
             // 6-5 from 24: 18 and 19 are Blue's points.
             PutStones({{18, B, 2}, {17, B, 1}});
             ToMove(false, 6, 5);
         },
         24, 0, 0, "Sorry, can't move that man"},
    };
    for (const TCase& Case : Cases) {
        // A new game for each case also lifts GameOver and ComputerBusy, which earlier cases set;
        // otherwise the cases before the roll would stay silent.
        Game.NewGame();
        Window.ClearLog();
        Window.Messages.clear();
        Case.Setup();
        const TPoints Before = Game.Points;
        const TRolls Rolls = Game.Rolls;
        int X = Case.X, Y = Case.Y;
        // -2 marks a press at a pixel; 0 and up name a point whose top stone is pressed.
        if (Case.Point >= 0) {
            X = TopStoneMiddle(Game, Case.Point).X;
            Y = TopStoneMiddle(Game, Case.Point).Y;
        }
        EXPECT_FALSE(
            Game.BoardMouseDown(static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y)))
            << Case.Name;
        EXPECT_EQ(Game.Points, Before) << Case.Name;
        EXPECT_EQ(Game.Rolls, Rolls) << Case.Name;
        EXPECT_TRUE(Game.StackAtEdge) << Case.Name;
        const std::vector<std::string> Expected =
            Case.Message ? std::vector<std::string>{std::string("message ") + Case.Message}
                         : std::vector<std::string>{};
        // Nothing drawn, nothing shown but the message.
        EXPECT_EQ(Window.Events, Expected) << Case.Name;
    }
}

// The press asks the position for the destinations of its stone, slot by slot; where a die
// takes a stone (bearing off too) is tabled once, in LegalityTest.
TEST_F(HumanMoveTest, DropTargetsPerSlot) {
    struct TCase {
        const char* Name;
        const char* Points;
        bool Blue;
        std::int16_t First, Second;
        std::int16_t Press;
        // Red moves down and Blue up: with 3 and 5 from 13, slot 1 leads to 10 and slot 2 to 8,
        // while slots 3 and 4 stay N unless the roll is a double.
        TTargets Expected;
    };
    constexpr std::int16_t N = NoTarget;
    // clang-format off
    const std::vector<TCase> Cases = {
        {"open points and a blot to hit",        "0:0 0:0  2:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:1 0:0 0:0  1:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 3, 5, 13, {10, 8, N, N}},
        {"a blocked point",                      "0:0 0:0  2:13 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:2 0:0 0:0  1:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 3, 5, 13, {N, 8, N, N}},
        {"own stones are always open",           "0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 1:6 0:0 0:0  1:9 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0",  false, 3, 5, 13, {10, 8, N, N}},
        {"Red enters from the bar",              "0:0 0:0  2:13 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  1:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:2 0:0 0:0  1:1 0:0", false, 3, 5, 25, {N, 20, N, N}},
        {"Blue enters from the bar",             "0:0 2:1  0:0 0:0 0:0 1:1 0:0 0:0  0:0 0:0 0:0 0:0 0:0 2:14  1:14 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", true,  4, 6, 0,  {4, 6, N, N}},
        {"a double gives all four slots",        "0:0 0:0  2:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  1:15 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0", false, 3, 3, 13, {10, 10, 10, 10}},
        {"the tray for each die that bears off", "0:0 0:0  0:0 0:0 0:0 0:0 0:0 1:15  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 0:0 0:0 0:0  0:0 0:0 0:0 2:15 0:0 0:0  0:0 0:0", true,  3, 5, 22, {BlueTray, BlueTray, N, N}},
    };
    // clang-format on
    for (const TCase& Case : Cases) {
        // No new game here: the position string replaces all points, and the next press fills the
        // four targets afresh, with nothing left over from the row before.
        SetPoints(Case.Points);
        ToMove(Case.Blue, Case.First, Case.Second);
        const TPoints Before = Game.Points;
        EXPECT_TRUE(PressTop(Case.Press)) << Case.Name;
        EXPECT_EQ(Targets(), Case.Expected) << Case.Name;
        for (int Slot = 1; Slot <= 4; ++Slot)
            if (Game.DropTargets[Slot].To != NoTarget) {
                // A target carries the slot that leads to it, so that the drop knows which die to
                // spend.
                EXPECT_EQ(Game.DropTargets[Slot].DieSlot, Slot) << Case.Name;
            }
        EXPECT_EQ(Game.DragFrom, Case.Press) << Case.Name;
        EXPECT_EQ(Game.DragColor, Case.Blue ? BlueColor : RedColor) << Case.Name;
        // The pressed stone still counts on its point; it leaves only with a drop.
        EXPECT_EQ(Game.Points, Before) << Case.Name;
        EXPECT_TRUE(Window.Messages.empty()) << Case.Name;
    }
}

TEST_F(HumanMoveTest, PressLiftsTheStoneWithoutAVisibleChange) {
    ToMove(false, 3, 5);
    // 5 stones on 6: the top one at (241, 257); pressed 10 right and 4 below its corner.
    ASSERT_TRUE(Game.BoardMouseDown(251, 261));
    // The offset from the pointer to the stone's corner: 241 - 251 = -10 and 257 - 261 = -4. Each
    // drag position adds it, which keeps the stone from jumping under the pointer.
    EXPECT_EQ(Game.GrabDX, -10);
    EXPECT_EQ(Game.GrabDY, -4);
    EXPECT_EQ(Game.DragX, 241);
    EXPECT_EQ(Game.DragY, 257);
    // The point is drawn without its top stone, that background is saved, and the point is drawn
    // again with the stone. In the other order the saved picture would hold the stone and leave a
    // copy behind as it moves.
    EXPECT_EQ(Window.Events,
              (std::vector<std::string>{"DrawPoint 6", "CopyBoardToSaveImage 241 257",
                                        "DrawPoint 6", "DrawDice"}));
    EXPECT_EQ(Game.Points[6], (TPointRec{RedColor, 5}));

    // The stone follows the pointer by save-under, accepted or not.
    Window.ClearLog();
    // The stone moves to 256 - 10 = 246 though point 6 itself is refused. The old place is
    // restored before the new one is saved, since the two squares overlap; then the mask clears
    // the stone's shape and the OR puts it in.
    EXPECT_FALSE(Game.BoardDragOver(256, 261));
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"CopyToBoard SaveImage 241 257 copy",
                                                       "CopyBoardToSaveImage 246 257",
                                                       "CopyToBoard MaskImage 246 257 and",
                                                       "CopyToBoard RedStone 246 257 or"}));
    Window.ClearLog();
    // Point 3 (6 - 3) accepts; the stone keeps its offset from the pointer.
    EXPECT_TRUE(Game.BoardDragOver(130, 300));
    EXPECT_EQ(Window.Events.front(), "CopyToBoard SaveImage 246 257 copy");
    EXPECT_EQ(Game.DragX, 120);
    EXPECT_EQ(Game.DragY, 296);
    // Point 1 (6 - 5) holds two Blue stones; it, the band, the source and off the board do
    // not accept.
    EXPECT_FALSE(Game.BoardDragOver(50, 300));
    EXPECT_FALSE(Game.BoardDragOver(130, 230));
    EXPECT_FALSE(Game.BoardDragOver(250, 300));
    EXPECT_FALSE(Game.BoardDragOver(-20, 300));
    EXPECT_FALSE(Game.BoardDragOver(900, -300));
    EXPECT_EQ(Game.Points[6], (TPointRec{RedColor, 5}));
}

TEST_F(HumanMoveTest, LiftingTheSixthStoneOfATopPointKeepsTheOtherFive) {
    PutStones({{13, R, 6}, {8, R, 2}});
    ToMove(false, 3, 5);
    // Drawing without the stone, the five below it must stay where they are.
    struct TSeen {
        std::int16_t Count;
        bool StackAtEdge;
    };
    std::vector<TSeen> Seen;
    std::vector<TBoardXY> FirstStone;
    // Looks at the game in the middle of a press: the state during each DrawPoint is gone by the
    // time BoardMouseDown returns.
    class TWatch : public TFakeWindow {
    public:
        std::function<void()> OnDrawPoint;
        void DrawPoint(std::int16_t P) override {
            TFakeWindow::DrawPoint(P);
            OnDrawPoint();
        }
    };
    TWatch Watch;
    TGame Watched(Watch);
    Watched.Points = Game.Points;
    Watched.Rolls = Game.Rolls;
    Watched.MovesLeft = Game.MovesLeft;
    Watched.CkAllHome();
    // Set only once Watched has its state, but before the press, since calling an empty
    // std::function throws.
    Watch.OnDrawPoint = [&] {
        Seen.push_back({Watched.Points[13].Count, Watched.StackAtEdge});
        FirstStone.push_back(StoneToXY(Watched, 13, 1));
    };
    // The sixth stone lies at (521, 1), the first five at y = 8..164.
    ASSERT_TRUE(Watched.BoardMouseDown(540, 20));
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[0].Count, 5);
    // With the flag down, the five stones left keep the first one at y = 8, just as with all six.
    // The flag is up again before the second drawing and stays up after the press.
    EXPECT_FALSE(Seen[0].StackAtEdge);
    EXPECT_EQ(FirstStone[0], (TBoardXY{521, 8}));
    EXPECT_EQ(Seen[1].Count, 6);
    EXPECT_TRUE(Seen[1].StackAtEdge);
    EXPECT_EQ(FirstStone[1], (TBoardXY{521, 8}));
    EXPECT_TRUE(Watched.StackAtEdge);
}

TEST_F(HumanMoveTest, DoubleUsesSlotsInTurn) {
    ToMove(false, 3, 3);
    const std::vector<std::vector<bool>> Expected = {
        {true, false, false, false}, {true, true, false, false}, {true, true, true, false}};
    // Each drag plays 13 - 3 = 10 and spends the lowest unused slot. The fourth is left for below,
    // as it also ends the turn.
    for (std::size_t Move = 0; Move < 3; ++Move) {
        Drag(13, 10);
        EXPECT_EQ(UsedSlots(), Expected[Move]) << "move " << Move + 1;
        EXPECT_EQ(Game.MovesLeft, 3 - static_cast<int>(Move));
    }
    // Moves lists the dice still to play: after three of the four, one 3.
    EXPECT_EQ(Window.Moves, "3 ");
    EXPECT_EQ(Game.Points[10], (TPointRec{RedColor, 3}));
    // The fourth move ends the turn: Blue to move, no dice shown after the redraw.
    Window.ClearLog();
    Drag(13, 10);
    EXPECT_EQ(UsedSlots(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Game.Points[13], (TPointRec{RedColor, 1}));
    EXPECT_EQ(Game.Points[10], (TPointRec{RedColor, 4}));
    EXPECT_TRUE(Game.BlueTurn);
    EXPECT_EQ(Window.Events.back(), "DrawBoard");
}

TEST_F(HumanMoveTest, TwoDiceBearingOffTheSameStoneUseSlotOne) {
    // No stone lies above 4, so both the 6 and the 5 bear this one off, though neither is exact.
    SetPosition({{4, RedColor, 1}, {1, RedColor, 1}, {-1, RedColor, 13}, {19, BlueColor, 15}});
    ToMove(false, 6, 5);
    ASSERT_TRUE(PressTop(4));
    EXPECT_EQ(Targets(), (TTargets{RedTray, RedTray, NoTarget, NoTarget}));
    EXPECT_TRUE(Game.BoardDragOver(19, 420));
    Game.BoardDragDrop(19, 420);
    Game.BoardEndDrag();
    // The 6 in slot 1 is spent and the 5 kept. Slots 3 and 4 count as used from the start in a
    // roll that is not a double.
    EXPECT_EQ(UsedSlots(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(Game.Points[-1], (TPointRec{RedColor, 14}));
    EXPECT_EQ(Game.Points[4], (TPointRec{NoColor, 0}));
    EXPECT_EQ(Window.Moves, "5 ");
    // The 5 goes on: still Red's turn, the dice shown again after the redraw.
    EXPECT_FALSE(Game.BlueTurn);
    EXPECT_EQ(Window.Events.back(), "DrawDice");
}

TEST_F(HumanMoveTest, HitsGoToTheRightBar) {
    // Red hits the Blue blot on 10: Blue's bar (0) gets it.
    SetPosition({{13, RedColor, 15}, {10, BlueColor, 1}, {1, BlueColor, 14}});
    ToMove(false, 3, 5);
    Drag(13, 10);
    EXPECT_EQ(Game.Points[10], (TPointRec{RedColor, 1}));
    EXPECT_EQ(Game.Points[0], (TPointRec{BlueColor, 1}));
    EXPECT_EQ(Game.Points[25], (TPointRec{NoColor, 0}));
    EXPECT_EQ(Game.Points[13], (TPointRec{RedColor, 14}));

    // Blue hits the Red blot on 20: Red's bar (25) gets it.
    SetPosition({{17, BlueColor, 15}, {20, RedColor, 1}, {6, RedColor, 14}});
    // 17 + 3 = 20. A hit stone waits on its own side's bar, so this time 25 fills and 0 stays
    // empty.
    ToMove(true, 3, 1);
    Drag(17, 20);
    EXPECT_EQ(Game.Points[20], (TPointRec{BlueColor, 1}));
    EXPECT_EQ(Game.Points[25], (TPointRec{RedColor, 1}));
    EXPECT_EQ(Game.Points[0], (TPointRec{NoColor, 0}));
    EXPECT_EQ(Game.Points[17], (TPointRec{BlueColor, 14}));
}

TEST_F(HumanMoveTest, LastStoneWinsWithoutPassingTheTurn) {
    SetPosition({{2, RedColor, 1}, {-1, RedColor, 14}, {19, BlueColor, 15}});
    ToMove(false, 2, 1);
    Drag(2, RedTray);
    EXPECT_TRUE(Game.GameOver);
    // Blue has borne off no stone, so the win is a gammon and counts 2.
    EXPECT_EQ(Game.RedWins, 2);
    ASSERT_EQ(Window.Winners.size(), 1u);
    // No CanMove after the win: the turn stays, no "no moves" message.
    EXPECT_FALSE(Game.BlueTurn);
    EXPECT_TRUE(Window.Messages.empty());
    // Dice are left but the game is over; a later press is ignored.
    EXPECT_FALSE(PressTop(19));
}

TEST_F(HumanMoveTest, DropWhereNoTargetLeadsChangesNothing) {
    ToMove(false, 3, 5);
    ASSERT_TRUE(PressTop(6));
    const TPoints Before = Game.Points;
    Window.ClearLog();
    // (130, 230) lies on the band, so the drop finds no target and spends no die; the end of the
    // drag still redraws the board and the dice.
    Game.BoardDragDrop(130, 230);
    EXPECT_EQ(Game.Points, Before);
    EXPECT_EQ(Game.MovesLeft, 2);
    Game.BoardEndDrag();
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"DrawBoard", "DrawDice"}));
}

TEST_F(HumanMoveTest, ComputerModeDropHandsTheTurnToTheComputer) {
    Game.ComputerMode = true;
    Game.NewGame();
    ToMove(false, 3, 1);
    // The second drop ends Red's turn and the computer rolls before that drag is over, so its dice
    // have to be queued ahead of the drags.
    QueueDice({6, 5, 6, 5, 6, 5, 6, 5});
    Drag(8, 5);
    Drag(6, 5);
    EXPECT_TRUE(Game.BlueTurn);
    EXPECT_TRUE(Game.ComputerBusy);
    // The end of the drag shows the computer's new dice.
    EXPECT_EQ(Window.Events.back(), "DrawDice");
    // Point 1 holds Blue's own stones on Blue's turn, yet a press by hand is refused while the
    // computer is busy.
    EXPECT_FALSE(PressTop(1));
    Dice.clear();
}

} // namespace
