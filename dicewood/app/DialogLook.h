// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <initializer_list>

class QDialog;
class QWidget;

// The common look of the program's dialogs: a fixed client size, Arial 13 pixels bold in
// black, centred on the screen when shown. Where black does not read on the palette's
// background (a dark theme), the palette's own text colour is kept instead.
void SetDialogLook(QDialog& Dialog, int Width, int Height);

// Places a top-level window in the middle of its screen's free area.
void CentreOnScreen(QWidget& Window);

// The contrast ratio of two colours from their relative luminance, 1 (none) to 21.
double ContrastRatio(const QColor& A, const QColor& B);
// The least contrast a text needs against what is behind it.
inline constexpr double ReadableContrast = 4.5;
// The first of Choices that reads against Other (as text on it, or as the background behind
// it); black or white, whichever reads better, when none does. One of the two always does.
QColor ReadableAgainst(const QColor& Other, std::initializer_list<QColor> Choices);
