// SPDX-License-Identifier: MIT
#include "MyListView.h"

#include "CellText.h"
#include "ColumnWidths.h"
#include "FileList.h"
#include "FileSort.h"
#include "ListViewAccessible.h"
#include "ProcessFigures.h"
#include "ShownText.h"
#include "StartupTricks.h"
#include "ToolTipText.h"
#include "WorkThread.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <new>
#include <optional>
#include <ranges>
#include <utility>

namespace {

QRect ToQRect(const CellRect& R) {
    return QRect(R.left, R.top, R.right - R.left, R.bottom - R.top);
}

QString ToQString(const std::u16string& Text, std::size_t Units) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(Text.data()),
                                static_cast<qsizetype>(Units));
}

// A cell's text as it is measured and drawn. A cell is one line: a line break, a carriage return
// or a tab is a space in it, as QPainter::drawText shows them on one line; a U+009C is shown as
// the replacement character (ShownText).
const std::u16string& CellLine(const std::u16string& Text, std::u16string& Store) {
    const auto LineControl = [](char16_t Unit) {
        return Unit == u'\n' || Unit == u'\r' || Unit == u'\t';
    };
    const std::u16string& Shown = ShownText(Text, Store);
    if (std::none_of(Shown.begin(), Shown.end(), LineControl))
        return Shown;
    if (&Shown != &Store)
        Store = Shown;
    std::replace_if(Store.begin(), Store.end(), LineControl, u' ');
    return Store;
}

// Lays out one line of a cell's text as it is drawn: Qt's text layout in the cell's font, the
// glyphs of fallback fonts included, spaces at the end counted.
class CCellLayout {
public:
    CCellLayout(const QFont& Font, Qt::LayoutDirection Direction) : m_Layout(QString(), Font) {
        QTextOption Option;
        Option.setFlags(QTextOption::IncludeTrailingSpaces);
        Option.setTextDirection(Direction);
        m_Layout.setTextOption(Option);
        m_Layout.setCacheEnabled(true);
    }
    // Whether the layout holds `Text` whole.
    bool Holds(const std::u16string& Text) const { return m_Line.isValid() && m_Shaped == Text; }
    const QTextLine& Shape(const std::u16string& Text, std::size_t Units) {
        if (m_Line.isValid() && m_Shaped.size() == Units && Text.compare(0, Units, m_Shaped) == 0)
            return m_Line;
        m_Shaped.assign(Text, 0, Units);
        m_Layout.setText(ToQString(m_Shaped, Units));
        m_Layout.beginLayout();
        m_Line = m_Layout.createLine();
        m_Line.setLineWidth(0x01000000); // one line, never wrapped
        m_Line.setPosition(QPointF(0, 0));
        m_Layout.endLayout();
        return m_Line;
    }

private:
    QTextLayout m_Layout;
    QTextLine m_Line;
    std::u16string m_Shaped;
};

// Measures the texts of cells the way they are drawn, in whole pixels: a text that reaches into
// a pixel takes it, so a text fits its limit exactly when its drawn glyphs end within it. The
// whole text is shaped into the layout that draws it, so a cell that fits is shaped once, and
// the last few whole texts are kept: a column often shows the same text row after row (files
// written in the same minute). Prefixes of a text that is being shortened are shaped on their
// own.
class CCellMeasure {
public:
    CCellMeasure(const QFont& Font, Qt::LayoutDirection Direction)
        : m_Wholes{CCellLayout(Font, Direction), CCellLayout(Font, Direction),
                   CCellLayout(Font, Direction), CCellLayout(Font, Direction)},
          m_Prefix(Font, Direction) {}
    // The width of the first `Units` units of the cell text `Whole`.
    int Width(const std::u16string& Whole, std::size_t Units) {
        std::u16string Store;
        const std::u16string& Text = CellLine(Whole, Store);
        const QTextLine& Line =
            Units == Text.size() ? this->Line(Text) : m_Prefix.Shape(Text, Units);
        return static_cast<int>(std::ceil(Line.naturalTextWidth()));
    }
    // The line that draws `Text` whole (a cell line already).
    const QTextLine& Line(const std::u16string& Text) {
        for (CCellLayout& Layout : m_Wholes)
            if (Layout.Holds(Text))
                return Layout.Shape(Text, Text.size());
        CCellLayout& Oldest = m_Wholes[m_Next];
        m_Next = (m_Next + 1) % m_Wholes.size();
        return Oldest.Shape(Text, Text.size());
    }

private:
    std::array<CCellLayout, 4> m_Wholes;
    std::size_t m_Next = 0;
    CCellLayout m_Prefix;
};

