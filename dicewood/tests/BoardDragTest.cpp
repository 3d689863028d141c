// SPDX-License-Identifier: MIT
// The board's drag service driven by real mouse events, with the game's real handlers drawing
// into a real board picture.
#include "BoardGeometry.h"
#include "BoardWidget.h"
#include "DragCursors.h"
#include "PaintingWindow.h"
#include "TestSupport.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

QImage CursorBits(const QCursor& Cursor) {
    return Cursor.bitmap().toImage().convertToFormat(QImage::Format_Mono);
}

class BoardDragTest : public ::testing::Test {
protected:
    BoardDragTest() {
        Window.Painter = &Painter;
        Game.SetDieSource(DiceFrom(Dice));
        Game.ComputerMode = false;
        Game.NewGame();
        Widget.SetGame(&Game);
        Widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Widget));
        Widget.RepaintChanged();
        Widget.TakePainted();
    }

    ~BoardDragTest() override {
        EXPECT_FALSE(Widget.DragInProgress());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // Red to move with these dice, shown as after the roll.
    void RedRolls(std::int16_t First, std::int16_t Second) {
        Dice = {First, Second};
        Game.SpeedButton2Click();
        Widget.RepaintChanged();
        Widget.TakePainted();
        Window.ClearLog();
    }

    // The board as a fresh drawing of the game's state shows it, with the dice when given.
    QImage Expected(bool WithDice, const std::function<void(TGame&)>& Change = {}) const {
        TFakeWindow Silent;
        TGame Copy(Silent);
        Copy.Points = Game.Points;
        Copy.Rolls = Game.Rolls;
        Copy.BlueTurn = Game.BlueTurn;
        if (Change)
            Change(Copy);
        TBoardPainter Fresh(Copy);
        Fresh.DrawBoard();
        if (WithDice)
            Fresh.DrawDice();
        return Fresh.Image();
    }

    QImage OnScreen() { return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Press, move 5 pixels to the right, then to each place in turn.
    void PressAndDrag(Qt::MouseButton Button, QPoint From, const std::vector<QPoint>& Places) {
        QTest::mousePress(&Widget, Button, {}, From);
        QTest::mouseMove(&Widget, From + QPoint(5, 0));
        for (const QPoint& Place : Places)
            QTest::mouseMove(&Widget, Place);
    }

    // A click, then the second press as the platform reports it (the caller releases).
    void DoubleClick(QPoint At) {
        QTest::mouseClick(&Widget, Qt::LeftButton, {}, At);
        QTest::mouseDClick(&Widget, Qt::LeftButton, {}, At);
    }

    bool CursorIs(const QString& Name) const {
        const QCursor* Shown = QGuiApplication::overrideCursor();
        return Shown && CursorBits(*Shown) == CursorBits(LoadDragCursor(Name)) &&
               Shown->hotSpot() == QPoint(0, 0);
    }

    std::size_t Count(const std::string& Prefix) const {
        std::size_t N = 0;
        for (const std::string& Event : Window.Events)
            N += Event.rfind(Prefix, 0) == 0 ? 1 : 0;
        return N;
    }

    TPaintingWindow Window;
    TGame Game{Window};
    TBoardPainter Painter{Game};
    TBoardWidget Widget{Painter};
    TDiceQueue Dice;

    // The top stone of point 6 at the start: its box is (241, 257) to (278, 294).
    const QPoint OnSix{260, 276};
    // Point 3's triangle, point 5's and the band.
    const QPoint OnThree{140, 350};
    const QPoint OnFive{220, 350};
};

TEST_F(BoardDragTest, FullMoveByPressDragAndRelease) {
    RedRolls(3, 1);
    PressAndDrag(Qt::LeftButton, OnSix, {});
    // Moved 5 pixels: the drag runs, over the source, which refuses.
    EXPECT_TRUE(Widget.DragInProgress());
    EXPECT_TRUE(CursorIs(GrabHandCursorName));
    EXPECT_EQ(Count("CopyToBoard MaskImage"), 1u);
    QTest::mouseMove(&Widget, OnThree);
    EXPECT_TRUE(CursorIs(OpenHandCursorName));
    // The stone follows the pointer with its grab offset, on screen too.
    const QPoint Corner = OnThree + QPoint(241 - OnSix.x(), 257 - OnSix.y());
    EXPECT_EQ(OnScreen().pixelColor(Corner + QPoint(19, 10)), TBoardPainter::Fuchsia);
    EXPECT_EQ(Game.Points[6].Count, 5);

    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, OnThree);
    EXPECT_EQ(Game.Points[6], (TPointRec{RedColor, 4}));
    EXPECT_EQ(Game.Points[3], (TPointRec{RedColor, 1}));
    EXPECT_TRUE(Game.Rolls[1].Used);
    EXPECT_FALSE(Game.Rolls[2].Used);
    // Drag-over at the release, the drop, then the end of the drag last.
    EXPECT_EQ(Window.Events.back(), "DrawDice");
    EXPECT_EQ(Window.Events[Window.Events.size() - 2], "DrawBoard");
    QCoreApplication::processEvents();
    EXPECT_EQ(Painter.Image(), Expected(true));
    EXPECT_EQ(OnScreen(), Painter.Image());
}

