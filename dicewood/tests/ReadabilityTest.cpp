// SPDX-License-Identifier: MIT
#include "AboutBox.h"
#include "DialogLook.h"
#include "HelpWindow.h"
#include "WinnerDialog.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <map>

namespace {

// Measures whether text stands out from what lies behind it, with ContrastRatio giving the number
// and ReadableContrast the least that passes. Dialogs are drawn into an image, and each text's
// palette colour is held against the commonest pixel around it; help pages are not drawn but
// walked run by run through their text formats. Both need the application palette, which is shared
// by the whole process, to be set before the windows are looked at and put back afterwards. The
// first test pins the ratio itself with known pairs, so that the later ones can rely on it.
TEST(ReadabilityTest, ContrastRatioIsTheRelativeLuminanceRatio) {
    struct TCase {
        QColor A, B;
        double Ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance: black and white give
    // 1.05 / 0.05 = 21, and equal colours give 1. The last four rows are the two player colours on
    // both extremes. Each is strong on one and weak on the other: blue has 8.59 on white but 2.44
    // on black.
    const TCase Cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, // just too light for text on white
        {QColor(0, 0, 255), Qt::white, 8.59},
        {QColor(255, 0, 255), Qt::white, 3.14},
        {QColor(255, 0, 255), Qt::black, 6.70},
        {QColor(0, 0, 255), Qt::black, 2.44},
    };
    for (const TCase& C : Cases) {
        // The expected ratios are rounded to two decimals, hence the tolerance of half a
        // hundredth.
        EXPECT_NEAR(ContrastRatio(C.A, C.B), C.Ratio, 0.005) << C.A.name().toStdString();
        // Swapping the colours must change nothing, so callers need not know which of the two is
        // the lighter.
        EXPECT_DOUBLE_EQ(ContrastRatio(C.A, C.B), ContrastRatio(C.B, C.A));
    }
    // Some colour always reads against any other: the better of black and white.
    for (int Grey = 0; Grey < 256; Grey += 5)
        EXPECT_GE(
            ContrastRatio(ReadableAgainst(QColor(Grey, Grey, Grey), {}), QColor(Grey, Grey, Grey)),
            ReadableContrast)
            << Grey;
}

// A dark theme's palette, the one the screenshots are taken with.
QPalette DarkPalette() {
    QPalette Dark;
    const std::pair<QPalette::ColorRole, QRgb> Colours[] = {
        {QPalette::WindowText, 0xffffff},    {QPalette::Button, 0x424245},
        {QPalette::Light, 0x979797},         {QPalette::Midlight, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e},          {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},          {QPalette::BrightText, 0xffffff},
        {QPalette::ButtonText, 0xffffff},    {QPalette::Base, 0x3d3d3d},
        {QPalette::Window, 0x222020},        {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},     {QPalette::HighlightedText, 0xf9f9f9},
        {QPalette::Link, 0x0986d3},          {QPalette::LinkVisited, 0xa70b06},
        {QPalette::AlternateBase, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36},
        {QPalette::ToolTipText, 0xffffff},
    };
    // Setting a role without naming a group sets it for active, inactive and disabled widgets
    // alike. The QColor made from a QRgb is opaque, although the table's values carry no alpha.
    for (const auto& [Role, Rgb] : Colours)
        Dark.setColor(Role, QColor(Rgb));
    return Dark;
}

enum class TTheme { Light, Dark };

// Each test runs under the light palette and under a dark one set on the whole application.
class ReadabilityThemeTest : public ::testing::TestWithParam<TTheme> {
protected:
    // The palette is in place before the test body makes its dialog, so constructors that pick
    // colours already see the theme.
    void SetUp() override { SetTheme(GetParam()); }
    // Without this the dark palette would stay on the application and reach whichever test runs
    // next.
    void TearDown() override { QApplication::setPalette(QApplication::style()->standardPalette()); }
    static void SetTheme(TTheme Theme) {
        QApplication::setPalette(Theme == TTheme::Dark ? DarkPalette()
                                                       : QApplication::style()->standardPalette());
    }

