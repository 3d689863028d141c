// SPDX-License-Identifier: MIT
#include "BoardGeometry.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using BoardGeometryTest = TGameFixture;

// Pins the board's pixel geometry to literal numbers: which index lies under a pixel, which column
// and half an index has, and where stones, tray stones and dice are placed. This plain table
// includes the boundary rows that the sweep in the next test steps over. The fixture tests share
// one Game object and must put the stones, the side to move or StackAtEdge in place before they
// query it, because the answers depend on that state.
TEST(BoardGeometry, XYToPointAtListedPixelsAndEdges) {
    struct TCase {
        int X, Y;
        std::int16_t P;
    };
    // Besides the points 1 to 24, the expected values use 26 and -1 for the trays in the leftmost
    // column, 25 and 0 for the upper and lower bar halves, and 27 where no index lies.
    const TCase Cases[] = {{10, 100, 26},
                           {10, 300, -1},
                           {300, 100, 25},
                           {300, 300, 0},
                           {45, 450, 1},
                           {45, 5, 24},
                           {325, 300, 7},
                           {555, 300, 12},
                           {555, 100, 13},
                           // Y = 199 is the top row, 252 the bottom row, 200..251 the band.
                           {45, 199, 24},
                           {45, 252, 1},
                           {45, 200, 27},
                           {45, 225, 27},
                           {45, 251, 27},
                           {10, 200, 27},
                           {300, 225, 27},
                           {555, 251, 27},
                           // Column edges.
                           {0, 0, 26},
                           {39, 0, 26},
                           {40, 0, 24},
                           {279, 452, 6},
                           {280, 452, 0},
                           {319, 0, 25},
                           {320, 0, 18},
                           {320, 452, 7},
                           {559, 452, 12},
                           // x = 560 counts as 559.
                           {560, 0, 13},
                           {560, 452, 12},
                           {560, 220, 27},
                           // Off the board nothing is under the pointer.
                           {-1, 100, 27},
                           {-39, 300, 27},
                           {561, 100, 27},
                           {100, -1, 27},
                           {100, 453, 27},
                           {-1000, -1000, 27}};
    for (const TCase& C : Cases)
        EXPECT_EQ(XYToPoint(C.X, C.Y), C.P) << "at (" << C.X << ", " << C.Y << ")";
}

// Every pixel of a column half maps to the index that the column and half say lies there.
TEST(BoardGeometry, XYToPointAgreesWithColumnsEverywhere) {
    // The trays are the lowest and highest index, -1 and 26, so this range also takes in both bar
    // halves and all 24 points.
    for (std::int16_t P = RedTray; P <= BlueTray; ++P) {
        // Columns are 40 pixels wide, so point 13 in column 13 covers x = 520 to 559.
        const int Left = 40 * BoardColumn(P);
        // The halves are 0..199 and 252..452; the band between them belongs to no index and is
        // left out here.
        const int Top = InTopHalf(P) ? 0 : 252;
        const int Bottom = InTopHalf(P) ? 199 : 452;
        // Every x of the column is tried, but y moves in steps of 7: 0 to 196 in the top half, 252
        // to 448 in the bottom half.
        for (int X = Left; X < Left + 40; ++X)
            for (int Y = Top; Y <= Bottom; Y += 7)
                ASSERT_EQ(XYToPoint(X, Y), P) << "at (" << X << ", " << Y << ")";
    }
}

