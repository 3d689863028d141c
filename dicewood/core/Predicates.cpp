// SPDX-License-Identifier: MIT
#include "Position.h"

// Answers questions about the stones without changing the position. The shot tests look one to six
// indices ahead for Red, clamping at 25 so that Red's bar counts as a source. The bearing-off
// tests rely on AllHome as last set, and do not recompute it.
bool TPosition::BlueBlot(std::int16_t P) const {
    return Points[P].Color == BlueColor && Points[P].Count == 1;
}

bool TPosition::RedBlot(std::int16_t P) const {
    return Points[P].Color == RedColor && Points[P].Count == 1;
}

bool TPosition::BluePoint(std::int16_t P) const {
    return Points[P].Color == BlueColor && Points[P].Count > 1;
}

bool TPosition::RedPoint(std::int16_t P) const {
    return Points[P].Color == RedColor && Points[P].Count > 1;
}

// N is the exact count P must hold; callers pass 0 to test an empty landing point.
bool TPosition::DirectShot(std::int16_t P, std::int16_t N) const {
    if (Points[P].Count != N)
        return false;
    for (int K = 1; K <= 6; ++K)
        if (Points[CkBar(static_cast<std::int16_t>(P + K))].Color == RedColor)
            return true;
    return false;
}

bool TPosition::LeaveDirectShot(std::int16_t P, std::int16_t X) const {
    if (Points[P].Count != 2)
        return false;
    for (int K = 1; K <= 6; ++K) {
        // A Red stone on X is left out, since the move to X would hit it.
        if (P + K == X)
            continue;
        if (Points[CkBar(static_cast<std::int16_t>(P + K))].Color == RedColor)
            return true;
    }
    return false;
}

bool TPosition::RunGame() const {
    // Without a Blue stone on 0 to 24, the search for Red starts at 24.
    int B = 24;
    for (int I = 0; I <= 24; ++I) {
        if (Points[I].Color == BlueColor) {
            B = I;
            break;
        }
    }
    for (int I = B; I <= 25; ++I)
        if (Points[I].Color == RedColor)
            return false;
    return true;
}

bool TPosition::CanBearBlue(std::int16_t P, std::int16_t D) const {
    if (!AllHome || Points[P].Color != BlueColor || Points[P].Count == 0 || 25 - D > P)
        return false;
    if (25 - D == P)
        return true;
    // A larger die needs no Blue stone further back: from 22 with a 5, points 19 to 21 must be
    // clear.
    for (int I = 19; I <= P - 1; ++I)
        if (Points[I].Count > 0 && Points[I].Color == BlueColor)
            return false;
    return true;
}

bool TPosition::CanBearRed(std::int16_t P, std::int16_t D) const {
    if (!AllHome || Points[P].Color != RedColor || Points[P].Count == 0 || P > D)
        return false;
    if (P == D)
        return true;
    // Red's mirror case: from 4 with a 6, points 5 and 6 must be clear.
    for (int I = P + 1; I <= 6; ++I)
        if (Points[I].Count > 0 && Points[I].Color == RedColor)
            return false;
    return true;
}
