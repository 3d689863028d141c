// SPDX-License-Identifier: MIT
#pragma once

#include "BoardPainter.h"
#include "FakeWindow.h"

#include <cstdint>

// Records like the fake and draws into the board picture like the main window.
class TPaintingWindow : public TFakeWindow {
public:
    // The four overrides share one pattern: the fake's version runs only while Record is on, the
    // painter's runs either way. Switching Record off therefore leaves the fake's log without
    // these calls but does not change the picture.
    void DrawBoard() override {
        if (Record)
            TFakeWindow::DrawBoard();
        Painter->DrawBoard();
    }
    void DrawPoint(std::int16_t P) override {
        if (Record)
            TFakeWindow::DrawPoint(P);
        Painter->DrawPoint(P);
    }
    void DrawDice() override {
        if (Record)
            TFakeWindow::DrawDice();
        Painter->DrawDice();
    }
    // Both receivers get the same picture, coordinates and mode, so what is logged matches what is
    // painted.
    void CopyToBoard(TBoardPicture Picture, std::int16_t X, std::int16_t Y,
                     TCopyMode Mode) override {
        if (Record)
            TFakeWindow::CopyToBoard(Picture, X, Y, Mode);
        Painter->CopyToBoard(Picture, X, Y, Mode);
    }
    void CopyBoardToSaveImage(std::int16_t X, std::int16_t Y) override {
        if (Record)
            TFakeWindow::CopyBoardToSaveImage(X, Y);
        Painter->CopyBoardToSaveImage(X, Y);
    }

    // Must be set before the first draw, since each override dereferences it without a check. The
    // window does not own it.
    TBoardPainter* Painter = nullptr;
    // Off: draws only (for benchmarks).
    bool Record = true;
};
