// SPDX-License-Identifier: MIT
// What the strategies share: reading the dice and writing the plan they answer with.
#pragma once

#include "Strategies.h"

#include <cstdint>

inline bool SlotFree(const TPosition& Pos, int Slot) {
    return !Pos.Rolls[Slot].Used;
}

inline std::int16_t DieOf(const TPosition& Pos, int Slot) {
    return Pos.Rolls[Slot].Value;
}

// A plan of one step.
inline TChoice PlanOf(TPlanStep Only) {
    TComputerPlan Choice;
    Choice.Plan[1] = Only;
    Choice.PlanCount = 1;
    return Choice;
}

// A plan of two steps; Plan2 is played first.
inline TChoice PlanOf(TPlanStep Plan1, TPlanStep Plan2) {
    TComputerPlan Choice;
    Choice.Plan[1] = Plan1;
    Choice.Plan[2] = Plan2;
    Choice.PlanCount = 2;
    return Choice;
}

// Moves one Blue stone onto P with the first free die that reaches it from a source; with
// Guarded, not from a two-stone point that would be left as a blot in Red's direct reach.
TChoice OneOnto(const TPosition& Pos, std::int16_t P, bool Guarded);

// One Blue stone moves twice and lands on P, the die of slot J first and then that of slot I:
// the first pair of free slots (I outer) that finds a source whose first step lands open,
// when Accept(F) takes that source F.
template <typename TAccept>
TChoice TwiceOnto(const TPosition& Pos, std::int16_t P, TAccept Accept) {
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(Pos, I))
            continue;
        const auto M = static_cast<std::int16_t>(P - DieOf(Pos, I));
        for (std::int16_t J = 1; J <= 4; ++J) {
            if (J == I || !SlotFree(Pos, J))
                continue;
            const std::int16_t F = Pos.StepSource(BlueColor, M, DieOf(Pos, J));
            if (F != NoTarget && Pos.PointStep(BlueColor, F, DieOf(Pos, J)) == M && Accept(F))
                return PlanOf({M, I, P}, {F, J, M});
        }
    }
    return std::nullopt;
}