TEST(BoardGeometry, ColumnsAndHalvesOfEveryIndex) {
    EXPECT_EQ(BoardColumn(RedTray), 0);
    EXPECT_EQ(BoardColumn(BlueTray), 0);
    EXPECT_EQ(BoardColumn(BlueBar), 7);
    EXPECT_EQ(BoardColumn(RedBar), 7);
    // Position in these two arrays is the column minus 1. Column 7 is the bar, which is why 25 and
    // 0 interrupt the points: column 8 holds 18 above and 7 below.
    const int TopRow[] = {24, 23, 22, 21, 20, 19, 25, 18, 17, 16, 15, 14, 13};
    const int BottomRow[] = {1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12};
    // Starts at 1 because column 0 holds the trays, which are checked on their own.
    for (int C = 1; C <= 13; ++C) {
        EXPECT_EQ(BoardColumn(static_cast<std::int16_t>(TopRow[C - 1])), C);
        EXPECT_EQ(BoardColumn(static_cast<std::int16_t>(BottomRow[C - 1])), C);
        EXPECT_TRUE(InTopHalf(static_cast<std::int16_t>(TopRow[C - 1])));
        EXPECT_FALSE(InTopHalf(static_cast<std::int16_t>(BottomRow[C - 1])));
    }
    EXPECT_TRUE(InTopHalf(BlueTray));
    EXPECT_FALSE(InTopHalf(RedTray));
}

// The pixels at which a drag presses and drops, as self-play and the tests drag: the drop
// pixel of every index maps back to it, and the press pixel of every stack's top stone hits it.
TEST_F(BoardGeometryTest, PressAndDropPixelsFindTheirIndex) {
    for (std::int16_t P = RedTray; P <= BlueTray; ++P) {
        const TBoardXY Drop = PointToXY(P);
        EXPECT_EQ(XYToPoint(Drop.X, Drop.Y), P) << "drop on " << P;
    }
    // The trays are left out because HitsTopStone is false for them even where a stone lies.
    for (std::int16_t P = BlueBar; P <= RedBar; ++P) {
        // The press pixel moves with the count, so each stack height needs its own check.
        for (std::int16_t Count = 1; Count <= StonesPerSide; ++Count) {
            SetPosition({{P, P == BlueBar ? B : R, Count}});
            const TBoardXY Press = TopStoneMiddle(Game, P);
            EXPECT_EQ(XYToPoint(Press.X, Press.Y), P) << "press on " << P << " x " << Count;
            // A stricter check than the one before: the pixel must lie on the top stone itself,
            // not merely somewhere in the index's column half.
            EXPECT_TRUE(HitsTopStone(Game, P, Press.X, Press.Y)) << P << " x " << Count;
        }
    }
}

TEST_F(BoardGeometryTest, StoneXOfEveryColumn) {
    const std::int16_t Stone1X[] = {41, 81, 121, 161, 201, 241};
    const std::int16_t Stone7X[] = {321, 361, 401, 441, 481, 521};
    // Two points share each column, one in each half. With I = 2, points 3 and 22 both expect x =
    // 121, and points 9 and 16 both expect 401, one pixel inside their columns.
    for (int I = 0; I < 6; ++I) {
        EXPECT_EQ(StoneToXY(Game, static_cast<std::int16_t>(1 + I), 1).X, Stone1X[I]);
        EXPECT_EQ(StoneToXY(Game, static_cast<std::int16_t>(24 - I), 1).X, Stone1X[I]);
        EXPECT_EQ(StoneToXY(Game, static_cast<std::int16_t>(7 + I), 1).X, Stone7X[I]);
        EXPECT_EQ(StoneToXY(Game, static_cast<std::int16_t>(18 - I), 1).X, Stone7X[I]);
    }
    EXPECT_EQ(StoneToXY(Game, BlueBar, 1).X, 281);
    EXPECT_EQ(StoneToXY(Game, RedBar, 1).X, 281);
}

// A bottom stack's places do not depend on its count: stones 1..15 in three layers.
TEST_F(BoardGeometryTest, BottomStacksOf1To15) {
    // Each stone in a layer lies 39 pixels higher than the one before, and each new layer starts 7
    // higher. Stone 8 is third in the second layer: 413 - 2 * 39 - 7 = 328.
    const std::int16_t Y[15] = {413, 374, 335, 296, 257, 406, 367, 328,
                                289, 250, 399, 360, 321, 282, 243};
    // The casts give the braced list a single element type; a bare 6 would be an int and the
    // list's type could not be deduced.
    for (const std::int16_t P : {std::int16_t{6}, std::int16_t{7}, BlueBar}) {
        for (std::int16_t Count = 1; Count <= 15; ++Count) {
            SetPosition({{P, RedColor, Count}});
            for (std::int16_t N = 1; N <= Count; ++N)
                EXPECT_EQ(StoneToXY(Game, P, N).Y, Y[N - 1])
                    << "point " << P << ", stone " << N << " of " << Count;
        }
    }
    EXPECT_EQ(StoneToXY(Game, 6, 1), (TBoardXY{241, 413}));
    EXPECT_EQ(StoneToXY(Game, BlueBar, 1), (TBoardXY{281, 413}));
}

