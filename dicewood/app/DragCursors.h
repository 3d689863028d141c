// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>
#include <QString>

// Names of the cursors shown while a stone is dragged: the open hand where it may be dropped,
// the closed hand elsewhere.
inline const QString OpenHandCursorName = QStringLiteral("OPENHAND");
inline const QString GrabHandCursorName = QStringLiteral("GRABHAND");

// A cursor from the program's pictures (black, white and transparent), hot spot at the top-left
// corner: 32 x 32, or its 64 x 64 picture for a screen of pixel ratio 1.5 or more (the
// platform shows a cursor's pixels as they are). An unknown name gives the platform's closed
// hand.
QCursor LoadDragCursor(const QString& Name, qreal Ratio = 1);
