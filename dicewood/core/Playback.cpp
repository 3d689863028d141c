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
    Win.SetTimer1Enabled(false);

    TPointRec& From = Points[S.From];
    // The strategies plan only from an index holding a Blue stone.
    assert(From.Color == BlueColor && From.Count > 0);
    --From.Count;
    if (From.Count == 0)
        From.Color = NoColor;
    TPointRec& To = Points[S.To];
    if (To.Color == RedColor) {
        // A Red blot is hit and goes to Red's bar.
        --To.Count;
        Points[RedBar].Color = RedColor;
        ++Points[RedBar].Count;
    }
    To.Color = BlueColor;
    ++To.Count;
    Rolls[S.DieSlot].Used = true;
    --MovesLeft;

    Board.DrawBoard();
    UpdateMoves();
    CkWinner();
    if (GameOver)
        return;

    --PlanCount;
    if (PlanCount > 0) {
        Board.DrawDice();
        BlinkStep = 0;
        Win.SetTimer1Enabled(true);
    } else if (MovesLeft > 0) {
        Board.DrawDice();
        Computer();
    } else {
        NextTurn();
    }
}