std::u16string DisplayText(const FileItem& Item, int Column) {
    if (Column == 0)
        return DecodeName(Item.name);
    const std::string Ascii = CellText(Item, Column);
    return std::u16string(Ascii.begin(), Ascii.end());
}

// The column headings. A section is as tall as its heading in the header's own font, the font it
// is drawn in: QHeaderView measures it in bold to make room for highlighted sections, which this
// header never shows, and loading the bold font costs the first frame most of a millisecond. The
// start-up trick "heading-size".
class CHeadingsHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int Section) const override {
        ensurePolished();
        QStyleOptionHeader Option;
        initStyleOption(&Option);
        Option.section = Section;
        Option.text = model()->headerData(Section, orientation(), Qt::DisplayRole).toString();
        if (isSortIndicatorShown())
            Option.sortIndicator = QStyleOptionHeader::SortDown;
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &Option, QSize(), this);
    }
};

// Drawing a row on a QPainter: the palette gives the colours, the painter's font the widths.
class CQtRowSurface : public RowSurface {
public:
    CQtRowSurface(QPainter& Painter, const QPalette& Palette)
        : m_Painter(Painter), m_Palette(Palette),
          m_Measure(Painter.font(), Painter.layoutDirection()) {}

    ColorRef GetSysColor(SysColor Which) override {
        switch (Which) {
        case SysColor::Window:
            return m_Palette.color(QPalette::Base).rgb();
        case SysColor::Highlight:
            return m_Palette.color(QPalette::Highlight).rgb();
        case SysColor::HighlightText:
            return m_Palette.color(QPalette::HighlightedText).rgb();
        }
        return 0;
    }
    void FillRect(const CellRect& Rect, ColorRef Color) override {
        m_Fill = Color;
        m_Painter.fillRect(ToQRect(Rect), QColor::fromRgb(Color));
    }
    // A dotted frame, every other pixel, in the inverse of the row's background.
    void DrawFocusRect(const CellRect& Rect) override {
        const QRect R = ToQRect(Rect);
        if (R.width() <= 0 || R.height() <= 0)
            return;
        QPolygon Dots;
        for (int X = R.left(); X <= R.right(); X += 2) {
            Dots << QPoint(X, R.top());
            Dots << QPoint(X, R.bottom());
        }
        for (int Y = R.top(); Y <= R.bottom(); Y += 2) {
            Dots << QPoint(R.left(), Y);
            Dots << QPoint(R.right(), Y);
        }
        const QPen Saved = m_Painter.pen();
        m_Painter.setPen(QColor::fromRgb(~m_Fill & 0xFFFFFFu));
        m_Painter.drawPoints(Dots);
        m_Painter.setPen(Saved);
    }
    ColorRef SetTextColor(ColorRef Color) override {
        const ColorRef Previous = m_Painter.pen().color().rgb();
        m_Painter.setPen(QColor::fromRgb(Color));
        return Previous;
    }
    int TextWidth(const std::u16string& Whole, std::size_t Units) override {
        return m_Measure.Width(Whole, Units);
    }
    void DrawText(const std::u16string& Whole, const CellRect& Rect, CellAlign Align) override {
        std::u16string Store;
        const std::u16string& Text = CellLine(Whole, Store);
        if (Text.empty())
            return;
        const QTextLine& Line = m_Measure.Line(Text);
        // Placed as QPainter::drawText places one line: centred vertically, aligned by its
        // advance, clipped to the rectangle only when it does not fit.
        const QRectF R(ToQRect(Rect));
        const qreal Height = Line.height();
        const qreal Width = Line.naturalTextWidth();
        const qreal Advance = Line.horizontalAdvance();
        const qreal Top = (R.height() - Height) / 2;
        const qreal Left = Align == CellAlign::Left    ? 0
                           : Align == CellAlign::Right ? R.width() - Width
                                                       : (R.width() - Width) / 2;
        const bool Clip = !R.contains(QRectF(R.x() + Left, R.y() + Top, Width, Height));
        if (Clip) {
            m_Painter.save();
            m_Painter.setClipRect(R, Qt::IntersectClip);
        }
        const qreal LineLeft = Align == CellAlign::Left    ? 0
                               : Align == CellAlign::Right ? R.width() - Advance
                                                           : (R.width() - Advance) / 2;
        Line.draw(&m_Painter, QPointF(R.x() + LineLeft, R.y() + Top));
        if (Clip)
            m_Painter.restore();
    }

private:
    QPainter& m_Painter;
    const QPalette& m_Palette;
    CCellMeasure m_Measure;
    ColorRef m_Fill = 0xFFFFFFu;
};

} // namespace

