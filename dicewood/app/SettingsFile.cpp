// SPDX-License-Identifier: MIT
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file is a few lines; anything bigger is not ours to rewrite.
constexpr off_t MaxSettingsSize = 1 << 20;
// How long the exit waits for another instance that is writing the file.
constexpr int LockWaitMs = 5000;

QString SystemError(int Error) {
    return QString::fromLocal8Bit(std::strerror(Error));
}

// Closes a descriptor when it goes out of scope.
class TFd {
public:
    explicit TFd(int Opened) : Fd(Opened) {}
    ~TFd() {
        if (Fd >= 0)
            ::close(Fd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return Fd; }
    // Closes now and says whether the close succeeded: a late write error shows here.
    bool Close() {
        const int Closed = Fd;
        Fd = -1;
        return ::close(Closed) == 0;
    }

private:
    int Fd;
};

struct TFileText {
    std::string Text;
    std::optional<QString> Problem;
    // The file's mode and group, when it exists.
    std::optional<struct stat> Info;
};

// The file's text; a missing file reads as empty. Anything that keeps the whole file from
// being read (a read error midway, a pipe or a device in its place, an oversized file) is a
// problem, never a shorter text.
TFileText ReadText(const QString& Path) {
    const auto Problem = [](const QString& What) { return TFileText{{}, What, {}}; };
    const auto CannotRead = [&Problem](int Error) {
        return Problem(QObject::tr("it cannot be read (%1)").arg(SystemError(Error)));
    };
    const QString TooLarge = QObject::tr("it is larger than 1 MiB, too large for a settings file");

    // Non-blocking, so that a pipe in the file's place cannot hold up the start.
    TFd File(::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (File.Get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? TFileText{} : CannotRead(errno);
    struct stat Info {};
    if (fstat(File.Get(), &Info) != 0)
        return CannotRead(errno);
    if (!S_ISREG(Info.st_mode))
        return Problem(QObject::tr("it is not a plain file"));
    if (Info.st_size > MaxSettingsSize)
        return Problem(TooLarge);

    TFileText Result;
    Result.Info = Info;
    char Buffer[16384];
    while (true) {
        const ssize_t Got = ::read(File.Get(), Buffer, sizeof Buffer);
        if (Got == 0)
            break;
        if (Got < 0) {
            if (errno == EINTR)
                continue;
            return CannotRead(errno);
        }
        Result.Text.append(Buffer, static_cast<std::size_t>(Got));
        // It may have grown since it was looked at.
        if (Result.Text.size() > static_cast<std::size_t>(MaxSettingsSize))
            return Problem(TooLarge);
    }
    return Result;
}

// Writes Text into a new file beside Path and renames it over Path once every byte is on the
// disk, so that Path holds either its old bytes or all the new ones. A replaced file keeps its
// mode and, where the process may set it, its group; a link keeps naming it.
std::optional<QString> ReplaceFile(const QString& Path, std::string_view Text,
                                   const std::optional<struct stat>& Old) {
    QByteArray Target = QFile::encodeName(Path);
    // A link is written through: the file it names is replaced, the link stays.
    if (char* Real = Old ? ::realpath(Target.constData(), nullptr) : nullptr) {
        Target = Real;
        std::free(Real);
    }
    QByteArray Temporary;
    int Fd = -1;
    for (int Attempt = 0; Fd < 0 && Attempt < 100; ++Attempt) {
        Temporary = Target + "." + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // The mode is as the umask leaves it for a new file, set below for a replaced one.
        Fd = ::open(Temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd < 0 && errno != EEXIST)
            return SystemError(errno);
    }
    if (Fd < 0)
        return SystemError(EEXIST);
    TFd File(Fd);
    auto Fail = [&Temporary](int Error) {
        ::unlink(Temporary.constData());
        return SystemError(Error);
    };
    if (Old) {
        // The group first: changing it may clear the set-group-ID bit that the mode restores.
        (void)!fchown(File.Get(), static_cast<uid_t>(-1), Old->st_gid);
        if (fchmod(File.Get(), Old->st_mode & 07777) != 0)
            return Fail(errno);
    }
    while (!Text.empty()) {
        const ssize_t Written = ::write(File.Get(), Text.data(), Text.size());
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        Text.remove_prefix(static_cast<std::size_t>(Written));
    }
    if (fsync(File.Get()) != 0)
        return Fail(errno);
    if (!File.Close())
        return Fail(errno);
    if (::rename(Temporary.constData(), Target.constData()) != 0)
        return Fail(errno);
    return std::nullopt;
}

QString FromStd(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

TSettingsFiles LocateSettingsFiles(const QString& ProgramPath) {
    const QString Beside = FromStd(SettingsFileBeside(ProgramPath.toStdString()));
    return LocateSettingsFiles(ProgramPath,
                               QFileInfo(QFileInfo(Beside).absolutePath()).isWritable());
}

TSettingsFiles LocateSettingsFiles(const QString& ProgramPath, bool ProgramFolderWritable) {
    const QString Beside = FromStd(SettingsFileBeside(ProgramPath.toStdString()));
    if (ProgramFolderWritable)
        return {Beside, Beside};
    const auto User = UserSettingsFile(ProgramPath.toStdString(),
                                       qEnvironmentVariable("XDG_CONFIG_HOME").toStdString(),
                                       qEnvironmentVariable("HOME").toStdString());
    if (!User)
        return {Beside, Beside};
    const QString UserFile = FromStd(*User);
    return {QFileInfo::exists(UserFile) ? UserFile : Beside, UserFile};
}

TLoadedSettings LoadSettingsFile(const QString& Path) {
    const TFileText File = ReadText(Path);
    if (File.Problem)
        return {TSettings{}, File.Problem};
    return {ReadSettings(File.Text), std::nullopt};
}

std::optional<QString> SaveSettingsFile(const QString& Path, const TSettings& ReadAtStart,
                                        const TSettings& Settings) {
    const QString Folder = QFileInfo(Path).absolutePath();
    if (!QDir().mkpath(Folder))
        return QObject::tr("the folder %1 cannot be created").arg(Folder);

    // Another instance may be writing the file at this moment: read it only once it is done.
    QLockFile Lock(Path + QStringLiteral(".lock"));
    if (!Lock.tryLock(LockWaitMs)) {
        return Lock.error() == QLockFile::LockFailedError
                   ? QObject::tr("another program holds it locked; it was left unchanged")
                   : QObject::tr("its lock file cannot be made in %1; it was left unchanged")
                         .arg(Folder);
    }
    const TFileText Now = ReadText(Path);
    if (Now.Problem)
        return *Now.Problem + QObject::tr("; it was left unchanged");
    if (const auto Problem =
            ReplaceFile(Path, MergeSettings(Now.Text, ReadAtStart, Settings), Now.Info))
        return *Problem + QObject::tr("; it was left unchanged");
    return std::nullopt;
}