TEST_F(BoardDragTest, ReleaseBeforeFivePixelsChangesNothing) {
    RedRolls(3, 1);
    const QImage Before = Painter.Image();
    const TPoints Points = Game.Points;
    QTest::mousePress(&Widget, Qt::LeftButton, {}, OnSix);
    EXPECT_TRUE(Widget.DragInProgress());
    QTest::mouseMove(&Widget, OnSix + QPoint(4, -4));
    QTest::mouseMove(&Widget, OnSix + QPoint(-4, 4));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, OnSix + QPoint(-4, 4));
    EXPECT_EQ(Count("CopyToBoard"), 0u);
    EXPECT_EQ(Game.Points, Points);
    EXPECT_EQ(Game.MovesLeft, 2);
    // The end of the drag redrew the same board and dice.
    EXPECT_EQ(Count("DrawBoard"), 1u);
    EXPECT_EQ(Painter.Image(), Before);
    QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen(), Before);
}

TEST_F(BoardDragTest, ReleaseWhereNoDieLeadsChangesNothing) {
    struct TCase {
        const char* Name;
        QPoint Release;
    };
    const TCase Cases[] = {{"the source", {250, 350}},
                           {"the band", {140, 225}},
                           {"a point no die reaches", {100, 100}},
                           {"left of the board", {-30, 350}},
                           {"below the board", {140, 600}},
                           {"far right", {2000, 100}}};
    RedRolls(3, 1);
    const QImage Before = Painter.Image();
    const TPoints Points = Game.Points;
    const TRolls Rolls = Game.Rolls;
    for (const TCase& Case : Cases) {
        Window.ClearLog();
        PressAndDrag(Qt::LeftButton, OnSix, {OnThree, Case.Release});
        EXPECT_TRUE(CursorIs(GrabHandCursorName)) << Case.Name;
        QTest::mouseRelease(&Widget, Qt::LeftButton, {}, Case.Release);
        EXPECT_EQ(Game.Points, Points) << Case.Name;
        EXPECT_EQ(Game.Rolls, Rolls) << Case.Name;
        // The stone is back on its point and the dice are still shown.
        EXPECT_EQ(Painter.Image(), Before) << Case.Name;
        EXPECT_EQ(Window.Events.back(), "DrawDice") << Case.Name;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << Case.Name;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen(), Before);
}

TEST_F(BoardDragTest, RightButtonPicksUp) {
    RedRolls(3, 1);
    PressAndDrag(Qt::RightButton, OnSix, {OnFive});
    EXPECT_TRUE(CursorIs(OpenHandCursorName));
    // Another button during the drag changes nothing.
    QTest::mousePress(&Widget, Qt::LeftButton, {}, OnFive);
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, OnFive);
    EXPECT_TRUE(Widget.DragInProgress());
    QTest::mouseRelease(&Widget, Qt::RightButton, {}, OnFive);
    EXPECT_EQ(Game.Points[5], (TPointRec{RedColor, 1}));
    EXPECT_TRUE(Game.Rolls[2].Used);
}

// A roll that cannot be played: the board shows the forfeited dice while "Sorry, no moves!"
// is open, and the next side's board is drawn without them.
TEST_F(BoardDragTest, ForfeitedDiceShowWhileSorryNoMovesIsOpen) {
    // Red on its bar; Blue holds 21 and 22, where a 4 and a 3 would enter.
    SetPoints(Game, "0:0 0:0  0:0 0:0 0:0 0:0 0:0 1:5  0:0 1:3 0:0 0:0 0:0 2:5  "
                    "1:5 0:0 0:0 0:0 2:1 0:0  2:3 0:0 2:2 2:2 1:1 0:0  1:1 0:0");
    Dice = {4, 3};
    QImage Board;
    Window.OnInformation = [&](const std::string&) { Board = Painter.Image().copy(); };
    Game.SpeedButton2Click();
    ASSERT_EQ(Window.Messages, std::vector<std::string>{"Sorry, no moves!"});
    const QImage RedDice = Expected(true, [](TGame& Shown) { Shown.BlueTurn = false; });
    EXPECT_EQ(Board, RedDice);
    EXPECT_EQ(Board.copy(400, 206, 40, 40), Painter.Dice(4));
    EXPECT_EQ(Board.copy(480, 206, 40, 40), Painter.Dice(3));
    EXPECT_TRUE(Game.BlueTurn);
    EXPECT_EQ(Painter.Image(), Expected(false));
}

