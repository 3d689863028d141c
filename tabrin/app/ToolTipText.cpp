// SPDX-License-Identifier: MIT
#include "ToolTipText.h"

#include "LongText.h"
#include "ShownText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

QString WrappedToolTip(const QString& Name, int ScreenWidth) {
    const QString Text = ShownText(Name);
    const QFontMetrics Metrics(QToolTip::font());
    // The tip's frame and margins on either side, and a little room for the rich-text layout
    // to measure differently from the plain font metrics.
    const int Frame = 1 + QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
    constexpr int Spare = 8;
    constexpr int LineCharacters = 80; // as wide as a long tool tip of the platform's own
    const int MaxWidth =
        std::min(LineCharacters * Metrics.averageCharWidth(), ScreenWidth - 2 * Frame - 2 * Spare);
    const std::u16string_view Units(reinterpret_cast<const char16_t*>(Text.utf16()),
                                    static_cast<std::size_t>(Text.size()));
    const auto Width = [&Metrics](std::u16string_view Piece) {
        return Metrics.horizontalAdvance(QString::fromRawData(
            reinterpret_cast<const QChar*>(Piece.data()), static_cast<qsizetype>(Piece.size())));
    };
    // "pre": spaces are kept and no line breaks anywhere but at the <br>s.
    QString Rich = QStringLiteral("<p style=\"white-space:pre\">");
    qsizetype Start = 0;
    for (const std::size_t Break : WrapLines(Units, MaxWidth, Width)) {
        const auto End = static_cast<qsizetype>(Break);
        Rich += Text.mid(Start, End - Start).toHtmlEscaped() + QStringLiteral("<br>");
        Start = End;
    }
    return Rich + Text.mid(Start).toHtmlEscaped() + QStringLiteral("</p>");
}

int ToolTipScreenWidth(const QPoint& GlobalPos, const QWidget& Near) {
    const QScreen* Screen = QGuiApplication::screenAt(GlobalPos);
    if (Screen == nullptr)
        Screen = Near.screen();
    return Screen != nullptr ? Screen->availableGeometry().width() : 640;
}
