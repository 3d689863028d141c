// SPDX-License-Identifier: MIT
// Writes the board's pictures (stones, their mask and the six dice) as XPM files into the
// folder given, from which they are checked in under dicewood/resources/pictures. The program
// paints the same pictures itself at the screen's pixel ratio; the files show them at ratio 1,
// and a test holds the program's pictures to them.
#include "BoardPictures.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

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
    bool Ok = Write(StonePicture(RedColor, 1), Folder, QStringLiteral("RedStone")) &&
              Write(StonePicture(BlueColor, 1), Folder, QStringLiteral("BlueStone")) &&
              Write(MaskPicture(1), Folder, QStringLiteral("MaskImage"));
    for (int Value = 1; Ok && Value <= 6; ++Value)
        Ok = Write(DiePicture(Value, 1), Folder, QStringLiteral("Dice%1").arg(Value));
    return Ok ? 0 : 1;
}
