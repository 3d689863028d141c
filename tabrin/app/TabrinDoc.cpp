#include "TabrinDoc.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CTabrinDoc::OnNewDocument() {
    m_PathName.clear();
    m_Title = QStringLiteral("Untitled");
    return true;
}

bool CTabrinDoc::OnOpenDocument(const QString& Path, QString& Error) {
    // Non-blocking, so that a named pipe without a writer cannot hang the program.
    const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) {
        Error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat Info {};
    const bool IsDirectory = fstat(Fd, &Info) == 0 && S_ISDIR(Info.st_mode);
    ::close(Fd);
    if (IsDirectory) {
        Error = QString::fromLocal8Bit(std::strerror(EISDIR));
        return false;
    }
    SetPathName(Path);
    return true;
}

bool CTabrinDoc::OnSaveDocument(const QString& Path, QString& Error) {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || !File.commit()) {
        // The replacement is prepared beside the file, which a directory that takes no new
        // files refuses even when the file itself may be written. The document is empty, so
        // emptying such a file in place ends the same way and cannot leave it half written.
        QFile InPlace(Path);
        if (!QFileInfo(Path).isFile() ||
            !InPlace.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Error = File.errorString();
            return false;
        }
    }
    SetPathName(Path);
    return true;
}

void CTabrinDoc::SetPathName(const QString& Path) {
    const QFileInfo Info(Path);
    m_PathName = Info.absoluteFilePath();
    m_Title = Info.fileName();
}