    // Every label's and button's text colour against the colour drawn most often within it,
    // frames left out: what lies behind its text.
    static void ExpectReadable(QWidget& Dialog) {
        // grab() draws the dialog without showing it. In RGB32 every pixel is opaque, so one
        // colour is one key in the counts below. Widget positions are used as pixel positions,
        // which needs a device pixel ratio of 1.
        const QImage Shot = Dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QList<QWidget*> Texts;
        for (QLabel* Label : Dialog.findChildren<QLabel*>())
            if (!Label->text().isEmpty())
                Texts.push_back(Label);
        for (QPushButton* Button : Dialog.findChildren<QPushButton*>())
            Texts.push_back(Button);
        // A dialog in which no text was found would otherwise pass without a single comparison.
        ASSERT_FALSE(Texts.isEmpty());
        for (QWidget* Text : Texts) {
            // Labels may sit inside other widgets, so their corner is mapped to the dialog's
            // coordinates, those of the image. Three pixels go from each side: a 100 by 30 label
            // is counted over 94 by 24. A text widget must be more than 6 pixels wide and high, or
            // no pixel is left to count.
            const QRect Area =
                QRect(Text->mapTo(&Dialog, QPoint(0, 0)), Text->size()).adjusted(3, 3, -3, -3);
            std::map<QRgb, int> Counts;
            // QRect's bottom() and right() are the last row and column inside it, hence <= in both
            // loops.
            for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
                for (int X = Area.left(); X <= Area.right(); ++X)
                    ++Counts[Shot.pixel(X, Y)];
            // Letters cover less than their background, and their smoothed edges spread over many
            // shades, so the highest count is the background. On a tie the smaller colour value
            // wins, because the map is ordered and max_element keeps the first.
            const auto Behind =
                std::max_element(Counts.begin(), Counts.end(),
                                 [](const auto& A, const auto& B) { return A.second < B.second; });
            // The ink comes from the palette, not from the image, where smoothing blends it with
            // the background. foregroundRole() lets one line serve labels and buttons, which use
            // different roles.
            const QColor Colour = Text->palette().color(Text->foregroundRole());
            EXPECT_GE(ContrastRatio(Colour, QColor(Behind->first)), ReadableContrast)
                << Text->objectName().toStdString() << ": " << Colour.name().toStdString() << " on "
                << QColor(Behind->first).name().toStdString();
        }
    }
};

TEST_P(ReadabilityThemeTest, AboutBoxTextsReadOnTheirBackground) {
    TAboutBox About;
    ExpectReadable(About);
    if (GetParam() == TTheme::Light) { // the classic look where it reads
        // The label is looked up by its object name and then used directly, so the About box has
        // to keep a label named Version.
        const QLabel* Version = About.findChild<QLabel*>(QStringLiteral("Version"));
        EXPECT_EQ(Version->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

TEST_P(ReadabilityThemeTest, WinnerLineReadsInEitherColour) {
    // The two winner colours fail in opposite themes: {255, 0, 255} is the weaker on white and {0,
    // 0, 255} on black. Both are therefore tried under each palette.
    const TWinnerTexts Cases[] = {
        {"Congratulations!", "Red won a gammon: 2 points", {255, 0, 255}},
        {"Computer got lucky", "Blue won: 1 point", {0, 0, 255}},
    };
    for (const TWinnerTexts& Texts : Cases) {
        SCOPED_TRACE(Texts.Player);
        TWinner Winner;
        Winner.SetTexts(Texts);
        // PlayerColor() must hand back exactly the colour it was given; whether the drawn text
        // reads is judged separately below.
        EXPECT_EQ(Winner.PlayerColor(),
                  QColor(Texts.PlayerColor.Red, Texts.PlayerColor.Green, Texts.PlayerColor.Blue));
        ExpectReadable(Winner);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ReadabilityThemeTest,
                         ::testing::Values(TTheme::Light, TTheme::Dark), [](const auto& Info) {
                             // The names end up in the test names in place of 0 and 1, so they
                             // must differ and hold only letters, digits or underscores.
                             return Info.param == TTheme::Dark ? "Dark" : "Light";
                         });

// Every text run of every help page against its own background, or the page's.
TEST(ReadabilityTest, HelpPagesReadInLightAndDarkThemes) {
    QApplication::setPalette(QApplication::style()->standardPalette());
    THelpWindow Help(QUrl(QStringLiteral("qrc:/help/Dicewood.html")));
    Help.ShowContents();
    QTextBrowser& Browser = Help.Browser();
    const QStringList Pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
    // Guards the loops below: with no pages found they would check nothing and pass.
    ASSERT_GE(Pages.size(), 2);
    // The window is made under the light palette; the dark one comes as a theme change.
    for (const TTheme Theme : {TTheme::Light, TTheme::Dark}) {
        QApplication::setPalette(Theme == TTheme::Dark ? DarkPalette()
                                                       : QApplication::style()->standardPalette());
        QCoreApplication::processEvents(); // the change reaches the open window as events
        // Read anew for each theme and only after the events have run, since the palette change
        // has to arrive first.
        const QColor Base = Browser.palette().color(QPalette::Base);
        for (const QString& Page : Pages) {
            Browser.setSource(QUrl(QStringLiteral("qrc:/help/") + Page));
            int Runs = 0;
            for (QTextBlock Block = Browser.document()->begin(); Block.isValid();
                 Block = Block.next()) {
                const QBrush BlockBack = Block.blockFormat().background();
                for (auto It = Block.begin(); !It.atEnd(); ++It) {
                    const QTextFragment Run = It.fragment();
                    // A run of blanks shows no ink, so it is neither compared nor counted.
                    if (Run.text().trimmed().isEmpty())
                        continue;
                    const QTextCharFormat Format = Run.charFormat();
                    // NoBrush means that the run sets no colour of its own and is drawn in the
                    // palette's text colour.
                    const QColor Ink = Format.foreground().style() != Qt::NoBrush
                                           ? Format.foreground().color()
                                           : Browser.palette().color(QPalette::Text);
                    // The innermost background wins: the run's own, then its block's, then the
                    // page's. Plain text inside a coloured bar is thus measured against the bar.
                    const QColor Back = Format.background().style() != Qt::NoBrush
                                            ? Format.background().color()
                                        : BlockBack.style() != Qt::NoBrush ? BlockBack.color()
                                                                           : Base;
                    ++Runs;
                    EXPECT_GE(ContrastRatio(Ink, Back), ReadableContrast)
                        << Page.toStdString() << " \"" << Run.text().toStdString()
                        << "\": " << Ink.name().toStdString() << " on "
                        << Back.name().toStdString();
                    // A link without a colour of its own would fall back to the palette's text
                    // colour above, and this catches it.
                    if (Format.isAnchor()) {
                        EXPECT_NE(Ink, Browser.palette().color(QPalette::Text))
                            << "links keep a colour of their own";
                    }
                    // The fixed colours are demanded under the light palette only; under the dark
                    // one any pair with enough contrast will do.
                    if (Theme == TTheme::Light && Block.blockFormat().headingLevel() > 0) {
                        EXPECT_EQ(Ink, QColor(0x00, 0x00, 0x80)) << "navy headings kept";
                    }
                    if (Theme == TTheme::Light &&
                        Block.blockFormat().hasProperty(QTextFormat::BackgroundBrush)) {
                        EXPECT_EQ(Back, QColor(0xe0, 0xff, 0xff)) << "the light cyan bar kept";
                    }
                }
            }
            // A page that failed to load has no runs and would pass every check above unseen.
            EXPECT_GT(Runs, 5) << Page.toStdString();
        }
    }
    QApplication::setPalette(QApplication::style()->standardPalette());
}

} // namespace
