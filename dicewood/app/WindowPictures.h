// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

// The main window's pictures. They are compiled in as XPM data and read without an image
// plugin; each comes at 1x and, when a screen has a pixel ratio above 1, at 2x as well.
enum class TWindowPicture { New, About, Help, Quit, Clear, Roll, VersusPC, VersusHuman };

// A picture compiled in as XPM data with one character a pixel and each colour "#RRGGBB" or
// "None", as the window's pictures are: the pixels Qt's XPM reader gives (RGB32, or ARGB32
// where a colour is None), read in a fraction of its time.
QImage ReadWindowPicture(const char* const* Xpm);

QIcon WindowPictureIcon(TWindowPicture Picture);
// The program's icon, 32 x 32 and 64 x 64.
QIcon ProgramIcon();
