// SPDX-License-Identifier: MIT
#include "RecentFileList.h"

#include "CellText.h"
#include "FileWriting.h"
#include "RecentFileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {
// The list takes a few lines; a larger file is not ours to read whole or rewrite.
constexpr qint64 MaxSettingsSize = 1 << 20;
} // namespace

CRecentFileList::CRecentFileList(QString SettingsPath, int Size)
    : m_SettingsPath(std::move(SettingsPath)), m_Size(Size) {}

// Once m_LeftAlone is set nothing clears it, so a later successful read fills the list but
// WriteList still leaves the file untouched.
void CRecentFileList::ReadList() {
    m_Paths.clear();
    const CSmallFile File = ReadSmallFile(QFile::encodeName(m_SettingsPath), MaxSettingsSize);
    if (File.Problem) {
        if (!m_LeftAlone)
            std::fprintf(stderr,
                         "tabrin: %s: %s; the recent-file list starts empty and the file "
                         "is left as it is\n",
                         QFile::encodeName(m_SettingsPath).constData(),
                         File.Problem->toLocal8Bit().constData());
        m_LeftAlone = true;
        return;
    }
    // A path listed twice keeps its first, more recent place, so the list can end up shorter than
    // m_Size.
    for (const std::string& Path : ReadRecentFiles(File.Text, static_cast<std::size_t>(m_Size))) {
        const QByteArray Bytes = QByteArray::fromStdString(Path);
        if (std::find(m_Paths.begin(), m_Paths.end(), Bytes) == m_Paths.end())
            m_Paths.push_back(Bytes);
    }
}

std::optional<QString> CRecentFileList::WriteList() const {
    // Returns the same as a successful write, so callers report nothing; changes then last only
    // while the program runs.
    if (m_LeftAlone)
        return std::nullopt;
    const QByteArray Path = QFile::encodeName(m_SettingsPath);
    // Read afresh rather than kept from ReadList, so that other lines changed in the file since
    // then survive. A problem found here goes to the caller and does not set m_LeftAlone.
    const CSmallFile Old = ReadSmallFile(Path, MaxSettingsSize);
    if (Old.Problem)
        return *Old.Problem;
    const QString Folder = QFileInfo(m_SettingsPath).absolutePath();
    if (!QDir().mkpath(Folder))
        return QStringLiteral("the folder %1 cannot be made").arg(Folder);
    std::vector<std::string> Paths;
    for (const QByteArray& Entry : m_Paths)
        Paths.push_back(Entry.toStdString());
    return ReplaceFileContents(Path, WriteRecentFiles(Old.Text, Paths));
}

// Dropping the old entry before inserting keeps paths unique. With a size of 4, adding c to a, b,
// c, d gives c, a, b, d, and adding e to that gives e, c, a, b. The list in memory changes even if
// the write fails. Path must not refer to an entry of m_Paths, since the erase moves entries.
std::optional<QString> CRecentFileList::Add(const QByteArray& Path) {
    m_Paths.erase(std::remove(m_Paths.begin(), m_Paths.end(), Path), m_Paths.end());
    m_Paths.insert(m_Paths.begin(), Path);
    if (m_Paths.size() > static_cast<std::size_t>(m_Size))
        m_Paths.resize(static_cast<std::size_t>(m_Size));
    return WriteList();
}

std::optional<QString> CRecentFileList::Remove(int Index) {
    // An index outside the list changes and writes nothing, and is not reported as a failure.
    if (Index < 0 || Index >= static_cast<int>(m_Paths.size()))
        return std::nullopt;
    m_Paths.erase(m_Paths.begin() + Index);
    return WriteList();
}

QStringList CRecentFileList::Files() const {
    QStringList Shown;
    for (const QByteArray& Path : m_Paths)
        Shown << QString::fromStdU16String(DecodeName(Path.toStdString()));
    return Shown;
}
