// SPDX-License-Identifier: MIT
#include "FileWriting.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor on every way out.
class CFileDescriptor {
public:
    // Takes ownership of the descriptor; a negative one is accepted and never closed by the
    // destructor.
    explicit CFileDescriptor(int Fd) : m_Fd(Fd) {}
    ~CFileDescriptor() {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    int Get() const { return m_Fd; }
    // Reports a failed close, which the destructor cannot. The member is cleared first so that the
    // destructor does not close the same number again, even after a failure.
    bool Close() {
        const int Fd = m_Fd;
        m_Fd = -1;
        return ::close(Fd) == 0;
    }

private:
    int m_Fd;
};

} // namespace

QString ErrorText(int Error) {
    return QString::fromLocal8Bit(std::strerror(Error));
}

CSmallFile ReadSmallFile(const QByteArray& Path, qint64 MaxSize) {
    CSmallFile Result;
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the kind of file is
    // then checked on the open descriptor.
    CFileDescriptor File(::open(Path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (File.Get() < 0) {
        // A missing file or folder is no problem and returns the untouched Result. Any other
        // failure, such as denied permission, counts as an existing file that cannot be read.
        if (errno != ENOENT && errno != ENOTDIR) {
            Result.Exists = true;
            Result.Problem = ErrorText(errno);
        }
        return Result;
    }
    Result.Exists = true;
    struct stat Info {};
    if (fstat(File.Get(), &Info) != 0) {
        Result.Problem = ErrorText(errno);
        return Result;
    }
    if (!S_ISREG(Info.st_mode)) {
        Result.Problem = QStringLiteral("not a plain file");
        return Result;
    }
    const QString TooLarge = QStringLiteral("larger than %1 bytes").arg(MaxSize);
    if (Info.st_size > MaxSize) {
        Result.Problem = TooLarge;
        return Result;
    }
    char Buffer[16384];
    for (;;) {
        const ssize_t Got = ::read(File.Get(), Buffer, sizeof Buffer);
        if (Got == 0)
            break;
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got < 0) {
            Result.Problem = ErrorText(errno);
            Result.Text.clear();
            return Result;
        }
        Result.Text.append(Buffer, static_cast<std::size_t>(Got));
        // Checked again while reading, because a file can grow after fstat or report a smaller
        // size than it delivers. Exactly MaxSize bytes are still accepted.
        if (static_cast<qint64>(Result.Text.size()) > MaxSize) {
            Result.Problem = TooLarge;
            Result.Text.clear();
            return Result;
        }
    }
    return Result;
}

// Writes a temporary file beside the target and renames it over the target, so a reader finds
// either the old contents or the complete new ones. Returns nothing on success, else the error
// text; NoNewFiles becomes true only when permission to create the temporary file was refused.
std::optional<QString> ReplaceFileContents(const QByteArray& Path, std::string_view Contents,
                                           bool* NoNewFiles) {
    if (NoNewFiles != nullptr)
        *NoNewFiles = false;
    QByteArray Target = Path;
    struct stat Old {};
    const bool Exists = ::stat(Path.constData(), &Old) == 0;
    if (Exists) {
        if (!S_ISREG(Old.st_mode))
            return QStringLiteral("not a plain file");
        // The file a link names is replaced, not the link.
        if (char* Real = ::realpath(Path.constData(), nullptr)) {
            Target = Real;
            std::free(Real);
        }
    }

    QByteArray Temporary;
    int Fd = -1;
    for (int Attempt = 0; Fd < 0 && Attempt < 100; ++Attempt) {
        // The name stays in the target's folder because rename cannot cross file systems. O_EXCL
        // refuses a name already taken, and another random suffix is then tried.
        Temporary = Target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        Fd = ::open(Temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd < 0 && errno != EEXIST) {
            if (NoNewFiles != nullptr)
                *NoNewFiles = errno == EACCES || errno == EPERM;
            return ErrorText(errno);
        }
    }
    if (Fd < 0)
        return ErrorText(EEXIST);
    CFileDescriptor File(Fd);
    const auto Fail = [&Temporary](int Error) {
        ::unlink(Temporary.constData());
        // Error was copied from errno before unlink ran, so the text names the original failure
        // even if unlink changes errno.
        return std::optional<QString>(ErrorText(Error));
    };
    if (Exists) {
        // The group first: a change of group may clear the set-group-ID bit of the mode.
        (void)!::fchown(File.Get(), static_cast<uid_t>(-1), Old.st_gid);
        // Unlike the mode given to open, this one is not reduced by the umask, so the old
        // permissions carry over exactly.
        if (::fchmod(File.Get(), Old.st_mode & 07777) != 0)
            return Fail(errno);
    }
    while (!Contents.empty()) {
        const ssize_t Written = ::write(File.Get(), Contents.data(), Contents.size());
        if (Written < 0 && errno == EINTR)
            continue;
        if (Written < 0)
            return Fail(errno);
        // A write may take only part: if 4 of 10 bytes went out, the loop goes on with the other
        // 6.
        Contents.remove_prefix(static_cast<std::size_t>(Written));
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(File.Get()) != 0)
        return Fail(errno);
    // Some file systems report a write error only at close, so this too must succeed before the
    // old file is replaced.
    if (!File.Close())
        return Fail(errno);
    if (::rename(Temporary.constData(), Target.constData()) != 0)
        return Fail(errno);
    return std::nullopt;
}
