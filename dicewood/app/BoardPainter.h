// SPDX-License-Identifier: MIT
#pragma once

#include "BoardGeometry.h"
#include "Game.h"

#include <QColor>
#include <QImage>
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
//
// The picture and every picture the painter copies are made at a device pixel ratio: 561 x 453
// times the ratio in device pixels, with the ratio set on the images. All coordinates given to
// the painter and all changes it records are board pixels (logical); copies between pictures
// work on device pixels. At ratio 1 device and board pixels are the same.
// It is the game's board drawing.
class TBoardPainter : public TBoardDrawing {
public:
    explicit TBoardPainter(const TGame& Game, qreal Ratio = 1);
    TBoardPainter(const TBoardPainter&) = delete;
    TBoardPainter& operator=(const TBoardPainter&) = delete;

    qreal DevicePixelRatio() const { return Ratio; }
    // Makes the pictures at another ratio. The board picture and SaveImage keep what they show,
    // resized, until they are drawn again (see Redraw).
    void SetDevicePixelRatio(qreal NewRatio);
    // The board as the game now stands: DrawBoard, then the dice if they were showing.
    void Redraw();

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
    // Copies all of Picture's device pixels onto the board with its top-left corner at board
    // pixel (X, Y); parts off the board are clipped.
    void CopyToBoard(const QImage& Picture, int X, int Y, TCopyMode Mode = TCopyMode::Copy);
    // The same for one of the painter's own pictures: the drag feedback's copies.
    void CopyToBoard(TBoardPicture Which, std::int16_t X, std::int16_t Y, TCopyMode Mode) override;
    // Copies the board's device pixels from board pixel (X, Y) on, Picture's size, into Picture
    // (RGB32, at the painter's ratio). Pixels off the board come out white.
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
    // save-under for a dragged stone (38 x 38, no picture of its own), at the painter's ratio.
    // They are painted at first use: the first frame needs none of them.
    const QImage& RedStone() const;
    const QImage& BlueStone() const;
    const QImage& MaskImage() const;
    // Dice(1) .. Dice(6) are the pictures "Dice1" .. "Dice6".
    const QImage& Dice(int Value) const;
    QImage& SaveImage() { return SavePicture; }
    const QImage& SaveImage() const { return SavePicture; }

    // The colours of the board.
    static const QColor Aqua, Black, Grey, Silver, White, Fuchsia, Maroon, Blue, Navy;

private:
    // Forgets the pictures; each is painted at its first use, at the painter's ratio.
    void ForgetPictures();
    // A point's half column, top or bottom, of kind 0 grey, 1 silver, 2 white.
    const QImage& Column(bool Top, int Kind);
    // The stone, or the tray slice, of a colour.
    const QImage& Sprite(TColor Color, bool Tray);
    // DrawPoint without telling that something was drawn (DrawBoard tells once at its end).
    void PaintPoint(std::int16_t P);
    int Device(int Logical) const;
    // Records a change given in device pixels, as the board pixels that hold it.
    void MarkDeviceChanged(const QRect& Rect);
    // Fills the board pixels x1..x2-1, y1..y2-1, and outlines them one board pixel wide.
    void Rectangle(int X1, int Y1, int X2, int Y2, const QColor& Fill, const QColor& Outline);
    void FillBoard(const QRect& Logical, const QColor& Colour);
    // Over: copies the pixels that are not transparent (the pictures have no partial alpha).
    enum class TBlit { Copy, And, Or, Over };
    // Copies Picture's device pixels to the board with its corner at board pixel (X, Y),
    // clipped to the board and to Clip (device pixels) when given; records the change.
    void Stamp(const QImage& Picture, int X, int Y, TBlit Mode, const QRect& Clip = {});
    void NotifyDrawn() const;

    const TGame& Game;
    std::function<void()> Drawn;
    qreal Ratio = 1;
    bool DiceShown = false;
    QImage Board;
    QRegion Changed;
    bool AllChanged = false;
    QImage SavePicture;
    mutable QImage RedStonePicture, BlueStonePicture, MaskPicture;
    mutable std::array<QImage, 6> DicePictures;
    // The stone and the tray slice per colour (Red, Blue) on transparency: stamping them gives
    // the same pixels as painting the ellipses, several times faster.
    std::array<QImage, 2> StoneSprites, TraySprites;
    // The half columns of the points, bottom then top, each grey, silver and white.
    std::array<QImage, 6> Columns;
};
