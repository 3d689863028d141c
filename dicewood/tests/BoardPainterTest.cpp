// SPDX-License-Identifier: MIT
#include "BoardPainter.h"
#include "TestSupport.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace {

std::string Name(const QColor& C) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "(%d, %d, %d)", C.red(), C.green(), C.blue());
    return Text;
}

// The bounding box of the pixels that differ between two pictures of the same size.
QRect DiffBox(const QImage& A, const QImage& B) {
    QRect Box;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X)
            if (A.pixel(X, Y) != B.pixel(X, Y))
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

class BoardPainterTest : public TGameFixture {
protected:
    QColor At(int X, int Y) const { return Painter.Image().pixelColor(X, Y); }

    // Asserts the colour of one pixel, naming it on failure.
    void Expect(int X, int Y, const QColor& Colour, const std::string& What = {}) const {
        EXPECT_EQ(Name(At(X, Y)), Name(Colour)) << What << " at (" << X << ", " << Y << ")";
    }

    // The bounding box of pixels of one colour inside a box.
    QRect BoxOf(const QColor& Colour, const QRect& Within) const {
        QRect Box;
        for (int Y = Within.top(); Y <= Within.bottom(); ++Y)
            for (int X = Within.left(); X <= Within.right(); ++X)
                if (At(X, Y) == Colour)
                    Box |= QRect(X, Y, 1, 1);
        return Box;
    }

    TBoardPainter Painter{Game};
    using P = TBoardPainter;
};

// The game's drawing operations report that something was drawn, so that the window shows it
// later; the drag feedback's copies do not: the drag puts them on screen itself, at once.
TEST_F(BoardPainterTest, TellsOfEachDrawingButNotOfTheDragCopies) {
    int Drawn = 0;
    Painter.SetDrawnHandler([&Drawn] { ++Drawn; });
    TBoardDrawing& Drawing = Painter;
    Drawing.DrawBoard();
    EXPECT_EQ(Drawn, 1);
    Drawing.DrawPoint(5);
    EXPECT_EQ(Drawn, 2);
    SetDice(3, 4);
    Drawing.DrawDice();
    EXPECT_EQ(Drawn, 3);
    Drawing.CopyBoardToSaveImage(40, 40);
    Drawing.CopyToBoard(TBoardPicture::SaveImage, 40, 40, TCopyMode::Copy);
    EXPECT_EQ(Drawn, 3);
}

TEST_F(BoardPainterTest, StartsWhiteWithPicturesOfTheirSizes) {
    const QImage& Image = Painter.Image();
    ASSERT_EQ(Image.size(), QSize(561, 453));
    EXPECT_EQ(Image.format(), QImage::Format_RGB32);
    EXPECT_EQ(BoxOf(P::White, Image.rect()), Image.rect());
    for (int Y = 0; Y < 453; Y += 5)
        for (int X = 0; X < 561; X += 5)
            ASSERT_EQ(At(X, Y), P::White);
    EXPECT_TRUE(Painter.TakeChanged().isEmpty());
    for (const QImage* Picture : {&Painter.RedStone(), &Painter.BlueStone(), &Painter.MaskImage(),
                                  &std::as_const(Painter).SaveImage()})
        EXPECT_EQ(Picture->size(), QSize(38, 38));
    for (int Value = 1; Value <= 6; ++Value)
        EXPECT_EQ(Painter.Dice(Value).size(), QSize(40, 40));
}

