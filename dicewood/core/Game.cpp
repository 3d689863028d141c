// SPDX-License-Identifier: MIT
#include "Game.h"

#include <chrono>
#include <utility>

// Wires a game to its displays, lays out the starting position and supplies die values. NewGame
// leaves the win counts and the dice source alone, so both carry over from game to game.
TGame::TGame(TGameWindow& Window, TBoardDrawing& Drawing, TBoardScreen& BoardScreen)
    : Win(Window), Board(Drawing), Screen(BoardScreen) {}

TGame::TGame(TGameDisplay& Display) : TGame(Display, Display, Display) {}

void TGame::SetTimer1Enabled(bool Enabled) {
    Timer1Enabled = Enabled;
    Win.SetTimer1Enabled(Enabled);
}

// The timer stops first, so no tick plays an old plan on the new board.
void TGame::NewGame() {
    SetTimer1Enabled(false);

    for (TPointRec& Point : Points)
        Point = TPointRec{};
    auto Place = [this](std::int16_t P, TColor Color, std::int16_t Count) {
        Points[P] = TPointRec{Color, Count};
    };
    // Each side gets 15 stones, mirrored: Red on P matches Blue on 25 - P, as 6 and 19.
    Place(6, RedColor, 5);
    Place(8, RedColor, 3);
    Place(13, RedColor, 5);
    Place(24, RedColor, 2);
    Place(1, BlueColor, 2);
    Place(12, BlueColor, 5);
    Place(17, BlueColor, 3);
    Place(19, BlueColor, 5);

    for (TRollRec& Roll : Rolls)
        Roll.Used = true;
    MovesLeft = 0;
    Highlight = false;
    Board.DrawBoard();

    BlueTurn = false;
    GameOver = false;
    ComputerBusy = false;
    FirstMove = true;
    ModeCaption = ComputerMode ? "(Playing Computer)" : "(Two Players)";
    UpdatePlayer();
    UpdateMoves();
}

void TGame::Randomize() {
    const auto Now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low bits of the microsecond count, which change fastest.
    Generator.seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::microseconds>(Now).count()));
}

void TGame::SetDieSource(TDieSource Source) {
    DieSource = std::move(Source);
}

std::int16_t TGame::RandomDie() {
    // An empty source falls back to the generator.
    if (DieSource)
        return DieSource();
    std::uniform_int_distribution<int> Die(1, 6);
    return static_cast<std::int16_t>(Die(Generator));
}
