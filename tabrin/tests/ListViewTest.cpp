// SPDX-License-Identifier: MIT
#include "CellText.h"
#include "DirectoryFixtures.h"
#include "ShellFixture.h"

#include <QAbstractItemModelTester>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>

#include <clocale>
#include <functional>

namespace {

// The width QPainter::drawText gives a text it draws on one line in `Font`, in whole pixels.
int DrawnWidth(const QFont& Font, const QString& Text) {
    QImage Canvas(1, 1, QImage::Format_RGB32);
    QPainter Painter(&Canvas);
    Painter.setFont(Font);
    QRect Drawn;
    Painter.drawText(QRect(0, 0, 100000, 100),
                     Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignVCenter, Text, &Drawn);
    return Drawn.width();
}

// Drives the file list view as a user would, with clicks on headings and rows, typed keys and tool
// tip requests, and checks the model's order, the selection and the painted pixels. The fixture
// supplies a window over a small directory of known files, and the helpers turn rows and columns
// into mouse positions. Tests that need fixed row numbers sort by a heading first; others look a
// row up by name, and again after each sort or new listing, since both move rows. Tests outside
// the fixture build their own model or view, and those that change the locale or environment put
// it back or clear it at the end.
class ListViewTest : public ShellFixture {
protected:
    // What a tool tip label shows of its text: rich text as rendered, plain text as it is.
    static QString Shown(const QString& Text) {
        // Makes the same choice between markup and plain text as Qt's tool tip label does, so a
        // test compares what a reader would see rather than the string handed over.
        return Qt::mightBeRichText(Text) ? QTextDocumentFragment::fromHtml(Text).toPlainText()
                                         : Text;
    }
    // The middle of the section is clicked, well away from its edges, where a press would start
    // resizing the column. The position is relative to the header's viewport and so allows for
    // scrolling.
    void ClickHeader(int Column) {
        QHeaderView* Header = View()->Header();
        const QPoint At(Header->sectionViewportPosition(Column) + Header->sectionSize(Column) / 2,
                        Header->height() / 2);
        QTest::mouseClick(Header->viewport(), Qt::LeftButton, {}, At);
    }
    // At its starting width the first column covers x 150, so the click falls on the name cell.
    // The row has to be on screen.
    void ClickRow(int Row, Qt::KeyboardModifiers Modifiers = {}) {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Modifiers,
                          QPoint(150, View()->RowRect(Row).center().y()));
    }
    // Gives -1 for a name that is not listed. The answer holds only until the next sort or
    // listing.
    int RowOf(const QString& Name) const { return static_cast<int>(Names().indexOf(Name)); }
};

