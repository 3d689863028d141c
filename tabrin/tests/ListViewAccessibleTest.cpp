// SPDX-License-Identifier: MIT
#include "ShellFixture.h"

#include "AccessibleEvents.h"
#include "ListViewAccessible.h"

#include <QAccessible>
#include <QHeaderView>

namespace {

// Records what the view reports to assistive technology while it lives, each event as
// "Type row column" for a cell and "Type name" for anything else.
class CAccessibleEvents {
public:
    // The recorder is given a plain function with no object of its own, so the constructor puts
    // this object in s_Current for Record to find. There is one such pointer, so one recording
    // object may live at a time.
    CAccessibleEvents() : m_Recorder(&Record) { s_Current = this; }
    ~CAccessibleEvents() { s_Current = nullptr; }
    CAccessibleEvents(const CAccessibleEvents&) = delete;
    CAccessibleEvents& operator=(const CAccessibleEvents&) = delete;

    // The events since the last call, of the given types only, separated by commas.
    std::string Take(const QList<QAccessible::Event>& Types) {
        // Events of the types not asked for are dropped as well, since the whole record is
        // cleared. A call for Focus alone therefore also throws away the selection events seen up
        // to then.
        QStringList Result;
        for (const auto& [Type, Text] : m_Seen)
            if (Types.contains(Type))
                Result << Text;
        m_Seen.clear();
        return Result.join(QStringLiteral(", ")).toStdString();
    }

private:
    // The text is made while the event is being reported, so a later sort or selection change
    // can't alter what was recorded.
    static void Record(QAccessibleEvent* Event) {
        // The focus of a whole widget is Qt's own report; the view's are of its cells.
        if (Event->type() == QAccessible::Focus && Event->child() < 0)
            return;
        const char* Name = Event->type() == QAccessible::Focus             ? "Focus"
                           : Event->type() == QAccessible::SelectionAdd    ? "SelectionAdd"
                           : Event->type() == QAccessible::SelectionRemove ? "SelectionRemove"
                           : Event->type() == QAccessible::SelectionWithin ? "SelectionWithin"
                                                                           : "Other";
        QString Text = QString::fromLatin1(Name);
        // An event that leads to no interface is recorded by its type name alone.
        if (QAccessibleInterface* Target = Event->accessibleInterface()) {
            // A cell gives "SelectionAdd 1 0"; the table itself, which is no cell, gives its name,
            // as in "SelectionWithin Files, sorted by File Name".
            if (const QAccessibleTableCellInterface* Cell = Target->tableCellInterface())
                Text += QStringLiteral(" %1 %2").arg(Cell->rowIndex()).arg(Cell->columnIndex());
            else
                Text += QLatin1Char(' ') + Target->text(QAccessible::Name);
        }
        s_Current->m_Seen.push_back({Event->type(), Text});
    }

    // Not owned: it points at the living recorder object and is null when there is none.
    static inline CAccessibleEvents* s_Current = nullptr;
    std::vector<std::pair<QAccessible::Event, QString>> m_Seen;
    TAccessibleEventRecorder m_Recorder;
};

// Tests that compare a whole sequence of events take these types, so that reports of other kinds
// can't disturb the comparison.
const QList<QAccessible::Event> FocusAndSelection{QAccessible::Focus, QAccessible::SelectionAdd,
                                                  QAccessible::SelectionRemove,
                                                  QAccessible::SelectionWithin};

class ListViewAccessibleTest : public ShellFixture {
protected:
    // The sort by name gives the fixture's files fixed row numbers, which the tests below rely on
    // when they click or read a row by its number.
    void SetUp() override {
        ShellFixture::SetUp();
        // In name order: .hidden, a&b, Apple.txt, banana.txt, cherry.
        View()->OnColumnClick(0);
        // Assistive technology asks for the table first; its reports start then.
        ASSERT_NE(Table(), nullptr);
    }
    // Qt keeps one interface for a widget and hands out the same one again, so tests may hold the
    // pointer across sorts and compare it.
    QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(View()); }
    // Table() is used unchecked here; SetUp has already asserted that it isn't null.
    QAccessibleTableInterface* Cells() const { return Table()->tableInterface(); }
    // The click goes to the middle of the row's height in viewport coordinates, so the row has to
    // be scrolled into view.
    void ClickRow(int Row, Qt::KeyboardModifiers Modifiers = {}) {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Modifiers,
                          QPoint(150, View()->RowRect(Row).center().y()));
    }
    QString CellText(int Row, int Column) const {
        QAccessibleInterface* Cell = Cells()->cellAt(Row, Column);
        return Cell ? Cell->text(QAccessible::Name) : QStringLiteral("<none>");
    }
};

