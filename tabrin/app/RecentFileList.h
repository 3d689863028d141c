#pragma once

#include <QString>
#include <QStringList>

// The most recently used files, newest first, kept in the settings file as
// [Recent File List] File1 .. FileN. Every change is written at once.
class CRecentFileList {
public:
    CRecentFileList(QString SettingsPath, int Size);

    void ReadList();
    void WriteList() const;
    void Add(const QString& Path);
    void Remove(int Index);
    const QStringList& Files() const { return m_Files; }

private:
    QString m_SettingsPath;
    int m_Size;
    QStringList m_Files;
};
