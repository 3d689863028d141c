// SPDX-License-Identifier: MIT
#include "StrategySupport.h"

#include <array>

namespace {

TIndexedArray<TOpeningRow, 1, 24> MakeOpeningTable(const std::array<TOpeningRow, 24>& Rows) {
    TIndexedArray<TOpeningRow, 1, 24> Table;
    for (int Row = 1; Row <= 24; ++Row)
        Table[Row] = Rows[static_cast<std::size_t>(Row - 1)];
    return Table;
}

} // namespace

// Rows 10, 14 and 17 route the back stone another way for 6-4, 6-3 and 6-2 when the landing
// points of rows 2 to 4 are held by Red.
const TIndexedArray<TOpeningRow, 1, 24> OpeningTable = MakeOpeningTable({{
    {6, 5, 1, 7},   {6, 4, 1, 7},   {6, 3, 1, 7},   {6, 2, 1, 7},   {6, 1, 12, 17}, {5, 4, 12, 12},
    {5, 3, 12, 12}, {5, 2, 12, 12}, {5, 1, 12, 1},  {4, 6, 1, 5},   {4, 3, 12, 12}, {4, 2, 17, 19},
    {4, 1, 12, 1},  {3, 6, 1, 4},   {3, 2, 12, 12}, {3, 1, 17, 19}, {2, 6, 1, 3},   {2, 1, 12, 1},
    {6, 6, 12, 1},  {5, 5, 17, 12}, {4, 4, 12, 1},  {3, 3, 17, 1},  {2, 2, 1, 3},   {1, 1, 19, 17},
}});

// The fixed reply to the computer's first roll of a game. Only the landing points are
// tested: at that moment Blue's stones still stand where the game put them.
TChoice OpeningMove(const TPosition& Pos) {
    for (int Row = 1; Row <= 24; ++Row) {
        const TOpeningRow& R = OpeningTable[Row];
        for (int J = 1; J <= 2; ++J) {
            if (DieOf(Pos, J) != R.DieA || DieOf(Pos, 3 - J) != R.DieB)
                continue;
            const auto ToA = static_cast<std::int16_t>(R.FromA + R.DieA);
            const auto ToB = static_cast<std::int16_t>(R.FromB + R.DieB);
            if (Pos.Blocked(BlueColor, ToA) || Pos.Blocked(BlueColor, ToB))
                break; // this row is blocked; its other slot order is not tried
            const bool Double = DieOf(Pos, 1) == DieOf(Pos, 2);
            const int N = Double ? 2 : 1;
            // The FromB steps go into the low entries so that the FromA steps play first.
            // A double spends its four slots one each, slot 1 on the step played first.
            TComputerPlan Choice;
            auto& Count = Choice.PlanCount;
            for (int K = 0; K < N; ++K) {
                ++Count;
                const auto Slot = static_cast<std::int16_t>(Double ? 5 - Count : 3 - J);
                Choice.Plan[Count] = TPlanStep{R.FromB, Slot, ToB};
            }
            for (int K = 0; K < N; ++K) {
                ++Count;
                const auto Slot = static_cast<std::int16_t>(Double ? 5 - Count : J);
                Choice.Plan[Count] = TPlanStep{R.FromA, Slot, ToA};
            }
            return Choice;
        }
    }
    return std::nullopt;
}
