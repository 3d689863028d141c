// SPDX-License-Identifier: MIT
// The board picture at device pixel ratios above 1: the same logical layout as at ratio 1,
// shapes drawn at the finer pixels, the drag's copies exact, and the widget following the
// ratio of the screen its window is on.
#include "BoardGeometry.h"
#include "BoardPainter.h"
#include "BoardPictures.h"
#include "BoardWidget.h"
#include "DragCursors.h"
#include "PaintingWindow.h"
#include "TestSupport.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace {

int Device(int Logical, qreal Ratio) {
    return DeviceCoordinate(Logical, Ratio);
}

// The start position with dice and two marked places, as the probe draws its sample case
// data/draw-start.case.
void DrawStartWithDice(TGame& Game, TBoardPainter& Painter) {
    Game.NewGame();
    SetRolls(Game, "3:0 5:0 3:1 3:1");
    Painter.DrawBoard();
    Painter.DrawDice();
    Game.Highlight = true;
    Painter.DrawPoint(RedBar);
    Painter.DrawPoint(RedTray);
    Game.Highlight = false;
}

// A late position: tall stacks, both bars and both trays in use, a top point marked.
void DrawCrowded(TGame& Game, TBoardPainter& Painter) {
    SetPosition(Game, {{13, R, 6},
                       {6, R, 15},
                       {RedBar, R, 2},
                       {RedTray, R, 4},
                       {12, B, 11},
                       {BlueBar, B, 1},
                       {BlueTray, B, 3}});
    Painter.DrawBoard();
    Game.Highlight = true;
    Painter.DrawPoint(20);
    Game.Highlight = false;
}

using TDrawing = void (*)(TGame&, TBoardPainter&);

const std::set<QRgb> BoardColours = {
    TBoardPainter::Aqua.rgb(),   TBoardPainter::Black.rgb(), TBoardPainter::Grey.rgb(),
    TBoardPainter::Silver.rgb(), TBoardPainter::White.rgb(), TBoardPainter::Fuchsia.rgb(),
    TBoardPainter::Maroon.rgb(), TBoardPainter::Blue.rgb(),  TBoardPainter::Navy.rgb()};

// Aligned Ratio x Ratio blocks of a picture whose pixels are not all alike: 0 for a picture
// that is a ratio-1 picture with its pixels enlarged.
int MixedBlocks(const QImage& Picture, int Ratio) {
    int Mixed = 0;
    for (int Y = 0; Y + Ratio <= Picture.height(); Y += Ratio)
        for (int X = 0; X + Ratio <= Picture.width(); X += Ratio) {
            bool Alike = true;
            for (int DY = 0; DY < Ratio; ++DY)
                for (int DX = 0; DX < Ratio; ++DX)
                    Alike = Alike && Picture.pixel(X + DX, Y + DY) == Picture.pixel(X, Y);
            Mixed += Alike ? 0 : 1;
        }
    return Mixed;
}

