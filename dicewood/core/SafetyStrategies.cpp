// SPDX-License-Identifier: MIT
// The computer's strategies that enter from the bar, bear off, save blots, build and run.
#include "Game.h"

// Enters one stone from the bar: a blot of either colour first, then an empty point, then any
// point Red does not hold. Each pass looks at every free die before the next pass starts.
void TGame::GetOffBar() {
    for (int Pass = 1; Pass <= 3; ++Pass) {
        for (std::int16_t K = 1; K <= 4; ++K) {
            if (!SlotFree(K))
                continue;
            const std::int16_t T = DieOf(K);
            const bool Take = Pass == 1   ? RedBlot(T) || BlueBlot(T)
                              : Pass == 2 ? Points[T].Count == 0
                                          : !RedPoint(T);
            if (Take) {
                Fire({BlueBar, K, T});
                return;
            }
        }
    }
}

// Bears off, first minding a Red stone still on points 20 to 24 or on Red's bar: save the
// blots below it, and with a die large enough to be hit from it, play safe if possible.
bool TGame::CanBearOff() {
    std::int16_t R = 0;
    for (std::int16_t I = 20; I <= 25; ++I) {
        if (Points[I].Color == RedColor) {
            R = I;
            break;
        }
    }
    if (R != 0) {
        for (std::int16_t P = 19; P <= R; ++P)
            if (CanRunBlot(P) || CanCoverBlotOne(P) || CanCoverBlotTwo(P))
                return true;
        bool LargeDie = false;
        for (std::int16_t K = 1; K <= 4; ++K)
            if (SlotFree(K) && DieOf(K) > 26 - R)
                LargeDie = true;
        if (LargeDie) {
            if (CanClearPoint())
                return true;
            // A Red stone on the bar: only clearing a point is tried before bearing off.
            if (R != RedBar &&
                (CanMakePoint(R, 18) || CanRunSafeTwoDice() || CanRunSafeOneDice() || CanHit(R)))
                return true;
        }
    }
    for (std::int16_t K = 1; K <= 4; ++K) {
        if (!SlotFree(K))
            continue;
        for (std::int16_t P = 19; P <= 24; ++P)
            if (CanBearBlue(P, DieOf(K)))
                return Fire({P, K, BlueTray});
    }
    return false;
}

// Runs a Blue blot forward to any point Red does not hold.
bool TGame::CanRunBlot(std::int16_t P) {
    if (!BlueBlot(P))
        return false;
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(I))
            continue;
        const std::int16_t T = P + DieOf(I);
        if (T >= 25 || RedPoint(T))
            continue;
        return Fire({P, I, T});
    }
    return false;
}

// Covers a Blue blot with one stone and one die.
bool TGame::CanCoverBlotOne(std::int16_t P) {
    return BlueBlot(P) && FireOneOnto(P, true);
}

// Covers a Blue blot with one stone moving twice.
bool TGame::CanCoverBlotTwo(std::int16_t P) {
    if (!BlueBlot(P))
        return false;
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(I))
            continue;
        const std::int16_t M = P - DieOf(I);
        if (M < 0 || RedPoint(M))
            continue;
        for (std::int16_t J = 1; J <= 4; ++J) {
            if (J == I || !SlotFree(J))
                continue;
            const std::int16_t F = M - DieOf(J);
            if (IsSource(F) && !LeaveDirectShot(F, 0))
                return Fire({M, I, P}, {F, J, M});
        }
    }
    return false;
}

// Brings a stone to points 14 to 18, not onto an empty point in direct reach of Red unless
// Red has a stone on its bar.
bool TGame::CanMakeBuilder() {
    for (std::int16_t T = 14; T <= 18; ++T) {
        for (std::int16_t I = 1; I <= 4; ++I) {
            if (!SlotFree(I))
                continue;
            const std::int16_t F = T - DieOf(I);
            if (IsSource(F) && !RedPoint(T) && !LeaveDirectShot(F, T) &&
                (!DirectShot(T, 0) || Points[RedBar].Count > 0))
                return Fire({F, I, T});
        }
    }
    return false;
}

// Moves two stones off a point of 2 or of 4 and more, both to safe points. Of the points
// below 13 only the rearmost one that qualifies is tried; points 19 to 24 only once every
// Blue stone is home.
bool TGame::CanClearPoint() {
    auto Unsafe = [this](std::int16_t T) { return T >= 25 || RedPoint(T) || DirectShot(T, 0); };
    for (std::int16_t P = 1; P <= 24; ++P) {
        if (Points[P].Color != BlueColor || Points[P].Count == 1 || Points[P].Count == 3)
            continue;
        if (!AllHome && P > 18)
            return false;
        for (std::int16_t I = 1; I <= 4; ++I) {
            if (!SlotFree(I))
                continue;
            const std::int16_t T1 = P + DieOf(I);
            if (Unsafe(T1))
                continue;
            for (std::int16_t J = 1; J <= 4; ++J) {
                if (J == I || !SlotFree(J))
                    continue;
                const std::int16_t T2 = P + DieOf(J);
                if (Unsafe(T2))
                    continue;
                return Fire({P, J, T2}, {P, I, T1});
            }
        }
        if (P < 13)
            return false;
    }
    return false;
}

// Runs one stone with two dice, leaving no blot in reach behind it, to a point where it is
// not in direct reach of Red.
bool TGame::CanRunSafeTwoDice() {
    for (std::int16_t F = 1; F <= 24; ++F) {
        if (Points[F].Color != BlueColor)
            continue;
        for (std::int16_t I = 1; I <= 4; ++I) {
            if (!SlotFree(I))
                continue;
            const std::int16_t M = F + DieOf(I);
            if (M >= 24 || RedPoint(M) || LeaveDirectShot(F, M))
                continue;
            for (std::int16_t J = 1; J <= 4; ++J) {
                if (J == I || !SlotFree(J))
                    continue;
                const std::int16_t T = M + DieOf(J);
                if (T >= 25 || RedPoint(T) || DirectShot(T, 0))
                    continue;
                return Fire({M, J, T}, {F, I, M});
            }
        }
    }
    return false;
}

// Moves one stone with one die to a safe point, leaving no blot in reach behind it.
bool TGame::CanRunSafeOneDice() {
    for (std::int16_t F = 1; F <= 24; ++F) {
        if (Points[F].Color != BlueColor)
            continue;
        for (std::int16_t I = 1; I <= 4; ++I) {
            if (!SlotFree(I))
                continue;
            const std::int16_t T = F + DieOf(I);
            if (T < 25 && !RedPoint(T) && !LeaveDirectShot(F, T) && !DirectShot(T, 0))
                return Fire({F, I, T});
        }
    }
    return false;
}

// The last resort: the rearmost stone that can move, with the lowest free die it can use.
// It never enters from the bar and never bears off.
bool TGame::CanRun() {
    for (std::int16_t F = 1; F <= 24; ++F) {
        if (Points[F].Color != BlueColor)
            continue;
        for (std::int16_t I = 1; I <= 4; ++I) {
            if (!SlotFree(I))
                continue;
            const std::int16_t T = F + DieOf(I);
            if (T < 25 && !RedPoint(T))
                return Fire({F, I, T});
        }
    }
    return false;
}