CMyListView::CMyListView(QWidget* Parent)
    : QAbstractItemView(Parent), m_Model(new CFileListModel(this)),
      m_Header(startup::TrickOn("heading-size") ? new CHeadingsHeader(Qt::Horizontal, this)
                                                : new QHeaderView(Qt::Horizontal, this)) {
    InstallListViewAccessible();
    setModel(m_Model);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setFrameShape(QFrame::StyledPanel);

    m_Header->setModel(m_Model);
    m_Header->setSectionsClickable(true);
    m_Header->setSortIndicatorShown(false);
    m_Header->setHighlightSections(false);
    m_Header->setSectionsMovable(false);
    m_Header->setStretchLastSection(false);
    m_Header->setSectionResizeMode(QHeaderView::Interactive);
    m_Header->setMinimumSectionSize(0);
    connect(m_Header, &QHeaderView::sectionClicked, this, &CMyListView::OnColumnClick);
    // A hidden view lays itself out when it is shown.
    connect(m_Header, &QHeaderView::sectionResized, this, [this] {
        if (!isVisible())
            return;
        updateGeometries();
        viewport()->update();
    });
    connect(m_Header, &QHeaderView::sectionCountChanged, this, [this] {
        if (isVisible())
            updateGeometries();
    });
    m_Built = true;
}

CMyListView::~CMyListView() {
    m_Model->WaitForLooks(); // the thread that looks at them tells this view when it is done
}

void CMyListView::OnInitialUpdate() {
    if (m_Model->columnCount() == 0) {
        static constexpr std::pair<const char*, int> Defs[] = {
            {"File Name", 0}, {"Size", 1}, {"Created", 2}, {"Last Modified", 2}};
        for (int C = 0; C < 4; ++C)
            m_Model->InsertColumn(C, QString::fromLatin1(Defs[C].first), Defs[C].second);
        SetInitialWidths();
    }
    FillFileList();
    viewport()->update();
}

void CMyListView::SetInitialWidths() {
    const QFontMetricsF Metrics(font());
    const ColumnTextWidths Widest = WidestColumnTexts([&Metrics](std::string_view Text) {
        return qCeil(Metrics.horizontalAdvance(
            QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()))));
    });
    m_InitialWidths = InitialColumnWidths(QFontInfo(font()).pixelSize(), Widest);
    for (int C = 0; C < 4; ++C)
        m_Header->resizeSection(C, m_InitialWidths[static_cast<std::size_t>(C)]);
}

