// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The most recently used files, newest first, kept in the settings file as
// [Recent File List] File1 .. FileN. Paths are bytes, as the user gave them. Every change is
// written at once.
class CRecentFileList {
public:
    CRecentFileList(QString SettingsPath, int Size);

    // Reads the list. A settings file that is not a plain file of at most 1 MiB, or that
    // cannot be read, gives an empty list and is never written; that is said once on
    // standard error.
    void ReadList();
    // Writes the list into the settings file, keeping its other lines. Returns why that
    // failed, if it did.
    std::optional<QString> WriteList() const;
    std::optional<QString> Add(const QByteArray& Path);
    std::optional<QString> Remove(int Index);

    const std::vector<QByteArray>& Paths() const { return m_Paths; }
    // The paths as the menu shows them.
    QStringList Files() const;
    const QString& SettingsPath() const { return m_SettingsPath; }

private:
    QString m_SettingsPath;
    int m_Size;
    std::vector<QByteArray> m_Paths;
    // The settings file is in a state this program does not touch.
    bool m_LeftAlone = false;
};