TEST(BoardPictures, AtRatioOneAreTheCheckedInPictureFiles) {
    const auto File = [](const char* Name) {
        const QImage Picture(QStringLiteral(DICEWOOD_PICTURES_DIR "/%1.xpm").arg(Name));
        EXPECT_FALSE(Picture.isNull()) << Name;
        return Picture.convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(StonePicture(RedColor, 1), File("RedStone"));
    EXPECT_EQ(StonePicture(BlueColor, 1), File("BlueStone"));
    EXPECT_EQ(MaskPicture(1), File("MaskImage"));
    for (int Value = 1; Value <= 6; ++Value)
        EXPECT_EQ(DiePicture(Value, 1), File(qPrintable(QStringLiteral("Dice%1").arg(Value))))
            << "die " << Value;
}

// At ratio 2 the hands are 64 x 64 with the hot spot at the top-left corner: as many shown
// pixels as the 32 x 32 hand enlarged, and not its pixels doubled.
TEST(DragCursorsAtRatio, AreTheHandsAtTwiceTheirSize) {
    for (const QString& Name : {OpenHandCursorName, GrabHandCursorName}) {
        const QCursor Small = LoadDragCursor(Name, 1);
        const QCursor Large = LoadDragCursor(Name, 2);
        EXPECT_EQ(Small.bitmap().size(), QSize(32, 32));
        EXPECT_EQ(LoadDragCursor(Name, 1.25).bitmap().size(), QSize(32, 32));
        ASSERT_EQ(Large.bitmap().size(), QSize(64, 64));
        EXPECT_EQ(Large.mask().size(), QSize(64, 64));
        EXPECT_EQ(Large.hotSpot(), QPoint(0, 0));
        const QImage SmallMask = Small.mask().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage LargeMask = Large.mask().toImage().convertToFormat(QImage::Format_RGB32);
        const auto Shown = [](const QImage& Mask) {
            int N = 0;
            for (int Y = 0; Y < Mask.height(); ++Y)
                for (int X = 0; X < Mask.width(); ++X)
                    N += qGray(Mask.pixel(X, Y)) < 128 ? 1 : 0;
            return N;
        };
        EXPECT_NEAR(Shown(LargeMask), 4 * Shown(SmallMask), 0.05 * 4 * Shown(SmallMask));
        EXPECT_NE(LargeMask, SmallMask.scaled(64, 64)) << Name.toStdString();
        EXPECT_GT(MixedBlocks(LargeMask, 2), 10) << Name.toStdString();
    }
}

// Ratio 1 draws every pixel as the drawing before pictures came at any ratio did: the PNGs in
// tests/data are what dicewood-probe drew from the .case files of the same name back then.
TEST(BoardAtRatioOne, DrawsThePixelsOfBefore) {
    struct TCase {
        const char* Name;
        void (*Draw)(TGame&, TBoardPainter&);
    };
    const TCase Cases[] = {
        {"draw-start", &DrawStartWithDice},
        {"draw-crowded",
         [](TGame& Game, TBoardPainter& Painter) {
             SetPoints(Game, "1:4 2:1 "                  // Red's tray, Blue's bar
                             "0:0 0:0 0:0 0:0 0:0 1:4 "  // 1 to 6
                             "0:0 0:0 0:0 0:0 0:0 2:11 " // 7 to 12
                             "1:6 0:0 0:0 0:0 0:0 0:0 "  // 13 to 18
                             "0:0 0:0 0:0 0:0 0:0 0:0 "  // 19 to 24
                             "1:1 2:3");                 // Red's bar, Blue's tray
             SetRolls(Game, "6:0 2:0 6:1 6:1");
             Game.BlueTurn = true;
             Painter.DrawBoard();
             Painter.DrawDice();
             Game.Highlight = true;
             for (const std::int16_t P : {std::int16_t{5}, std::int16_t{20}, BlueBar, BlueTray})
                 Painter.DrawPoint(P);
         }},
    };
    for (const TCase& Case : Cases) {
        const QImage Before =
            QImage(QStringLiteral(DICEWOOD_TEST_DATA_DIR "/%1.png").arg(Case.Name))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(Before.isNull()) << Case.Name;
        TFakeWindow Window;
        TGame Game(Window);
        TBoardPainter Painter(Game, 1);
        Case.Draw(Game, Painter);
        EXPECT_EQ(Painter.Image(), Before) << Case.Name;
    }
}

class BoardRatioTest : public TGameFixture, public ::testing::WithParamInterface<qreal> {
protected:
    qreal Ratio = GetParam();
    TBoardPainter Painter{Game, Ratio};
};

TEST_P(BoardRatioTest, PicturesHaveTheirSizeTimesTheRatio) {
    const QImage& Board = Painter.Image();
    EXPECT_EQ(Board.size(), QSize(Device(561, Ratio), Device(453, Ratio)));
    EXPECT_EQ(Board.devicePixelRatio(), Ratio);
    EXPECT_EQ(Board.format(), QImage::Format_RGB32);
    const QSize Stone(Device(38, Ratio), Device(38, Ratio));
    for (const QImage* Picture : {&Painter.RedStone(), &Painter.BlueStone(), &Painter.MaskImage(),
                                  &std::as_const(Painter).SaveImage()}) {
        EXPECT_EQ(Picture->size(), Stone);
        EXPECT_EQ(Picture->devicePixelRatio(), Ratio);
    }
    for (int Value = 1; Value <= 6; ++Value)
        EXPECT_EQ(Painter.Dice(Value).size(), QSize(Device(40, Ratio), Device(40, Ratio)));
}

// Every pixel of the ratio-1 board whose neighbours up to two pixels away share its colour
// (everything but the edges of shapes, which the one-pixel outlines of ratio 1 widen) shows that
// colour at the middle of its place at the ratio: lines, colours, stones, marks and dice lie
// where they lie at ratio 1. No pixel is a blend.
TEST_P(BoardRatioTest, KeepsTheLogicalLayoutOfRatioOne) {
    for (const TDrawing Drawing : {&DrawStartWithDice, &DrawCrowded}) {
        TFakeWindow OtherWindow;
        TGame Other(OtherWindow);
        TBoardPainter One(Other);
        Drawing(Other, One);
        Drawing(Game, Painter);
        const QImage& Small = One.Image();
        const QImage& Large = Painter.Image();
        int Compared = 0;
        for (int Y = 2; Y < BoardHeight - 2; ++Y)
            for (int X = 2; X < BoardWidth - 2; ++X) {
                const QRgb Colour = Small.pixel(X, Y);
                bool Uniform = true;
                for (int DY = -2; DY <= 2; ++DY)
                    for (int DX = -2; DX <= 2; ++DX)
                        Uniform = Uniform && Small.pixel(X + DX, Y + DY) == Colour;
                if (!Uniform)
                    continue;
                ++Compared;
                const int LX = static_cast<int>((X + 0.5) * Ratio);
                const int LY = static_cast<int>((Y + 0.5) * Ratio);
                ASSERT_EQ(Large.pixel(LX, LY), Colour) << "board pixel (" << X << ", " << Y << ")";
            }
        EXPECT_GT(Compared, BoardWidth * BoardHeight * 2 / 3);
        for (int Y = 0; Y < Large.height(); ++Y)
            for (int X = 0; X < Large.width(); ++X)
                ASSERT_TRUE(BoardColours.count(Large.pixel(X, Y)))
                    << "a blended pixel at (" << X << ", " << Y << ")";
    }
}

TEST_P(BoardRatioTest, LinesAreOneBoardPixelWide) {
    Painter.DrawBoard();
    const QImage& Image = Painter.Image();
    const int Y = Device(100, Ratio);
    for (const int Line : {39, 280, 319}) {
        for (int X = Device(Line, Ratio); X < Device(Line + 1, Ratio); ++X)
            EXPECT_EQ(QColor(Image.pixel(X, Y)), TBoardPainter::Black) << "line " << Line;
        EXPECT_NE(QColor(Image.pixel(Device(Line, Ratio) - 1, Y)), TBoardPainter::Black);
        EXPECT_NE(QColor(Image.pixel(Device(Line + 1, Ratio), Y)), TBoardPainter::Black);
    }
    // The last column and the bottom row of the points stay white.
    EXPECT_EQ(QColor(Image.pixel(Image.width() - 1, Y)), TBoardPainter::White);
    EXPECT_EQ(QColor(Image.pixel(Device(100, Ratio), Image.height() - 1)), TBoardPainter::White);
}

// The rim and the face are drawn at the screen's pixels: symmetric in their box, and at whole
// ratios not made of enlarged ratio-1 pixels.
TEST_P(BoardRatioTest, StonesAreDrawnAtTheRatio) {
    const QImage& Stone = Painter.RedStone();
    const int Size = Stone.width();
    QRect Face, Rim;
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X) {
            const QColor C = Stone.pixelColor(X, Y);
            if (C == TBoardPainter::Fuchsia)
                Face |= QRect(X, Y, 1, 1);
            else if (C == TBoardPainter::Maroon)
                Rim |= QRect(X, Y, 1, 1);
            else
                ASSERT_EQ(C, TBoardPainter::Black) << "(" << X << ", " << Y << ")";
            EXPECT_EQ(C == TBoardPainter::Black,
                      Stone.pixelColor(Size - 1 - X, Y) == TBoardPainter::Black)
                << "the stone is symmetric at (" << X << ", " << Y << ")";
        }
    // The face 38 x 32 and the rim 38 x 32 six pixels lower, as far as the outermost rows
    // (one device row each) hold a pixel centre inside the ellipse.
    EXPECT_EQ(Face.left(), 0);
    EXPECT_EQ(Face.right(), Size - 1);
    EXPECT_LE(Face.top(), 1);
    EXPECT_LE(std::abs(Face.bottom() + 1 - Device(32, Ratio)), 1);
    EXPECT_EQ(Rim.left(), 0);
    EXPECT_EQ(Rim.right(), Size - 1);
    EXPECT_GE(Rim.bottom(), Size - 2);
    if (Ratio == std::floor(Ratio)) {
        const int Whole = static_cast<int>(Ratio);
        EXPECT_GT(MixedBlocks(Stone, Whole), 10);
        EXPECT_GT(MixedBlocks(Painter.Dice(5), Whole), 10);
    }
}