namespace {

// The rows of a listing, the keys they are found by as a name is typed, and what the user is
// told of rows it could not list.
struct CListing {
    FileRows Rows;
    std::vector<std::uint64_t> NameKeys;
    std::string Problem;
};

// A listing started before the window exists, its first part taken by the first FillFileList,
// with the keys its rows are found by as a name is typed; the rest of its records are looked at
// in place once the first frame is up.
struct CEarlyListing {
    std::string Directory;
    FirstPartListing Part;
    std::vector<std::uint64_t> NameKeys;
    FirstPartListing::LateLooks Late;
    std::mutex Lock;
    std::condition_variable Changed;
    bool FirstPartDone = false;
    bool Taken = false;
    std::optional<startup::WorkThread> Worker; // the first part's, where it has one
    std::optional<startup::WorkThread> Rest;   // the rest's, once the first frame is up
};
CEarlyListing& EarlyListing() {
    static CEarlyListing Listing;
    return Listing;
}

CListing ListDirectory(const std::string& Directory) {
    CListing Listing;
    ListingResult Result = ::FillFileList(Directory, Listing.Rows);
    Result.OpenError = 0; // a directory that cannot be read leaves the list empty, untold
    Listing.Problem = ListingProblem(Directory, Result);
    return Listing;
}

// The rows of a first screenful: a window as tall as a 4K screen holds about a hundred. Were
// more shown at once, the first frame would wait for the rest.
constexpr std::size_t FirstLooked = 128;

} // namespace

void CMyListView::StartEarlyListing() {
    if (!startup::TrickOn("early-listing"))
        return;
    CEarlyListing& Early = EarlyListing();
    Early.Worker.reset();
    Early.Rest.reset();
    Early.Directory = ListedDirectory();
    Early.FirstPartDone = false;
    Early.Taken = false;
    const auto FirstPart = [&Early] {
        Early.Part = ListFirstPart(Early.Directory, FirstLooked);
        try {
            Early.NameKeys = NamePrefixKeys(Early.Part.Rows.Items());
        } catch (const std::bad_alloc&) {
            // the model works them out
        }
        tzset(); // the time zone the first painted rows need, read here rather than then
        {
            const std::lock_guard Held(Early.Lock);
            Early.FirstPartDone = true;
        }
        Early.Changed.notify_all();
    };
    // The first part gets a thread of its own where a CPU is left for it beside the main thread
    // and fontconfig's start; with fewer the main thread reads it before anything else.
    if (startup::AllowedCpus() > 2)
        Early.Worker.emplace(FirstPart);
    else
        FirstPart();
}

void CMyListView::FillFileList() {
    const std::string Directory = ListedDirectory();
    CEarlyListing& Early = EarlyListing();
    m_Model->WaitForLooks(); // done with the early listing's records before it is touched again
    m_ListingPending = false;
    m_StartRest = nullptr;
    m_SortedColumn = -1; // the rows come in the listing's order
    if (Early.Worker || (Early.FirstPartDone && !Early.Taken)) {
        {
            std::unique_lock Held(Early.Lock);
            Early.Changed.wait(Held, [&Early] { return Early.FirstPartDone; });
        }
        Early.Worker.reset();
        Early.Taken = true;
        // Taken once, and only for the directory it lists.
        if (Early.Directory == Directory) {
            m_FirstResult = Early.Part.Result;
            m_ListingPending = true;
            m_ListingDirectory = Directory;
            // The records stay where they are when the rows move to the model.
            FileItem* const Items = Early.Part.Rows.MutableItems().data();
            const std::size_t Count = Early.Part.Rows.size();
            const auto LookAtRest = [&Early, Items, Count] {
                Early.Late = Early.Part.LookAtWaiting(Items, Count, ListingThreads(Count));
            };
            m_Model->SetRows(std::move(Early.Part.Rows), std::move(Early.NameKeys),
                             Early.Part.Waiting, [&Early, LookAtRest] {
                                 if (!Early.Rest)
                                     LookAtRest();
                                 Early.Rest.reset();
                                 FirstPartListing::LateLooks Late = std::move(Early.Late);
                                 Early.Part = {};
                                 return Late;
                             });
            // Once the first frame is up, the rest is looked at beside the window, which then
            // completes its rows.
            m_StartRest = [this, &Early, LookAtRest] {
                if (!m_Model->LooksPending())
                    return; // looked at already, for a reader that could not wait
                Early.Rest.emplace([this, LookAtRest] {
                    LookAtRest();
                    QMetaObject::invokeMethod(this, &CMyListView::FinishListing,
                                              Qt::QueuedConnection);
                });
            };
            verticalScrollBar()->setValue(0);
            return;
        }
        Early.Part = {};
    }
    CListing Listing = ListDirectory(Directory);
    m_Model->SetRows(std::move(Listing.Rows), std::move(Listing.NameKeys));
    verticalScrollBar()->setValue(0);
    TellListingProblem(QString::fromStdString(Listing.Problem));
}

