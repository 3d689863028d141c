// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>

// A name's text as it is measured and shown. QFontMetrics and QPainter::drawText take U+009C
// for the end of a text (it separates the variants of a text of several lengths), which would
// show only the part of a name before it; in a name it is a control character like any other,
// and is shown as the replacement character that stands for other bytes that are not text.

// Text itself when it holds no U+009C, otherwise Store filled with the text shown.
const std::u16string& ShownText(const std::u16string& Text, std::u16string& Store);
QString ShownText(QString Text);
