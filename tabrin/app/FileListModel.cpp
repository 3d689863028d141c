// SPDX-License-Identifier: MIT
#include "FileListModel.h"

#include "CellText.h"
#include "FileSort.h"

#include <bit>
#include <climits>
#include <numeric>

// Presents a listing's records to Qt's views through two arrays kept in row order: one gives each
// row's record position, the other a 64-bit key made from its name. Sorting and prefix search
// rearrange or scan these arrays while the records stay put. The tail of a listing may still be in
// progress when its rows are set; reading a record from m_Waiting on first runs m_FinishLooks to
// its end. CompleteRows then drops the records that run reported and rebuilds both arrays, so it
// has to come before any reordering.
CFileListModel::CFileListModel(QObject* Parent) : QAbstractTableModel(Parent) {}

CFileListModel::~CFileListModel() {
    WaitForLooks(); // they write into the records
}

void CFileListModel::WaitForLooks() const {
    if (!m_FinishLooks)
        return;
    // The callable is taken out and the member cleared before the call, so a nested call returns
    // at once and LooksPending() is already false. A moved-from std::function has no specified
    // state, hence the explicit nullptr.
    const auto Finish = std::move(m_FinishLooks);
    m_FinishLooks = nullptr;
    m_Late = Finish();
    m_Waiting = SIZE_MAX;
}

const FileItem& CFileListModel::Item(int Row) const {
    const std::uint32_t Record = RecordOf(Row);
    // With m_Waiting at 200, record 199 is returned at once and record 200 waits. The test is on
    // the record's position, not on the row.
    if (Record >= m_Waiting)
        WaitForLooks();
    return m_Records[Record];
}

const FileRows& CFileListModel::Records() const {
    WaitForLooks();
    return m_Records;
}

int CFileListModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(m_Order.size());
}

int CFileListModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(m_Columns.size());
}

namespace {

Qt::Alignment AlignmentOf(int Format) {
    // Only the two low bits count, so 3 is aligned right just as 1 is.
    switch (Format & 3) {
    case 0:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
}

} // namespace

QVariant CFileListModel::data(const QModelIndex& Index, int Role) const {
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid))
        return {};
    const FileItem& Row = Item(Index.row());
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (Index.column() == 0) {
            const std::u16string Name = DecodeName(Row.name);
            return QString(reinterpret_cast<const QChar*>(Name.data()),
                           static_cast<qsizetype>(Name.size()));
        }
        return QString::fromStdString(CellText(Row, Index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOf(ColumnFormat(Index.column())));
    default:
        return {};
    }
}

QVariant CFileListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= columnCount())
        return {};
    const ColumnInfo& Heading = m_Columns[static_cast<std::size_t>(Section)];
    if (Role == Qt::DisplayRole)
        return Heading.Heading;
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue(AlignmentOf(Heading.Format));
    return {};
}