void CMyListView::FinishListing() {
    if (!m_ListingPending)
        return;
    m_ListingPending = false;
    const FirstPartListing::LateLooks Late = m_Model->CompleteRows();
    m_StartRest = nullptr;
    ListingResult Result = m_FirstResult;
    Result.OpenError = 0; // a directory that cannot be read leaves the list empty, untold
    if (Result.Unseen == 0)
        Result.UnseenError = Late.UnseenError;
    Result.Unseen += Late.Unseen;
    TellListingProblem(QString::fromStdString(ListingProblem(m_ListingDirectory, Result)));
}

void CMyListView::TellListingProblem(const QString& Text) {
    if (!Text.isEmpty()) // told once the window is up
        QTimer::singleShot(0, this, [this, Text] {
            auto* Told = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tabrin"), Text,
                                         QMessageBox::Ok, window());
            Told->setAttribute(Qt::WA_DeleteOnClose);
            Told->open();
        });
}

void CMyListView::OnColumnClick(int Column) {
    FinishListing();
    m_SortedColumn = Column;
    // The selection follows its files through the sort. It is noted by record and put back as
    // runs of rows: left to the selection model, every selected row would be tracked through
    // the change one by one.
    const QItemSelection Before = selectionModel()->selection();
    if (Before.isEmpty()) {
        m_Model->sort(Column);
        return;
    }
    std::vector<bool> Chosen(m_Model->Records().size());
    for (const QItemSelectionRange& Range : Before)
        for (int Row = Range.top(); Row <= Range.bottom(); ++Row)
            Chosen[m_Model->RecordOf(Row)] = true;
    selectionModel()->select(QItemSelection(), QItemSelectionModel::Clear);
    m_Model->sort(Column);
    QItemSelection After;
    const int Count = m_Model->rowCount();
    const int LastColumn = m_Model->columnCount() - 1;
    for (int Row = 0; Row < Count;) {
        if (!Chosen[m_Model->RecordOf(Row)]) {
            ++Row;
            continue;
        }
        const int First = Row;
        while (Row < Count && Chosen[m_Model->RecordOf(Row)])
            ++Row;
        After.append(
            QItemSelectionRange(m_Model->index(First, 0), m_Model->index(Row - 1, LastColumn)));
    }
    selectionModel()->select(After, QItemSelectionModel::Select);
}

void CMyListView::keyboardSearch(const QString& Search) {
    // As the item views do it, but on the names whatever the current column: the keys typed
    // within the keyboard input interval make one prefix, the same key typed again steps to the
    // next row that starts with it, and the search wraps around.
    const int Count = m_Model->rowCount();
    if (Count == 0 || m_Model->columnCount() == 0)
        return;
    const QModelIndex Current = currentIndex();
    const bool Continued = m_SearchTime.isValid() && !Search.isEmpty() &&
                           m_SearchTime.elapsed() <= QApplication::keyboardInputInterval();
    m_SearchTime.start();
    bool SkipRow = false;
    if (Continued) {
        m_SearchText += Search;
    } else {
        m_SearchText = Search;
        SkipRow = Current.isValid();
    }
    const bool SameKey =
        m_SearchText.size() > 1 && m_SearchText.count(m_SearchText.back()) == m_SearchText.size();
    int Start = Current.isValid() ? Current.row() : 0;
    if (SkipRow || SameKey)
        Start = Start + 1 < Count ? Start + 1 : 0;
    const int Found =
        m_Model->FindNamePrefix(SameKey ? QString(m_SearchText.front()) : m_SearchText, Start);
    if (Found >= 0)
        setCurrentIndex(m_Model->index(Found, Current.isValid() ? Current.column() : 0));
}