TEST_F(BoardPainterTest, BoardLinesBackgroundsAndTriangles) {
    SetPosition({});
    Painter.DrawBoard();
    for (int Y = 0; Y <= 452; ++Y) {
        Expect(39, Y, P::Black, "tray column's line");
        Expect(280, Y, P::Black, "bar's left line");
        Expect(319, Y, P::Black, "bar's right line");
    }
    for (int X = 0; X <= 39; ++X) {
        Expect(X, 200, P::Black, "band line of the tray column");
        Expect(X, 251, P::Black, "band line of the tray column");
    }
    // Aqua: trays, the band between the tray lines, bar halves, point backgrounds.
    for (const auto& [X, Y] : {std::pair{5, 100},
                               {5, 225},
                               {38, 300},
                               {300, 100},
                               {300, 226},
                               {300, 452},
                               {41, 190},
                               {45, 220},
                               {100, 230},
                               {558, 260},
                               {5, 452}})
        Expect(X, Y, P::Aqua, "background");
    // Triangles: odd points grey, even silver, base at the edge, apex towards the band.
    for (std::int16_t Point = 1; Point <= 24; ++Point) {
        const int Middle = PointLeft(Point) + 20;
        const QColor& Colour = Point % 2 != 0 ? P::Grey : P::Silver;
        const bool Top = Point >= 13;
        Expect(Middle, Top ? 100 : 352, Colour, "triangle of point " + std::to_string(Point));
        Expect(PointLeft(Point), Top ? 0 : 451, Colour, "base of point " + std::to_string(Point));
        Expect(PointLeft(Point) + 39, Top ? 0 : 451, Colour,
               "base of point " + std::to_string(Point));
        Expect(PointLeft(Point) + 2, Top ? 100 : 352, P::Aqua,
               "beside the triangle of point " + std::to_string(Point));
    }
    // Never painted: the last column and the bottom row of the point columns.
    for (int Y = 0; Y <= 452; ++Y)
        Expect(560, Y, P::White, "last column");
    for (int X = 40; X <= 559; ++X)
        if (X < 280 || X > 319)
            Expect(X, 452, P::White, "bottom row");
    EXPECT_EQ(Painter.TakeChanged(), QRegion(Painter.Image().rect()));
}

TEST_F(BoardPainterTest, HighlightMarksTrianglesBarsAndTraysWhite) {
    SetPosition({{5, RedColor, 2},
                 {RedBar, RedColor, 1},
                 {RedTray, RedColor, 3},
                 {BlueTray, BlueColor, 2}});
    Painter.DrawBoard();
    Game.Highlight = true;
    for (const std::int16_t Index :
         {std::int16_t{5}, std::int16_t{20}, BlueBar, RedBar, RedTray, BlueTray})
        Painter.DrawPoint(Index);
    Game.Highlight = false;
    Expect(220, 300, P::White, "highlighted triangle of point 5");
    Expect(205, 300, P::Aqua, "background of point 5 stays aqua");
    Expect(220, 430, P::Fuchsia, "stone on a highlighted point");
    Expect(220, 100, P::White, "highlighted triangle of point 20");
    Expect(300, 300, P::White, "highlighted bar half 0");
    Expect(300, 15, P::Fuchsia, "Red's stone on the highlighted bar");
    Expect(300, 36, P::Maroon, "Red's stone rim on the highlighted bar");
    Expect(300, 150, P::White, "highlighted bar half 25");
    Expect(20, 300, P::White, "highlighted Red tray");
    Expect(20, 150, P::White, "highlighted Blue tray");
    Expect(20, 3, P::Navy, "stone in the highlighted Blue tray");
    for (int Y = 0; Y <= 452; Y += 3) {
        Expect(280, Y, P::Black, "bar line");
        Expect(319, Y, P::Black, "bar line");
    }
    Expect(10, 210, P::Aqua, "band of the tray column");
}

TEST_F(BoardPainterTest, StoneFaceAndRimFillTheirBox) {
    Painter.DrawStone(100, 100, RedColor);
    const QRect Box(100, 100, 38, 38);
    EXPECT_EQ(BoxOf(P::Fuchsia, Box.adjusted(-5, -5, 5, 5)), QRect(100, 100, 38, 32));
    EXPECT_EQ(BoxOf(P::Maroon, Box.adjusted(-5, -5, 5, 5)).bottom(), 137);
    Expect(119, 116, P::Fuchsia, "face");
    Expect(119, 135, P::Maroon, "rim below the face");
    Expect(100, 124, P::Maroon, "rim at the left edge, below the face's widest row");
    for (const auto& [X, Y] : {std::pair{100, 100}, {137, 100}, {100, 137}, {137, 137}})
        Expect(X, Y, P::White, "corner of the box");
    EXPECT_EQ(Painter.TakeChanged(), QRegion(Box));

    Painter.DrawStone(200, 200, BlueColor);
    Expect(219, 216, P::Blue, "face");
    Expect(219, 135 + 100, P::Navy, "rim");
    Painter.DrawStone(300, 300, 7);
    Expect(319, 316, P::Blue, "any colour but 1 is Blue");
}

TEST_F(BoardPainterTest, LaterLayersLieOverEarlierOnes) {
    // Top point 13 with 6: stone 6 at y = 1 over stone 1 at y = 8; bottom point 6 with 6:
    // stone 6 at y = 406 over stone 1 at y = 413. The later stone's rim covers the earlier face.
    SetPosition({{13, RedColor, 6}, {6, BlueColor, 6}});
    Painter.DrawBoard();
    Expect(540, 36, P::Maroon, "rim of stone 6 of point 13");
    Expect(540, 39, P::Fuchsia, "face of stone 1 of point 13 below it");
    Expect(260, 441, P::Navy, "rim of stone 6 of point 6");
    Expect(260, 444, P::Blue, "face of stone 1 of point 6 below it");
}