// Mask by AND, then the stone by OR, at any place: exactly the stone DrawStone paints there,
// the board untouched around it.
TEST_P(BoardRatioTest, DragCopiesGiveTheStoneOfDrawStone) {
    for (const TColor Color : {RedColor, BlueColor})
        for (const QPoint At : {QPoint(231, 130), QPoint(101, 77), QPoint(-7, 440)}) {
            Game.NewGame();
            Painter.DrawBoard();
            const QImage Board = Painter.Image().copy();
            Painter.CopyToBoard(Painter.MaskImage(), At.x(), At.y(), TCopyMode::And);
            Painter.CopyToBoard(Color == RedColor ? Painter.RedStone() : Painter.BlueStone(),
                                At.x(), At.y(), TCopyMode::Or);
            const QImage Masked = Painter.Image().copy();
            Painter.CopyToBoard(Board, 0, 0);
            EXPECT_EQ(Painter.Image(), Board);
            Painter.DrawStone(At.x(), At.y(), Color);
            EXPECT_EQ(Masked, Painter.Image())
                << "colour " << int(Color) << " at " << At.x() << ", " << At.y();
        }
}

// Changes are recorded in board pixels and cover every device pixel that changed.
TEST_P(BoardRatioTest, ChangesAreRecordedInBoardPixels) {
    Painter.DrawBoard();
    Painter.TakeChanged();
    const QImage Before = Painter.Image().copy();
    Painter.DrawStone(101, 77, BlueColor);
    const QRect Changed = Painter.TakeChanged().boundingRect();
    EXPECT_TRUE(Changed.contains(QRect(101, 77, 38, 38))) << Changed.x() << ", " << Changed.y();
    EXPECT_TRUE(QRect(100, 76, 40, 40).contains(Changed));
    QRect Diff;
    for (int Y = 0; Y < Before.height(); ++Y)
        for (int X = 0; X < Before.width(); ++X)
            if (Before.pixel(X, Y) != Painter.Image().pixel(X, Y))
                Diff |= QRect(X, Y, 1, 1);
    const auto Down = [this](int V) { return static_cast<int>(std::floor(V * Ratio)); };
    const auto Up = [this](int V) { return static_cast<int>(std::ceil(V * Ratio)); };
    const QRect DeviceChanged(QPoint(Down(Changed.left()), Down(Changed.top())),
                              QPoint(Up(Changed.right() + 1) - 1, Up(Changed.bottom() + 1) - 1));
    EXPECT_TRUE(DeviceChanged.contains(Diff));
}

