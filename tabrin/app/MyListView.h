// SPDX-License-Identifier: MIT
#pragma once

#include "FileListModel.h"
#include "RowDrawing.h"

#include <QAbstractItemView>
#include <QElapsedTimer>

#include <array>
#include <functional>
#include <string>

class QHeaderView;

// The one view of the program: a report-style list of the files of one directory. Every row is
// painted whole by DrawItem from its record; a click on a column heading sorts the rows in
// ascending order of that column. It scrolls by whole rows.
class CMyListView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit CMyListView(QWidget* Parent = nullptr);
    ~CMyListView() override;

    // Starts listing the directory before the window exists (ListFirstPart): on a thread of its
    // own where there are CPUs enough, else here. The first FillFileList takes the first part;
    // the rest is looked at once the first frame is up. The start-up trick "early-listing".
    static void StartEarlyListing();

    // Adds the four columns the first time; lists the directory again every time.
    void OnInitialUpdate();
    void FillFileList();
    // Completes the rows of a listing taken in part, and tells what it could not show.
    void FinishListing();
    void OnColumnClick(int Column);
    // The column of the last sort, told to assistive technology; -1 before the first.
    int SortedColumn() const { return m_SortedColumn; }

    CFileListModel* ListModel() const { return m_Model; }
    QHeaderView* Header() const { return m_Header; }
    // The height of every row: the font's height plus six pixels.
    int MeasureItem() const;
    int FirstVisibleRow() const;
    // The rectangle of a whole row, across all columns, in viewport coordinates.
    QRect RowRect(int Row) const;
    RowColumns Columns() const;
    // The rectangle of one cell, in viewport coordinates.
    QRect CellRectOf(const QModelIndex& Index) const;

    QRect visualRect(const QModelIndex& Index) const override;
    void scrollTo(const QModelIndex& Index, ScrollHint Hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& Point) const override;
    void keyboardSearch(const QString& Search) override;

protected:
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& Rect, QItemSelectionModel::SelectionFlags Flags) override;
    QRegion visualRegionForSelection(const QItemSelection& Selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int Dx, int Dy) override;
    void paintEvent(QPaintEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void TellListingProblem(const QString& Text);
    // Sizes the columns for the font in use (see InitialColumnWidths).
    void SetInitialWidths();
    int RowAt(int Y) const;
    int VisibleRows() const;
    int TotalWidth() const;

    CFileListModel* m_Model;
    QHeaderView* m_Header;
    std::array<int, 4> m_InitialWidths{};
    int m_SortedColumn = -1;
    bool m_Built = false;
    // A listing's first part is shown: what it could not show so far, of which directory, and
    // what starts looking at the rest once the first frame is up.
    bool m_ListingPending = false;
    ListingResult m_FirstResult;
    std::string m_ListingDirectory;
    std::function<void()> m_StartRest;
    QString m_SearchText;
    QElapsedTimer m_SearchTime;
};
