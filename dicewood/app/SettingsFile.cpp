// SPDX-License-Identifier: MIT
#include "SettingsFile.h"

#include "FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cstring>
#include <ctime>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file is a few lines; anything bigger is not ours to rewrite.
constexpr std::size_t MaxSettingsSize = 1 << 20;
// How long the exit waits for another instance that is writing the file, and how often it looks.
constexpr int LockWaitMs = 5000;
constexpr int LockLookMs = 50;
// A lock file that no program could be writing any more: untouched this long.
constexpr int BrokenLockSeconds = 3;

// Folders of the system's programs: root may write to them, no user's settings belong there.
constexpr const char* SystemFolders[] = {"/usr",   "/opt",   "/bin",    "/sbin", "/lib",
                                         "/lib32", "/lib64", "/libx32", "/snap"};

QString Why(const io::Failure& Problem) {
    switch (Problem.What) {
    case io::Failure::NotPlainFile:
        return QObject::tr("it is not a plain file");
    case io::Failure::TooLarge:
        return QObject::tr("it is larger than 1 MiB, too large for a settings file");
    case io::Failure::ForeignLink:
        return QObject::tr("it is a link that belongs to another user");
    case io::Failure::System:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(Problem.Error));
}

// Why the file could not be read.
QString ReadProblem(const io::Failure& Problem) {
    return Problem.What == io::Failure::System
               ? QObject::tr("it cannot be read (%1)").arg(Why(Problem))
               : Why(Problem);
}

bool IsIn(const QString& Folder, const QString& Parent) {
    return Folder == Parent || Folder.startsWith(Parent + QLatin1Char('/'));
}

// Whether a lock file's text is what QLockFile writes: the holder's process number on the first
// line. Anything else was left by something that is not a running Dicewood.
bool LooksLikeLock(const std::string& Text) {
    const auto End = Text.find('\n');
    return End != std::string::npos && End > 0 && Text.find_first_not_of("0123456789") == End;
}

// Removes a lock that QLockFile would wait for or could never remove itself (empty, garbled, a
// folder, a link), once it has been left alone long enough that no program can still be making it.
// A well-formed lock QLockFile judges itself: stale when its holder has ended.
void RemoveBrokenLock(const QByteArray& LockPath) {
    struct stat Info {};
    if (lstat(LockPath.constData(), &Info) != 0 ||
        std::time(nullptr) - Info.st_mtime < BrokenLockSeconds)
        return;
    if (S_ISDIR(Info.st_mode)) {
        ::rmdir(LockPath.constData());
        return;
    }
    if (S_ISREG(Info.st_mode) &&
        LooksLikeLock(io::ReadSmallFile(LockPath.toStdString(), 4096).Text))
        return;
    ::unlink(LockPath.constData());
}

} // namespace

bool KeepsSettingsBeside(const QString& Folder, const QString& InstallFolder) {
    const QString Clean = QDir::cleanPath(Folder);
    if (Clean == QLatin1String("/") || IsIn(Clean, QDir::cleanPath(InstallFolder)))
        return false;
    for (const char* System : SystemFolders)
        if (IsIn(Clean, QLatin1String(System)))
            return false;
    return io::FolderIsPrivate(QFile::encodeName(Clean).toStdString());
}

TSettingsFiles LocateSettingsFiles(const QString& ProgramPath) {
    return LocateSettingsFiles(ProgramPath, QStringLiteral(DICEWOOD_INSTALL_FOLDER));
}

TSettingsFiles LocateSettingsFiles(const QString& ProgramPath, const QString& InstallFolder) {
    const QString Beside = QString::fromStdString(SettingsFileBeside(ProgramPath.toStdString()));
    if (KeepsSettingsBeside(QFileInfo(Beside).absolutePath(), InstallFolder))
        return {Beside, Beside};
    const auto User = UserSettingsFile(ProgramPath.toStdString(),
                                       qEnvironmentVariable("XDG_CONFIG_HOME").toStdString(),
                                       qEnvironmentVariable("HOME").toStdString());
    // Without a home there is no place for them: the defaults, and the save says why it fails.
    const QString File = User ? QString::fromStdString(*User) : QString();
    return {File, File};
}

TLoadedSettings LoadSettingsFile(const QString& Path) {
    const io::SmallFile File =
        io::ReadSmallFile(QFile::encodeName(Path).toStdString(), MaxSettingsSize);
    if (File.Problem)
        return {TSettings{}, ReadProblem(*File.Problem)};
    return {ReadSettings(File.Text), std::nullopt};
}

std::optional<QString> SaveSettingsFile(const QString& Path, const TSettings& ReadAtStart,
                                        const TSettings& Settings, bool ScoresCleared) {
    if (Path.isEmpty())
        return QObject::tr("neither HOME nor XDG_CONFIG_HOME names a folder for it");
    const QString Folder = QFileInfo(Path).absolutePath();
    if (!QDir().mkpath(Folder))
        return QObject::tr("the folder %1 cannot be created").arg(Folder);

    // Another instance may be writing the file at this moment: read it only once it is done.
    const QString LockPath = Path + QStringLiteral(".lock");
    QLockFile Lock(LockPath);
    for (int Waited = 0;; Waited += LockLookMs) {
        RemoveBrokenLock(QFile::encodeName(LockPath));
        if (Lock.tryLock(0))
            break;
        if (Lock.error() != QLockFile::LockFailedError)
            return QObject::tr("its lock file cannot be made in %1; it was left unchanged")
                .arg(Folder);
        if (Waited >= LockWaitMs)
            return QObject::tr("another program holds it locked; it was left unchanged");
        QThread::msleep(LockLookMs);
    }
    const std::string File = QFile::encodeName(Path).toStdString();
    const io::SmallFile Now = io::ReadSmallFile(File, MaxSettingsSize);
    if (Now.Problem)
        return ReadProblem(*Now.Problem) + QObject::tr("; it was left unchanged");
    // Nobody else writes the file while the lock is held: whatever temporary file of it there is
    // was left by a run that was killed.
    if (const auto Problem =
            io::ReplaceFile(File, MergeSettings(Now.Text, ReadAtStart, Settings, ScoresCleared), 0))
        return Why(*Problem) + QObject::tr("; it was left unchanged");
    return std::nullopt;
}
