// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The main window's pictures. They are compiled in as XPM data and read by Qt's own XPM
// reader, so showing them loads no image plugin; each comes at 1x and, when a screen has a
// pixel ratio above 1, at 2x as well.
enum class TWindowPicture { New, About, Help, Quit, Clear, Roll, VersusPC, VersusHuman };

QIcon WindowPictureIcon(TWindowPicture Picture);
// The program's icon, 32 x 32 and 64 x 64.
QIcon ProgramIcon();