TEST_F(BoardPainterTest, NoStonesWithoutColourOrCount) {
    Painter.DrawBoard();
    const QImage Empty = Painter.Image().copy();
    PutStones({{6, NoColor, 5}, {19, RedColor, 0}, {BlueBar, NoColor, 3}});
    for (const std::int16_t Index : {std::int16_t{6}, std::int16_t{19}, BlueBar})
        Painter.DrawPoint(Index);
    EXPECT_EQ(Painter.Image(), Empty);
}

TEST_F(BoardPainterTest, TraysShowSlicesOfEveryStone) {
    SetPosition({{BlueTray, BlueColor, 4}, {RedTray, RedColor, 3}});
    Painter.DrawBoard();
    // Blue's tray fills downward from y = 1: each stone shows the top of its rim, then the
    // face of the one before shows below it; the last stone is seen whole.
    for (int I = 0; I < 4; ++I)
        Expect(20, 3 + 10 * I, P::Navy, "rim of Blue's tray stone " + std::to_string(I + 1));
    for (int I = 0; I < 3; ++I)
        Expect(20, 9 + 10 * I, P::Blue, "face of Blue's tray stone " + std::to_string(I + 1));
    Expect(20, 50, P::Blue, "face of the last Blue stone");
    Expect(20, 69, P::Aqua, "below Blue's stones");
    EXPECT_EQ(BoxOf(P::Blue, QRect(0, 0, 40, 200)).bottom(), 31 + 37);
    // Red's tray: the last stone at y = 413, stones at 393, 403, 413.
    Expect(20, 390, P::Aqua, "above Red's stones");
    for (int I = 0; I < 3; ++I)
        Expect(20, 395 + 10 * I, P::Maroon, "rim of Red's tray stone " + std::to_string(I + 1));
    Expect(20, 440, P::Fuchsia, "face of the last Red stone");
    EXPECT_EQ(BoxOf(P::Fuchsia, QRect(0, 252, 40, 200)).bottom(), 450);
    EXPECT_EQ(BoxOf(P::Fuchsia, QRect(0, 252, 40, 200)).left(), 1);
    EXPECT_EQ(BoxOf(P::Fuchsia, QRect(0, 252, 40, 200)).right(), 38);

    // Only the count is used: a wrong colour in the tray does not change its stones.
    const QImage Before = Painter.Image().copy();
    PutStones({{BlueTray, RedColor, 4}, {RedTray, NoColor, 3}});
    Painter.DrawPoint(BlueTray);
    Painter.DrawPoint(RedTray);
    EXPECT_EQ(Painter.Image(), Before);

    // Full trays stay inside their own areas.
    SetPosition({{BlueTray, BlueColor, 15}, {RedTray, RedColor, 15}});
    Painter.DrawBoard();
    EXPECT_EQ(BoxOf(P::Blue, QRect(0, 0, 40, 453)), QRect(1, 7, 38, 172));
    EXPECT_EQ(BoxOf(P::Maroon, QRect(0, 0, 40, 453)).top(), 273);
}

TEST_F(BoardPainterTest, DicePicturesAtTheSideToMove) {
    SetPosition({});
    SetDice(3, 5);
    for (const bool Blue : {true, false}) {
        Game.BlueTurn = Blue;
        Painter.DrawBoard();
        Painter.TakeChanged();
        Painter.DrawDice();
        const int Left = Blue ? 80 : 400;
        EXPECT_EQ(Painter.Image().copy(Left, 206, 40, 40), Painter.Dice(3));
        EXPECT_EQ(Painter.Image().copy(Left + 80, 206, 40, 40), Painter.Dice(5));
        EXPECT_EQ(Painter.TakeChanged(),
                  QRegion(Left, 206, 40, 40) + QRegion(Left + 80, 206, 40, 40));
        Expect(Blue ? 400 : 80, 210, P::Aqua, "no dice of the other side");
    }
    // The next board clears them; dice never rolled draw nothing.
    Painter.DrawBoard();
    const QImage Clear = Painter.Image().copy();
    Expect(420, 226, P::Aqua, "board over the dice");
    SetRolls("0:1 0:1 0:1 0:1");
    Painter.DrawDice();
    EXPECT_EQ(Painter.Image(), Clear);
}

