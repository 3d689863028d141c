// SPDX-License-Identifier: MIT
// The computer's strategies that hit Red blots or make points.
#include "StrategySupport.h"

namespace {

// Moves two Blue stones onto P, one die each: the first pair of free slots I, J (I outer)
// whose sources Accept(F1, F2) takes. The stone of slot J plays first.
template <typename TAccept> TChoice TwoOnto(const TPosition& Pos, std::int16_t P, TAccept Accept) {
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(Pos, I))
            continue;
        const std::int16_t F1 = Pos.StepSource(BlueColor, P, DieOf(Pos, I));
        if (F1 == NoTarget)
            continue;
        for (std::int16_t J = 1; J <= 4; ++J) {
            if (J == I || !SlotFree(Pos, J))
                continue;
            const std::int16_t F2 = Pos.StepSource(BlueColor, P, DieOf(Pos, J));
            if (F2 != NoTarget && Accept(F1, F2))
                return PlanOf({F1, I, P}, {F2, J, P});
        }
    }
    return std::nullopt;
}

} // namespace

// Hits a Red blot whatever the risk to the hitter's source.
TChoice HitHomeBlot(const TPosition& Pos, std::int16_t P) {
    if (!Pos.RedBlot(P))
        return std::nullopt;
    return OneOnto(Pos, P, false);
}

// Hits a Red blot, but not from a two-stone point that would be left as a blot in reach.
TChoice CanHit(const TPosition& Pos, std::int16_t P) {
    if (!Pos.RedBlot(P))
        return std::nullopt;
    return OneOnto(Pos, P, true);
}

// Hits with one die, then moves the hitter on with another.
TChoice CanHitAndPass(const TPosition& Pos, std::int16_t P) {
    if (!Pos.RedBlot(P))
        return std::nullopt;
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(Pos, I))
            continue;
        const std::int16_t F = Pos.StepSource(BlueColor, P, DieOf(Pos, I));
        if (F == NoTarget)
            continue;
        for (std::int16_t J = 1; J <= 4; ++J) {
            if (J == I || !SlotFree(Pos, J))
                continue;
            const std::int16_t T = Pos.PointStep(BlueColor, P, DieOf(Pos, J));
            if (T != NoTarget)
                return PlanOf({P, J, T}, {F, I, P});
        }
    }
    return std::nullopt;
}

// One stone moves twice and hits with its second move.
TChoice CanPassAndHit(const TPosition& Pos, std::int16_t P) {
    if (!Pos.RedBlot(P))
        return std::nullopt;
    return TwiceOnto(Pos, P, [](std::int16_t) { return true; });
}

// Makes a point on P with two stones. Sources at G or above must stay made points, and no
// source may be left as a blot in direct reach of Red.
TChoice CanMakePoint(const TPosition& Pos, std::int16_t P, std::int16_t G) {
    if (Pos.RedPoint(P) || Pos.BluePoint(P))
        return std::nullopt;
    const TPoints& Points = Pos.Points;
    return TwoOnto(Pos, P, [&](std::int16_t F1, std::int16_t F2) {
        if (F1 != F2)
            return !Pos.LeaveDirectShot(F1, P) && !Pos.LeaveDirectShot(F2, P) &&
                   (F1 < G || Points[F1].Count > 2) && (F2 < G || Points[F2].Count > 2);
        // Both stones leave the same point.
        return Points[F2].Count > 1 && !Pos.LeaveDirectShot(F1, P) && !Pos.LeaveDirectShot(F2, P) &&
               (F2 < G || Points[F2].Count > 3);
    });
}

// Makes a point on P with two stones at any risk. With Blue's bar as a source (one stone
// there, P a die's value) the chain orders the steps so that the bar stone enters first.
TChoice CanAdvanceAnchor(const TPosition& Pos, std::int16_t P) {
    if (Pos.RedPoint(P) || Pos.BluePoint(P))
        return std::nullopt;
    // Equal dice take both stones from one point, which must hold two.
    return TwoOnto(Pos, P, [&](std::int16_t F1, std::int16_t F2) {
        return F1 != F2 || Pos.Points[F2].Count > 1;
    });
}

// Makes a point in front of the lowest Red stone on points 18 to 25.
TChoice CanBlock(const TPosition& Pos) {
    std::int16_t R = 25;
    for (std::int16_t I = 18; I <= 25; ++I) {
        if (Pos.Points[I].Color == RedColor) {
            R = I;
            break;
        }
    }
    std::int16_t U = R - 2;
    if (U == 23)
        U = 24;
    if (U < 22)
        U = R;
    for (std::int16_t P = R - 6; P <= U; ++P)
        if (TChoice Choice = CanMakePoint(Pos, P, R - 6))
            return Choice;
    return std::nullopt;
}
