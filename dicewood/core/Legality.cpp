// SPDX-License-Identifier: MIT
#include "Game.h"

// Decides whether the mover can play, refreshing AllHome before HasLegalStep, whose bearing-off
// tests read it.
bool TGame::CanMove() {
    if (MovesLeft == 0) {
        NextTurn();
        return false;
    }
    if (StuckOnBar()) {
        NoMoves();
        return false;
    }
    CkAllHome();
    if (HasLegalStep())
        return true;
    NoMoves();
    return false;
}
