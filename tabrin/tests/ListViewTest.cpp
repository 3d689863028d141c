#include "ShellFixture.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

class ListViewTest : public ShellFixture {
protected:
    // What a tool tip label shows of its text: rich text as rendered, plain text as it is.
    static QString Shown(const QString& Text) {
        return Qt::mightBeRichText(Text) ? QTextDocumentFragment::fromHtml(Text).toPlainText()
                                         : Text;
    }
    void ClickHeader(int Column) {
        QHeaderView* Header = View()->Header();
        const QPoint At(Header->sectionViewportPosition(Column) + Header->sectionSize(Column) / 2,
                        Header->height() / 2);
        QTest::mouseClick(Header->viewport(), Qt::LeftButton, {}, At);
    }
    void ClickRow(int Row, Qt::KeyboardModifiers Modifiers = {}) {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Modifiers,
                          QPoint(150, View()->RowRect(Row).center().y()));
    }
    int RowOf(const QString& Name) const { return static_cast<int>(Names().indexOf(Name)); }
};

TEST_F(ListViewTest, FourColumnsWithHeadingsWidthsAndAlignments) {
    const CFileListModel* Model = View()->ListModel();
    ASSERT_EQ(Model->columnCount(), 4);
    const char* const Headings[] = {"File Name", "Size", "Created", "Last Modified"};
    const int Widths[] = {192, 128, 128, 128};
    const int Formats[] = {0, 1, 2, 2};
    for (int C = 0; C < 4; ++C) {
        EXPECT_EQ(Model->headerData(C, Qt::Horizontal).toString(),
                  QString::fromLatin1(Headings[C]));
        EXPECT_EQ(View()->Header()->sectionSize(C), Widths[C]);
        EXPECT_EQ(Model->ColumnFormat(C), Formats[C]);
    }
    EXPECT_FALSE(View()->Header()->isSortIndicatorShown());
    EXPECT_EQ(View()->RowRect(0).height(), View()->fontMetrics().height() + 6);
    EXPECT_EQ(View()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(View()->Header()->sectionResizeMode(0), QHeaderView::Interactive);

    // The files of the listed directory, hidden ones too, directories left out.
    QStringList Listed = Names();
    Listed.sort();
    EXPECT_EQ(Listed, (QStringList{".hidden", "Apple.txt", "a&b", "banana.txt", "cherry"}));
    const int Big = RowOf(QStringLiteral("Apple.txt"));
    EXPECT_EQ(Model->data(Model->index(Big, 1)).toString(), QStringLiteral("5368709120"));
}

TEST_F(ListViewTest, HeaderClickSortsAscendingAndASecondClickKeepsTheOrder) {
    ClickHeader(0);
    const QStringList ByName{".hidden", "a&b", "Apple.txt", "banana.txt", "cherry"};
    EXPECT_EQ(Names(), ByName);
    ClickHeader(1);
    // banana.txt and cherry are of equal size and stay in name order; 5 GiB is the largest.
    const QStringList BySize{".hidden", "a&b", "banana.txt", "cherry", "Apple.txt"};
    EXPECT_EQ(Names(), BySize);
    ClickHeader(1);
    EXPECT_EQ(Names(), BySize);
    ClickHeader(0);
    EXPECT_EQ(Names(), ByName);
}

TEST_F(ListViewTest, SelectionAndCurrentRowFollowTheirFilesThroughASort) {
    ClickHeader(0);
    ClickRow(1);                      // a&b
    ClickRow(4, Qt::ControlModifier); // cherry as well: several rows can be selected
    EXPECT_EQ(View()->selectionModel()->selectedRows().size(), 2);
    ClickHeader(1);
    QStringList Selected;
    for (const QModelIndex& Index : View()->selectionModel()->selectedRows())
        Selected << Names()[Index.row()];
    Selected.sort();
    EXPECT_EQ(Selected, (QStringList{"a&b", "cherry"}));
    EXPECT_EQ(Names()[View()->currentIndex().row()], QStringLiteral("cherry"));
}

TEST_F(ListViewTest, SelectedFocusedRowIsPaintedInHighlightColoursWithAFocusFrame) {
    ClickHeader(0);
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    View()->setFocus();
    ClickRow(1); // a&b
    ASSERT_TRUE(View()->hasFocus());

    const QImage Shot = View()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette Colours = View()->palette();
    const QRgb Highlight = Colours.color(QPalette::Highlight).rgb();
    const QRgb HighlightText = Colours.color(QPalette::HighlightedText).rgb();
    const QRgb Base = Colours.color(QPalette::Base).rgb();
    const QRgb Text = Colours.color(QPalette::Text).rgb();
    ASSERT_GT(qGray(HighlightText), qGray(Highlight)); // the checks below assume the usual colours
    const QRect Selected = View()->RowRect(1);
    const QRect Plain = View()->RowRect(2);

    // Background, and the dotted frame on the row's edges.
    EXPECT_EQ(Shot.pixel(150, Selected.top() + 1), Highlight);
    EXPECT_EQ(Shot.pixel(1, Selected.top()), Highlight);
    const QRgb Dot = (~Highlight & 0xFFFFFFu) | 0xFF000000u;
    EXPECT_EQ(Shot.pixel(0, Selected.top()), Dot);
    EXPECT_EQ(Shot.pixel(2, Selected.bottom()), Dot);
    EXPECT_EQ(Shot.pixel(0, Selected.top() + 2), Dot);
    EXPECT_EQ(Shot.pixel(150, Plain.top() + 1), Base);

    // Ink of each row in its own text colour: light on the highlight, dark on the plain row
    // after it (the colour is restored after a selected row).
    const auto Extremes = [&](const QRect& Row) {
        int Lightest = 0;
        int Darkest = 255;
        for (int Y = Row.top() + 1; Y < Row.bottom(); ++Y)
            for (int X = 2; X < 190; ++X) {
                const int Grey = qGray(Shot.pixel(X, Y));
                Lightest = std::max(Lightest, Grey);
                Darkest = std::min(Darkest, Grey);
            }
        return std::pair{Lightest, Darkest};
    };
    EXPECT_GT(Extremes(Selected).first, qGray(HighlightText) - 40);
    EXPECT_GE(Extremes(Selected).second, qGray(Highlight) - 10);
    EXPECT_LT(Extremes(Plain).second, qGray(Text) + 80);
    if (qEnvironmentVariableIsSet("TABRIN_TEST_SHOTS"))
        Shot.save(qEnvironmentVariable("TABRIN_TEST_SHOTS") + "/selected-row.png");

    // "a&b" is drawn with its "&": the ink reaches past where "ab" would end.
    int Rightmost = 0;
    for (int Y = Selected.top() + 1; Y < Selected.bottom(); ++Y)
        for (int X = 2; X < 190; ++X)
            if (Shot.pixel(X, Y) != Highlight)
                Rightmost = std::max(Rightmost, X);
    EXPECT_GT(Rightmost, 2 + View()->fontMetrics().horizontalAdvance(QStringLiteral("ab")));
}

TEST_F(ListViewTest, MovingTheCurrentRowRepaintsTheRowsWhole) {
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    View()->setFocus();
    ClickRow(3);
    QApplication::processEvents();
    ClickRow(1, Qt::ControlModifier); // row 3 stays selected: only the focus frame leaves it
    QApplication::processEvents();
    // What is on the screen, not a fresh rendering: a stale frame would show here.
    const QImage Screen = Frame()
                              ->screen()
                              ->grabWindow(Frame()->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QPoint Origin = View()->viewport()->mapTo(Frame(), QPoint(0, 0));
    const QRect Old = View()->RowRect(3).translated(Origin);
    const QRgb Highlight = View()->palette().color(QPalette::Highlight).rgb();
    for (int X = Old.left(); X < Old.right(); X += 2) {
        ASSERT_EQ(Screen.pixel(X, Old.top()), Highlight) << X;
        ASSERT_EQ(Screen.pixel(X, Old.bottom()), Highlight) << X;
    }
    const QRect Now = View()->RowRect(1).translated(Origin);
    EXPECT_NE(Screen.pixel(Now.left() + 300, Now.top()), Highlight); // the frame is here now
}

TEST_F(ListViewTest, NarrowColumnShowsShortenedTextsWithTheWholeTextAsToolTip) {
    ClickHeader(0);
    View()->Header()->resizeSection(0, 40);
    const int Row = RowOf(QStringLiteral("banana.txt"));
    const QPoint At(20, View()->RowRect(Row).center().y());
    QHelpEvent Help(QEvent::ToolTip, At, View()->viewport()->mapToGlobal(At));
    QApplication::sendEvent(View()->viewport(), &Help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(Shown(QToolTip::text()), QStringLiteral("banana.txt"));
    QToolTip::hideText();

    // A name that looks like markup is shown as it is, spaces included.
    const QString Markup = QStringLiteral("<b>bold  name");
    WriteFile(Home / ("listed/" + Markup.toStdString()), "");
    App->OnFileNew();
    const QPoint On(20, View()->RowRect(RowOf(Markup)).center().y());
    QHelpEvent MarkupHelp(QEvent::ToolTip, On, View()->viewport()->mapToGlobal(On));
    QApplication::sendEvent(View()->viewport(), &MarkupHelp);
    EXPECT_EQ(Shown(QToolTip::text()), Markup);
    QToolTip::hideText();
}

TEST_F(ListViewTest, ToolTipOfALongNameWrapsWithinTheScreen) {
    QString Long;
    while (Long.size() < 255)
        Long += QStringLiteral("long-name.");
    Long.truncate(255); // the longest name a file may have here
    WriteFile(Home / ("listed/" + Long.toStdString()), "");
    App->OnFileNew();
    const QPoint At(20, View()->RowRect(RowOf(Long)).center().y());
    QHelpEvent Help(QEvent::ToolTip, At, View()->viewport()->mapToGlobal(At));
    QApplication::sendEvent(View()->viewport(), &Help);
    ASSERT_TRUE(QToolTip::isVisible());
    QWidget* Tip = nullptr;
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && Window->inherits("QTipLabel"))
            Tip = Window;
    ASSERT_NE(Tip, nullptr);
    const QRect Screen = View()->screen()->availableGeometry();
    EXPECT_TRUE(Screen.contains(Tip->frameGeometry()))
        << Tip->frameGeometry().width() << " on a screen " << Screen.width() << " wide";
    const QStringList Lines = ToolTipLines(QToolTip::text());
    EXPECT_GE(Lines.size(), 2) << "in several lines";
    EXPECT_EQ(Lines.join(QString()).toStdString(), Long.toStdString()) << "the whole name";
    QToolTip::hideText();
}

TEST_F(ListViewTest, TypingTheFirstLettersOfANameMovesToIt) {
    ClickHeader(0);
    View()->setFocus();
    ClickRow(0);
    QTest::keyClicks(View(), QStringLiteral("ch"));
    EXPECT_EQ(Names()[View()->currentIndex().row()], QStringLiteral("cherry"));
    QTest::keyClick(View(), Qt::Key_Up);
    EXPECT_EQ(Names()[View()->currentIndex().row()], QStringLiteral("banana.txt"));
    QTest::keyClick(View(), Qt::Key_Home);
    EXPECT_EQ(View()->currentIndex().row(), 0);
}

TEST_F(ListViewTest, ModelPassesQtsModelChecks) {
    QAbstractItemModelTester Tester(View()->ListModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    View()->ListModel()->sort(1);
    View()->ListModel()->sort(0);
    App->OnFileNew();
}

} // namespace
