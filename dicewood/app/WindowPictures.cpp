// SPDX-License-Identifier: MIT
#include "WindowPictures.h"

#include <QGuiApplication>
#include <QPixmap>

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
    // QPixmap and qApp both need the application object, so call this only once that exists.
    QIcon Result;
    Result.addPixmap(QPixmap(Small));
    // This is the highest ratio among the screens present now; an icon made before a sharper
    // screen is connected keeps only its 1x picture.
    if (qApp->devicePixelRatio() > 1)
        Result.addPixmap(QPixmap(Large));
    return Result;
}

} // namespace

// Nothing is cached: each call reads the XPM data again and builds a new icon.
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
    // Leaves the switch for the final return, which also serves any value outside the enumeration,
    // so every path returns an icon.
    case TWindowPicture::VersusHuman:
        break;
    }
    return Icon(versus_human_xpm, versus_human_2x_xpm);
}

// With both sizes added, a 32 x 32 request at ratio 2 needs 64 pixels and can use the large
// picture unscaled.
QIcon ProgramIcon() {
    return Icon(dicewood_xpm, dicewood_2x_xpm);
}
