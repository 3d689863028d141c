#include "RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString Section = QStringLiteral("Recent File List");
}

CRecentFileList::CRecentFileList(QString SettingsPath, int Size)
    : m_SettingsPath(std::move(SettingsPath)), m_Size(Size) {}

void CRecentFileList::ReadList() {
    QSettings Settings(m_SettingsPath, QSettings::IniFormat);
    Settings.beginGroup(Section);
    m_Files.clear();
    for (int I = 1; I <= m_Size; ++I) {
        const QString Path = Settings.value(QStringLiteral("File%1").arg(I)).toString();
        if (!Path.isEmpty() && !m_Files.contains(Path))
            m_Files.push_back(Path);
    }
}

void CRecentFileList::WriteList() const {
    QSettings Settings(m_SettingsPath, QSettings::IniFormat);
    Settings.remove(Section);
    Settings.beginGroup(Section);
    for (int I = 0; I < m_Files.size(); ++I)
        Settings.setValue(QStringLiteral("File%1").arg(I + 1), m_Files[I]);
    Settings.endGroup();
    Settings.sync();
}

void CRecentFileList::Add(const QString& Path) {
    const QString Absolute = QFileInfo(Path).absoluteFilePath();
    m_Files.removeAll(Absolute);
    m_Files.prepend(Absolute);
    while (m_Files.size() > m_Size)
        m_Files.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int Index) {
    if (Index < 0 || Index >= m_Files.size())
        return;
    m_Files.removeAt(Index);
    WriteList();
}