int CMyListView::MeasureItem() const {
    return fontMetrics().height() + 6;
}

int CMyListView::FirstVisibleRow() const {
    return verticalScrollBar()->value();
}

int CMyListView::VisibleRows() const {
    return std::max(1, viewport()->height() / MeasureItem());
}

int CMyListView::TotalWidth() const {
    return m_Header->length();
}

int CMyListView::RowAt(int Y) const {
    if (Y < 0)
        return -1;
    const long long Row = static_cast<long long>(FirstVisibleRow()) + Y / MeasureItem();
    return Row < m_Model->rowCount() ? static_cast<int>(Row) : -1;
}

QRect CMyListView::RowRect(int Row) const {
    const int Height = MeasureItem();
    const long long Top = (static_cast<long long>(Row) - FirstVisibleRow()) * Height;
    const int Y = static_cast<int>(std::clamp<long long>(Top, -Height * 2LL, 1 << 24));
    return QRect(-horizontalOffset(), Y, TotalWidth(), Height);
}

RowColumns CMyListView::Columns() const {
    RowColumns Result{};
    for (int C = 0; C < 4 && C < m_Model->columnCount(); ++C)
        Result[static_cast<std::size_t>(C)] =
            ColumnLayout{m_Model->ColumnFormat(C), m_Header->sectionSize(C)};
    return Result;
}

// Rows are painted whole, so an index stands for its whole row: repainting one (the current row
// moving, say) repaints the row with its focus frame.
QRect CMyListView::visualRect(const QModelIndex& Index) const {
    if (!Index.isValid() || Index.model() != m_Model)
        return {};
    return RowRect(Index.row());
}

QRect CMyListView::CellRectOf(const QModelIndex& Index) const {
    const QRect Row = RowRect(Index.row());
    return QRect(m_Header->sectionViewportPosition(Index.column()), Row.top(),
                 m_Header->sectionSize(Index.column()), Row.height());
}

void CMyListView::scrollTo(const QModelIndex& Index, ScrollHint Hint) {
    if (!Index.isValid())
        return;
    const int Row = Index.row();
    const int First = FirstVisibleRow();
    const int Visible = VisibleRows();
    QScrollBar* Bar = verticalScrollBar();
    switch (Hint) {
    case PositionAtTop:
        Bar->setValue(Row);
        break;
    case PositionAtBottom:
        Bar->setValue(Row - Visible + 1);
        break;
    case PositionAtCenter:
        Bar->setValue(Row - Visible / 2);
        break;
    case EnsureVisible:
        if (Row < First)
            Bar->setValue(Row);
        else if (Row >= First + Visible)
            Bar->setValue(Row - Visible + 1);
        break;
    }
}

QModelIndex CMyListView::indexAt(const QPoint& Point) const {
    const int Row = RowAt(Point.y());
    if (Row < 0)
        return {};
    const int Column = m_Header->logicalIndexAt(Point.x());
    if (Column < 0)
        return {};
    return m_Model->index(Row, Column);
}

