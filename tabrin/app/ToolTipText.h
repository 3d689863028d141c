// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QScreen;

// The rich text of a tool tip that shows Text as it is (spaces kept, nothing taken for markup)
// in lines that fit the screen it is shown on: a long name wraps instead of running off the
// screen's edge.
QString WrappedToolTip(const QString& Text, const QScreen* Screen);
