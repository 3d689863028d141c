#include "Game.h"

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
        for (int Slot = 1; Slot <= 4; ++Slot) {
            if (Rolls[Slot].Used)
                continue;
            const std::int16_t D = Rolls[Slot].Value;
            const std::int16_t T = CkHome(static_cast<std::int16_t>(BlueTurn ? I + D : I - D));
            if (T != RedTray && T != BlueTray &&
                (Points[T].Color == NoColor || Points[T].Color == Mover || Points[T].Count < 2))
                return true;
            if (!BlueTurn && T == RedTray && CanBearRed(I, D))
                return true;
            if (BlueTurn && T == BlueTray && CanBearBlue(I, D))
                return true;
        }
    }
    NoMoves();
    return false;
}
