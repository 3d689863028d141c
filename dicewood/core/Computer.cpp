#include "Game.h"

// The computer's choice of moves. Until its strategies are in place it only checks whether
// it can move, which hands the turn on when it cannot.
void TGame::Computer() {
    BlinkStep = 0;
    if (!CanMove())
        return;
}

void TGame::Timer1Timer() {}
