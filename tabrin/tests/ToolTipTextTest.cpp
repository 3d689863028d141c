// SPDX-License-Identifier: MIT
#include "ToolTipText.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

namespace {

// A long name's tip laid out as the tool tip label lays out rich text: word wrap on, the tool
// tip font, its margin. It fits every screen, and breaks only where it was told to.
TEST(ToolTipTextTest, ALongNameFitsTheScreenItIsShownOn) {
    QString Long;
    while (Long.size() < 255)
        Long += QStringLiteral("quarterly report-");
    Long.truncate(255);
    const QString Names[] = {Long, QString(255, QLatin1Char('m')),
                             QStringLiteral("<b>not bold</b> &amp;  two spaces")};
    for (const QString& Name : Names) {
        for (const int ScreenWidth : {320, 640, 1280, 3840}) {
            const QString Rich = WrappedToolTip(Name, ScreenWidth);
            QLabel Tip;
            Tip.setFont(QToolTip::font());
            Tip.setMargin(1 + Tip.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth));
            Tip.setWordWrap(true);
            Tip.setText(Rich);
            const QStringList Lines = ToolTipLines(Rich);
            EXPECT_LE(Tip.sizeHint().width(), ScreenWidth)
                << Name.toStdString() << " on " << ScreenWidth;
            EXPECT_EQ(Lines.join(QString()).toStdString(), Name.toStdString()) << ScreenWidth;
            // No more lines than the breaks made: the label does not wrap them again.
            QTextDocument Laid;
            Laid.setDefaultFont(QToolTip::font());
            Laid.setDocumentMargin(0);
            Laid.setHtml(Rich);
            Laid.setTextWidth(Tip.sizeHint().width() - 2 * Tip.margin());
            ASSERT_GT(Laid.size().height(), 0); // laid out
            int Shown = 0;
            for (QTextBlock Block = Laid.begin(); Block.isValid(); Block = Block.next())
                Shown += Block.layout()->lineCount();
            EXPECT_EQ(Shown, Lines.size()) << Name.toStdString() << " on " << ScreenWidth;
        }
    }
}

} // namespace