Qt::ItemFlags CFileListModel::flags(const QModelIndex& Index) const {
    if (!Index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void CFileListModel::InsertColumn(int Index, const QString& Heading, int Format) {
    Index = std::clamp(Index, 0, columnCount());
    beginInsertColumns(QModelIndex(), Index, Index);
    m_Columns.insert(m_Columns.begin() + Index, ColumnInfo{Heading, Format});
    endInsertColumns();
}

void CFileListModel::SetRows(FileRows Rows, std::vector<std::uint64_t> NameKeys,
                             std::size_t Waiting,
                             std::function<FirstPartListing::LateLooks()> FinishLooks) {
    SetRows(std::move(Rows), std::move(NameKeys));
    // Set after the call above, which waits for whatever m_FinishLooks holds; set earlier, the new
    // looks would be waited for at once.
    m_Waiting = Waiting;
    m_FinishLooks = std::move(FinishLooks);
}

FirstPartListing::LateLooks CFileListModel::CompleteRows() {
    WaitForLooks();
    if (!m_Late.LeftOut.empty()) {
        // Still in the listing's order: a sort completes the rows first.
        beginResetModel();
        LeaveOut(m_Records, m_Late.LeftOut);
        // Emptied so that a second call does not apply the same list to records that have already
        // closed up. The rest of m_Late stays and is returned again.
        m_Late.LeftOut.clear();
        m_Order.resize(std::min<std::size_t>(m_Records.size(), INT_MAX));
        std::iota(m_Order.begin(), m_Order.end(), 0u);
        m_NameKeys = NamePrefixKeys(m_Records.Items());
        m_NameKeys.resize(m_Order.size());
        endResetModel();
    }
    return m_Late;
}

void CFileListModel::SetRows(FileRows Rows, std::vector<std::uint64_t> NameKeys) {
    // The previous looks write into m_Records, so they must end before it is replaced. Waiting
    // also fills m_Late, which is why it is cleared only afterwards.
    WaitForLooks();
    m_Late = {};
    beginResetModel();
    m_Records = std::move(Rows);
    // Qt counts rows in int, so records beyond INT_MAX get no row; the order and the keys are cut
    // to the same length.
    const std::size_t Count = std::min<std::size_t>(m_Records.size(), INT_MAX);
    m_Order.resize(Count);
    m_Order.shrink_to_fit();
    std::iota(m_Order.begin(), m_Order.end(), 0u);
    if (NameKeys.size() != m_Records.size())
        NameKeys = NamePrefixKeys(m_Records.Items());
    m_NameKeys = std::move(NameKeys);
    m_NameKeys.resize(Count);
    m_NameKeys.shrink_to_fit();
    endResetModel();
}

void CFileListModel::sort(int Column, Qt::SortOrder) {
    CompleteRows();
    if (Column < 0 || Column >= 4 || m_Order.size() < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // From[new row] is the old row. With From = {2, 0, 1}, new row 0 takes the key of old row 2,
    // and NewRow becomes {1, 2, 0}, so an index on old row 0 moves to row 1.
    const std::vector<std::uint32_t> From = SortRowOrder(m_Records.Items(), m_Order, Column);
    std::vector<std::uint64_t> Keys(From.size());
    for (std::size_t I = 0; I < From.size(); ++I)
        Keys[I] = m_NameKeys[From[I]];
    m_NameKeys.swap(Keys);

    // Let the current row and any other index kept by the views follow their rows.
    const QModelIndexList Before = persistentIndexList();
    if (!Before.isEmpty()) {
        std::vector<int> NewRow(From.size());
        for (std::size_t I = 0; I < From.size(); ++I)
            NewRow[From[I]] = static_cast<int>(I);
        QModelIndexList After;
        After.reserve(Before.size());
        for (const QModelIndex& Old : Before)
            After.push_back(index(NewRow[static_cast<std::size_t>(Old.row())], Old.column()));
        changePersistentIndexList(Before, After);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool CFileListModel::NameStartsWith(int Row, const QString& Prefix, const QString& Folded) const {
    const std::string_view Name = Item(Row).name;
    // While the name's bytes are ASCII they are its characters, and such a character folds to
    // itself or, for 'A' to 'Z', to its lower case.
    qsizetype I = 0;
    for (; I < Folded.size() && static_cast<std::size_t>(I) < Name.size(); ++I) {
        const auto Byte = static_cast<unsigned char>(Name[static_cast<std::size_t>(I)]);
        if (Byte >= 0x80)
            break;
        const char16_t Lower = Byte >= 'A' && Byte <= 'Z' ? Byte - 'A' + 'a' : Byte;
        if (Lower != Folded[I].unicode())
            return false;
    }
    // The whole prefix was matched within the name's ASCII bytes, so no decoding is needed. An
    // empty prefix ends here too and matches every row.
    if (I == Folded.size())
        return true;
    if (static_cast<std::size_t>(I) == Name.size())
        return false;
    // Anything else is compared as the shown text.
    const std::u16string Shown = DecodeName(Name);
    return QStringView(Shown.data(), static_cast<qsizetype>(Shown.size()))
        .startsWith(Prefix, Qt::CaseInsensitive);
}

int CFileListModel::FindNamePrefix(const QString& Prefix, int Start) const {
    const int Count = rowCount();
    if (Count == 0)
        return -1;
    Start = std::clamp(Start, 0, Count - 1);
    const QString Folded = Prefix.toCaseFolded();
    // A row can match only if the first bytes of its key equal the folded prefix's (a character
    // beyond ASCII can equal no ASCII byte), up to its first byte beyond ASCII, from which on
    // only the full comparison can tell.
    std::uint64_t Pattern = 0;
    // For the prefix "ab" Pattern is 0x6162000000000000 and Mask 0xFFFF000000000000: the first
    // character sits in the top byte, and bytes past the prefix are not compared.
    std::uint64_t Mask = 0;
    for (qsizetype I = 0; I < 8; ++I) {
        Pattern <<= 8;
        Mask <<= 8;
        if (I < Folded.size()) {
            const char16_t Unit = Folded[I].unicode();
            Pattern |= Unit < 0x80 ? Unit : 0x80;
            Mask |= 0xFF;
        }
    }
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    const auto Candidate = [&](std::uint64_t Key) {
        const std::uint64_t High = Key & HighBits;
        // Open covers everything from the key's first byte with its high bit set. If that is the
        // third byte, countl_zero gives 16 and only the top two bytes are compared. Zero is
        // handled apart because a shift by 64 is undefined.
        const std::uint64_t Open = High != 0 ? ~std::uint64_t{0} >> std::countl_zero(High) : 0;
        return ((Key ^ Pattern) & Mask & ~Open) == 0;
    };
    const auto Search = [&](int Begin, int End) {
        // The key is tested first because NameStartsWith reads the record, which may mean waiting
        // for the looks.
        for (int Row = Begin; Row < End; ++Row)
            if (Candidate(m_NameKeys[static_cast<std::size_t>(Row)]) &&
                NameStartsWith(Row, Prefix, Folded))
                return Row;
        return -1;
    };
    // With Start 3 of 5 rows the order is 3, 4, 0, 1, 2, so no row is tried twice.
    const int Found = Search(Start, Count);
    return Found >= 0 ? Found : Search(0, Start);
}