// A top stack drops 7 pixels for each layer it holds beyond the first.
TEST_F(BoardGeometryTest, TopStacksOf1To15) {
    // Places of the five stones in the layer nearest the edge, 39 pixels apart.
    const std::int16_t Layer[5] = {1, 40, 79, 118, 157};
    for (const std::int16_t P : {std::int16_t{19}, std::int16_t{13}, RedBar}) {
        for (std::int16_t Count = 1; Count <= 15; ++Count) {
            SetPosition({{P, BlueColor, Count}});
            // Rounds up to whole layers of five: 5 stones make 1 layer, 6 make 2, 15 make 3.
            const int Layers = (Count + 4) / 5;
            for (std::int16_t N = 1; N <= Count; ++N) {
                const int OwnLayer = (N - 1) / 5;
                // With 11 stones there are 3 layers; stone 7 is second in the middle one, so it is
                // expected at 40 + 7 * (3 - 1 - 1) = 47.
                const int Expected = Layer[(N - 1) % 5] + 7 * (Layers - 1 - OwnLayer);
                EXPECT_EQ(StoneToXY(Game, P, N).Y, Expected)
                    << "point " << P << ", stone " << N << " of " << Count;
            }
        }
    }
    SetPosition({{19, BlueColor, 5}});
    EXPECT_EQ(StoneToXY(Game, 19, 1), (TBoardXY{241, 1}));
    // The sixth stone opens a second layer, which takes the edge place y = 1 and pushes stone 1
    // down to 8.
    SetPosition({{13, RedColor, 6}});
    EXPECT_EQ(StoneToXY(Game, 13, 1), (TBoardXY{521, 8}));
    EXPECT_EQ(StoneToXY(Game, 13, 6), (TBoardXY{521, 1}));
    SetPosition({{RedBar, RedColor, 1}});
    EXPECT_EQ(StoneToXY(Game, RedBar, 1), (TBoardXY{281, 1}));
    // A full top stack reaches y = 208 and stays in its half; a full bottom one starts at 243.
    SetPosition({{13, RedColor, 15}});
    // Stone 5 is in the lowest of three layers, at 157 + 14 = 171; adding its height of 38 gives
    // 209, the first row below it.
    EXPECT_EQ(StoneToXY(Game, 13, 5).Y + StoneSize, 209);
    EXPECT_EQ(StoneToXY(Game, 13, 11).Y, 1);
    EXPECT_EQ(StoneToXY(Game, 13, 15).Y, 157);
}

TEST_F(BoardGeometryTest, StackAwayFromEdgeIsSevenLower) {
    // Without the edge setting a bottom stone goes from 413 to 420 and a top stone from 1 to 8.
    Game.StackAtEdge = false;
    SetPosition({{6, RedColor, 1}, {19, BlueColor, 5}});
    EXPECT_EQ(StoneToXY(Game, 6, 1), (TBoardXY{241, 420}));
    const std::int16_t Top[5] = {8, 47, 86, 125, 164};
    for (std::int16_t N = 1; N <= 5; ++N)
        EXPECT_EQ(StoneToXY(Game, 19, N).Y, Top[N - 1]);
    // Six stones make two layers, so with the edge setting back on the first five get the same 7
    // pixels from the layer rule.
    SetPosition({{19, BlueColor, 6}});
    Game.StackAtEdge = true;
    for (std::int16_t N = 1; N <= 5; ++N)
        EXPECT_EQ(StoneToXY(Game, 19, N).Y, Top[N - 1]) << "the place the stone has with 6";
}

