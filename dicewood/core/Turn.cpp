// SPDX-License-Identifier: MIT
#include "Game.h"

// Runs the turn cycle: roll, show the dice left, hand over. A person's roll comes through
// SpeedButton2Click and goes on to CanMove; NextTurn flips the side and, when Blue is the
// computer, rolls and starts Computer itself. NoMoves ends a turn early by the same NextTurn.
void TGame::RollDice() {
    Rolls[1] = TRollRec{RandomDie(), false};
    Rolls[2] = TRollRec{RandomDie(), false};
    if (Rolls[1].Value == Rolls[2].Value) {
        Rolls[3] = TRollRec{Rolls[1].Value, false};
        Rolls[4] = TRollRec{Rolls[1].Value, false};
        MovesLeft = 4;
    } else {
        // Slots 3 and 4 keep their old values after a plain roll; the Used mark alone keeps them
        // out of the label.
        Rolls[3].Used = true;
        Rolls[4].Used = true;
        MovesLeft = 2;
    }
    Board.DrawDice();
    UpdateMoves();
}

void TGame::UpdateMoves() {
    std::string Text;
    if (MovesLeft > 0) {
        for (int Slot = 1; Slot <= 4; ++Slot)
            if (!Rolls[Slot].Used)
                Text += std::to_string(Rolls[Slot].Value) + " ";
    }
    Win.SetMovesLabel(Text);
}

void TGame::NextTurn() {
    Board.DrawBoard();
    Screen.RepaintBoard();
    BlueTurn = !BlueTurn;
    UpdatePlayer();
    if (BlueTurn && ComputerMode) {
        // Set before the roll, so that SpeedButton2Click refuses while the computer plays.
        ComputerBusy = true;
        RollDice();
        Computer();
    } else {
        ComputerBusy = false;
    }
}

void TGame::SetModeCaption(const std::string& Suffix) {
    Win.SetCaption("Backgammon " + ModeCaption + Suffix);
}

void TGame::UpdatePlayer() {
    if (!BlueTurn)
        SetModeCaption(" Red Stone's Turn");
    else if (ComputerMode)
        SetModeCaption(" Computer's Thinking");
    else
        SetModeCaption(" Blue Stone's Turn");
}

void TGame::NoMoves() {
    Board.DrawBoard();
    Board.DrawDice();
    Screen.RepaintBoardNow();
    Win.ShowInformation(ComputerMode && BlueTurn ? "Computer has no moves!" : "Sorry, no moves!");
    // Cleared first, so UpdateMoves empties the label even though unused dice remain.
    MovesLeft = 0;
    UpdateMoves();
    NextTurn();
}

void TGame::SpeedButton2Click() {
    if (MovesLeft > 0 || ComputerBusy || GameOver)
        return;
    RollDice();
    CanMove();
}
