#pragma once

#include <QString>

// The document: it holds no data. It has a title and, once opened or saved, a file.
class CTabrinDoc {
public:
    // Resets to a new, untitled document.
    bool OnNewDocument();
    // Opens the file for reading and closes it again; nothing is read. On failure `Error` says
    // why and the document is unchanged.
    bool OnOpenDocument(const QString& Path, QString& Error);
    // Writes the (empty) document to `Path`, replacing the file atomically, or emptying it in
    // place where its directory takes no new files. On failure the file and the document are
    // unchanged.
    bool OnSaveDocument(const QString& Path, QString& Error);
    // Nothing marks the document as changed, so saving it back to its own file has nothing to
    // write: the file is left as it is.
    bool IsModified() const { return false; }

    const QString& GetPathName() const { return m_PathName; }
    const QString& GetTitle() const { return m_Title; }

private:
    void SetPathName(const QString& Path);

    QString m_PathName;
    QString m_Title = QStringLiteral("Untitled");
};