TEST_F(BoardPainterTest, DicePicturesAreDiceOnAqua) {
    for (int Value = 1; Value <= 6; ++Value) {
        const QImage& Die = Painter.Dice(Value);
        int Pips = 0;
        for (int Y = 0; Y < 40; ++Y)
            for (int X = 0; X < 40; ++X) {
                const QColor C = Die.pixelColor(X, Y);
                ASSERT_TRUE(C == P::Aqua || C == P::White || C == P::Black || C == P::Silver)
                    << "die " << Value << " at (" << X << ", " << Y << ") is " << Name(C);
                // Count pips by their top-left pixel on the face.
                if (C == P::Black && X > 9 && X < 37 && Y > 2 && Y < 30 &&
                    Die.pixelColor(X - 1, Y) == P::White && Die.pixelColor(X, Y - 1) == P::White &&
                    Die.pixelColor(X - 1, Y + 1) == P::White)
                    ++Pips;
            }
        EXPECT_EQ(Pips, Value) << "pips of die " << Value;
        for (const auto& [X, Y] : {std::pair{0, 0}, {39, 0}, {0, 39}, {39, 39}})
            EXPECT_EQ(Die.pixelColor(X, Y), P::Aqua) << "corner of die " << Value;
    }
}

// The drag shows the stone by AND with the mask, then OR with the stone picture: the result
// must be the stone DrawStone paints, with the board untouched around it.
TEST_F(BoardPainterTest, StonePicturesMatchDrawStone) {
    for (const TColor Color : {RedColor, BlueColor}) {
        SetPosition({});
        Painter.DrawBoard();
        const QImage Board = Painter.Image().copy();
        Painter.CopyToBoard(Painter.MaskImage(), 231, 130, P::TCopyMode::And);
        Painter.CopyToBoard(Color == RedColor ? Painter.RedStone() : Painter.BlueStone(), 231, 130,
                            P::TCopyMode::Or);
        const QImage Masked = Painter.Image().copy();
        Painter.CopyToBoard(Board, 0, 0);
        Painter.DrawStone(231, 130, Color);
        EXPECT_EQ(Masked, Painter.Image()) << "colour " << int(Color);
    }
}

TEST_F(BoardPainterTest, CopiesToAndFromTheBoardClipAtItsEdges) {
    SetPosition({{24, RedColor, 1}});
    Painter.DrawBoard();
    Painter.TakeChanged();
    QImage& Save = Painter.SaveImage();
    Painter.CopyFromBoard(41, 1, Save);
    EXPECT_EQ(Save, Painter.Image().copy(41, 1, 38, 38));
    // Off the board: the part outside comes out white and writing back clips.
    Painter.CopyFromBoard(540, -10, Save);
    EXPECT_EQ(Save.pixelColor(0, 0), P::White);
    EXPECT_EQ(Save.pixelColor(0, 10), At(540, 0));
    EXPECT_EQ(Save.pixelColor(25, 20), P::White);
    const QImage Before = Painter.Image().copy();
    Painter.CopyToBoard(Save, 540, -10);
    EXPECT_EQ(Painter.Image(), Before);
    EXPECT_EQ(Painter.TakeChanged(), QRegion(540, 0, 21, 28));
}

// Each point keeps to its own column half, so one can be redrawn alone; the change record
// covers every pixel that changed.
TEST_F(BoardPainterTest, DrawPointStaysInItsColumnHalf) {
    SetPosition({{13, RedColor, 15}, {12, BlueColor, 15}});
    for (std::int16_t Index = RedTray; Index <= BlueTray; ++Index) {
        Painter.DrawBoard();
        Painter.TakeChanged();
        const QImage Before = Painter.Image().copy();
        // Change the point's look so its redraw changes pixels.
        Game.Highlight = true;
        Painter.DrawPoint(Index);
        Game.Highlight = false;
        const QRegion Changed = Painter.TakeChanged();
        const QRect Diff = DiffBox(Before, Painter.Image());
        const int Column = BoardColumn(Index);
        const QRect Half(40 * Column, InTopHalf(Index) ? 0 : 226, 40, 226);
        EXPECT_TRUE(Half.contains(Changed.boundingRect())) << "index " << Index;
        EXPECT_TRUE(Changed.contains(Diff)) << "index " << Index;
        EXPECT_FALSE(Diff.isEmpty()) << "index " << Index;
    }
}

} // namespace
