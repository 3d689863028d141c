// SPDX-License-Identifier: MIT
// The computer's strategies that enter from the bar, bear off, save blots, build and run.
#include "StrategySupport.h"

namespace {

// Asks Choose(F, I, T) about each single step of a Blue stone on the board that lands on an
// open point T, from point 1 up and by slot, and returns the first plan it makes. No stone
// enters from the bar or bears off.
template <typename TChoose> TChoice FirstBoardStep(const TPosition& Pos, TChoose Choose) {
    for (std::int16_t F = 1; F <= 24; ++F) {
        if (Pos.Points[F].Color != BlueColor)
            continue;
        for (std::int16_t I = 1; I <= 4; ++I) {
            if (!SlotFree(Pos, I))
                continue;
            const std::int16_t T = Pos.PointStep(BlueColor, F, DieOf(Pos, I));
            if (T == NoTarget)
                continue;
            if (TChoice Choice = Choose(F, I, T))
                return Choice;
        }
    }
    return std::nullopt;
}

} // namespace

// Enters one stone from the bar: a blot of either colour first, then an empty point, then any
// point Red does not hold. Each pass looks at every free die before the next pass starts.
TChoice GetOffBar(const TPosition& Pos) {
    for (int Pass = 1; Pass <= 3; ++Pass) {
        for (std::int16_t K = 1; K <= 4; ++K) {
            if (!SlotFree(Pos, K))
                continue;
            const std::int16_t T = Pos.PointStep(BlueColor, BlueBar, DieOf(Pos, K));
            if (T == NoTarget)
                continue;
            const bool Take = Pass == 1   ? Pos.RedBlot(T) || Pos.BlueBlot(T)
                              : Pass == 2 ? Pos.Points[T].Count == 0
                                          : true;
            if (Take)
                return PlanOf({BlueBar, K, T});
        }
    }
    return std::nullopt;
}

// Bears off, first minding a Red stone still on points 20 to 24 or on Red's bar: save the
// blots below it, and with a die large enough to be hit from it, play safe if possible.
TChoice CanBearOff(const TPosition& Pos) {
    std::int16_t R = 0;
    for (std::int16_t I = 20; I <= 25; ++I) {
        if (Pos.Points[I].Color == RedColor) {
            R = I;
            break;
        }
    }
    if (R != 0) {
        for (std::int16_t P = 19; P <= R; ++P)
            for (auto Save : {CanRunBlot, CanCoverBlotOne, CanCoverBlotTwo})
                if (TChoice Choice = Save(Pos, P))
                    return Choice;
        bool LargeDie = false;
        for (std::int16_t K = 1; K <= 4; ++K)
            if (SlotFree(Pos, K) && DieOf(Pos, K) > 26 - R)
                LargeDie = true;
        if (LargeDie) {
            if (TChoice Choice = CanClearPoint(Pos))
                return Choice;
            // A Red stone on the bar: only clearing a point is tried before bearing off.
            if (R != RedBar) {
                if (TChoice Choice = CanMakePoint(Pos, R, 18))
                    return Choice;
                for (auto Run : {CanRunSafeTwoDice, CanRunSafeOneDice})
                    if (TChoice Choice = Run(Pos))
                        return Choice;
                if (TChoice Choice = CanHit(Pos, R))
                    return Choice;
            }
        }
    }
    for (std::int16_t K = 1; K <= 4; ++K) {
        if (!SlotFree(Pos, K))
            continue;
        for (std::int16_t P = 19; P <= 24; ++P)
            if (Pos.CanBearBlue(P, DieOf(Pos, K)))
                return PlanOf({P, K, BlueTray});
    }
    return std::nullopt;
}

// Runs a Blue blot forward to any point Red does not hold.
TChoice CanRunBlot(const TPosition& Pos, std::int16_t P) {
    if (!Pos.BlueBlot(P))
        return std::nullopt;
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(Pos, I))
            continue;
        const std::int16_t T = Pos.PointStep(BlueColor, P, DieOf(Pos, I));
        if (T != NoTarget)
            return PlanOf({P, I, T});
    }
    return std::nullopt;
}

// Covers a Blue blot with one stone and one die.
TChoice CanCoverBlotOne(const TPosition& Pos, std::int16_t P) {
    if (!Pos.BlueBlot(P))
        return std::nullopt;
    return OneOnto(Pos, P, true);
}