TEST_P(BoardRatioTest, DiceLieAtTheRatioTimesTheirPlace) {
    SetDice(3, 5);
    for (const bool Blue : {true, false}) {
        Game.BlueTurn = Blue;
        Painter.DrawBoard();
        Painter.TakeChanged();
        Painter.DrawDice();
        const int Left = Blue ? 80 : 400;
        const int Size = Painter.Dice(3).width();
        const QImage& Image = Painter.Image();
        EXPECT_EQ(Image.copy(Device(Left, Ratio), Device(206, Ratio), Size, Size), Painter.Dice(3));
        EXPECT_EQ(Image.copy(Device(Left + 80, Ratio), Device(206, Ratio), Size, Size),
                  Painter.Dice(5));
        // At a ratio that splits a board pixel, the device pixels' board pixels round out.
        const QRect Changed = Painter.TakeChanged().boundingRect();
        EXPECT_TRUE(Changed.contains(QRect(Left, 206, 120, 40)));
        EXPECT_TRUE(QRect(Left - 1, 205, 122, 42).contains(Changed));
    }
}

TEST_P(BoardRatioTest, CopiesFromTheBoardClipAtItsEdges) {
    Painter.DrawBoard();
    QImage& Save = Painter.SaveImage();
    const int Size = Save.width();
    Painter.CopyFromBoard(41, 1, Save);
    EXPECT_EQ(Save, Painter.Image().copy(Device(41, Ratio), Device(1, Ratio), Size, Size));
    Painter.CopyFromBoard(540, -10, Save);
    EXPECT_EQ(Save.pixelColor(0, 0), TBoardPainter::White);
    EXPECT_EQ(Save.pixelColor(Size - 1, Size / 2), TBoardPainter::White);
    EXPECT_EQ(Save.pixel(0, Device(10, Ratio)), Painter.Image().pixel(Device(540, Ratio), 0));
    EXPECT_EQ(Save.devicePixelRatio(), Ratio);
}

