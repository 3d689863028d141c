// SPDX-License-Identifier: MIT
// The computer's strategies that hit Red blots or make points.
#include "Game.h"

template <typename TAccept> bool TGame::FireTwoOnto(std::int16_t P, TAccept Accept) {
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(I))
            continue;
        const std::int16_t F1 = P - DieOf(I);
        if (!IsSource(F1))
            continue;
        for (std::int16_t J = 1; J <= 4; ++J) {
            if (J == I || !SlotFree(J))
                continue;
            const std::int16_t F2 = P - DieOf(J);
            if (IsSource(F2) && Accept(F1, F2))
                return Fire({F1, I, P}, {F2, J, P});
        }
    }
    return false;
}

// Hits a Red blot whatever the risk to the hitter's source.
bool TGame::HitHomeBlot(std::int16_t P) {
    return RedBlot(P) && FireOneOnto(P, false);
}

// Hits a Red blot, but not from a two-stone point that would be left as a blot in reach.
bool TGame::CanHit(std::int16_t P) {
    return RedBlot(P) && FireOneOnto(P, true);
}

// Hits with one die, then moves the hitter on with another.
bool TGame::CanHitAndPass(std::int16_t P) {
    if (!RedBlot(P))
        return false;
    for (std::int16_t I = 1; I <= 4; ++I) {
        if (!SlotFree(I))
            continue;
        const std::int16_t F = P - DieOf(I);
        if (!IsSource(F))
            continue;
        for (std::int16_t J = 1; J <= 4; ++J) {
            if (J == I || !SlotFree(J))
                continue;
            const std::int16_t T = P + DieOf(J);
            if (T >= 25 || RedPoint(T))
                continue;
            return Fire({P, J, T}, {F, I, P});
        }
    }
    return false;
}

// One stone moves twice and hits with its second move.
bool TGame::CanPassAndHit(std::int16_t P) {
    if (!RedBlot(P))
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
            if (!IsSource(F))
                continue;
            return Fire({M, I, P}, {F, J, M});
        }
    }
    return false;
}

// Makes a point on P with two stones. Sources at G or above must stay made points, and no
// source may be left as a blot in direct reach of Red.
bool TGame::CanMakePoint(std::int16_t P, std::int16_t G) {
    if (RedPoint(P) || BluePoint(P))
        return false;
    return FireTwoOnto(P, [&](std::int16_t F1, std::int16_t F2) {
        if (F1 != F2)
            return !LeaveDirectShot(F1, P) && !LeaveDirectShot(F2, P) &&
                   (F1 < G || Points[F1].Count > 2) && (F2 < G || Points[F2].Count > 2);
        // Both stones leave the same point.
        return Points[F2].Count > 1 && !LeaveDirectShot(F1, P) && !LeaveDirectShot(F2, P) &&
               (F2 < G || Points[F2].Count > 3);
    });
}

// Makes a point on P with two stones at any risk. With Blue's bar as a source (one stone
// there, P a die's value) the caller orders the steps so that the bar stone enters first.
bool TGame::CanAdvanceAnchor(std::int16_t P) {
    if (RedPoint(P) || BluePoint(P))
        return false;
    // Equal dice take both stones from one point, which must hold two.
    return FireTwoOnto(
        P, [&](std::int16_t F1, std::int16_t F2) { return F1 != F2 || Points[F2].Count > 1; });
}

// Makes a point in front of the lowest Red stone on points 18 to 25.
bool TGame::CanBlock() {
    std::int16_t R = 25;
    for (std::int16_t I = 18; I <= 25; ++I) {
        if (Points[I].Color == RedColor) {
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
        if (CanMakePoint(P, R - 6))
            return true;
    return false;
}
