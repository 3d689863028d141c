#include "TabrinDoc.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool CTabrinDoc::OnNewDocument() {
    m_PathName.clear();
    m_Title = QStringLiteral("Untitled");
    return true;
}

bool CTabrinDoc::OnOpenDocument(const QString& Path, QString& Error) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        Error = File.errorString();
        return false;
    }
    File.close();
    SetPathName(Path);
    return true;
}

bool CTabrinDoc::OnSaveDocument(const QString& Path, QString& Error) {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || !File.commit()) {
        Error = File.errorString();
        return false;
    }
    SetPathName(Path);
    return true;
}

void CTabrinDoc::SetPathName(const QString& Path) {
    const QFileInfo Info(Path);
    m_PathName = Info.absoluteFilePath();
    m_Title = Info.fileName();
}
