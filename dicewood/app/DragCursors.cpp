#include "DragCursors.h"

#include <QBitmap>
#include <QImage>

QCursor LoadDragCursor(const QString& Name) {
    const QImage Picture =
        QImage(QStringLiteral(":/dicewood/cursors/") + Name + QStringLiteral(".xpm"))
            .convertToFormat(QImage::Format_ARGB32);
    if (Picture.isNull())
        return QCursor(Qt::ClosedHandCursor);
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
