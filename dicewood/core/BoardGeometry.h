// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"

#include <cstdint>

// The pixel layout of the 561 x 453 board picture: columns and halves of every index, where
// each stone and die lies, and the way back from a pixel to a point. Pure functions: they read
// Points and StackAtEdge and draw nothing. Origin top left, y downward.

constexpr int BoardWidth = 561;
constexpr int BoardHeight = 453;
constexpr int ColumnWidth = 40;
constexpr int StoneSize = 38;
constexpr int DieSize = 40;
// Top of the middle band (apex of the top triangles) and its last row.
constexpr int BandTop = 200;
constexpr int BandBottom = 251;
constexpr int BandHeight = BandBottom - BandTop + 1;
// First row of the bottom half's backgrounds, and the rows of each half's backgrounds.
constexpr int BottomHalfTop = 226;
constexpr int HalfHeight = 226;
// Left edge of the bar's column, between the sixth and the seventh point of a row.
constexpr int BarLeft = 7 * ColumnWidth;
// What XYToPoint gives for the middle band and for pixels off the board.
constexpr std::int16_t NoPoint = 27;

struct TBoardXY {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    bool operator==(const TBoardXY&) const = default;
};

// The 14 columns from left to right: 0 the trays, 1..6 and 8..13 the points, 7 the bar.
// Defined for every index -1..26.
int BoardColumn(std::int16_t P);
// True for the top row (13..26: Blue's tray, Red's bar, points 13..24).
bool InTopHalf(std::int16_t P);
// Left edge of the column that holds point or bar half P (0..25): 40 per column, 280 for the
// bars. Gives -40 for the trays, which StoneToXY uses to put tray stones off the board.
std::int16_t PointLeft(std::int16_t P);

// Top-left corner of the 38 x 38 box of stone N (1 = the one nearest the board's edge) of
// point or bar half P. Stacks are layered by 5, 7 pixels per layer; a top stack moves down 7
// pixels per layer it holds beyond the first; StackAtEdge false lowers every stone 7 pixels.
TBoardXY StoneToXY(const TGame& Game, std::int16_t P, std::int16_t N);

// The point, bar half or tray under a pixel, or NoPoint for the middle band and for pixels off
// the board (a drag can pass there). x = 560, right of the 14-column grid, counts as x = 559.
std::int16_t XYToPoint(int X, int Y);

// The middle of the top stone of point or bar half P (0..25, not empty): where a press picks
// it up.
TBoardXY TopStoneMiddle(const TGame& Game, std::int16_t P);

// A pixel that XYToPoint maps to index P (-1..26): the middle of its column, 100 pixels from
// the board's edge (where a person drops a stone on P).
TBoardXY PointToXY(std::int16_t P);

// Top-left corner of stone I (1..Count) of a tray: P = BlueTray (26) or RedTray (-1). Blue's
// tray fills from the top edge down, Red's from y = 413 up.
TBoardXY TrayStoneXY(const TGame& Game, std::int16_t P, std::int16_t I);

// Top-left corner of die Slot (1 or 2) of the side to move, for a picture DieHeight high.
TBoardXY DieXY(const TGame& Game, std::int16_t Slot, int DieHeight = DieSize);

// Whether pixel (X, Y) lies on the top stone of point or bar half P (a 39 x 39 square, both
// ends included). Lower stones of a stack, empty points and the trays never hit.
bool HitsTopStone(const TGame& Game, std::int16_t P, int X, int Y);
