// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// A colour as the window shows it: red, green and blue, 0 to 255 each.
struct TRgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const TRgb&) const = default;
};

// The pictures that the drag feedback copies onto the board.
enum class TBoardPicture { SaveImage, MaskImage, RedStone, BlueStone };
// How a copied picture combines with the board pixels it lands on.
enum class TCopyMode { Copy, And, Or };

// What the winner dialog shows: the salutation, the award text and its colour.
struct TWinnerTexts {
    std::string Salutation;
    std::string Player;
    TRgb PlayerColor;
};

// The game's view of its board: drawing into the board picture from the game's current
// state, and the drag feedback's pixel copies. The board painter implements it; tests use a
// recording fake. Nothing done here is read back by the logic.
class TBoardDrawing {
public:
    virtual ~TBoardDrawing() = default;

    virtual void DrawBoard() = 0;
    virtual void DrawPoint(std::int16_t P) = 0;
    virtual void DrawDice() = 0;
    // Copies a whole picture onto the board picture with its top-left corner at (X, Y);
    // what lies off the board is clipped.
    virtual void CopyToBoard(TBoardPicture Picture, std::int16_t X, std::int16_t Y,
                             TCopyMode Mode) = 0;
    // Copies the 38 x 38 board pixels at (X, Y) into SaveImage (white where off the board).
    virtual void CopyBoardToSaveImage(std::int16_t X, std::int16_t Y) = 0;
};

// Putting the board picture on screen; the board widget implements it.
class TBoardScreen {
public:
    virtual ~TBoardScreen() = default;

    // What changed, at the next pass of the event loop.
    virtual void RepaintBoard() = 0;
    // The whole picture, at once.
    virtual void RepaintBoardNow() = 0;
};

// The window's own operations: captions, labels, modal boxes and the playback timer. The Qt
// main window implements it; tests use a recording fake. Nothing done here is read back by
// the logic: the window only shows the state.
class TGameWindow {
public:
    virtual ~TGameWindow() = default;

    virtual void SetCaption(const std::string& Text) = 0;
    virtual void SetMovesLabel(const std::string& Text) = 0;
    virtual void SetBlueWinsLabel(const std::string& Text) = 0;
    virtual void SetRedWinsLabel(const std::string& Text) = 0;

    // A modal information box with one OK button; returns once it has been closed.
    virtual void ShowInformation(const std::string& Text) = 0;
    // The modal winner dialog, created, shown and destroyed within the call.
    virtual void ShowWinner(const TWinnerTexts& Texts) = 0;

    // The playback timer: enabling it starts a full period before the first tick.
    virtual void SetTimer1Enabled(bool Enabled) = 0;
};

// All that the game shows in one object, for headless drivers and tests.
class TGameDisplay : public TGameWindow, public TBoardDrawing, public TBoardScreen {};

// A display that shows nothing, for headless tools; they override what they want to watch.
class TSilentWindow : public TGameDisplay {
public:
    void SetCaption(const std::string&) override {}
    void SetMovesLabel(const std::string&) override {}
    void SetBlueWinsLabel(const std::string&) override {}
    void SetRedWinsLabel(const std::string&) override {}
    void ShowInformation(const std::string&) override {}
    void ShowWinner(const TWinnerTexts&) override {}
    void SetTimer1Enabled(bool) override {}
    void DrawBoard() override {}
    void DrawPoint(std::int16_t) override {}
    void DrawDice() override {}
    void CopyToBoard(TBoardPicture, std::int16_t, std::int16_t, TCopyMode) override {}
    void CopyBoardToSaveImage(std::int16_t, std::int16_t) override {}
    void RepaintBoard() override {}
    void RepaintBoardNow() override {}
};
