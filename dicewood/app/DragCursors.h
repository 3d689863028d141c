#pragma once

#include <QCursor>
#include <QString>

// Names of the cursors shown while a stone is dragged: the open hand where it may be dropped,
// the closed hand elsewhere.
inline const QString OpenHandCursorName = QStringLiteral("OPENHAND");
inline const QString GrabHandCursorName = QStringLiteral("GRABHAND");

// A cursor from the program's pictures (32 x 32, black, white and transparent), hot spot at the
// top-left corner. An unknown name gives the platform's closed hand.
QCursor LoadDragCursor(const QString& Name);
