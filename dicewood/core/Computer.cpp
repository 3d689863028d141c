// SPDX-License-Identifier: MIT
#include "Game.h"

#include <utility>

// The strategy convention: a strategy that found its whole move records it and starts the
// playback.
bool TGame::Fire(TPlanStep Only) {
    Plan[1] = Only;
    PlanCount = 1;
    SetTimer1Enabled(true);
    return true;
}

bool TGame::Fire(TPlanStep Plan1, TPlanStep Plan2) {
    Plan[1] = Plan1;
    Plan[2] = Plan2;
    PlanCount = 2;
    SetTimer1Enabled(true);
    return true;
}

bool TGame::FireOneOnto(std::int16_t P, bool Guarded) {
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(I))
            continue;
        const std::int16_t F = P - DieOf(I);
        if (IsSource(F) && !(Guarded && LeaveDirectShot(F, P)))
            return Fire({F, I, P});
    }
    return false;
}

// The computer's choice for its free dice: the first strategy of a fixed chain that finds a
// move fires and starts the playback. Nothing on the board changes here.
void TGame::Computer() {
    BlinkStep = 0;
    if (!CanMove())
        return;

    // The opening table is consulted once a game, whether it has a reply or not.
    if (FirstMove) {
        FirstMove = false;
        if (OpeningMove())
            return;
    }

    if (AllHome && CanBearOff())
        return;

    if (Points[BlueBar].Count > 0) {
        if (Points[BlueBar].Count == 1) {
            // Made with die 1's value, the point's stone from the bar is the one found second;
            // swapping the steps lets it enter before the other stone joins it.
            if (CanAdvanceAnchor(Rolls[1].Value)) {
                std::swap(Plan[1], Plan[2]);
                return;
            }
            if (CanAdvanceAnchor(Rolls[2].Value))
                return;
        }
        GetOffBar();
        return;
    }

    if (RunGame() && CanRun())
        return;

    for (std::int16_t P = 1; P <= 7; ++P)
        if (HitHomeBlot(P))
            return;

    for (std::int16_t P = 1; P <= 18; ++P) {
        if ((RedBlot(P) && CanMakePoint(P, 0)) || CanHit(P) || CanHitAndPass(P) || CanPassAndHit(P))
            return;
    }

    for (std::int16_t P = 7; P >= 2; --P)
        if (CanAdvanceAnchor(P))
            return;

    if (CanBlock())
        return;

    auto RunExposedBlot = [this](std::int16_t P) {
        return BlueBlot(P) && DirectShot(P, 1) && CanRunBlot(P);
    };
    for (std::int16_t P = 1; P <= 6; ++P)
        if (RunExposedBlot(P))
            return;

    for (std::int16_t P = 24; P >= 1; --P)
        if (CanCoverBlotOne(P) || CanCoverBlotTwo(P))
            return;

    for (std::int16_t P = 24; P >= 7; --P)
        if (RunExposedBlot(P))
            return;

    int Free = 0;
    for (std::int16_t K = 1; K <= 4; ++K)
        Free += SlotFree(K) ? 1 : 0;
    if (Rolls[1].Value == Rolls[2].Value && Free >= 2) {
        for (std::int16_t P = 22; P >= 1; --P)
            if (CanMakePoint(P, 18))
                return;
    }

    if (CanMakeBuilder() || CanClearPoint() || CanRunSafeTwoDice() || CanRunSafeOneDice())
        return;
    CanRun();
}
