#pragma once

#include "BoardGeometry.h"
#include "Game.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

// Paints the position and the dice of a game into the board picture, a 561 x 453 RGB32 image
// that keeps whatever was last drawn. Shapes follow the board's pixel rules exactly
// (antialiasing off): a rectangle (x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1, an ellipse is
// inscribed in the same box. Every change is recorded so the screen repaints only what changed.
// It is the game's board drawing.
class TBoardPainter : public TBoardDrawing {
public:
    explicit TBoardPainter(const TGame& Game);
    TBoardPainter(const TBoardPainter&) = delete;
    TBoardPainter& operator=(const TBoardPainter&) = delete;

    // The whole board from Points, without dice.
    void DrawBoard() override;
    // One point, bar half or tray (-1..26) with its stones; marked white while Highlight.
    void DrawPoint(std::int16_t P) override;
    // The stones of point or bar half P (0..25); none while its Color is 0.
    void DrawStones(std::int16_t P);
    // One stone with its box's top-left corner at (X, Y): Color 1 Red, any other Blue.
    void DrawStone(int X, int Y, TColor Color);
    // A tray and its stones: P = 26 Blue's tray, any other value Red's.
    void DrawHomeStones(std::int16_t P);
    // The pictures of dice slots 1 and 2 for the side to move. A slot whose value has no
    // picture (before the first roll) is left out.
    void DrawDice() override;
    // Called after each DrawBoard, DrawPoint and DrawDice, so that what was drawn can be put
    // on screen without further request.
    void SetDrawnHandler(std::function<void()> Handler) { Drawn = std::move(Handler); }

    // How a picture is combined with the board pixels it is copied onto.
    using TCopyMode = ::TCopyMode;
    // Copies all of Picture onto the board at (X, Y); parts off the board are clipped.
    void CopyToBoard(const QImage& Picture, int X, int Y, TCopyMode Mode = TCopyMode::Copy);
    // The same for one of the painter's own pictures: the drag feedback's copies.
    void CopyToBoard(TBoardPicture Which, std::int16_t X, std::int16_t Y, TCopyMode Mode) override;
    // Copies the board pixels at (X, Y), Picture's size, into Picture (RGB32). Pixels off the
    // board come out white.
    void CopyFromBoard(int X, int Y, QImage& Picture) const;
    // The same into SaveImage: what lies under a dragged stone.
    void CopyBoardToSaveImage(std::int16_t X, std::int16_t Y) override {
        CopyFromBoard(X, Y, SavePicture);
    }
    const QImage& Picture(TBoardPicture Which) const;

    const QImage& Image() const { return Board; }
    // For drawing of one's own into the board; call MarkChanged for what was drawn.
    QImage& Image() { return Board; }
    void MarkChanged(const QRect& Rect);
    // The region changed since the last call, and forgets it.
    QRegion TakeChanged();

    // The pictures: stones on black and their mask (38 x 38), dice on aqua (40 x 40), and the
    // save-under for a dragged stone (38 x 38, no picture of its own).
    // They are decoded at first use: the first frame needs none of them.
    const QImage& RedStone() const;
    const QImage& BlueStone() const;
    const QImage& MaskImage() const;
    // Dice(1) .. Dice(6) are the pictures "Dice1" .. "Dice6".
    const QImage& Dice(int Value) const;
    QImage& SaveImage() { return SavePicture; }
    const QImage& SaveImage() const { return SavePicture; }

    // The colours of the board.
    static const QColor Aqua, Black, Grey, Silver, White, Fuchsia, Maroon, Blue, Navy;

    // Paints the stone shape into any picture: the rim ellipse below, the face above it.
    static void PaintStone(QPainter& Painter, int X, int Y, TColor Color);

private:
    void Rectangle(QPainter& Painter, int X1, int Y1, int X2, int Y2, const QColor& Fill,
                   const QColor& Outline);
    void DrawStones(QPainter& Painter, std::int16_t P);
    void DrawHomeStones(QPainter& Painter, std::int16_t P);
    void DrawPoint(QPainter& Painter, std::int16_t P);
    void BeginPaint(QPainter& Painter);
    void NotifyDrawn() const;

    const TGame& Game;
    std::function<void()> Drawn;
    QImage Board;
    QRegion Changed;
    bool AllChanged = false;
    QImage SavePicture;
    mutable QImage RedStonePicture, BlueStonePicture, MaskPicture;
    mutable std::array<QImage, 6> DicePictures;
    // The stone and the tray slice, painted once per colour (Red, Blue) on transparency:
    // copying them gives the same pixels as painting the ellipses, several times faster.
    std::array<QImage, 2> StoneSprites, TraySprites;
    // The half columns of the points, bottom then top, each grey, silver and white.
    std::array<QImage, 6> Columns;
};
