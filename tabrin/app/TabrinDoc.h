// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The document: it holds no data. It has a title and, once opened or saved, a file, whose path
// is kept as the bytes the user gave.
class CTabrinDoc {
public:
    // Resets to a new, untitled document.
    bool OnNewDocument();
    // Opens the file for reading and closes it again; nothing is read. On failure `Error` says
    // why and the document is unchanged.
    bool OnOpenDocument(const QByteArray& Path, QString& Error);
    // Writes the (empty) document to `Path`, replacing the file atomically, or emptying it in
    // place where its directory takes no new files. Anything but a plain file in its place is
    // refused. On failure the file and the document are unchanged.
    bool OnSaveDocument(const QByteArray& Path, QString& Error);
    // Nothing marks the document as changed, so saving it back to its own file has nothing to
    // write: the file is left as it is.
    bool IsModified() const { return false; }

    // The absolute path, as bytes; empty for an untitled document.
    const QByteArray& GetPathName() const { return m_PathName; }
    // The file's name, decoded for display.
    const QString& GetTitle() const { return m_Title; }

private:
    void SetPathName(const QByteArray& Path);

    QByteArray m_PathName;
    QString m_Title = QStringLiteral("Untitled");
};
