#include "FileListModel.h"

#include "CellText.h"
#include "FileSort.h"

#include <climits>
#include <numeric>

CFileListModel::CFileListModel(QObject* Parent) : QAbstractTableModel(Parent) {}

int CFileListModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(m_Order.size());
}

int CFileListModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(m_Columns.size());
}

namespace {

Qt::Alignment AlignmentOf(int Format) {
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

void CFileListModel::SetRows(std::vector<FileItem> Rows) {
    beginResetModel();
    m_Records = std::move(Rows);
    if (m_Records.size() > INT_MAX)
        m_Records.resize(INT_MAX);
    m_Order.resize(m_Records.size());
    std::iota(m_Order.begin(), m_Order.end(), 0u);
    endResetModel();
}

void CFileListModel::sort(int Column, Qt::SortOrder) {
    if (Column < 0 || Column >= 4 || m_Order.size() < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<std::uint32_t> From = SortRowOrder(m_Records, m_Order, Column);

    // Let the selection and the current row follow their rows.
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
