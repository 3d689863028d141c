// SPDX-License-Identifier: MIT
#include "BoardGeometry.h"

#include <cassert>

namespace {

// Column number of a point or bar in its row, counted from the bar: 0 for both bar halves,
// 1..12 for the points, -1 for the trays.
int RowPlace(std::int16_t P) {
    // Facing points share a place: 12 and 13 both give 12, 1 and 24 both give 1. The trays, -1 and
    // 26, both come out as -1.
    return P <= 12 ? P : 25 - P;
}

// Stones of a stack lie one pixel apart.
constexpr int StonePitch = StoneSize + 1;

} // namespace

int BoardColumn(std::int16_t P) {
    assert(P >= RedTray && P <= BlueTray);
    const int B = RowPlace(P);
    if (B < 0)
        return 0;
    if (B == 0)
        return 7;
    // Skips the bar's column 7, so place 6 stays in column 6 and place 7 goes to column 8.
    return B > 6 ? B + 1 : B;
}

bool InTopHalf(std::int16_t P) {
    return P >= 13;
}

std::int16_t PointLeft(std::int16_t P) {
    const int B = RowPlace(P);
    if (B == 0)
        return BarLeft;
    return static_cast<std::int16_t>(ColumnWidth * B + (B > 6 ? ColumnWidth : 0));
}

TBoardXY StoneToXY(const TGame& Game, std::int16_t P, std::int16_t N) {
    assert(P >= RedTray && P <= BlueTray);
    const int X = PointLeft(P) + 1;
    int Y = Game.StackAtEdge ? 0 : 7;
    int Place = N;
    // Leaves Place in 1..5, so stone 5 still belongs to the first layer, while stone 6 becomes
    // place 1, shifted 7 pixels up.
    while (Place > 5) {
        Y -= 7;
        Place -= 5;
    }
    if (!InTopHalf(P)) {
        // With StackAtEdge true, stone 1 gets Y = 0 - 39 + 453 - 1 = 413.
        Y = Y - StonePitch * Place + BoardHeight - 1;
    } else {
        // The shift depends on the whole stack, not on N. With six stones and StackAtEdge true,
        // stone 1 lies at Y = 8 and stone 6 at Y = 1, so a change of Count can move the stones
        // that remain.
        for (int M = Game.Points[P].Count; M > 5; M -= 5)
            Y += 7;
        Y = StonePitch * (Place - 1) + Y + 1;
    }
    return {static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y)};
}

std::int16_t XYToPoint(int X, int Y) {
    if (X < 0 || X >= BoardWidth || Y < 0 || Y >= BoardHeight)
        return NoPoint;
    // Without this, 560 / 40 would give column 14, and Bottom would become 13, beyond the row's
    // last point.
    if (X == BoardWidth - 1)
        X = BoardWidth - 2;
    const int C = X / ColumnWidth;
    int Bottom;
    if (C == 7)
        Bottom = 0;
    else if (C < 1 || C > 7)
        Bottom = C - 1;
    else
        Bottom = C;
    if (Y >= BandTop && Y <= BandBottom)
        return NoPoint;
    // Column 0 has Bottom -1, which gives 26, Blue's tray, here and -1, Red's tray, in the lower
    // half.
    if (Y < BandTop)
        return static_cast<std::int16_t>(25 - Bottom);
    return static_cast<std::int16_t>(Bottom);
}

TBoardXY TopStoneMiddle(const TGame& Game, std::int16_t P) {
    const TBoardXY Corner = StoneToXY(Game, P, Game.Points[P].Count);
    return {static_cast<std::int16_t>(Corner.X + StoneSize / 2),
            static_cast<std::int16_t>(Corner.Y + StoneSize / 2)};
}

TBoardXY PointToXY(std::int16_t P) {
    constexpr int FromEdge = 100;
    const int X = ColumnWidth * BoardColumn(P) + ColumnWidth / 2;
    const int Y = InTopHalf(P) ? FromEdge : BoardHeight - 1 - FromEdge;
    return {static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y)};
}

TBoardXY TrayStoneXY(const TGame& Game, std::int16_t P, std::int16_t I) {
    if (P == BlueTray)
        return {1, static_cast<std::int16_t>(1 + 10 * (I - 1))};
    const int Count = Game.Points[RedTray].Count;
    // The stack grows upward as Count rises: stone Count always lies at y = 413, and stone 1 is
    // the highest.
    return {1, static_cast<std::int16_t>(423 - 10 * Count + 10 * (I - 1))};
}

TBoardXY DieXY(const TGame& Game, std::int16_t Slot, int DieHeight) {
    const int X = (Game.BlueTurn ? 80 : 400) + 80 * (Slot - 1);
    // Centres the die in the 52-pixel band: a height of 40 gives Y = 200 + 6 = 206.
    const int Y = BandTop + (BandHeight - DieHeight) / 2;
    return {static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y)};
}

bool HitsTopStone(const TGame& Game, std::int16_t P, int X, int Y) {
    if (P < 0 || P > 25)
        return false;
    // An empty point must leave here, since stone 0 would still yield a box that pixels could hit.
    const std::int16_t N = Game.Points[P].Count;
    if (N < 1)
        return false;
    const TBoardXY S = StoneToXY(Game, P, N);
    return S.X <= X && X <= S.X + StoneSize && S.Y <= Y && Y <= S.Y + StoneSize;
}
