// SPDX-License-Identifier: MIT
#include "WindowPictures.h"

#include <QGuiApplication>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The picture files are C arrays.
#include "pictures/about.xpm"
#include "pictures/about@2x.xpm"
#include "pictures/clear.xpm"
#include "pictures/clear@2x.xpm"
#include "pictures/dicewood.xpm"
#include "pictures/dicewood@2x.xpm"
#include "pictures/help.xpm"
#include "pictures/help@2x.xpm"
#include "pictures/new.xpm"
#include "pictures/new@2x.xpm"
#include "pictures/quit.xpm"
#include "pictures/quit@2x.xpm"
#include "pictures/roll.xpm"
#include "pictures/roll@2x.xpm"
#include "pictures/versus_human.xpm"
#include "pictures/versus_human@2x.xpm"
#include "pictures/versus_pc.xpm"
#include "pictures/versus_pc@2x.xpm"

namespace {

// The 2x picture is read only when a screen has a pixel ratio above 1.
QIcon Icon(const char* const* Small, const char* const* Large) {
    QIcon Result;
    // QPixmap and qApp need the application object, so icons can be made only after it exists.
    Result.addPixmap(QPixmap::fromImage(ReadWindowPicture(Small)));
    if (qApp->devicePixelRatio() > 1)
        Result.addPixmap(QPixmap::fromImage(ReadWindowPicture(Large)));
    return Result;
}

const char* SkipBlanks(const char* Text) {
    // The terminating zero is not a blank, so the loop stops at the end of the text at the latest.
    while (*Text == ' ' || *Text == '\t')
        ++Text;
    return Text;
}

} // namespace

// Xpm[0] holds the sizes, the next Colours strings the colour table and the rest the pixel rows:
// with 4 colours, the rows start at Xpm[5]. A header without three numbers gives a null image.
QImage ReadWindowPicture(const char* const* Xpm) {
    int Width = 0, Height = 0, Colours = 0;
    if (std::sscanf(Xpm[0], "%d %d %d", &Width, &Height, &Colours) != 3)
        return {};
    // Each colour line: the pixel's character, "c", the colour.
    std::array<QRgb, 256> Table{};
    bool Transparent = false;
    for (int I = 1; I <= Colours; ++I) {
        const char* Line = Xpm[I];
        // For ". c #FF0000" the inner call stops at the "c", the + 1 steps over it, and the outer
        // call stops at the "#".
        const char* Colour = SkipBlanks(SkipBlanks(Line + 1) + 1);
        // Where char is signed, a character above 127 would be a negative index without the cast.
        QRgb& Entry = Table[static_cast<unsigned char>(Line[0])];
        if (std::strcmp(Colour, "None") == 0) {
            Entry = 0;
            Transparent = true;
        } else {
            // Skips the "#" and adds full alpha: "#FF0000" becomes 0xffff0000.
            Entry = 0xff000000u | static_cast<QRgb>(std::strtoul(Colour + 1, nullptr, 16));
        }
    }
    // The format depends on whether a colour was None, so the table has to be complete first. Both
    // formats take 32 bits a pixel, which lets the loop below write each row as QRgb values.
    QImage Picture(Width, Height, Transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int Y = 0; Y < Height; ++Y) {
        const char* Row = Xpm[1 + Colours + Y];
        QRgb* To = reinterpret_cast<QRgb*>(Picture.scanLine(Y));
        for (int X = 0; X < Width; ++X)
            To[X] = Table[static_cast<unsigned char>(Row[X])];
    }
    return Picture;
}

QIcon WindowPictureIcon(TWindowPicture Picture) {
    switch (Picture) {
    case TWindowPicture::New:
        return Icon(new_xpm, new_2x_xpm);
    case TWindowPicture::About:
        return Icon(about_xpm, about_2x_xpm);
    case TWindowPicture::Help:
        return Icon(help_xpm, help_2x_xpm);
    case TWindowPicture::Quit:
        return Icon(quit_xpm, quit_2x_xpm);
    case TWindowPicture::Clear:
        return Icon(clear_xpm, clear_2x_xpm);
    case TWindowPicture::Roll:
        return Icon(roll_xpm, roll_2x_xpm);
    case TWindowPicture::VersusPC:
        return Icon(versus_pc_xpm, versus_pc_2x_xpm);
    case TWindowPicture::VersusHuman:
        // Leaves the switch for the return below it, so a value outside the enumeration also gets
        // a picture.
        break;
    }
    return Icon(versus_human_xpm, versus_human_2x_xpm);
}

QIcon ProgramIcon() {
    return Icon(dicewood_xpm, dicewood_2x_xpm);
}
