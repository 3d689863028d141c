// Writes the board's pictures (stones, their mask and the six dice) as XPM files into the
// folder given, from which they are checked in under dicewood/resources/pictures. The files
// are plain text: edit them by hand, or change this program and run it again.
#include "BoardPainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <cstdio>

namespace {

// A stone as DrawStone paints it at (0, 0), on black.
QImage Stone(TColor Color) {
    QImage Picture(StoneSize, StoneSize, QImage::Format_RGB32);
    Picture.fill(TBoardPainter::Black);
    QPainter Painter(&Picture);
    TBoardPainter::PaintStone(Painter, 0, 0, Color);
    return Picture;
}

// Black where the stone covers, white elsewhere.
QImage Mask() {
    const QImage Shape = Stone(RedColor);
    QImage Picture(StoneSize, StoneSize, QImage::Format_RGB32);
    for (int Y = 0; Y < StoneSize; ++Y)
        for (int X = 0; X < StoneSize; ++X)
            Picture.setPixelColor(X, Y,
                                  Shape.pixelColor(X, Y) == TBoardPainter::Black
                                      ? TBoardPainter::White
                                      : TBoardPainter::Black);
    return Picture;
}

// A die seen from above right: the white front face (x 8..38, y 1..31), its left and bottom
// sides in light grey going 6 pixels down and left, black outlines, aqua all around.
QImage Die(int Value) {
    QImage Picture(DieSize, DieSize, QImage::Format_RGB32);
    Picture.fill(TBoardPainter::Aqua);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(TBoardPainter::Black, 0));

    Painter.setBrush(TBoardPainter::Silver);
    Painter.drawPolygon(QPolygon({QPoint(8, 1), QPoint(8, 31), QPoint(2, 37), QPoint(2, 7)}));
    Painter.drawPolygon(QPolygon({QPoint(8, 31), QPoint(38, 31), QPoint(32, 37), QPoint(2, 37)}));
    Painter.setBrush(TBoardPainter::White);
    Painter.drawRect(QRect(8, 1, 30, 30));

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

bool Write(const QImage& Picture, const QString& Folder, const QString& Name) {
    const QString Path = QDir(Folder).filePath(Name + QStringLiteral(".xpm"));
    if (!Picture.save(Path, "XPM")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dicewood-make-pictures <folder>\n");
        return 2;
    }
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    bool Ok = Write(Stone(RedColor), Folder, QStringLiteral("RedStone")) &&
              Write(Stone(BlueColor), Folder, QStringLiteral("BlueStone")) &&
              Write(Mask(), Folder, QStringLiteral("MaskImage"));
    for (int Value = 1; Ok && Value <= 6; ++Value)
        Ok = Write(Die(Value), Folder, QStringLiteral("Dice%1").arg(Value));
    return Ok ? 0 : 1;
}