TEST_F(ListViewTest, FourColumnsWithHeadingsWidthsAndAlignments) {
    const CFileListModel* Model = View()->ListModel();
    ASSERT_EQ(Model->columnCount(), 4);
    const char* const Headings[] = {"File Name", "Size", "Created", "Last Modified"};
    const int Formats[] = {0, 1, 2, 2};
    for (int C = 0; C < 4; ++C) {
        EXPECT_EQ(Model->headerData(C, Qt::Horizontal).toString(),
                  QString::fromLatin1(Headings[C]));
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

// From 9 to 14 points every time text and every size up to 20 digits is shown whole, and File
// Name keeps a third of the width. Columns follow the font until someone resizes one.
TEST_F(ListViewTest, ColumnsFitEveryTimeAndSizeTextAtTheUsualFontSizes) {
    QStringList Texts{QStringLiteral("18446744073709551615")};
    for (char Digit = '0'; Digit <= '9'; ++Digit)
        Texts << QString(20, QLatin1Char(Digit));
    for (int Month = 1; Month <= 12; ++Month)
        for (int Hour = 0; Hour < 24; ++Hour)
            for (const int Minute : {0, 11, 22, 33, 44, 55, 59})
                for (const int Day : {10, 20, 28, 31})
                    for (const int Year : {2000, 2088, 2099})
                        Texts << QString::fromStdString(
                            FormatCalendarTime({Year, Month, Day, Hour, Minute}));
    QHeaderView* Header = View()->Header();
    int LastTotal = 0;
    for (int Points = 9; Points <= 14; ++Points) {
        QFont Font = View()->font();
        Font.setPointSize(Points);
        View()->setFont(Font);
        const QFontMetrics Metrics(Font);
        for (const QString& Text : Texts) {
            const int Column = Text.size() == 20 ? 1 : 2;
            ASSERT_LE(Metrics.horizontalAdvance(Text), Header->sectionSize(Column) - 8)
                << Points << " pt: " << Text.toStdString();
        }
        EXPECT_EQ(Header->sectionSize(2), Header->sectionSize(3));
        const int Others = Header->sectionSize(1) + Header->sectionSize(2) + Header->sectionSize(3);
        EXPECT_NEAR(2 * Header->sectionSize(0), Others, 1) << Points;
        EXPECT_GT(Header->length(), LastTotal) << Points;
        LastTotal = Header->length();
    }
    const int NameWidth = Header->sectionSize(0);
    Header->resizeSection(1, 50);
    QFont Font = View()->font();
    Font.setPointSize(20);
    View()->setFont(Font);
    EXPECT_EQ(Header->sectionSize(0), NameWidth);
    EXPECT_EQ(Header->sectionSize(1), 50);
}

TEST_F(ListViewTest, HeaderClickSortsAscendingAndASecondClickKeepsTheOrder) {
    ClickHeader(0);
    const QStringList ByName{".hidden", "a&b", "Apple.txt", "banana.txt", "cherry"};
    EXPECT_EQ(Names(), ByName);
    ClickHeader(1);
    // banana.txt and cherry are of equal size and stay in name order; 5 GiB is the largest.
    const QStringList BySize{".hidden", "a&b", "banana.txt", "cherry", "Apple.txt"};
    EXPECT_EQ(Names(), BySize);
    // A second click on the same heading must leave the rows as they are, not turn them round to
    // descending order.
    ClickHeader(1);
    EXPECT_EQ(Names(), BySize);
    ClickHeader(0);
    EXPECT_EQ(Names(), ByName);
}

// The keyboard sorts through the menu that the menu key or Shift+F10 opens on the list; the
// mouse has no such menu.
TEST_F(ListViewTest, MenuKeyOffersTheFourSortsAndTheMouseNoMenu) {
    const QStringList BySize{".hidden", "a&b", "banana.txt", "cherry", "Apple.txt"};
    const QStringList ByName{".hidden", "a&b", "Apple.txt", "banana.txt", "cherry"};
    // The window system turns the menu key into a context menu event; Shift+F10 is a key.
    const auto MenuKey = [this] {
        QContextMenuEvent Event(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(View(), &Event);
    };
    const auto ShiftF10 = [this] { QTest::keyClick(View(), Qt::Key_F10, Qt::ShiftModifier); };
    const struct {
        std::function<void()> Open;
        Qt::Key Item;
        const QStringList& Order;
    } Cases[] = {
        {MenuKey, Qt::Key_S, BySize}, {ShiftF10, Qt::Key_F, ByName}, {ShiftF10, Qt::Key_S, BySize}};
    View()->setFocus();
    for (const auto& C : Cases) {
        QStringList Items;
        QTimer::singleShot(0, [&] {
            QWidget* Menu = QApplication::activePopupWidget();
            ASSERT_NE(Menu, nullptr);
            for (const QAction* Item : Menu->actions())
                Items << Item->text();
            QTest::keyClick(Menu, C.Item);
        });
        C.Open();
        EXPECT_EQ(Items, (QStringList{"Sort by &File Name", "Sort by &Size", "Sort by &Created",
                                      "Sort by &Last Modified"}));
        EXPECT_EQ(Names(), C.Order);
    }
    bool Shown = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* Menu = QApplication::activePopupWidget()) {
            Shown = true;
            Menu->close();
        }
    });
    QTest::mouseClick(View()->viewport(), Qt::RightButton, {}, QPoint(20, 5));
    QApplication::processEvents();
    EXPECT_FALSE(Shown);
}

TEST_F(ListViewTest, SelectionAndCurrentRowFollowTheirFilesThroughASort) {
    ClickHeader(0);
    ClickRow(1);                      // a&b
    // The click with Ctrl also makes cherry the current row, which the last check relies on.
    ClickRow(4, Qt::ControlModifier); // cherry as well: several rows can be selected
    EXPECT_EQ(View()->selectionModel()->selectedRows().size(), 2);
    ClickHeader(1);
    QStringList Selected;
    // Row numbers are turned back into names, because the sort moves cherry from row 4 to row 3
    // while a&b stays in row 1. Selected row numbers that merely stayed put would now name
    // Apple.txt.
    for (const QModelIndex& Index : View()->selectionModel()->selectedRows())
        Selected << Names()[Index.row()];
    Selected.sort();
    EXPECT_EQ(Selected, (QStringList{"a&b", "cherry"}));
    EXPECT_EQ(Names()[View()->currentIndex().row()], QStringLiteral("cherry"));
}

