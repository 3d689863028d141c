// SPDX-License-Identifier: MIT
#pragma once

#include "FileItem.h"
#include "FileList.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The rows of the list: each row holds its FileItem and nothing else. The records stay where
// the listing put them; a row refers to its record by position, so that a sort moves four bytes
// a row instead of whole records. Texts are made when they are asked for. Columns carry a
// heading and a format (0 left, 1 right, 2 centre). Beside each row the first eight folded
// bytes of its name are kept in row order, so that finding a row by the beginning of its name
// reads one small array instead of every record.
class CFileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CFileListModel(QObject* Parent = nullptr);
    ~CFileListModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    // Ascending by the column whatever the order asked for; rows with equal keys keep their
    // order.
    void sort(int Column, Qt::SortOrder Order = Qt::AscendingOrder) override;

    void InsertColumn(int Index, const QString& Heading, int Format);
    int ColumnFormat(int Column) const {
        return m_Columns[static_cast<std::size_t>(Column)].Format;
    }

    // Replaces every row with `Rows`. `NameKeys`: NamePrefixKeys of the records where they have
    // been worked out already (on the thread that listed them), else empty.
    void SetRows(FileRows Rows, std::vector<std::uint64_t> NameKeys = {});
    // The same for the first part of a listing: the records from `Waiting` on are still being
    // looked at beside the program until `FinishLooks` returns, which anything that reads them
    // waits for.
    void SetRows(FileRows Rows, std::vector<std::uint64_t> NameKeys, std::size_t Waiting,
                 std::function<FirstPartListing::LateLooks()> FinishLooks);
    // Waits for the records still being looked at and leaves out those the looks left out;
    // returns how many could not be looked at (and why, for the first).
    FirstPartListing::LateLooks CompleteRows();
    // Waits for the records still being looked at, leaving the rows as they are.
    void WaitForLooks() const;
    bool LooksPending() const { return static_cast<bool>(m_FinishLooks); }
    const FileItem& Item(int Row) const;
    // The position of a row's record among Records().
    std::uint32_t RecordOf(int Row) const { return m_Order[static_cast<std::size_t>(Row)]; }
    // The records, in the order of the listing (not of the rows).
    const FileRows& Records() const;

    // The first row, going down from `Start` and on from the top, whose name as shown starts
    // with `Prefix`, case aside as QString::startsWith sees it; -1 when there is none.
    int FindNamePrefix(const QString& Prefix, int Start) const;

private:
    bool NameStartsWith(int Row, const QString& Prefix, const QString& Folded) const;

    struct ColumnInfo {
        QString Heading;
        int Format;
    };
    std::vector<ColumnInfo> m_Columns;
    FileRows m_Records;
    std::vector<std::uint32_t> m_Order;    // row -> record
    std::vector<std::uint64_t> m_NameKeys; // row -> NamePrefixKey of its name
    // Records from m_Waiting on are being looked at until m_FinishLooks has returned.
    mutable std::size_t m_Waiting = SIZE_MAX;
    mutable std::function<FirstPartListing::LateLooks()> m_FinishLooks;
    mutable FirstPartListing::LateLooks m_Late;
};