QModelIndex CMyListView::moveCursor(CursorAction Action, Qt::KeyboardModifiers) {
    const int Count = m_Model->rowCount();
    if (Count == 0)
        return {};
    const QModelIndex Current = currentIndex();
    const int Row = Current.isValid() ? Current.row() : -1;
    int Next = Row;
    switch (Action) {
    case MoveUp:
    case MovePrevious:
        Next = Row - 1;
        break;
    case MoveDown:
    case MoveNext:
        Next = Row + 1;
        break;
    case MovePageUp:
        Next = Row - VisibleRows();
        break;
    case MovePageDown:
        Next = Row + VisibleRows();
        break;
    case MoveHome:
        Next = 0;
        break;
    case MoveEnd:
        Next = Count - 1;
        break;
    case MoveLeft:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return Current;
    case MoveRight:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return Current;
    }
    return m_Model->index(std::clamp(Next, 0, Count - 1), 0);
}

int CMyListView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int CMyListView::verticalOffset() const {
    return FirstVisibleRow() * MeasureItem();
}

void CMyListView::setSelection(const QRect& Rect, QItemSelectionModel::SelectionFlags Flags) {
    const QRect R = Rect.normalized();
    const int Count = m_Model->rowCount();
    QItemSelection Selection;
    if (Count > 0 && m_Model->columnCount() > 0 && R.bottom() >= 0 &&
        R.left() < TotalWidth() - horizontalOffset()) {
        const int Top = RowAt(std::max(0, R.top()));
        int Bottom = RowAt(R.bottom());
        if (Bottom < 0)
            Bottom = Count - 1;
        if (Top >= 0)
            Selection.select(m_Model->index(Top, 0),
                             m_Model->index(Bottom, m_Model->columnCount() - 1));
    }
    selectionModel()->select(Selection, Flags);
}

QRegion CMyListView::visualRegionForSelection(const QItemSelection& Selection) const {
    const int First = FirstVisibleRow();
    const int Last = First + VisibleRows();
    QRegion Region;
    for (const QItemSelectionRange& Range : Selection) {
        const int Top = std::max(Range.top(), First);
        const int Bottom = std::min(Range.bottom(), Last);
        if (Top > Bottom)
            continue;
        Region += RowRect(Top).united(RowRect(Bottom));
    }
    return Region;
}

void CMyListView::updateGeometries() {
    // Not while the view is being built: it is laid out before it is shown, and building it
    // needs no font then.
    if (!m_Built)
        return;
    const int HeaderHeight = m_Header->isHidden() ? 0 : m_Header->sizeHint().height();
    setViewportMargins(0, HeaderHeight, 0, 0);
    const QRect Viewport = viewport()->geometry();
    m_Header->setGeometry(Viewport.left(), Viewport.top() - HeaderHeight, Viewport.width(),
                          HeaderHeight);

    QScrollBar* Vertical = verticalScrollBar();
    const int Visible = VisibleRows();
    Vertical->setRange(0, std::max(0, m_Model->rowCount() - Visible));
    Vertical->setPageStep(Visible);
    Vertical->setSingleStep(1);

    QScrollBar* Horizontal = horizontalScrollBar();
    Horizontal->setRange(0, std::max(0, TotalWidth() - viewport()->width()));
    Horizontal->setPageStep(viewport()->width());
    Horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    m_Header->setOffset(horizontalOffset());
    QAbstractItemView::updateGeometries();
}

void CMyListView::scrollContentsBy(int, int) {
    m_Header->setOffset(horizontalOffset());
    viewport()->update();
}