TEST_F(BoardGeometryTest, TrayStonePlaces) {
    SetPosition({{BlueTray, BlueColor, 1}, {RedTray, RedColor, 1}});
    EXPECT_EQ(TrayStoneXY(Game, BlueTray, 1), (TBoardXY{1, 1}));
    EXPECT_EQ(TrayStoneXY(Game, RedTray, 1), (TBoardXY{1, 413}));
    // Tray stones are 10 pixels apart. Blue's first stone stays at y = 1 and the 15th is at 1 + 14
    // * 10 = 141. Red's last stone stays at 413 instead, so stone 1 moves up with the count: 413 -
    // 14 * 10 = 273.
    SetPosition({{BlueTray, BlueColor, 15}, {RedTray, RedColor, 15}});
    EXPECT_EQ(TrayStoneXY(Game, BlueTray, 1), (TBoardXY{1, 1}));
    EXPECT_EQ(TrayStoneXY(Game, BlueTray, 15), (TBoardXY{1, 141}));
    EXPECT_EQ(TrayStoneXY(Game, RedTray, 1), (TBoardXY{1, 273}));
    EXPECT_EQ(TrayStoneXY(Game, RedTray, 15), (TBoardXY{1, 413}));
}

TEST_F(BoardGeometryTest, DicePlacesOfBothSides) {
    // The side to move picks the half of the board: x = 80 for Blue, 400 for Red, with the second
    // die 80 further right.
    Game.BlueTurn = true;
    EXPECT_EQ(DieXY(Game, 1), (TBoardXY{80, 206}));
    EXPECT_EQ(DieXY(Game, 2), (TBoardXY{160, 206}));
    Game.BlueTurn = false;
    EXPECT_EQ(DieXY(Game, 1), (TBoardXY{400, 206}));
    EXPECT_EQ(DieXY(Game, 2), (TBoardXY{480, 206}));
    // A third argument of 30 puts the die 5 pixels lower than the default does, at 211 instead of
    // 206.
    EXPECT_EQ(DieXY(Game, 1, 30).Y, 211);
}

TEST_F(BoardGeometryTest, OnlyTheTopStoneHits) {
    // All stacks stand at once, so each case below has to be decided by its own index's stack.
    SetPosition({{6, RedColor, 5},
                 {13, RedColor, 6},
                 {RedBar, RedColor, 1},
                 {BlueBar, BlueColor, 2},
                 {RedTray, RedColor, 5},
                 {BlueTray, BlueColor, 3}});
    // The index is given separately from the pixel, because HitsTopStone does not look it up from
    // the coordinates.
    struct TCase {
        std::int16_t P;
        int X, Y;
        bool Hit;
    };
    // A miss is often a pixel on a covered stone. On the lower bar, stone 2 spans y = 374 to 412,
    // so 380 hits, while 420 lies on stone 1 and misses.
    const TCase Cases[] = {
        // Point 6, top stone 5 at (241, 257): its 39 x 39 square, both ends included.
        {6, 241, 257, true},
        {6, 279, 295, true},
        {6, 260, 270, true},
        {6, 240, 270, false},
        {6, 280, 270, false},
        {6, 260, 256, false},
        {6, 260, 296, false},
        // A lower stone of the same stack.
        {6, 260, 300, false},
        {6, 260, 430, false},
        // Point 13 holds 6: stone 6 at (521, 1) is the top; stone 1 lies under it at y = 8.
        {13, 530, 1, true},
        {13, 530, 39, true},
        {13, 530, 42, false},
        // Bars.
        {RedBar, 290, 20, true},
        {BlueBar, 290, 380, true},
        {BlueBar, 290, 420, false},
        // Empty point, trays and the band never hit.
        {5, 210, 430, false},
        {RedTray, 10, 400, false},
        {RedTray, -20, 420, false},
        {BlueTray, 10, 30, false},
        {NoPoint, 100, 210, false}};
    for (const TCase& C : Cases)
        EXPECT_EQ(HitsTopStone(Game, C.P, C.X, C.Y), C.Hit)
            << "point " << C.P << " at (" << C.X << ", " << C.Y << ")";
}

} // namespace
