// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"

#include <QColor>
#include <QImage>

class QPainter;

// The board's pictures, painted for a device pixel ratio: each is its logical size times the
// ratio in device pixels, with that ratio set on it, so it shows the same shape sharp on any
// screen. At ratio 1 the shapes follow the board's one-pixel outline rules and give the pixels
// of the checked-in picture files (dicewood-make-pictures writes those with these functions).
// Above 1 a shape is filled exactly over its box instead. Antialiasing stays off at every
// ratio, so each pixel is one of the board's colours and the mask stays black and white: the
// drag's AND and OR copies then give exactly the stone that DrawStone paints.

// Device pixels of a logical coordinate or length at Ratio (rounded to the nearest).
int DeviceCoordinate(int Logical, qreal Ratio);

// An RGB32 picture of Width x Height logical pixels at Ratio, filled with Colour.
QImage NewPicture(int Width, int Height, qreal Ratio, const QColor& Colour);

// The solid ellipse inscribed in the box x1..x2-1, y1..y2-1 of the painter's device: at ratio
// 1 with a one-pixel outline it touches all four sides of the box and is symmetric in it.
void FillEllipse(QPainter& Painter, int X1, int Y1, int X2, int Y2, const QColor& Colour);
// A stone whose 38 x 38 box has its top-left corner at (X, Y): the rim ellipse below, the face
// above it, in the colours of Color (1 Red, any other Blue).
void PaintStoneShape(QPainter& Painter, int X, int Y, TColor Color);

// RedStone and BlueStone: the stone on black, 38 x 38.
QImage StonePicture(TColor Color, qreal Ratio);
// MaskImage: black where the stone covers, white elsewhere, 38 x 38.
QImage MaskPicture(qreal Ratio);
// Dice1 .. Dice6: a die with Value pips in perspective on aqua, 40 x 40.
QImage DiePicture(int Value, qreal Ratio);

// What the board stamps: the stone and a tray slice on transparency (38 x 38), and a point's
// half column (40 wide, Height logical rows) with its aqua background and the triangle in
// Colour, the base at the board's edge and the apex towards the band.
QImage StoneSprite(TColor Color, qreal Ratio);
QImage TraySprite(TColor Color, qreal Ratio);
QImage ColumnPicture(bool Top, const QColor& Colour, qreal Ratio);
