// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QPoint;
class QWidget;

// The rich text of a tool tip that shows Name as a cell shows it (spaces kept, nothing taken for
// markup) in lines as wide as the platform's own long tool tips, and never wider than a screen
// ScreenWidth pixels wide: a long name wraps instead of running off the screen's edge. The
// lines break only where this says, so the tip is as wide as its longest line.
QString WrappedToolTip(const QString& Name, int ScreenWidth);

// The width of the screen a tool tip at GlobalPos is shown on; Near's when no screen is there.
int ToolTipScreenWidth(const QPoint& GlobalPos, const QWidget& Near);