TEST_F(ListViewTest, SelectedFocusedRowIsPaintedInHighlightColoursWithAFocusFrame) {
    ClickHeader(0);
    // Keyboard focus exists only in the active window, and without it no focus frame would be
    // painted; hence the wait before the focus is set.
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    View()->setFocus();
    ClickRow(1); // a&b
    ASSERT_TRUE(View()->hasFocus());

    // In this format each pixel reads as fully opaque, so it can be compared directly with the
    // palette's colours. Pixel positions equal widget positions as long as the screen's scale is
    // one.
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
    // The pixel beside the dot at x 0 keeps the highlight colour, so a solid line would fail here.
    EXPECT_EQ(Shot.pixel(1, Selected.top()), Highlight);
    // The dots are the highlight colour with each colour bit turned over. The inversion also
    // clears the opaque alpha, so it is masked off and set again: 0xFF000080 becomes 0xFFFFFF7F.
    const QRgb Dot = (~Highlight & 0xFFFFFFu) | 0xFF000000u;
    EXPECT_EQ(Shot.pixel(0, Selected.top()), Dot);
    EXPECT_EQ(Shot.pixel(2, Selected.bottom()), Dot);
    EXPECT_EQ(Shot.pixel(0, Selected.top() + 2), Dot);
    EXPECT_EQ(Shot.pixel(150, Plain.top() + 1), Base);

    // Ink of each row in its own text colour: light on the highlight, dark on the plain row
    // after it (the colour is restored after a selected row).
    const auto Extremes = [&](const QRect& Row) {
        // Both start at the opposite end of the scale, so the first pixel read replaces them. The
        // top and bottom lines and the first two pixels are left out to keep the frame's dots from
        // counting as ink, and x stops short of the first column's end at 192.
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
    // Smoothed strokes may not reach the full text colour, hence the margins. On the selected row
    // nothing may be clearly darker than the background, which rules out text in the plain colour;
    // on the plain row something has to come near the dark text colour.
    EXPECT_GT(Extremes(Selected).first, qGray(HighlightText) - 40);
    EXPECT_GE(Extremes(Selected).second, qGray(Highlight) - 10);
    EXPECT_LT(Extremes(Plain).second, qGray(Text) + 80);
    // The picture is written only when the variable names a directory; no check depends on it.
    if (qEnvironmentVariableIsSet("TABRIN_TEST_SHOTS"))
        Shot.save(qEnvironmentVariable("TABRIN_TEST_SHOTS") + "/selected-row.png");

    // "a&b" is drawn with its "&": the ink reaches past where "ab" would end.
    int Rightmost = 0;
    // Within the frame, each pixel that differs from the background is ink of the name.
    for (int Y = Selected.top() + 1; Y < Selected.bottom(); ++Y)
        for (int X = 2; X < 190; ++X)
            if (Shot.pixel(X, Y) != Highlight)
                Rightmost = std::max(Rightmost, X);
    // Text starts two pixels into the cell. Were the "&" taken as a mnemonic mark it would vanish,
    // and the ink would end about where "ab" does.
    EXPECT_GT(Rightmost, 2 + View()->fontMetrics().horizontalAdvance(QStringLiteral("ab")));
}

TEST_F(ListViewTest, MovingTheCurrentRowRepaintsTheRowsWhole) {
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    View()->setFocus();
    // Row 3 has to be on the screen with its frame before the focus moves on, so the events are
    // processed between the two clicks.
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
    // The grab shows the whole window, so row rectangles, which are relative to the viewport, are
    // moved by the viewport's place in it.
    const QPoint Origin = View()->viewport()->mapTo(Frame(), QPoint(0, 0));
    const QRect Old = View()->RowRect(3).translated(Origin);
    const QRgb Highlight = View()->palette().color(QPalette::Highlight).rgb();
    // Steps of two from the left edge land where the frame has its dots: the painting test finds
    // them at x 0 on the top edge and x 2 on the bottom edge. One dot left behind is enough to
    // fail.
    for (int X = Old.left(); X < Old.right(); X += 2) {
        ASSERT_EQ(Screen.pixel(X, Old.top()), Highlight) << X;
        ASSERT_EQ(Screen.pixel(X, Old.bottom()), Highlight) << X;
    }
    const QRect Now = View()->RowRect(1).translated(Origin);
    // An even offset again, so that it meets a dot and not the gap between two. Row 1 is selected
    // as well, so any other colour there comes from the frame.
    EXPECT_NE(Screen.pixel(Now.left() + 300, Now.top()), Highlight); // the frame is here now
}

TEST_F(ListViewTest, NarrowColumnShowsShortenedTextsWithTheWholeTextAsToolTip) {
    ClickHeader(0);
    View()->Header()->resizeSection(0, 40);
    const int Row = RowOf(QStringLiteral("banana.txt"));
    // The column is 40 pixels wide now, so x 20 is still inside the name cell.
    const QPoint At(20, View()->RowRect(Row).center().y());
    // The event is sent by hand, which spares the test the delay before a tool tip appears under a
    // resting pointer.
    QHelpEvent Help(QEvent::ToolTip, At, View()->viewport()->mapToGlobal(At));
    QApplication::sendEvent(View()->viewport(), &Help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(Shown(QToolTip::text()), QStringLiteral("banana.txt"));
    // Hidden before the next request, so that the old tip cannot stand in for the new one.
    QToolTip::hideText();

    // A name that looks like markup is shown as it is, spaces included.
    const QString Markup = QStringLiteral("<b>bold  name");
    WriteFile(Home / ("listed/" + Markup.toStdString()), "");
    App->OnFileNew();
    // The new listing may have changed the row numbers, so the position is worked out afresh from
    // the name.
    const QPoint On(20, View()->RowRect(RowOf(Markup)).center().y());
    QHelpEvent MarkupHelp(QEvent::ToolTip, On, View()->viewport()->mapToGlobal(On));
    QApplication::sendEvent(View()->viewport(), &MarkupHelp);
    // Passed on as markup, the name would lose its "<b>" and one of its two spaces and show as
    // "bold name".
    EXPECT_EQ(Shown(QToolTip::text()), Markup);
    QToolTip::hideText();
}

TEST_F(ListViewTest, ToolTipOfALongNameWrapsWithinTheScreen) {
    QString Long;
    // Each round adds ten characters, so the loop ends at 260 and the cut below brings it to
    // exactly 255.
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
    // QToolTip gives no access to its window, so it is found among the top-level windows by the
    // class name of Qt's own label.
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && Window->inherits("QTipLabel"))
            Tip = Window;
    ASSERT_NE(Tip, nullptr);
    const QRect Screen = View()->screen()->availableGeometry();
    // A name of 255 characters without spaces offers no ordinary place to break and would run off
    // the screen as a single line.
    EXPECT_TRUE(Screen.contains(Tip->frameGeometry()))
        << Tip->frameGeometry().width() << " on a screen " << Screen.width() << " wide";
    const QStringList Lines = ToolTipLines(QToolTip::text());
    EXPECT_GE(Lines.size(), 2) << "in several lines";
    // The lines are joined with nothing between them, so a character lost or added at a break
    // would show up here.
    EXPECT_EQ(Lines.join(QString()).toStdString(), Long.toStdString()) << "the whole name";
    QToolTip::hideText();
}

TEST_F(ListViewTest, TypingTheFirstLettersOfANameMovesToIt) {
    ClickHeader(0);
    View()->setFocus();
    ClickRow(0);
    // The keys follow each other at once and so form the single prefix "ch", not two searches.
    QTest::keyClicks(View(), QStringLiteral("ch"));
    EXPECT_EQ(Names()[View()->currentIndex().row()], QStringLiteral("cherry"));
    // The arrow keys go on from the row the search found: from cherry in row 4 up to banana.txt in
    // row 3.
    QTest::keyClick(View(), Qt::Key_Up);
    EXPECT_EQ(Names()[View()->currentIndex().row()], QStringLiteral("banana.txt"));
    QTest::keyClick(View(), Qt::Key_Home);
    EXPECT_EQ(View()->currentIndex().row(), 0);
}

TEST_F(ListViewTest, EveryRowSelectedStaysSelectedThroughASort) {
    ClickHeader(0);
    View()->setFocus();
    ClickRow(2); // Apple.txt is current
    // Selecting everything leaves the current row where it was, on Apple.txt, and the sort then
    // has to carry it from row 2 to row 4.
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(View()->selectionModel()->selectedRows().size(), 5);
    ClickHeader(1);
    EXPECT_EQ(View()->selectionModel()->selectedRows().size(), 5);
    EXPECT_EQ(Names()[View()->currentIndex().row()], QStringLiteral("Apple.txt"));
    // Then every row but one: the gap follows its file.
    ClickRow(RowOf(QStringLiteral("cherry")), Qt::ControlModifier);
    // The unselected cherry goes from row 3 back to row 4. A gap that stayed in row 3 would leave
    // out banana.txt instead.
    ClickHeader(0);
    QStringList Selected;
    for (const QModelIndex& Index : View()->selectionModel()->selectedRows())
        Selected << Names()[Index.row()];
    Selected.sort();
    EXPECT_EQ(Selected, (QStringList{".hidden", "Apple.txt", "a&b", "banana.txt"}));
}

TEST_F(ListViewTest, TypeAheadGrowsAPrefixStepsWithTheSameKeyAndWraps) {
    WriteFile(Home / "listed/cherry-pie", "");
    WriteFile(Home / "listed/Cheese", "");
    App->OnFileNew();
    ClickHeader(0); // .hidden a&b Apple.txt banana.txt Cheese cherry cherry-pie
    View()->setFocus();
    // Keys typed as one step continue the search; a new search waits out the interval.
    const int Saved = QApplication::keyboardInputInterval();
    // Only the first key of a new search gets an interval of zero and a short wait, so it counts
    // as late. The others get ten seconds, so that even a slow machine does not split one search
    // in two.
    const auto Type = [&](const QString& Keys, bool NewSearch) {
        for (qsizetype I = 0; I < Keys.size(); ++I) {
            const bool Wait = NewSearch && I == 0;
            QApplication::setKeyboardInputInterval(Wait ? 0 : 10'000);
            if (Wait)
                QTest::qWait(5);
            // The keys are sent one at a time because the interval has to be set for each of them.
            QTest::keyClicks(View(), Keys.mid(I, 1));
        }
        return Names()[View()->currentIndex().row()];
    };
    // A step with NewSearch false adds to the prefix typed in the steps before it, so the steps
    // depend on their order. Current is the name expected after the last of the step's keys.
    struct Step {
        const char* Keys;
        bool NewSearch;
        const char* Current;
    };
    // The prefix grows through the first steps: "c" finds Cheese, "cherry" goes on to cherry,
    // "cherry-" to cherry-pie, and "cherry-x" finds nothing. Later "A" and then "P" make "AP",
    // which matches Apple.txt because case does not count.
    const Step Steps[] = {
        {"b", true, "banana.txt"},  {"c", true, "Cheese"}, // a new search skips the current row
        {"herry", false, "cherry"}, {"-", false, "cherry-pie"},
        {"x", false, "cherry-pie"}, // nothing starts so: the current row stays
        {"c", true, "Cheese"},      {"c", false, "cherry"}, // the same key again: the next one
        {"c", false, "cherry-pie"}, {"c", false, "Cheese"}, // and round from the top
        {"A", true, "a&b"},         {"P", false, "Apple.txt"},
    };
    for (const Step& S : Steps)
        EXPECT_EQ(Type(QString::fromLatin1(S.Keys), S.NewSearch), QString::fromLatin1(S.Current))
            << S.Keys;
    // The interval belongs to the whole application, so later tests would otherwise run with this
    // one.
    QApplication::setKeyboardInputInterval(Saved);
}

TEST(FileListModel, FindsNamePrefixesAsTheShownTextsStartWithThem) {
    // The name is copied into a string because the next call to setlocale may overwrite what the
    // returned pointer refers to.
    const std::string Old = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    // Some literals are split in two because a hexadecimal escape takes in every hexadecimal digit
    // that follows: in "\xA9" before "cole" the "c" would become part of the escape.
    const char* const Names[] = {"report.txt",
                                 "Report_2",
                                 "REPORTS",
                                 "rep",
                                 "\xC3\xA9"
                                 "cole",
                                 "\xC3\x89"
                                 "COLE",
                                 "caf\xC3\xA9",
                                 "CAF\xC3\x89 au lait",
                                 "\xE2\x84\xAA"
                                 "elvin", // the Kelvin sign folds to k
                                 "kilo",
                                 "\xC5\xBFtop", // long s folds to s
                                 "stop",
                                 "bad\xFF\xFEname",
                                 "bad",
                                 "abcdefghij",
                                 "ABCDEFGHIK",
                                 "abcdefgh",
                                 "[x]",
                                 "_u",
                                 "a"};
    FileRows Rows;
    for (const char* Name : Names)
        Rows.push_back(FileItem{Name, 0, {}, {}});
    CFileListModel Model;
    for (int C = 0; C < 4; ++C)
        Model.InsertColumn(C, QStringLiteral("c"), 0);
    Model.SetRows(std::move(Rows));
    // The search is checked on rows in name order, where names that differ only in case lie close
    // together.
    Model.sort(0);
    const int Count = Model.rowCount();

    // Every prefix of every shown name, in other cases too, and prefixes found nowhere.
    QStringList Prefixes{QStringLiteral("zz"),         QStringLiteral("\u00E9COLE!"),
                         QStringLiteral("\uFFFD"),     QStringLiteral("bad\uFFFD\uFFFDn"),
                         QStringLiteral("\U0001F4C1"), QStringLiteral("abcdefghi"),
                         QStringLiteral("ABCDEFGHIJ"), QStringLiteral("abcdefghijk")};
    for (int Row = 0; Row < Count; ++Row) {
        const QString Shown = Model.data(Model.index(Row, 0)).toString();
        // Lengths start at one, so the empty prefix is not covered. Changing case can also change
        // which names match: the long s becomes "S" in capitals.
        for (qsizetype Length = 1; Length <= Shown.size(); ++Length)
            Prefixes << Shown.left(Length) << Shown.left(Length).toUpper()
                     << Shown.left(Length).toLower();
    }
    // Each prefix is looked for from every row, so starts before, on and after a match are all
    // covered, and so is the step from the last row to the first.
    for (const QString& Prefix : Prefixes)
        for (int Start = 0; Start < Count; ++Start) {
            // The expected row comes from a plain search: from Start itself onwards, round past
            // the end, and -1 when no row matches. With 20 names and a start at 18 the order is
            // 18, 19, 0, 1 and so on to 17.
            int Expected = -1;
            for (int Step = 0; Step < Count && Expected < 0; ++Step) {
                const int Row = (Start + Step) % Count;
                if (Model.data(Model.index(Row, 0))
                        .toString()
                        .startsWith(Prefix, Qt::CaseInsensitive))
                    Expected = Row;
            }
            ASSERT_EQ(Model.FindNamePrefix(Prefix, Start), Expected)
                << Prefix.toStdString() << " from row " << Start;
        }
    // The locale holds for the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_CTYPE, Old.c_str());
}

// Rows whose records are still being looked at: reading one waits for the looks, completing the
// rows leaves out those the looks left out and tells what could not be looked at, and a sort
// completes them first.
TEST(CFileListModel, WaitsForRecordsStillBeingLookedAt) {
    FileRows Rows;
    for (const char* Name : {"d", "c", "b", "a"})
        Rows.push_back(FileItem{Name, 1, {}, {}});
    FileItem* const Items = Rows.MutableItems().data(); // moves with the rows
    CFileListModel Model;
    for (int C = 0; C < 4; ++C)
        Model.InsertColumn(C, QStringLiteral("c"), 0);
    int Finished = 0;
    Model.SetRows(std::move(Rows), {}, 2, [&] {
        ++Finished;
        Items[2].size = 30;
        Items[3].size = 40;
        return FirstPartListing::LateLooks{{1}, 1, EACCES};
    });
    const auto Size = [&Model](int Row) { return Model.data(Model.index(Row, 1)).toString(); };
    EXPECT_EQ(Size(1), QStringLiteral("1"));
    EXPECT_EQ(Finished, 0) << "the records looked at already are read at once";
    EXPECT_EQ(Size(3), QStringLiteral("40"));
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(Model.rowCount(), 4);
    Model.sort(0);
    EXPECT_EQ(Finished, 1);
    ASSERT_EQ(Model.rowCount(), 3);
    QStringList Names;
    for (int Row = 0; Row < 3; ++Row)
        Names << Model.data(Model.index(Row, 0)).toString() + QLatin1Char('=') + Size(Row);
    EXPECT_EQ(Names,
              (QStringList{QStringLiteral("a=40"), QStringLiteral("b=30"), QStringLiteral("d=1")}));
    EXPECT_EQ(Model.FindNamePrefix(QStringLiteral("d"), 0), 2);
    const FirstPartListing::LateLooks Late = Model.CompleteRows();
    EXPECT_EQ(Late.Unseen, 1u);
    EXPECT_EQ(Late.UnseenError, EACCES);

    // Completed before anything read them: the rows that stay are found by their names.
    CFileListModel Other;
    FileRows More;
    for (const char* Name : {"x", "gone", "y"})
        More.push_back(FileItem{Name, 0, {}, {}});
    Other.SetRows(std::move(More), {}, 0, [&] {
        ++Finished;
        return FirstPartListing::LateLooks{{1}, 0, 0};
    });
    QSignalSpy Reset(&Other, &QAbstractItemModel::modelAboutToBeReset);
    EXPECT_EQ(Other.CompleteRows().Unseen, 0u);
    EXPECT_EQ(Finished, 2);
    EXPECT_EQ(Reset.count(), 1);
    ASSERT_EQ(Other.rowCount(), 2);
    EXPECT_EQ(Other.FindNamePrefix(QStringLiteral("y"), 0), 1);

    // Rows replaced before anything read them: the looks are waited for all the same.
    FileRows Last;
    Last.push_back(FileItem{"z", 0, {}, {}});
    Other.SetRows(std::move(Last), {}, 0, [&] {
        ++Finished;
        return FirstPartListing::LateLooks{};
    });
    Other.SetRows(FileRows());
    EXPECT_EQ(Finished, 3);
}

// More files than the first part looks at: the view's rows all come with their own data.
TEST(CMyListView, TheEarlyListingsRowsAllComeWithTheirData) {
    CTempDir Home;
    for (int I = 0; I < 600; ++I)
        MakeFile(Home / ("f" + std::to_string(I)), static_cast<std::uint64_t>(I));
    setenv("WINDIR", Home.Path().c_str(), 1);
    CMyListView::StartEarlyListing();
    CMyListView View;
    View.OnInitialUpdate();
    View.FinishListing();
    const CFileListModel& Model = *View.ListModel();
    ASSERT_EQ(Model.rowCount(), 600);
    for (int Row = 0; Row < Model.rowCount(); ++Row)
        EXPECT_EQ(QStringLiteral("f") + Model.data(Model.index(Row, 1)).toString(),
                  Model.data(Model.index(Row, 0)).toString());
    unsetenv("WINDIR");
}

TEST(CMyListView, TakesTheEarlyListingOnlyOnceAndOnlyForItsDirectory) {
    CTempDir Home;
    // Each directory holds one file named after it, so the names shown tell which directory was
    // read.
    for (const char* Dir : {"first", "second"}) {
        ASSERT_EQ(mkdir((Home / Dir).c_str(), 0755), 0);
        WriteFile(Home / (std::string(Dir) + "/" + Dir + "-file"), "");
    }
    const auto Listed = [](const CMyListView& View) {
        QStringList Result;
        for (int Row = 0; Row < View.ListModel()->rowCount(); ++Row)
            Result << View.ListModel()->data(View.ListModel()->index(Row, 0)).toString();
        Result.sort();
        return Result;
    };
    // The directory to list is taken from WINDIR, so the variable has to be set before the early
    // listing starts.
    setenv("WINDIR", (Home / "first").c_str(), 1);
    CMyListView::StartEarlyListing();
    {
        CMyListView View;
        // The directory changes between the early listing and the view's first update. The rows
        // read from "first" are then of no use, and the view has to show "second".
        setenv("WINDIR", (Home / "second").c_str(), 1);
        View.OnInitialUpdate();
        EXPECT_EQ(Listed(View), QStringList{QStringLiteral("second-file")});
    }
    setenv("WINDIR", (Home / "first").c_str(), 1);
    // This time the directory stays the same up to the update, so the early listing fits.
    CMyListView::StartEarlyListing();
    CMyListView View;
    View.OnInitialUpdate();
    EXPECT_EQ(Listed(View), QStringList{QStringLiteral("first-file")});
    // This file appears after the first update. It can be shown only if the second update reads
    // the directory again instead of reusing the earlier rows.
    WriteFile(Home / "first/later", "");
    View.OnInitialUpdate(); // lists anew
    EXPECT_EQ(Listed(View), (QStringList{QStringLiteral("first-file"), QStringLiteral("later")}));
    unsetenv("WINDIR");
}

TEST_F(ListViewTest, ModelPassesQtsModelChecks) {
    // The tester listens to the model's signals and checks its consistency at each change; in this
    // mode a failed check ends the program. It has to be attached before the two sorts and the new
    // listing, which are the changes under test.
    QAbstractItemModelTester Tester(View()->ListModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    View()->ListModel()->sort(1);
    View()->ListModel()->sort(0);
    App->OnFileNew();
}

} // namespace

// A cell whose text fits is drawn exactly as QPainter::drawText draws it in the cell's text
// rectangle: the same pixels for every alignment, for mnemonic marks, spaces at either end,
// replaced bytes, ideographs, right-to-left script and ligatures. A U+009C, which drawText would
// take for the end of the text, is shown as the replacement character and the rest follows it.
TEST(CMyListView, FittingCellsPaintTheSamePixelsAsQPainterDrawText) {
    const std::string Old = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const char* const Names[] = {"a",
                                 "a&b",
                                 "trailing  ",
                                 "  leading",
                                 "caf\xC3\xA9",
                                 "bad\xFF\xFEname",
                                 "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
                                 "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A arabic",
                                 "office AVA To fjord",
                                 "before\xC2\x9C"
                                 "after",
                                 "tab\tand\xC2\x9C"
                                 "after"};
    FileRows Rows;
    std::uint64_t Size = 7;
    for (const char* Name : Names) {
        Rows.push_back(FileItem{Name, Size, FileTimeFromUnix(1'700'000'000, 0), {}});
        Size = Size * 13 + 5;
    }
    CMyListView View;
    View.OnInitialUpdate();
    View.ListModel()->SetRows(std::move(Rows));
    // Every column wide enough for its texts in whatever font the machine gives the view.
    const CFileListModel* Model = View.ListModel();
    int Width = 0;
    for (int C = 0; C < 4; ++C) {
        int Needed = View.Header()->sectionSize(C);
        for (int Row = 0; Row < Model->rowCount(); ++Row)
            Needed = std::max(
                Needed,
                DrawnWidth(
                    View.font(),
                    Model->data(Model->index(Row, C)).toString().replace(QChar(0x9C), u'x')) +
                    8);
        View.Header()->resizeSection(C, Needed);
        Width += Needed;
    }
    View.resize(Width + 100, 400);
    View.show();
    const QImage Shot = View.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QImage Expected(Shot.size(), QImage::Format_RGB32);
    Expected.fill(View.palette().color(QPalette::Base));
    QPainter Painter(&Expected);
    Painter.setFont(View.font());
    Painter.setPen(View.palette().color(QPalette::Text));
    Painter.setLayoutDirection(View.layoutDirection());
    const RowColumns Columns = View.Columns();
    for (int Row = 0; Row < Model->rowCount(); ++Row) {
        const QRect R = View.RowRect(Row);
        Painter.save();
        Painter.setClipRect(R);
        int Left = R.left();
        for (int C = 0; C < 4; ++C) {
            const ColumnLayout& Column = Columns[static_cast<std::size_t>(C)];
            const CellAlign Align = AlignOfFormat(Column.format);
            const int Flags = Qt::TextSingleLine | Qt::AlignVCenter |
                              (Align == CellAlign::Left    ? Qt::AlignLeft
                               : Align == CellAlign::Right ? Qt::AlignRight
                                                           : Qt::AlignHCenter);
            Painter.drawText(QRect(Left + 2, R.top(), Column.width - 4, R.height()), Flags,
                             Model->data(Model->index(Row, C))
                                 .toString()
                                 .replace(QChar(0x9C), QChar::ReplacementCharacter));
            Left += Column.width;
        }
        Painter.restore();
    }
    Painter.end();
    std::setlocale(LC_CTYPE, Old.c_str());
    EXPECT_EQ(Shot, Expected);
}

// A cell is shortened exactly when its text, drawn, would be wider than the column less 8: in a
// proportional and a monospace font, with glyphs from a fallback font or from none, with what
// QPainter::drawText shows as a space on one line (a tab, a line break), "&", spaces at the end
// and right-to-left script. At the width where the drawn text just fits, the cell shows it whole,
// as drawText does; one pixel narrower it is shortened, and its tool tip shows the whole text.
TEST(CMyListView, ACellIsShortenedExactlyWhenItsDrawnTextWouldNotFit) {
    const std::string Old = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const char* const Names[] = {"11/14/23 (10:13p)",
                                 "check \xE2\x9C\x93\xE2\x9C\x94 marks",
                                 "none \xF4\x8F\xBF\xBD\xF4\x8F\xBF\xBC here",
                                 "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E name",
                                 "tab\tand\nbreak",
                                 "a&b&&c",
                                 "trailing   ",
                                 "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A arabic",
                                 "office fjord"};
    QFont Monospace = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont Proportional(QStringLiteral("Sans Serif"));
    Proportional.setStyleHint(QFont::SansSerif);
    for (const QFont& Font : {QApplication::font(), Proportional, Monospace}) {
        FileRows Rows;
        for (const char* Name : Names)
            Rows.push_back(FileItem{Name, 1, {}, {}});
        CMyListView View;
        View.setFont(Font);
        View.OnInitialUpdate();
        View.ListModel()->SetRows(std::move(Rows));
        View.resize(900, 400);
        View.show();
        const CFileListModel* Model = View.ListModel();
        for (int Row = 0; Row < Model->rowCount(); ++Row) {
            const QModelIndex Index = Model->index(Row, 0);
            const QString Text = Model->data(Index).toString();
            const int Fits = DrawnWidth(View.font(), Text) + 8;
            const std::string Case = QFontInfo(View.font()).family().toStdString() + ": " +
                                     Text.toStdString() + " at " + std::to_string(Fits);
            const auto Cell = [&](int Width) {
                View.Header()->resizeSection(0, Width);
                const QRect R = View.CellRectOf(Index);
                return View.viewport()->grab(R).toImage().convertToFormat(QImage::Format_RGB32);
            };
            // The view takes a tool tip request only where it has something to show.
            const auto ToolTipShown = [&] {
                const QPoint At = View.CellRectOf(Index).center();
                QHelpEvent Help(QEvent::ToolTip, At, View.viewport()->mapToGlobal(At));
                QApplication::sendEvent(View.viewport(), &Help);
                const bool Shown = Help.isAccepted() && QToolTip::isVisible();
                QToolTip::hideText();
                return Shown;
            };

            const QImage Whole = Cell(Fits);
            QImage Expected(Whole.size(), QImage::Format_RGB32);
            Expected.fill(View.palette().color(QPalette::Base));
            QPainter Painter(&Expected);
            Painter.setFont(View.font());
            Painter.setPen(View.palette().color(QPalette::Text));
            Painter.setLayoutDirection(View.layoutDirection());
            Painter.drawText(QRect(2, 0, Fits - 4, Expected.height()),
                             Qt::TextSingleLine | Qt::AlignVCenter | Qt::AlignLeft, Text);
            Painter.end();
            EXPECT_EQ(Whole, Expected) << Case;
            EXPECT_FALSE(ToolTipShown()) << Case;

            EXPECT_NE(Cell(Fits - 1), Expected.copy(0, 0, Fits - 1, Expected.height())) << Case;
            EXPECT_TRUE(ToolTipShown()) << Case;
        }
    }
    std::setlocale(LC_CTYPE, Old.c_str());
}
