// SPDX-License-Identifier: MIT
#include "ListViewAccessible.h"

#include "MyListView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Children are numbered as in Qt's own tables: the column headers first, then the cells row by
// row. -1 for a place beyond what a child number can hold.
int ChildIndex(int Row, int Column, int Columns) {
    const long long Index = (static_cast<long long>(Row) + 1) * Columns + Column;
    return Index <= INT_MAX ? static_cast<int>(Index) : -1;
}

QRect ToGlobal(const QWidget& Widget, const QRect& Rect) {
    return Rect.translated(Widget.mapToGlobal(QPoint(0, 0)));
}

// What a heading and a cell have in common: a part of the view's table with no object or
// children of its own and a text that cannot be edited.
class CListViewPart : public QAccessibleInterface {
public:
    explicit CListViewPart(CMyListView* View) : m_View(View) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_View ? m_View->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_View);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<CMyListView> m_View;
};

// A column heading. Pressing it sorts, as a click on it does.
class CListViewHeaderCell : public CListViewPart, public QAccessibleActionInterface {
public:
    CListViewHeaderCell(CMyListView* View, int Column) : CListViewPart(View), m_Column(Column) {}

    int Column() const { return m_Column; }

    bool isValid() const override {
        return m_View && m_Column < m_View->ListModel()->columnCount();
    }
    QString text(QAccessible::Text Which) const override {
        if (Which != QAccessible::Name || !isValid())
            return {};
        return m_View->ListModel()->headerData(m_Column, Qt::Horizontal).toString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QHeaderView& Header = *m_View->Header();
        return ToGlobal(*Header.viewport(), QRect(Header.sectionViewportPosition(m_Column), 0,
                                                  Header.sectionSize(m_Column), Header.height()));
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override {
        QAccessible::State State;
        State.invalid = !isValid();
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Name) override {
        if (Name == pressAction() && isValid())
            m_View->OnColumnClick(m_Column);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int m_Column;
};

// One cell. It stands for a place in the table, not for a record, so its text is always that
// of the row shown there now.
class CListViewCell : public CListViewPart, public QAccessibleTableCellInterface {
public:
    CListViewCell(CMyListView* View, int Row, int Column)
        : CListViewPart(View), m_Row(Row), m_Column(Column) {}

    bool isValid() const override {
        return m_View && m_Row < m_View->ListModel()->rowCount() &&
               m_Column < m_View->ListModel()->columnCount();
    }
    // The whole text, never the shortened one that is drawn.
    QString text(QAccessible::Text Which) const override {
        if (Which != QAccessible::Name || !isValid())
            return {};
        return Index().data(Qt::AccessibleTextRole).toString();
    }
    QRect rect() const override {
        return isValid() ? ToGlobal(*m_View->viewport(), m_View->CellRectOf(Index())) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State State;
        if (!isValid()) {
            State.invalid = true;
            return State;
        }
        State.selectable = true;
        State.focusable = true;
        State.selected = isSelected();
        State.focused = m_View->hasFocus() && m_View->currentIndex() == Index();
        if (!m_View->viewport()->rect().intersects(m_View->CellRectOf(Index()))) {
            State.invisible = true;
            State.offscreen = true;
        }
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && m_View->selectionModel()->isSelected(Index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* Table = parent();
        QAccessibleInterface* Header = Table ? Table->child(m_Column) : nullptr;
        return Header ? QList<QAccessibleInterface*>{Header} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_Column; }
    int rowIndex() const override { return m_Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex Index() const { return m_View->ListModel()->index(m_Row, m_Column); }

    int m_Row;
    int m_Column;
};

// Tells assistive technology where the keyboard focus and the selection went. Exists only
// while the table's interface does, that is once assistive technology has asked for it.
class CListViewWatcher : public QObject {
public:
    // RowsReplaced is called first when a sort or a new listing has put other rows in place.
    CListViewWatcher(CMyListView* View, std::function<void()> RowsReplaced)
        : m_View(View), m_RowsReplaced(std::move(RowsReplaced)) {
        const QItemSelectionModel* Selection = View->selectionModel();
        connect(Selection, &QItemSelectionModel::currentChanged, this, [this] { FocusMoved(); });
        connect(Selection, &QItemSelectionModel::selectionChanged, this,
                &CListViewWatcher::SelectionChanged);
        // Every cell is replaced then, the focused one too.
        const auto Replaced = [this] {
            m_RowsReplaced();
            FocusMoved();
        };
        connect(View->ListModel(), &QAbstractItemModel::layoutChanged, this, Replaced);
        connect(View->ListModel(), &QAbstractItemModel::modelReset, this, Replaced);
        View->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* Event) override {
        // The view reports its own focus after this event; the cell's follows it.
        if (Event->type() == QEvent::FocusIn && !m_FocusPending) {
            m_FocusPending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_FocusPending = false;
                    FocusMoved();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Past this many rows a selection change is a large one.
    static constexpr long long MaxRowsReportedOneByOne = 64;

    void FocusMoved() {
        if (!m_View || !m_View->hasFocus())
            return;
        const QModelIndex Current = m_View->currentIndex();
        if (Current.isValid())
            Send(QAccessible::Focus, Current.row(), Current.column());
    }

    // Each cell whose selection changed is reported. A large change is reported for the rows on
    // screen only, then once more as a change of the whole table.
    void SelectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected) {
        if (!m_View)
            return;
        long long Rows = 0;
        for (const QItemSelection* Change : {&Selected, &Deselected})
            for (const QItemSelectionRange& Range : *Change)
                Rows += Range.height();
        const bool Large = Rows > MaxRowsReportedOneByOne;
        int First = 0;
        int Last = INT_MAX;
        if (Large) {
            First = m_View->FirstVisibleRow();
            Last = First + std::max(0, m_View->viewport()->height() - 1) / m_View->MeasureItem();
        }
        const auto SendRanges = [&](const QItemSelection& Change, QAccessible::Event Type) {
            for (const QItemSelectionRange& Range : Change)
                for (int Row = std::max(Range.top(), First); Row <= std::min(Range.bottom(), Last);
                     ++Row)
                    for (int Column = Range.left(); Column <= Range.right(); ++Column)
                        Send(Type, Row, Column);
        };
        SendRanges(Deselected, QAccessible::SelectionRemove);
        SendRanges(Selected, QAccessible::SelectionAdd);
        if (Large) {
            QAccessibleEvent Event(m_View, QAccessible::SelectionWithin);
            QAccessible::updateAccessibility(&Event);
        }
    }

    void Send(QAccessible::Event Type, int Row, int Column) {
        const int Child = ChildIndex(Row, Column, m_View->ListModel()->columnCount());
        if (Child < 0)
            return;
        QAccessibleEvent Event(m_View, Type);
        Event.setChild(Child);
        QAccessible::updateAccessibility(&Event);
    }

    QPointer<CMyListView> m_View;
    std::function<void()> m_RowsReplaced;
    bool m_FocusPending = false;
};

// The view as a table named "Files". Cell interfaces are made when asked for and kept until
// the rows change.
class CListViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CListViewAccessible(CMyListView* View)
        : QAccessibleWidget(View, QAccessible::Table),
          m_Watcher(std::make_unique<CListViewWatcher>(View, [this] { DropChildren(); })) {}
    ~CListViewAccessible() override { DropChildren(); }

    QString text(QAccessible::Text Which) const override {
        // The order of the rows is part of the name, which a screen reader says as the focus
        // comes back to the table from the sort menu.
        if (Which == QAccessible::Name && View()->accessibleName().isEmpty()) {
            const int Sorted = View()->SortedColumn();
            if (Sorted < 0 || Sorted >= columnCount())
                return QStringLiteral("Files");
            return QStringLiteral("Files, sorted by %1")
                .arg(View()->ListModel()->headerData(Sorted, Qt::Horizontal).toString());
        }
        return QAccessibleWidget::text(Which);
    }
    QAccessible::State state() const override {
        QAccessible::State State = QAccessibleWidget::state();
        State.multiSelectable = true;
        State.extSelectable = true;
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    int childCount() const override {
        const long long Count =
            (static_cast<long long>(rowCount()) + 1) * static_cast<long long>(columnCount());
        return static_cast<int>(std::min<long long>(Count, INT_MAX));
    }
    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= childCount())
            return nullptr;
        if (const auto Known = m_Children.constFind(Index); Known != m_Children.constEnd())
            return QAccessible::accessibleInterface(*Known);
        const int Columns = columnCount();
        QAccessibleInterface* Made =
            Index < Columns
                ? static_cast<QAccessibleInterface*>(new CListViewHeaderCell(View(), Index))
                : new CListViewCell(View(), Index / Columns - 1, Index % Columns);
        m_Children.insert(Index, QAccessible::registerAccessibleInterface(Made));
        return Made;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        if (const auto* Header = dynamic_cast<const CListViewHeaderCell*>(Child))
            return Header->parent() == this ? Header->Column() : -1;
        if (const auto* Cell = dynamic_cast<const CListViewCell*>(Child))
            return Cell->parent() == this
                       ? ChildIndex(Cell->rowIndex(), Cell->columnIndex(), columnCount())
                       : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint Global(X, Y);
        const QHeaderView& Header = *View()->Header();
        const QPoint OnHeader = Header.viewport()->mapFromGlobal(Global);
        if (Header.viewport()->rect().contains(OnHeader)) {
            const int Column = Header.logicalIndexAt(OnHeader.x());
            return Column >= 0 ? child(Column) : nullptr;
        }
        const QPoint OnRows = View()->viewport()->mapFromGlobal(Global);
        if (!View()->viewport()->rect().contains(OnRows))
            return nullptr;
        const QModelIndex Index = View()->indexAt(OnRows);
        return Index.isValid() ? cellAt(Index.row(), Index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex Current = View()->currentIndex();
        if (View()->hasFocus() && Current.isValid())
            return cellAt(Current.row(), Current.column());
        return QAccessibleWidget::focusChild();
    }

    // --- The table ---
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override {
        if (Row < 0 || Row >= rowCount() || Column < 0 || Column >= columnCount())
            return nullptr;
        const int Index = ChildIndex(Row, Column, columnCount());
        return Index < 0 ? nullptr : child(Index);
    }
    int selectedCellCount() const override {
        const long long Count = static_cast<long long>(selectedRowCount()) * columnCount();
        return static_cast<int>(std::min<long long>(Count, INT_MAX));
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> Cells;
        for (const int Row : selectedRows())
            for (int Column = 0; Column < columnCount(); ++Column)
                Cells.push_back(cellAt(Row, Column));
        return Cells;
    }
    QString columnDescription(int Column) const override {
        return View()->ListModel()->headerData(Column, Qt::Horizontal).toString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override {
        long long Count = 0;
        ForEachSelectedRun([&](int Top, int Bottom) { Count += Bottom - Top + 1; });
        return static_cast<int>(Count);
    }
    int columnCount() const override { return View()->ListModel()->columnCount(); }
    int rowCount() const override { return View()->ListModel()->rowCount(); }
    QList<int> selectedColumns() const override {
        QList<int> Columns;
        for (int Column = 0; Column < columnCount(); ++Column)
            if (isColumnSelected(Column))
                Columns.push_back(Column);
        return Columns;
    }
    QList<int> selectedRows() const override {
        QList<int> Rows;
        ForEachSelectedRun([&](int Top, int Bottom) {
            for (int Row = Top; Row <= Bottom; ++Row)
                Rows.push_back(Row);
        });
        return Rows;
    }
    bool isColumnSelected(int Column) const override {
        return View()->selectionModel()->isColumnSelected(Column);
    }
    bool isRowSelected(int Row) const override {
        return View()->selectionModel()->isRowSelected(Row);
    }
    bool selectRow(int Row) override { return ChangeRow(Row, QItemSelectionModel::Select); }
    bool unselectRow(int Row) override { return ChangeRow(Row, QItemSelectionModel::Deselect); }
    // The view selects whole rows only.
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { DropChildren(); }

private:
    CMyListView* View() const { return static_cast<CMyListView*>(widget()); }

    // Calls Run(Top, Bottom) for each run of whole selected rows, in ascending order, each row
    // once: the selection's ranges may overlap and come in any order.
    template <typename TRun> void ForEachSelectedRun(TRun Run) const {
        const int LastColumn = columnCount() - 1;
        std::vector<std::pair<int, int>> Runs;
        for (const QItemSelectionRange& Range : View()->selectionModel()->selection())
            if (Range.left() == 0 && Range.right() == LastColumn)
                Runs.emplace_back(Range.top(), Range.bottom());
        std::sort(Runs.begin(), Runs.end());
        int Done = -1; // every row up to here has been reported
        for (const auto& [Top, Bottom] : Runs) {
            if (Bottom <= Done)
                continue;
            Run(std::max(Top, Done + 1), Bottom);
            Done = Bottom;
        }
    }

    bool ChangeRow(int Row, QItemSelectionModel::SelectionFlag How) {
        if (Row < 0 || Row >= rowCount())
            return false;
        View()->selectionModel()->select(View()->ListModel()->index(Row, 0),
                                         How | QItemSelectionModel::Rows);
        return true;
    }

    void DropChildren() {
        for (const QAccessible::Id Id : std::as_const(m_Children))
            QAccessible::deleteAccessibleInterface(Id);
        m_Children.clear();
    }

    std::unique_ptr<CListViewWatcher> m_Watcher;
    mutable QHash<int, QAccessible::Id> m_Children;
};

QAccessibleInterface* MakeListViewAccessible(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String(CMyListView::staticMetaObject.className()))
        if (auto* View = qobject_cast<CMyListView*>(Object))
            return new CListViewAccessible(View);
    return nullptr;
}

} // namespace

void InstallListViewAccessible() {
    static const bool Installed = [] {
        QAccessible::installFactory(MakeListViewAccessible);
        return true;
    }();
    (void)Installed;
}
