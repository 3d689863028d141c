// SPDX-License-Identifier: MIT
#include "DragCursors.h"

#include <QBitmap>
#include <QImage>

// The cursor pictures are C arrays, read by Qt's own XPM reader.
#include "cursors/GRABHAND.xpm"
#include "cursors/GRABHAND@2x.xpm"
#include "cursors/OPENHAND.xpm"
#include "cursors/OPENHAND@2x.xpm"

QCursor LoadDragCursor(const QString& Name, qreal Ratio) {
    const bool Large = Ratio >= 1.5;
    const char* const* Data = nullptr;
    if (Name == OpenHandCursorName)
        Data = Large ? OPENHAND_2x_xpm : OPENHAND;
    else if (Name == GrabHandCursorName)
        Data = Large ? GRABHAND_2x_xpm : GRABHAND;
    if (!Data)
        return QCursor(Qt::ClosedHandCursor);
    const QImage Picture = QImage(Data).convertToFormat(QImage::Format_ARGB32);
    // A two-colour cursor: the bitmap says black or white, the mask says shown or not.
    QImage Bits(Picture.size(), QImage::Format_RGB32);
    QImage Mask(Picture.size(), QImage::Format_RGB32);
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            const QRgb Pixel = Picture.pixel(X, Y);
            const bool Shown = qAlpha(Pixel) >= 128;
            const bool Black = Shown && qGray(Pixel) < 128;
            Bits.setPixel(X, Y, Black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            Mask.setPixel(X, Y, Shown ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return QCursor(QBitmap::fromImage(Bits, Qt::MonoOnly | Qt::ThresholdDither),
                   QBitmap::fromImage(Mask, Qt::MonoOnly | Qt::ThresholdDither), 0, 0);
}
