// SPDX-License-Identifier: MIT
#include "Game.h"

#include <cassert>

// Decides which moves the dice allow and carries out a single stone's move. CanMove gates a turn:
// when no move is left or none is possible it passes on to NextTurn or NoMoves and returns false.
// Otherwise it refreshes AllHome through CkAllHome before asking Destination about the mover's
// stones and free dice, because the bearing-off tests read that flag. MoveStone does not consult
// Destination, so a move must be known to be legal before it is made.
bool TGame::StuckOnBar() const {
    if (!BlueTurn) {
        if (Points[RedBar].Count == 0)
            return false;
        for (int Slot = 1; Slot <= 4; ++Slot)
            if (!Rolls[Slot].Used && !BluePoint(static_cast<std::int16_t>(25 - Rolls[Slot].Value)))
                return false;
        return true;
    }
    if (Points[BlueBar].Count == 0)
        return false;
    for (int Slot = 1; Slot <= 4; ++Slot)
        if (!Rolls[Slot].Used && !RedPoint(Rolls[Slot].Value))
            return false;
    return true;
}

// Scans the indices outside the mover's home, its bar included: 0 to 18 for Blue, 7 to 25 for Red.
void TGame::CkAllHome() {
    AllHome = true;
    const TColor Mover = MoverColor();
    const int From = BlueTurn ? 0 : 7;
    const int To = BlueTurn ? 18 : 25;
    for (int P = From; P <= To; ++P) {
        if (Points[P].Color == Mover && Points[P].Count > 0) {
            AllHome = false;
            return;
        }
    }
}

std::int16_t TGame::Destination(TColor Color, std::int16_t From, std::int16_t Die) const {
    const std::int16_t T =
        CkHome(static_cast<std::int16_t>(Color == RedColor ? From - Die : From + Die));
    // The trays are settled by the bearing-off rules first; the occupancy test below is meant for
    // points only.
    if (T == RedTray)
        return CanBearRed(From, Die) ? T : NoTarget;
    if (T == BlueTray)
        return CanBearBlue(From, Die) ? T : NoTarget;
    // A single opposing stone is hit; two or more hold the point.
    const TPointRec& Onto = Points[T];
    return Onto.Color != Color && Onto.Count > 1 ? NoTarget : T;
}

void TGame::MoveStone(std::int16_t From, std::int16_t DieSlot, std::int16_t To) {
    TPointRec& Source = Points[From];
    // Copied now because Source.Color may be cleared before Onto takes the colour.
    const TColor Color = Source.Color;
    assert(Color != NoColor && Source.Count > 0);
    TPointRec& Onto = Points[To];
    if (Onto.Color != NoColor && Onto.Color != Color) {
        TPointRec& Bar = Points[Color == RedColor ? BlueBar : RedBar];
        Bar.Color = Onto.Color;
        ++Bar.Count;
        // A hit takes the count from 1 to 0 here and back to 1 below, in the mover's colour.
        --Onto.Count;
    }
    // An emptied index must lose its colour, since CheckPoints refuses a colour without a count.
    if (--Source.Count == 0)
        Source.Color = NoColor;
    Onto.Color = Color;
    ++Onto.Count;
    Rolls[DieSlot].Used = true;
    --MovesLeft;
}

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

    const TColor Mover = MoverColor();
    for (std::int16_t I = 0; I <= 25; ++I) {
        if (Points[I].Color != Mover)
            continue;
        for (int Slot = 1; Slot <= 4; ++Slot)
            if (!Rolls[Slot].Used && Destination(Mover, I, Rolls[Slot].Value) != NoTarget)
                return true;
    }
    NoMoves();
    return false;
}
