// SPDX-License-Identifier: MIT
// A person's moves: pressing a stone, dragging it and dropping it on its destination. One
// drag is one move with one die. The destinations are worked out once, at the press.
#include "BoardGeometry.h"
#include "Game.h"

#include <cassert>

bool TGame::BoardMouseDown(std::int16_t X, std::int16_t Y) {
    if (ComputerBusy || GameOver)
        return false;
    const std::int16_t P = XYToPoint(X, Y);
    // Blue's tray, the band and off the board; Red's tray fails the hit test below.
    if (P > 25)
        return false;
    if (!HitsTopStone(*this, P, X, Y))
        return false;
    const TBoardXY Stone = StoneToXY(*this, P, Points[P].Count);

    if (MovesLeft == 0) {
        Win.ShowInformation("Please roll dice");
        return false;
    }
    DragColor = Points[P].Color;
    DragFrom = P;
    const TColor Mover = MoverColor();
    if (DragColor != Mover)
        return false;
    if (!MayLeave(P)) {
        Win.ShowInformation("Have to move man off bar first");
        return false;
    }

    DropTargets = DestinationsFrom(P);
    bool AnyTarget = false;
    for (const TDropTarget& Target : DropTargets)
        AnyTarget = AnyTarget || Target.To != NoTarget;
    if (!AnyTarget) {
        Win.ShowInformation("Sorry, can't move that man");
        return false;
    }

    GrabDX = static_cast<std::int16_t>(Stone.X - X);
    GrabDY = static_cast<std::int16_t>(Stone.Y - Y);

    // Save the board as it looks without the stone, then draw the stone back: the screen
    // shows no change until the pointer moves. Lifting stone 6 or 11 of a top stack would
    // move the rest of the stack up a layer, so those stay where they are for this one draw.
    if (InTopHalf(P) && (Points[P].Count == 6 || Points[P].Count == 11))
        StackAtEdge = false;
    --Points[P].Count;
    Board.DrawPoint(P);
    StackAtEdge = true;
    Board.CopyBoardToSaveImage(Stone.X, Stone.Y);
    ++Points[P].Count;
    Board.DrawPoint(P);
    // The point's background covers part of the band, where the dice lie.
    Board.DrawDice();

    DragX = Stone.X;
    DragY = Stone.Y;
    return true;
}

bool TGame::BoardDragOver(std::int16_t X, std::int16_t Y) {
    const std::int16_t T = XYToPoint(X, Y);
    bool Accept = false;
    for (const TDropTarget& Target : DropTargets)
        Accept = Accept || Target.To == T;

    // The stone follows the pointer everywhere, accepted or not, by save-under: put back
    // what lay under its last place, save what lies under the new one, then the stone through
    // its mask so that the board shows around it.
    const auto NX = static_cast<std::int16_t>(X + GrabDX);
    const auto NY = static_cast<std::int16_t>(Y + GrabDY);
    Board.CopyToBoard(TBoardPicture::SaveImage, DragX, DragY, TCopyMode::Copy);
    Board.CopyBoardToSaveImage(NX, NY);
    Board.CopyToBoard(TBoardPicture::MaskImage, NX, NY, TCopyMode::And);
    Board.CopyToBoard(DragColor == RedColor ? TBoardPicture::RedStone : TBoardPicture::BlueStone,
                      NX, NY, TCopyMode::Or);
    DragX = NX;
    DragY = NY;
    return Accept;
}

void TGame::BoardDragDrop(std::int16_t X, std::int16_t Y) {
    const std::int16_t T = XYToPoint(X, Y);
    // The lowest slot that leads here is the die used up.
    int Slot = 1;
    while (Slot <= 4 && DropTargets[Slot].To != T)
        ++Slot;
    // Only an accepting drag-over leads here; a drop anywhere else must not move a stone
    // without a die.
    if (Slot > 4)
        return;
    assert(DragFrom >= 0 && DragFrom <= 25 && Points[DragFrom].Count > 0);

    MoveStone(DragFrom, DropTargets[Slot].DieSlot, T);

    UpdateMoves();
    CkWinner();
    if (!GameOver)
        CanMove();
}

void TGame::BoardEndDrag() {
    Board.DrawBoard();
    if (MovesLeft > 0)
        Board.DrawDice();
}
