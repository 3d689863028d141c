// SPDX-License-Identifier: MIT
#include "FileIo.h"

#include <cerrno>
#include <climits>
#include <ctime>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace io {

namespace {

constexpr std::string_view TemporaryEnd = ".tmp";
constexpr std::size_t RandomLength = 10;
constexpr std::string_view RandomLetters = "0123456789abcdefghijklmnopqrstuvwxyz";

Failure SystemFailure(int Error) {
    return Failure{Failure::System, Error, false};
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int Opened) : Fd(Opened) {}
    ~Descriptor() {
        if (Fd >= 0)
            ::close(Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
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

// The folder part of a path, with its final '/', and the name after it.
std::pair<std::string, std::string> SplitPath(const std::string& Path) {
    const auto Slash = Path.rfind('/');
    if (Slash == std::string::npos)
        return {std::string(), Path};
    return {Path.substr(0, Slash + 1), Path.substr(Slash + 1)};
}

// Root may write any file; a file without any write permission is left alone all the same, as
// it would be for anyone else.
bool MayWrite(const std::string& Path, const struct stat& Info) {
    if (faccessat(AT_FDCWD, Path.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    if ((Info.st_mode & 0222) == 0) {
        errno = EACCES;
        return false;
    }
    return true;
}

// Removes what a killed replacement of Name left in Folder: only plain files of this user, named
// as ReplaceFile names them, untouched for StaleSeconds.
void RemoveStaleTemporaries(const std::string& Folder, const std::string& Name, int StaleSeconds) {
    DIR* Dir = ::opendir(Folder.empty() ? "." : Folder.c_str());
    if (Dir == nullptr)
        return;
    const std::time_t Now = std::time(nullptr);
    while (const dirent* Entry = ::readdir(Dir)) {
        if (!IsTemporaryOf(Entry->d_name, Name))
            continue;
        struct stat Info {};
        if (fstatat(dirfd(Dir), Entry->d_name, &Info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(Info.st_mode) && Info.st_uid == geteuid() &&
            Now - Info.st_mtime >= StaleSeconds)
            (void)unlinkat(dirfd(Dir), Entry->d_name, 0);
    }
    ::closedir(Dir);
}

} // namespace

Resolved ResolveLinks(const std::string& Path) {
    std::string Current = Path;
    // The kernel follows at most 40 links; so does this: the 41st look must find no link.
    for (int Hop = 0; Hop <= 40; ++Hop) {
        struct stat Info {};
        // Missing, or not a link: this is the file. Any other error shows when it is opened.
        if (lstat(Current.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            return {Current, std::nullopt};
        if (Info.st_uid != geteuid() && Info.st_uid != 0)
            return {Current, Failure{Failure::ForeignLink, 0, false}};
        char Target[PATH_MAX];
        const ssize_t Length = ::readlink(Current.c_str(), Target, sizeof Target);
        if (Length < 0)
            return {Current, SystemFailure(errno)};
        if (static_cast<std::size_t>(Length) == sizeof Target)
            return {Current, SystemFailure(ENAMETOOLONG)};
        std::string Next(Target, static_cast<std::size_t>(Length));
        if (Next.empty() || Next.front() != '/')
            Next = SplitPath(Current).first + Next;
        Current = std::move(Next);
    }
    return {Current, SystemFailure(ELOOP)};
}

bool FolderIsPrivate(const std::string& Folder) {
    struct stat Info {};
    if (Folder.empty() || Folder.front() != '/' || stat(Folder.c_str(), &Info) != 0 ||
        !S_ISDIR(Info.st_mode) || Info.st_uid != geteuid() || (Info.st_mode & 022) != 0)
        return false;
    for (std::string Above = Folder; Above != "/";) {
        const auto Slash = Above.find_last_of('/', Above.size() - 2);
        Above = Above.substr(0, Slash == 0 ? 1 : Slash);
        if (stat(Above.c_str(), &Info) != 0 || (Info.st_uid != geteuid() && Info.st_uid != 0) ||
            ((Info.st_mode & 022) != 0 && (Info.st_mode & S_ISVTX) == 0))
            return false;
    }
    return true;
}

SmallFile ReadSmallFile(const std::string& Path, std::size_t MaxSize) {
    SmallFile Result;
    const auto Fail = [&Result](Failure Problem) {
        Result.Exists = true;
        Result.Text.clear();
        Result.Problem = Problem;
        return Result;
    };
    const Resolved File = ResolveLinks(Path);
    if (File.Problem)
        return Fail(*File.Problem);
    // Non-blocking, so that a named pipe in the file's place cannot hold the program up; no
    // link is followed any more, so one put in its place since it was resolved is refused.
    Descriptor Fd(::open(File.Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (Fd.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Result;
        return Fail(SystemFailure(errno));
    }
    struct stat Info {};
    if (fstat(Fd.Get(), &Info) != 0)
        return Fail(SystemFailure(errno));
    if (!S_ISREG(Info.st_mode))
        return Fail(Failure{Failure::NotPlainFile, 0, false});
    if (static_cast<std::uintmax_t>(Info.st_size) > MaxSize)
        return Fail(Failure{Failure::TooLarge, 0, false});
    char Buffer[16384];
    for (;;) {
        const ssize_t Got = ::read(Fd.Get(), Buffer, sizeof Buffer);
        if (Got == 0)
            break;
        if (Got < 0) {
            if (errno == EINTR)
                continue;
            return Fail(SystemFailure(errno));
        }
        Result.Text.append(Buffer, static_cast<std::size_t>(Got));
        // It may have grown since it was looked at.
        if (Result.Text.size() > MaxSize)
            return Fail(Failure{Failure::TooLarge, 0, false});
    }
    Result.Exists = true;
    Result.Info = Info;
    return Result;
}

bool WriteAll(int Fd, std::string_view Text) {
    while (!Text.empty()) {
        const ssize_t Written = ::write(Fd, Text.data(), Text.size());
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        Text.remove_prefix(static_cast<std::size_t>(Written));
    }
    return true;
}

std::string TemporaryNameOf(std::string_view FileName) {
    thread_local std::mt19937_64 Generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> Letter(0, RandomLetters.size() - 1);
    std::string Name;
    Name.reserve(FileName.size() + 2 + RandomLength + TemporaryEnd.size());
    Name += '.';
    Name += FileName;
    Name += '.';
    for (std::size_t I = 0; I < RandomLength; ++I)
        Name += RandomLetters[Letter(Generator)];
    Name += TemporaryEnd;
    return Name;
}

bool IsTemporaryOf(std::string_view Name, std::string_view FileName) {
    const std::size_t Length = 1 + FileName.size() + 1 + RandomLength + TemporaryEnd.size();
    if (Name.size() != Length || Name[0] != '.' || Name.substr(1, FileName.size()) != FileName ||
        Name[1 + FileName.size()] != '.' || !Name.ends_with(TemporaryEnd))
        return false;
    const std::string_view Random = Name.substr(2 + FileName.size(), RandomLength);
    return Random.find_first_not_of(RandomLetters) == std::string_view::npos;
}

std::optional<Failure> ReplaceFile(const std::string& Path, std::string_view Contents,
                                   int StaleSeconds) {
    const Resolved File = ResolveLinks(Path);
    if (File.Problem)
        return File.Problem;
    const std::string& Target = File.Path;
    struct stat Old {};
    const bool Exists = lstat(Target.c_str(), &Old) == 0;
    if (!Exists && errno != ENOENT)
        return SystemFailure(errno);
    if (Exists && !S_ISREG(Old.st_mode))
        return Failure{Failure::NotPlainFile, 0, false};
    if (Exists && !MayWrite(Target, Old))
        return SystemFailure(errno);

    const auto [Folder, Name] = SplitPath(Target);
    RemoveStaleTemporaries(Folder, Name, StaleSeconds);
    std::string Temporary;
    int Fd = -1;
    for (int Attempt = 0; Fd < 0 && Attempt < 100; ++Attempt) {
        Temporary = Folder + TemporaryNameOf(Name);
        // The mode is as the umask leaves it for a new file, set below for a replaced one.
        Fd = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (Fd < 0 && errno != EEXIST)
            return Failure{Failure::System, errno, errno == EACCES || errno == EPERM};
    }
    if (Fd < 0)
        return SystemFailure(EEXIST);
    Descriptor New(Fd);
    const auto Fail = [&Temporary](int Error) {
        ::unlink(Temporary.c_str());
        return SystemFailure(Error);
    };
    if (Exists) {
        // Owner and group first: a change of them may clear set-ID bits that the mode restores.
        // Only root may give a file away; anyone may keep a group they belong to.
        const uid_t Owner = geteuid() == 0 ? Old.st_uid : static_cast<uid_t>(-1);
        (void)!fchown(New.Get(), Owner, Old.st_gid);
        if (fchmod(New.Get(), Old.st_mode & 07777) != 0)
            return Fail(errno);
    }
    if (!WriteAll(New.Get(), Contents))
        return Fail(errno);
    if (fsync(New.Get()) != 0)
        return Fail(errno);
    if (!New.Close())
        return Fail(errno);
    if (::rename(Temporary.c_str(), Target.c_str()) != 0)
        return Fail(errno);
    return std::nullopt;
}

} // namespace io