TEST_F(ListViewAccessibleTest, IsATableOfFilesWithFourHeadingsAndTheWholeTextOfEveryCell) {
    // The names are drawn shortened to "..." in a narrow column; their cells say them whole.
    View()->Header()->resizeSection(0, 40);
    QAccessibleInterface* Files = Table();
    ASSERT_NE(Files, nullptr);
    EXPECT_EQ(Files->role(), QAccessible::Table);
    EXPECT_EQ(Files->text(QAccessible::Name), QStringLiteral("Files, sorted by File Name"));
    ASSERT_NE(Cells(), nullptr);
    EXPECT_EQ(Cells()->columnCount(), 4);
    EXPECT_EQ(Cells()->rowCount(), 5);
    // Four headings and five rows of four cells make 24 children, with the headings counted as a
    // row of their own.
    EXPECT_EQ(Files->childCount(), 4 * 6);

    const char* const Headings[] = {"File Name", "Size", "Created", "Last Modified"};
    for (int C = 0; C < 4; ++C) {
        // Children 0 to 3 are the headings, in column order.
        QAccessibleInterface* Header = Files->child(C);
        ASSERT_NE(Header, nullptr);
        EXPECT_EQ(Header->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(Header->text(QAccessible::Name), QLatin1String(Headings[C]));
        // Both rect() and childAt() work in screen coordinates, so the middle of a heading's
        // rectangle must lead back to that heading.
        EXPECT_EQ(Files->childAt(Header->rect().center().x(), Header->rect().center().y()), Header);
    }

    const struct {
        const char* Name;
        const char* Size;
    } Rows[] = {{".hidden", "1"},
                {"a&b", "7"},
                {"Apple.txt", "5368709120"},
                {"banana.txt", "300"},
                {"cherry", "300"}};
    const CFileListModel& Model = *View()->ListModel();
    for (int R = 0; R < 5; ++R) {
        SCOPED_TRACE(Rows[R].Name);
        EXPECT_EQ(CellText(R, 0), QLatin1String(Rows[R].Name));
        EXPECT_EQ(CellText(R, 1), QLatin1String(Rows[R].Size));
        for (int C = 0; C < 4; ++C) {
            const QModelIndex Index = Model.index(R, C);
            EXPECT_EQ(Model.data(Index, Qt::AccessibleTextRole), Model.data(Index));
            EXPECT_EQ(CellText(R, C), Model.data(Index).toString());

            QAccessibleInterface* Cell = Cells()->cellAt(R, C);
            ASSERT_NE(Cell, nullptr);
            EXPECT_EQ(Cell->role(), QAccessible::Cell);
            EXPECT_EQ(Cell->parent(), Files);
            // The headings take the first four places, so the cell at row 2, column 1 is child 13
            // and the last one, row 4, column 3, is child 23.
            const int Child = (R + 1) * 4 + C;
            EXPECT_EQ(Files->indexOfChild(Cell), Child);
            // Comparing pointers shows that a cell reached by its child number and one reached by
            // row and column are the same object.
            EXPECT_EQ(Files->child(Child), Cell);
            const QAccessibleTableCellInterface* Place = Cell->tableCellInterface();
            ASSERT_NE(Place, nullptr);
            EXPECT_EQ(Place->rowIndex(), R);
            EXPECT_EQ(Place->columnIndex(), C);
            ASSERT_EQ(Place->columnHeaderCells().size(), 1);
            EXPECT_EQ(Place->columnHeaderCells().first(), Files->child(C));

            // CellRectOf answers in viewport coordinates while an accessible rectangle is in
            // screen coordinates, hence the shift by the viewport's origin.
            const QRect Expected =
                View()->CellRectOf(Index).translated(View()->viewport()->mapToGlobal(QPoint(0, 0)));
            EXPECT_EQ(Cell->rect(), Expected);
            if (C == 0) {
                EXPECT_EQ(Files->childAt(Expected.center().x(), Expected.center().y()), Cell);
            }
        }
    }
    // One past the end in each direction: rows end at 4, columns at 3 and children at 23.
    EXPECT_EQ(Cells()->cellAt(5, 0), nullptr);
    EXPECT_EQ(Cells()->cellAt(0, 4), nullptr);
    EXPECT_EQ(Files->child(24), nullptr);
}

// The table's name tells the column of the last sort: a screen reader says it as the focus comes
// back to the table from the sort menu.
TEST_F(ListViewAccessibleTest, NameTellsTheColumnOfTheLastSort) {
    QAccessibleInterface* Files = Table();
    const char* const Names[] = {"Files, sorted by File Name", "Files, sorted by Size",
                                 "Files, sorted by Created", "Files, sorted by Last Modified"};
    // SetUp has already sorted by column 0, so starting at 1 makes every press in this order
    // change the sorted column, and a name left over from the step before would show.
    for (const int C : {1, 3, 0, 2}) {
        Files->child(C)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(Files->text(QAccessible::Name), QLatin1String(Names[C]));
    }
    View()->OnInitialUpdate();
    EXPECT_EQ(Files->text(QAccessible::Name), QStringLiteral("Files"))
        << "a new listing comes in the directory's order";
}
TEST_F(ListViewAccessibleTest, TheSelectedRowAndTheFocusedCellFollowTheKeyboard) {
    CAccessibleEvents Events;
    View()->setFocus();
    // This click only sets the starting point: its events are delivered and thrown away, so that
    // the next Take holds just what the Down key caused.
    ClickRow(0);
    QCoreApplication::processEvents();
    Events.Take(FocusAndSelection);

    QTest::keyClick(View(), Qt::Key_Down);
    // The order matters: the old row's four cells leave the selection, the new row's four join it,
    // and then the focus is reported, for the first cell of the row alone.
    EXPECT_EQ(Events.Take(FocusAndSelection),
              "SelectionRemove 0 0, SelectionRemove 0 1, SelectionRemove 0 2, SelectionRemove 0 3, "
              "SelectionAdd 1 0, SelectionAdd 1 1, SelectionAdd 1 2, SelectionAdd 1 3, Focus 1 0");
    QAccessibleInterface* Focused = Table()->focusChild();
    ASSERT_NE(Focused, nullptr);
    EXPECT_EQ(Focused, Cells()->cellAt(1, 0));
    EXPECT_EQ(Focused->text(QAccessible::Name), QStringLiteral("a&b"));
    EXPECT_TRUE(Focused->state().focused);
    EXPECT_TRUE(Focused->state().selected);
    EXPECT_TRUE(Cells()->cellAt(1, 3)->state().selected);
    EXPECT_FALSE(Cells()->cellAt(1, 3)->state().focused);
    EXPECT_FALSE(Cells()->cellAt(0, 0)->state().selected);
    EXPECT_FALSE(Cells()->cellAt(0, 0)->state().focused);
    EXPECT_EQ(Cells()->selectedRows(), QList<int>{1});
    // Selection goes by whole rows, so one selected row counts as four cells.
    EXPECT_EQ(Cells()->selectedCellCount(), 4);
    EXPECT_TRUE(Cells()->isRowSelected(1));

    // Shift extends the selection from row 1 to row 2, while the focus moves on to row 2.
    QTest::keyClick(View(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Cells()->selectedRows(), (QList<int>{1, 2}));
    EXPECT_EQ(Table()->focusChild(), Cells()->cellAt(2, 0));
    EXPECT_EQ(Events.Take({QAccessible::Focus}), "Focus 2 0");

    // Focus coming back to the view reports its focused cell after the view itself.
    View()->clearFocus();
    // Without keyboard focus the table has no focused child, although row 2 is still current, as
    // the report after setFocus shows.
    EXPECT_EQ(Table()->focusChild(), nullptr);
    EXPECT_FALSE(Cells()->cellAt(2, 0)->state().focused);
    View()->setFocus();
    QCoreApplication::processEvents();
    // Record leaves out the report for the view as a whole, so just the cell's remains.
    EXPECT_EQ(Events.Take({QAccessible::Focus}), "Focus 2 0");
}

TEST_F(ListViewAccessibleTest, CellsShowTheRowsNowInTheirPlaceAfterASortAndANewListing) {
    CAccessibleEvents Events;
    View()->setFocus();
    ClickRow(2); // Apple.txt
    EXPECT_EQ(CellText(2, 0), QStringLiteral("Apple.txt"));
    Events.Take(FocusAndSelection);

    // The heading's press action sorts as a click does; the focus stays on its file.
    QAccessibleInterface* SizeHeading = Table()->child(1);
    ASSERT_NE(SizeHeading->actionInterface(), nullptr);
    // By size the order is .hidden, a&b, banana.txt, cherry, Apple.txt, so Apple.txt goes from row
    // 2 to row 4 and banana.txt moves up into row 2. The selection and the focus go with
    // Apple.txt.
    SizeHeading->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(CellText(2, 0), QStringLiteral("banana.txt"));
    EXPECT_EQ(CellText(4, 0), QStringLiteral("Apple.txt"));
    EXPECT_EQ(Events.Take({QAccessible::Focus}), "Focus 4 0");
    EXPECT_EQ(Cells()->selectedRows(), QList<int>{4});

    WriteFile(Home / "listed/0-first", "");
    App->OnFileNew();
    EXPECT_EQ(Cells()->rowCount(), 6);
    QStringList Names;
    for (int R = 0; R < 6; ++R)
        Names << CellText(R, 0);
    // A new listing has no promised order, so the names are sorted before comparing. This sort is
    // by character code, which puts "Apple.txt" before "a&b", unlike the view's own name order.
    Names.sort();
    EXPECT_EQ(Names,
              (QStringList{".hidden", "0-first", "Apple.txt", "a&b", "banana.txt", "cherry"}));
}

TEST_F(ListViewAccessibleTest,
       SelectedRowsAreCountedOnceAndALargeChangeIsReportedForTheRowsOnScreen) {
    FileRows Many;
    for (std::size_t I = 0; I < 200; ++I)
        Many.push_back(FileItem{"file" + std::to_string(I), 0, {}, {}});
    View()->ListModel()->SetRows(std::move(Many));
    // Created after the rows are replaced, so that change isn't recorded.
    CAccessibleEvents Events;

    // Overlapping ranges, given out of order.
    const CFileListModel& Model = *View()->ListModel();
    QItemSelectionModel& Selection = *View()->selectionModel();
    // Both ends are included, and columns 0 to 3 make the rows whole.
    const auto Rows = [&](int Top, int Bottom) {
        return QItemSelection(Model.index(Top, 0), Model.index(Bottom, 3));
    };
    Selection.select(Rows(20, 29), QItemSelectionModel::Select);
    Selection.select(Rows(5, 24), QItemSelectionModel::Select);
    Selection.select(Rows(7, 8), QItemSelectionModel::Select);
    // The ranges hold 10, 20 and 2 rows, 32 in all, but together they cover rows 5 to 29, which is
    // 25 different rows.
    EXPECT_EQ(Cells()->selectedRowCount(), 25);
    QList<int> Expected;
    for (int Row = 5; Row <= 29; ++Row)
        Expected << Row;
    EXPECT_EQ(Cells()->selectedRows(), Expected);
    EXPECT_EQ(Cells()->selectedCells().size(), 100);
    // A column counts as selected when all 200 of its rows are, so 25 rows give none.
    EXPECT_EQ(Cells()->selectedColumnCount(), 0);
    Events.Take(FocusAndSelection);

    // A large change: the rows on screen, then the whole table.
    Selection.clearSelection();
    Events.Take(FocusAndSelection);
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    const QRect Shown = View()->viewport()->rect();
    // The test needs row 0 on screen and row 100 off it; otherwise it couldn't tell a report
    // limited to the visible rows from one for all 200. The second check also makes sure the loop
    // below ends.
    ASSERT_TRUE(Shown.intersects(View()->RowRect(0)));
    ASSERT_FALSE(Shown.intersects(View()->RowRect(100)));
    QStringList OnScreen;
    for (int Row = 0; Shown.intersects(View()->RowRect(Row)); ++Row)
        for (int Column = 0; Column < 4; ++Column)
            OnScreen << QStringLiteral("SelectionAdd %1 %2").arg(Row).arg(Column);
    // One event for the table stands for the rows off screen. The name still tells of SetUp's
    // sort, as replacing the model's rows directly doesn't reset it.
    OnScreen << QStringLiteral("SelectionWithin Files, sorted by File Name");
    EXPECT_EQ(Events.Take(FocusAndSelection), OnScreen.join(QStringLiteral(", ")).toStdString());
    EXPECT_EQ(Cells()->selectedRowCount(), 200);
    EXPECT_EQ(Cells()->selectedColumns(), (QList<int>{0, 1, 2, 3}));

    // Taking out one row leaves the other 199 selected, and selecting it again brings back the
    // full 200.
    EXPECT_TRUE(Cells()->unselectRow(3));
    EXPECT_FALSE(Cells()->isRowSelected(3));
    EXPECT_EQ(Cells()->selectedRowCount(), 199);
    EXPECT_TRUE(Cells()->selectRow(3));
    EXPECT_EQ(Cells()->selectedRowCount(), 200);
    // Rows run from 0 to 199, so row 200 is refused with false.
    EXPECT_FALSE(Cells()->selectRow(200));
}

} // namespace
