// SPDX-License-Identifier: MIT
#pragma once

#include "IndexedArray.h"
#include "Position.h"

#include <cstdint>
#include <optional>

using TPlan = TIndexedArray<TPlanStep, 1, 4>;

// A plan the computer chose: PlanCount steps, played from Plan[PlanCount] down to Plan[1].
struct TComputerPlan {
    TPlan Plan;
    std::int16_t PlanCount = 0;
};

// A strategy's answer: the plan it found, or none. Strategies only look at the position.
using TChoice = std::optional<TComputerPlan>;

// One reply of the opening table: the DieA move(s) start on FromA and are played first, the
// DieB move(s) start on FromB.
struct TOpeningRow {
    std::int16_t DieA;
    std::int16_t DieB;
    std::int16_t FromA;
    std::int16_t FromB;
};

extern const TIndexedArray<TOpeningRow, 1, 24> OpeningTable;

// The computer's choice for Blue's free dice on a position that CanMove has just passed (so
// its AllHome is Blue's): the first strategy of the chain that finds a move. Opening: the
// computer's first choice of the game, when the opening table is consulted.
TChoice ComputerChoice(const TPosition& Pos, bool Opening);

// The strategies of the chain, each a choice for Blue on the position.
TChoice OpeningMove(const TPosition& Pos);
TChoice CanBearOff(const TPosition& Pos);
TChoice CanAdvanceAnchor(const TPosition& Pos, std::int16_t P);
TChoice GetOffBar(const TPosition& Pos);
TChoice CanRun(const TPosition& Pos);
TChoice HitHomeBlot(const TPosition& Pos, std::int16_t P);
TChoice CanMakePoint(const TPosition& Pos, std::int16_t P, std::int16_t G);
TChoice CanHit(const TPosition& Pos, std::int16_t P);
TChoice CanHitAndPass(const TPosition& Pos, std::int16_t P);
TChoice CanPassAndHit(const TPosition& Pos, std::int16_t P);
TChoice CanBlock(const TPosition& Pos);
TChoice CanRunBlot(const TPosition& Pos, std::int16_t P);
TChoice CanCoverBlotOne(const TPosition& Pos, std::int16_t P);
TChoice CanCoverBlotTwo(const TPosition& Pos, std::int16_t P);
TChoice CanMakeBuilder(const TPosition& Pos);
TChoice CanClearPoint(const TPosition& Pos);
TChoice CanRunSafeTwoDice(const TPosition& Pos);
TChoice CanRunSafeOneDice(const TPosition& Pos);