void CMyListView::paintEvent(QPaintEvent* Event) {
    // The rest of a listing shown in part is looked at once the frame is up.
    if (m_StartRest)
        QTimer::singleShot(0, this, std::exchange(m_StartRest, nullptr));
    QPainter Painter(viewport());
    const QRect Exposed = Event->rect();
    Painter.fillRect(Exposed, palette().color(QPalette::Base));
    Painter.setPen(palette().color(QPalette::Text));
    Painter.setFont(font());
    if (m_Model->columnCount() < 4)
        return;

    CQtRowSurface Surface(Painter, palette());
    const RowColumns Layout = Columns();
    const int Height = MeasureItem();
    const int First = FirstVisibleRow() + std::max(0, Exposed.top()) / Height;
    const int Last =
        std::min(m_Model->rowCount() - 1, FirstVisibleRow() + Exposed.bottom() / Height);
    const QModelIndex Current = currentIndex();
    const bool HasFocus = hasFocus();
    for (int Row = First; Row <= Last; ++Row) {
        const QRect R = RowRect(Row);
        const CellRect Rect{R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
        const RowState Flags{selectionModel()->isSelected(m_Model->index(Row, 0)),
                             HasFocus && Current.isValid() && Current.row() == Row};
        Painter.save();
        Painter.setClipRect(R.intersected(Exposed));
        DrawItem(Surface, &m_Model->Item(Row), Rect, Flags, Layout);
        Painter.restore();
    }
}

bool CMyListView::viewportEvent(QEvent* Event) {
    if (Event->type() == QEvent::ToolTip) {
        // Show the whole text of a cell that is drawn shortened.
        const auto* Help = static_cast<QHelpEvent*>(Event);
        const QModelIndex Index = indexAt(Help->pos());
        if (Index.isValid()) {
            const std::u16string Text = DisplayText(m_Model->Item(Index.row()), Index.column());
            CCellMeasure Measure(font(), layoutDirection());
            const ShortenedText How =
                ShortenCellText(Text, m_Header->sectionSize(Index.column()),
                                [&](std::size_t Units) { return Measure.Width(Text, Units); });
            if (How.Cut) {
                const QString Whole(reinterpret_cast<const QChar*>(Text.data()),
                                    static_cast<qsizetype>(Text.size()));
                // As plain text: a name that looks like markup is still shown as it is.
                QToolTip::showText(
                    Help->globalPos(),
                    WrappedToolTip(Whole, ToolTipScreenWidth(Help->globalPos(), *this)), viewport(),
                    CellRectOf(Index));
                return true;
            }
        }
        QToolTip::hideText();
        Event->ignore();
        return true;
    }
    return QAbstractItemView::viewportEvent(Event);
}

void CMyListView::keyPressEvent(QKeyEvent* Event) {
    // Copy is a menu command of the frame, and that command is off: the view copies nothing.
    if (Event->matches(QKeySequence::Copy)) {
        Event->ignore();
        return;
    }
    // The menu key comes as a context menu event from the window system; Shift+F10, its other
    // key on the desktop, is ours to turn into one.
    if (Event->key() == Qt::Key_F10 && Event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent Menu(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        contextMenuEvent(&Menu);
        return;
    }
    QAbstractItemView::keyPressEvent(Event);
}

void CMyListView::contextMenuEvent(QContextMenuEvent* Event) {
    // The sorts of the headings, for the keyboard: the menu key or Shift+F10. The mouse sorts by
    // a click on a heading, as before, and a right click does nothing.
    if (Event->reason() != QContextMenuEvent::Keyboard || m_Model->columnCount() == 0) {
        Event->ignore();
        return;
    }
    QMenu Menu(this);
    static const char* const Items[] = {"Sort by &File Name", "Sort by &Size", "Sort by &Created",
                                        "Sort by &Last Modified"};
    for (int C = 0; C < m_Model->columnCount(); ++C)
        connect(Menu.addAction(QString::fromLatin1(Items[C])), &QAction::triggered, this,
                [this, C] { OnColumnClick(C); });
    const QModelIndex Current = currentIndex();
    const QPoint At = Current.isValid() ? CellRectOf(Current).bottomLeft() : QPoint(0, 0);
    Menu.exec(viewport()->mapToGlobal(At));
}

void CMyListView::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::FontChange) {
        // Columns nobody has resized follow the font.
        if (m_Model->columnCount() == 4 &&
            std::ranges::all_of(std::views::iota(0, 4), [this](int C) {
                return m_Header->sectionSize(C) == m_InitialWidths[static_cast<std::size_t>(C)];
            }))
            SetInitialWidths();
        updateGeometries();
    }
    QAbstractItemView::changeEvent(Event);
}