// Covers a Blue blot with one stone moving twice.
TChoice CanCoverBlotTwo(const TPosition& Pos, std::int16_t P) {
    if (!Pos.BlueBlot(P))
        return std::nullopt;
    return TwiceOnto(Pos, P, [&](std::int16_t F) { return !Pos.LeaveDirectShot(F, 0); });
}

// Brings a stone to points 14 to 18, not onto an empty point in direct reach of Red unless
// Red has a stone on its bar.
TChoice CanMakeBuilder(const TPosition& Pos) {
    for (std::int16_t T = 14; T <= 18; ++T) {
        for (std::int16_t I = 1; I <= 4; ++I) {
            if (!SlotFree(Pos, I))
                continue;
            const std::int16_t F = Pos.StepSource(BlueColor, T, DieOf(Pos, I));
            if (F != NoTarget && !Pos.Blocked(BlueColor, T) && !Pos.LeaveDirectShot(F, T) &&
                (!Pos.DirectShot(T, 0) || Pos.Points[RedBar].Count > 0))
                return PlanOf({F, I, T});
        }
    }
    return std::nullopt;
}

// Moves two stones off a point of 2 or of 4 and more, both to safe points. Of the points
// below 13 only the rearmost one that qualifies is tried; points 19 to 24 only once every
// Blue stone is home.
TChoice CanClearPoint(const TPosition& Pos) {
    // The safe landing of a stone from P with the die of slot K, or NoTarget.
    auto SafeStep = [&Pos](std::int16_t P, int K) {
        const std::int16_t T = Pos.PointStep(BlueColor, P, DieOf(Pos, K));
        return T == NoTarget || Pos.DirectShot(T, 0) ? NoTarget : T;
    };
    for (std::int16_t P = 1; P <= 24; ++P) {
        if (Pos.Points[P].Color != BlueColor || Pos.Points[P].Count == 1 ||
            Pos.Points[P].Count == 3)
            continue;
        if (!Pos.AllHome && P > 18)
            return std::nullopt;
        for (std::int16_t I = 1; I <= 4; ++I) {
            if (!SlotFree(Pos, I))
                continue;
            const std::int16_t T1 = SafeStep(P, I);
            if (T1 == NoTarget)
                continue;
            for (std::int16_t J = 1; J <= 4; ++J) {
                if (J == I || !SlotFree(Pos, J))
                    continue;
                const std::int16_t T2 = SafeStep(P, J);
                if (T2 != NoTarget)
                    return PlanOf({P, J, T2}, {P, I, T1});
            }
        }
        if (P < 13)
            return std::nullopt;
    }
    return std::nullopt;
}

// Runs one stone with two dice, leaving no blot in reach behind it, to a point where it is
// not in direct reach of Red.
TChoice CanRunSafeTwoDice(const TPosition& Pos) {
    return FirstBoardStep(Pos, [&Pos](std::int16_t F, std::int16_t I, std::int16_t M) -> TChoice {
        if (Pos.LeaveDirectShot(F, M))
            return std::nullopt;
        for (std::int16_t J = 1; J <= 4; ++J) {
            if (J == I || !SlotFree(Pos, J))
                continue;
            const std::int16_t T = Pos.PointStep(BlueColor, M, DieOf(Pos, J));
            if (T != NoTarget && !Pos.DirectShot(T, 0))
                return PlanOf({M, J, T}, {F, I, M});
        }
        return std::nullopt;
    });
}

// Moves one stone with one die to a safe point, leaving no blot in reach behind it.
TChoice CanRunSafeOneDice(const TPosition& Pos) {
    return FirstBoardStep(Pos, [&Pos](std::int16_t F, std::int16_t I, std::int16_t T) -> TChoice {
        if (Pos.LeaveDirectShot(F, T) || Pos.DirectShot(T, 0))
            return std::nullopt;
        return PlanOf({F, I, T});
    });
}

// The last resort: the rearmost stone that can move, with the lowest free die it can use.
// It never enters from the bar and never bears off.
TChoice CanRun(const TPosition& Pos) {
    return FirstBoardStep(Pos, [](std::int16_t F, std::int16_t I, std::int16_t T) {
        return PlanOf({F, I, T});
    });
}
