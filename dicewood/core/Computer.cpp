// SPDX-License-Identifier: MIT
#include "Game.h"
#include "StrategySupport.h"

#include <utility>

TChoice OneOnto(const TPosition& Pos, std::int16_t P, bool Guarded) {
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(Pos, I))
            continue;
        const std::int16_t F = Pos.StepSource(BlueColor, P, DieOf(Pos, I));
        if (F != NoTarget && !(Guarded && Pos.LeaveDirectShot(F, P)))
            return PlanOf({F, I, P});
    }
    return std::nullopt;
}

TChoice ComputerChoice(const TPosition& Pos, bool Opening) {
    if (Opening)
        if (TChoice Choice = OpeningMove(Pos))
            return Choice;

    if (Pos.AllHome)
        if (TChoice Choice = CanBearOff(Pos))
            return Choice;

    if (Pos.Points[BlueBar].Count > 0) {
        if (Pos.Points[BlueBar].Count == 1) {
            // Made with die 1's value, the point's stone from the bar is the one found second;
            // swapping the steps lets it enter before the other stone joins it.
            if (TChoice Choice = CanAdvanceAnchor(Pos, DieOf(Pos, 1))) {
                std::swap(Choice->Plan[1], Choice->Plan[2]);
                return Choice;
            }
            if (TChoice Choice = CanAdvanceAnchor(Pos, DieOf(Pos, 2)))
                return Choice;
        }
        return GetOffBar(Pos);
    }

    if (Pos.RunGame())
        if (TChoice Choice = CanRun(Pos))
            return Choice;

    for (std::int16_t P = 1; P <= 7; ++P)
        if (TChoice Choice = HitHomeBlot(Pos, P))
            return Choice;

    for (std::int16_t P = 1; P <= 18; ++P) {
        if (Pos.RedBlot(P))
            if (TChoice Choice = CanMakePoint(Pos, P, 0))
                return Choice;
        for (auto Hit : {CanHit, CanHitAndPass, CanPassAndHit})
            if (TChoice Choice = Hit(Pos, P))
                return Choice;
    }

    for (std::int16_t P = 7; P >= 2; --P)
        if (TChoice Choice = CanAdvanceAnchor(Pos, P))
            return Choice;

    if (TChoice Choice = CanBlock(Pos))
        return Choice;

    auto RunExposedBlot = [&Pos](std::int16_t P) -> TChoice {
        if (!Pos.BlueBlot(P) || !Pos.DirectShot(P, 1))
            return std::nullopt;
        return CanRunBlot(Pos, P);
    };
    for (std::int16_t P = 1; P <= 6; ++P)
        if (TChoice Choice = RunExposedBlot(P))
            return Choice;

    for (std::int16_t P = 24; P >= 1; --P)
        for (auto Cover : {CanCoverBlotOne, CanCoverBlotTwo})
            if (TChoice Choice = Cover(Pos, P))
                return Choice;

    for (std::int16_t P = 24; P >= 7; --P)
        if (TChoice Choice = RunExposedBlot(P))
            return Choice;

    int Free = 0;
    for (std::int16_t K = 1; K <= 4; ++K)
        Free += SlotFree(Pos, K) ? 1 : 0;
    if (DieOf(Pos, 1) == DieOf(Pos, 2) && Free >= 2) {
        for (std::int16_t P = 22; P >= 1; --P)
            if (TChoice Choice = CanMakePoint(Pos, P, 18))
                return Choice;
    }

    for (auto Strategy :
         {CanMakeBuilder, CanClearPoint, CanRunSafeTwoDice, CanRunSafeOneDice, CanRun})
        if (TChoice Choice = Strategy(Pos))
            return Choice;
    return std::nullopt;
}

// The computer's choice for its free dice: the chain's plan is played back on Timer1.
// Nothing on the board changes here.
void TGame::Computer() {
    BlinkStep = 0;
    if (!CanMove())
        return;

    // The opening table is consulted once a game, whether it has a reply or not.
    const bool Opening = FirstMove;
    FirstMove = false;
    const TChoice Choice = ComputerChoice(*this, Opening);
    if (!Choice)
        return;
    for (int K = 1; K <= Choice->PlanCount; ++K)
        Plan[K] = Choice->Plan[K];
    PlanCount = Choice->PlanCount;
    SetTimer1Enabled(true);
}