// Another ratio: the pictures are made again and Redraw shows the board as a painter made at
// that ratio draws it, dice included; back at ratio 1 every pixel is as it was.
TEST_P(BoardRatioTest, MadeAgainAtAnotherRatio) {
    TBoardPainter Moving(Game);
    DrawStartWithDice(Game, Moving);
    const QImage AtOne = Moving.Image().copy();
    Moving.SetDevicePixelRatio(Ratio);
    EXPECT_EQ(Moving.Image().size(), Painter.Image().size());
    EXPECT_EQ(Moving.TakeChanged(), QRegion(0, 0, BoardWidth, BoardHeight));
    Moving.Redraw();
    Painter.DrawBoard();
    Painter.DrawDice();
    EXPECT_EQ(Moving.Image(), Painter.Image());
    EXPECT_EQ(Moving.MaskImage(), Painter.MaskImage());
    EXPECT_EQ(Moving.Dice(6), Painter.Dice(6));

    Moving.SetDevicePixelRatio(1);
    Moving.Redraw();
    Game.Highlight = true;
    Moving.DrawPoint(RedBar);
    Moving.DrawPoint(RedTray);
    Game.Highlight = false;
    EXPECT_EQ(Moving.Image(), AtOne);
    // Without dice shown, Redraw shows none.
    Moving.DrawBoard();
    const QImage NoDice = Moving.Image().copy();
    Moving.SetDevicePixelRatio(Ratio);
    Moving.SetDevicePixelRatio(1);
    Moving.Redraw();
    EXPECT_EQ(Moving.Image(), NoDice);
}

INSTANTIATE_TEST_SUITE_P(Ratios, BoardRatioTest, ::testing::Values(1.25, 1.5, 2.0, 3.0),
                         [](const ::testing::TestParamInfo<qreal>& Info) {
                             char Name[16];
                             std::snprintf(Name, sizeof Name, "x%d",
                                           static_cast<int>(Info.param * 100));
                             return std::string(Name);
                         });

// The widget on a window that moves between the test platform's two screens, of ratio 1
// and 2 (see data/two-screens.json).
class BoardScreenTest : public ::testing::Test {
protected:
    BoardScreenTest() {
        Window.Painter = &Painter;
        Game.ComputerMode = false;
        Game.SetDieSource([this] { return Next++ % 2 == 0 ? std::int16_t{3} : std::int16_t{1}; });
        Game.NewGame();
        Game.SpeedButton2Click();
        Widget.SetGame(&Game);
    }
    ~BoardScreenTest() override { EXPECT_FALSE(Widget.DragInProgress()); }