TEST_F(BoardDragTest, DoubleClickRollsAndItsPressesStillPickUp) {
    ASSERT_EQ(Game.MovesLeft, 0);
    Dice = {4, 2};
    // On a stone before the roll: the first press asks for the roll, the double-click rolls
    // and its second press lifts the stone.
    DoubleClick(OnSix);
    EXPECT_EQ(Window.Messages, (std::vector<std::string>{"Please roll dice"}));
    EXPECT_EQ(Game.MovesLeft, 2);
    EXPECT_EQ(Game.Rolls[1].Value, 4);
    EXPECT_EQ(Game.Rolls[2].Value, 2);
    EXPECT_EQ(Game.DragFrom, 6);
    EXPECT_TRUE(Widget.DragInProgress());
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, OnSix);
    EXPECT_FALSE(Widget.DragInProgress());
    QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen(), Expected(true));

    // Once rolled, a double-click rolls no more.
    DoubleClick({140, 225});
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, {140, 225});
    EXPECT_TRUE(Dice.empty());
    EXPECT_EQ(Game.Rolls[1].Value, 4);
}

TEST_F(BoardDragTest, OneDragStepRepaintsOnlyTheTwoStoneBoxes) {
    RedRolls(3, 1);
    PressAndDrag(Qt::LeftButton, OnSix, {OnThree});
    QCoreApplication::processEvents();
    Widget.TakePainted();
    const QRect Old(Game.DragX, Game.DragY, 38, 38);
    QTest::mouseMove(&Widget, OnThree + QPoint(30, -50));
    const QRect New(Game.DragX, Game.DragY, 38, 38);
    QCoreApplication::processEvents();
    const QRegion Painted = Widget.TakePainted();
    EXPECT_FALSE(Painted.isEmpty());
    EXPECT_TRUE(Painted.subtracted(QRegion(Old) + QRegion(New)).isEmpty())
        << "painted " << Painted.boundingRect().width() << " x " << Painted.boundingRect().height();
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, OnThree + QPoint(30, -50));
}

TEST_F(BoardDragTest, LiftingTheSixthStoneOfATopPointLeavesTheFiveInPlace) {
    PutStones(Game, {{13, R, 6}, {8, R, 2}});
    RedRolls(3, 1);
    Painter.DrawBoard();
    Painter.DrawDice();
    Widget.RepaintChanged();
    const QImage Before = Painter.Image();
    // Stone 6 lies at (521, 1) over stones 1 to 5 at y = 8 .. 164.
    QTest::mousePress(&Widget, Qt::LeftButton, {}, {540, 20});
    EXPECT_EQ(Painter.Image(), Before);
    // Under the lifted stone: the upper part of stone 1, as five stones lie when six are there.
    const QImage FiveInPlace = Expected(true, [](TGame& Copy) {
        PutStones(Copy, {{13, R, 5}});
        Copy.StackAtEdge = false;
    });
    EXPECT_EQ(Painter.SaveImage(), FiveInPlace.copy(521, 1, 38, 38));
    EXPECT_EQ(Painter.SaveImage().pixelColor(19, 10), TBoardPainter::Fuchsia);

    // Dragged away: the five stay where they were on screen.
    QTest::mouseMove(&Widget, {400, 100});
    QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen().copy(520, 0, 40, 200), FiveInPlace.copy(520, 0, 40, 200));
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, {400, 100});
    EXPECT_EQ(Painter.Image(), Before);
}

TEST(DragCursors, AreTwoColourHandsOf32PixelsWithTheHotSpotTopLeft) {
    const QCursor Open = LoadDragCursor(OpenHandCursorName);
    const QCursor Grab = LoadDragCursor(GrabHandCursorName);
    for (const QCursor* Cursor : {&Open, &Grab}) {
        EXPECT_EQ(Cursor->shape(), Qt::BitmapCursor);
        EXPECT_EQ(Cursor->bitmap().size(), QSize(32, 32));
        EXPECT_EQ(Cursor->mask().size(), QSize(32, 32));
        EXPECT_EQ(Cursor->hotSpot(), QPoint(0, 0));
        // Some black, some white, some transparent.
        const QImage Bits = Cursor->bitmap().toImage();
        const QImage Mask = Cursor->mask().toImage();
        int Black = 0, White = 0, Clear = 0;
        for (int Y = 0; Y < 32; ++Y)
            for (int X = 0; X < 32; ++X) {
                const bool Shown = qGray(Mask.pixel(X, Y)) < 128;
                const bool Set = qGray(Bits.pixel(X, Y)) < 128;
                (Shown ? (Set ? Black : White) : Clear) += 1;
            }
        EXPECT_GT(Black, 30);
        EXPECT_GT(White, 30);
        EXPECT_GT(Clear, 300);
    }
    EXPECT_NE(CursorBits(Open), CursorBits(Grab));
}

} // namespace
