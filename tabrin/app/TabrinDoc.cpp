// SPDX-License-Identifier: MIT
#include "TabrinDoc.h"

#include "CellText.h"
#include "DocumentPath.h"
#include "FileWriting.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CTabrinDoc::OnNewDocument() {
    m_PathName.clear();
    m_Title = QStringLiteral("Untitled");
    return true;
}

bool CTabrinDoc::OnOpenDocument(const QByteArray& Path, QString& Error) {
    // Non-blocking, so that a named pipe without a writer cannot hang the program.
    const int Fd = ::open(Path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0) {
        Error = ErrorText(errno);
        return false;
    }
    struct stat Info {};
    const bool IsDirectory = fstat(Fd, &Info) == 0 && S_ISDIR(Info.st_mode);
    ::close(Fd);
    if (IsDirectory) {
        Error = ErrorText(EISDIR);
        return false;
    }
    SetPathName(Path);
    return true;
}

bool CTabrinDoc::OnSaveDocument(const QByteArray& Path, QString& Error) {
    bool NoNewFiles = false;
    if (const auto Problem = ReplaceFileContents(Path, {}, &NoNewFiles)) {
        // The replacement is made beside the file, which a directory that takes no new files
        // refuses even when the file itself may be written. The document is empty, so emptying
        // such a file in place ends the same way and cannot leave it half written.
        const int Fd =
            NoNewFiles ? ::open(Path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        struct stat Info {};
        const bool Emptied = Fd >= 0 && fstat(Fd, &Info) == 0 && S_ISREG(Info.st_mode) &&
                             ftruncate(Fd, 0) == 0 && fsync(Fd) == 0;
        if (Fd >= 0)
            ::close(Fd);
        if (!Emptied) {
            Error = *Problem;
            return false;
        }
    }
    SetPathName(Path);
    return true;
}

void CTabrinDoc::SetPathName(const QByteArray& Path) {
    char* WorkingDirectory = ::getcwd(nullptr, 0);
    m_PathName = QByteArray::fromStdString(
        AbsolutePath(Path.toStdString(), WorkingDirectory != nullptr ? WorkingDirectory : "/"));
    std::free(WorkingDirectory);
    m_Title = QString::fromStdU16String(DecodeName(FileNameOf(m_PathName.toStdString())));
}