    QScreen* ScreenOfRatio(qreal Ratio) const {
        for (QScreen* Screen : QGuiApplication::screens())
            if (Screen->devicePixelRatio() == Ratio)
                return Screen;
        return nullptr;
    }

    void MoveTo(QScreen* Screen) {
        Widget.move(Screen->geometry().topLeft() + QPoint(50, 50));
        QCoreApplication::processEvents();
        ASSERT_EQ(Widget.screen(), Screen);
        QCoreApplication::processEvents();
    }

    // The board as a fresh painter at the ratio draws the game now, with the dice.
    QImage Fresh(qreal Ratio) const {
        TFakeWindow Silent;
        TGame Copy(Silent);
        Copy.Points = Game.Points;
        Copy.Rolls = Game.Rolls;
        Copy.BlueTurn = Game.BlueTurn;
        TBoardPainter FreshPainter(Copy, Ratio);
        FreshPainter.DrawBoard();
        FreshPainter.DrawDice();
        return FreshPainter.Image();
    }

    QImage OnScreen() { return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TPaintingWindow Window;
    TGame Game{Window};
    TBoardPainter Painter{Game};
    TBoardWidget Widget{Painter};
    int Next = 0;
};

TEST_F(BoardScreenTest, FollowsTheRatioOfTheScreenItIsOn) {
    QScreen* One = ScreenOfRatio(1);
    QScreen* Two = ScreenOfRatio(2);
    ASSERT_TRUE(One && Two) << "the test platform needs screens of ratio 1 and 2";
    Widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Widget));
    MoveTo(One);
    EXPECT_EQ(Painter.DevicePixelRatio(), 1);
    const QImage AtOne = Painter.Image().copy();

    MoveTo(Two);
    EXPECT_EQ(Painter.DevicePixelRatio(), 2);
    EXPECT_EQ(Painter.Image(), Fresh(2));
    const QImage Shown = OnScreen();
    EXPECT_EQ(Shown.size(), QSize(1122, 906));
    EXPECT_EQ(Shown, Painter.Image());

    MoveTo(One);
    EXPECT_EQ(Painter.DevicePixelRatio(), 1);
    EXPECT_EQ(Painter.Image(), AtOne);
    EXPECT_EQ(OnScreen(), AtOne);
}

// On the screen of ratio 2 the drag shows the hands at 64 x 64.
TEST_F(BoardScreenTest, DragCursorsFollowTheRatio) {
    QScreen* Two = ScreenOfRatio(2);
    ASSERT_TRUE(Two);
    Widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Widget));
    MoveTo(Two);
    QTest::mousePress(&Widget, Qt::LeftButton, {}, {260, 276});
    QTest::mouseMove(&Widget, {265, 276});
    const QCursor* Shown = QGuiApplication::overrideCursor();
    ASSERT_TRUE(Shown);
    EXPECT_EQ(Shown->bitmap().size(), QSize(64, 64));
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, {265, 276});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A move to another screen during a drag keeps the drag going; its end redraws the board at
// the new ratio.
TEST_F(BoardScreenTest, ADragGoesOnAcrossScreens) {
    QScreen* One = ScreenOfRatio(1);
    QScreen* Two = ScreenOfRatio(2);
    ASSERT_TRUE(One && Two);
    Widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Widget));
    MoveTo(One);
    // Red's top stone of point 6, dice 3 and 1.
    QTest::mousePress(&Widget, Qt::LeftButton, {}, {260, 276});
    QTest::mouseMove(&Widget, {265, 276});
    MoveTo(Two);
    EXPECT_TRUE(Widget.DragInProgress());
    QTest::mouseMove(&Widget, {140, 350});
    QTest::mouseMove(&Widget, {180, 330});
    QTest::mouseMove(&Widget, {140, 350});
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, {140, 350});
    EXPECT_EQ(Game.Points[3], (TPointRec{RedColor, 1}));
    EXPECT_EQ(Painter.Image(), Fresh(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(OnScreen(), Painter.Image());
}

} // namespace
