// SPDX-License-Identifier: MIT
#include "Game.h"

#include <cassert>

// One tick of Timer1 while the computer plays its plan. Each step takes three ticks: source
// marked, destination marked, source marked again; on the third the stone moves.
void TGame::Timer1Timer() {
    // Only a running plan is played: a tick that arrives after the game was won, or without
    // a plan, changes nothing.
    if (GameOver || PlanCount < 1)
        return;
    const TPlanStep S = Plan[PlanCount];

    const bool Odd = BlinkStep % 2 != 0;
    Highlight = true;
    Board.DrawPoint(Odd ? S.To : S.From);
    Highlight = false;
    Board.DrawPoint(Odd ? S.From : S.To);
    Board.DrawDice();

    ++BlinkStep;
    if (BlinkStep != 3)
        return;
    SetTimer1Enabled(false);

    // The strategies plan only from an index holding a Blue stone.
    assert(Points[S.From].Color == BlueColor);
    MoveStone(S.From, S.DieSlot, S.To);

    Board.DrawBoard();
    UpdateMoves();
    CkWinner();
    if (GameOver)
        return;

    --PlanCount;
    if (PlanCount > 0) {
        Board.DrawDice();
        BlinkStep = 0;
        SetTimer1Enabled(true);
    } else if (MovesLeft > 0) {
        Board.DrawDice();
        Computer();
    } else {
        NextTurn();
    }
}
