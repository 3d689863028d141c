// SPDX-License-Identifier: MIT
#include "BoardPictures.h"

#include "BoardGeometry.h"
#include "BoardPainter.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cmath>

namespace {

bool AtRatioOne(const QPainter& Painter) {
    return Painter.device()->devicePixelRatio() == 1;
}

// A painter on Picture with the board's settings: antialiasing off, logical coordinates.
// Where the ratio gives a picture a fraction of a device pixel, its Width x Height logical
// pixels are stretched over the whole device pixels, so shapes stay symmetric in it.
void Begin(QPainter& Painter, QImage& Picture, int Width, int Height) {
    Painter.begin(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal Ratio = Picture.devicePixelRatio();
    if (Ratio != 1)
        Painter.scale(Picture.width() / (Width * Ratio), Picture.height() / (Height * Ratio));
}

// A filled polygon. At ratio 1 with a one-pixel outline of the same colour, which reaches one
// pixel past the right and bottom corners; above 1 exactly the polygon's area.
void FillPolygon(QPainter& Painter, const QPolygon& Corners, const QColor& Colour) {
    Painter.setPen(AtRatioOne(Painter) ? QPen(Colour, 1) : QPen(Qt::NoPen));
    Painter.setBrush(Colour);
    Painter.drawPolygon(Corners);
}

// A transparent 38 x 38 picture for what Paint draws into it.
template <typename TPaint> QImage Sprite(qreal Ratio, TPaint&& Paint) {
    const int Size = DeviceCoordinate(StoneSize, Ratio);
    QImage Picture(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Picture.setDevicePixelRatio(Ratio);
    Picture.fill(Qt::transparent);
    QPainter Painter;
    Begin(Painter, Picture, StoneSize, StoneSize);
    Paint(Painter);
    return Picture;
}

} // namespace

int DeviceCoordinate(int Logical, qreal Ratio) {
    return Ratio == 1 ? Logical : static_cast<int>(std::floor(Logical * Ratio + 0.5));
}

QImage NewPicture(int Width, int Height, qreal Ratio, const QColor& Colour) {
    const int DeviceWidth = DeviceCoordinate(Width, Ratio);
    const int DeviceHeight = DeviceCoordinate(Height, Ratio);
    QImage Picture(DeviceWidth, DeviceHeight, QImage::Format_RGB32);
    Picture.setDevicePixelRatio(Ratio);
    Picture.fill(Colour);
    return Picture;
}

void FillEllipse(QPainter& Painter, int X1, int Y1, int X2, int Y2, const QColor& Colour) {
    Painter.setBrush(Colour);
    if (AtRatioOne(Painter)) {
        Painter.setPen(QPen(Colour, 1));
        Painter.drawEllipse(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
    } else {
        // Half a device pixel larger, cut at the box: like the outlined ellipse at ratio 1 it
        // touches all four sides of its box, and a stone's face meets the one below it.
        const QRectF Box(X1, Y1, X2 - X1, Y2 - Y1);
        const qreal Grow = 0.5 / Painter.device()->devicePixelRatio();
        Painter.save();
        Painter.setClipRect(Box);
        Painter.setPen(Qt::NoPen);
        Painter.drawEllipse(Box.adjusted(-Grow, -Grow, Grow, Grow));
        Painter.restore();
    }
}

void PaintStoneShape(QPainter& Painter, int X, int Y, TColor Color) {
    const bool Red = Color == RedColor;
    FillEllipse(Painter, X, Y + 6, X + StoneSize, Y + StoneSize,
                Red ? TBoardPainter::Maroon : TBoardPainter::Navy);
    FillEllipse(Painter, X, Y, X + StoneSize, Y + 32,
                Red ? TBoardPainter::Fuchsia : TBoardPainter::Blue);
}

QImage StonePicture(TColor Color, qreal Ratio) {
    QImage Picture = NewPicture(StoneSize, StoneSize, Ratio, TBoardPainter::Black);
    QPainter Painter;
    Begin(Painter, Picture, StoneSize, StoneSize);
    PaintStoneShape(Painter, 0, 0, Color);
    return Picture;
}

QImage MaskPicture(qreal Ratio) {
    QImage Picture = StonePicture(RedColor, Ratio);
    const QRgb Black = TBoardPainter::Black.rgb();
    const QRgb White = TBoardPainter::White.rgb();
    for (int Y = 0; Y < Picture.height(); ++Y) {
        QRgb* Row = reinterpret_cast<QRgb*>(Picture.scanLine(Y));
        for (int X = 0; X < Picture.width(); ++X)
            Row[X] = Row[X] == Black ? White : Black;
    }
    return Picture;
}

// A die seen from above right: the white front face (x 8..38, y 1..31), its left and bottom
// sides in light grey going 6 pixels down and left, black outlines, aqua all around.
QImage DiePicture(int Value, qreal Ratio) {
    QImage Picture = NewPicture(DieSize, DieSize, Ratio, TBoardPainter::Aqua);
    QPainter Painter;
    Begin(Painter, Picture, DieSize, DieSize);
    // Outlines one logical pixel wide on the pixels right of and below the lines, as a
    // one-pixel line at ratio 1 lies.
    Painter.save();
    if (Ratio == 1) {
        Painter.setPen(QPen(TBoardPainter::Black, 0));
    } else {
        Painter.setPen(QPen(TBoardPainter::Black, 1));
        Painter.translate(0.5, 0.5);
    }
    Painter.setBrush(TBoardPainter::Silver);
    Painter.drawPolygon(QPolygon({QPoint(8, 1), QPoint(8, 31), QPoint(2, 37), QPoint(2, 7)}));
    Painter.drawPolygon(QPolygon({QPoint(8, 31), QPoint(38, 31), QPoint(32, 37), QPoint(2, 37)}));
    Painter.setBrush(TBoardPainter::White);
    Painter.drawRect(QRect(8, 1, 30, 30));
    Painter.restore();

    // Pip centres on a 3 x 3 grid over the face: columns 15, 23, 31 and rows 8, 16, 24.
    constexpr int Column[3] = {15, 23, 31}, Row[3] = {8, 16, 24};
    // For each value, which of the nine grid places (row by row) shows a pip.
    constexpr const char* Layout[6] = {"....o....", "..o...o..", "..o.o.o..",
                                       "o.o...o.o", "o.o.o.o.o", "o.oo.oo.o"};
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(TBoardPainter::Black);
    for (int Place = 0; Place < 9; ++Place)
        if (Layout[Value - 1][Place] == 'o')
            Painter.drawEllipse(QRectF(Column[Place % 3] - 3, Row[Place / 3] - 3, 7, 7));
    return Picture;
}

QImage StoneSprite(TColor Color, qreal Ratio) {
    return Sprite(Ratio, [Color](QPainter& Painter) { PaintStoneShape(Painter, 0, 0, Color); });
}

// A tray slice: the rim on top, the face 6 pixels lower.
QImage TraySprite(TColor Color, qreal Ratio) {
    const bool Red = Color == RedColor;
    return Sprite(Ratio, [Red](QPainter& Painter) {
        FillEllipse(Painter, 0, 0, StoneSize, 32,
                    Red ? TBoardPainter::Maroon : TBoardPainter::Navy);
        FillEllipse(Painter, 0, 6, StoneSize, StoneSize,
                    Red ? TBoardPainter::Fuchsia : TBoardPainter::Blue);
    });
}

QImage ColumnPicture(bool Top, const QColor& Colour, qreal Ratio) {
    QImage Picture = NewPicture(ColumnWidth, HalfHeight, Ratio, TBoardPainter::Aqua);
    QPainter Painter;
    Begin(Painter, Picture, ColumnWidth, HalfHeight);
    // The outlined triangle's base reaches one pixel past the column and past y = 451 on the
    // board; the picture's edges cut that off, so the next column and y = 452 stay untouched.
    if (Top)
        FillPolygon(
            Painter,
            QPolygon({QPoint(0, 0), QPoint(ColumnWidth, 0), QPoint(ColumnWidth / 2, BandTop)}),
            Colour);
    else
        FillPolygon(Painter,
                    QPolygon({QPoint(0, HalfHeight), QPoint(ColumnWidth, HalfHeight),
                              QPoint(ColumnWidth / 2, BandBottom + 1 - BottomHalfTop)}),
                    Colour);
    return Picture;
}
