// SPDX-License-Identifier: MIT
#include "ToolTipText.h"

#include "LongText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

QString WrappedToolTip(const QString& Text, const QScreen* Screen) {
    if (Screen == nullptr)
        Screen = QGuiApplication::primaryScreen();
    // The tip's frame and margins on either side, and a little room for the rich-text layout
    // to measure differently from the plain font metrics.
    const int Frame = 1 + QApplication::style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
    constexpr int Spare = 8;
    const int MaxWidth =
        (Screen ? Screen->availableGeometry().width() : 640) - 2 * Frame - 2 * Spare;
    const QFontMetrics Metrics(QToolTip::font());
    const std::u16string_view Units(reinterpret_cast<const char16_t*>(Text.utf16()),
                                    static_cast<std::size_t>(Text.size()));
    const auto Width = [&Metrics](std::u16string_view Piece) {
        return Metrics.horizontalAdvance(QString::fromRawData(
            reinterpret_cast<const QChar*>(Piece.data()), static_cast<qsizetype>(Piece.size())));
    };
    QString Lines;
    qsizetype Start = 0;
    for (const std::size_t Break : WrapLines(Units, MaxWidth, Width)) {
        const auto End = static_cast<qsizetype>(Break);
        Lines += Text.mid(Start, End - Start) + QLatin1Char('\n');
        Start = End;
    }
    Lines += Text.mid(Start);
    return Qt::convertFromPlainText(Lines, Qt::WhiteSpacePre);
}
