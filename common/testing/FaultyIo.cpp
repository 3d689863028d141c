// SPDX-License-Identifier: MIT
// Preloaded into a test process to give its file reads and writes the faults of real disks and
// signals:
// - read() of the file named by FAULTY_READ_FILE gives its first few bytes, then fails with EIO,
//   as a disk with a bad block does;
// - read() and write() of a file whose path begins with FAULTY_INTERRUPT_PREFIX fail with EINTR
//   every other time, as when a signal arrives, and move at most a few bytes otherwise;
// - close() of a file whose path begins with FAULTY_CLOSE_PREFIX closes it and then reports
//   EIO, as a network file system reports a write that failed late; fsync() of a file whose path
//   begins with FAULTY_SYNC_PREFIX fails with EIO, as a disk that cannot keep the data does.
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// The path of an open descriptor, or an empty text.
bool PathOf(int Fd, char (&Target)[PATH_MAX]) {
    char Link[64];
    std::snprintf(Link, sizeof Link, "/proc/self/fd/%d", Fd);
    const ssize_t Length = readlink(Link, Target, sizeof Target - 1);
    if (Length <= 0)
        return false;
    Target[Length] = '\0';
    return true;
}

} // namespace

// Whether this call on Fd is to be interrupted or cut short.
enum class Fault { None, Interrupt, Short };
static Fault FaultFor(int Fd) {
    static std::atomic<unsigned> Calls{0};
    char Target[PATH_MAX];
    const char* Prefix = std::getenv("FAULTY_INTERRUPT_PREFIX");
    if (Prefix == nullptr || !PathOf(Fd, Target) ||
        std::strncmp(Target, Prefix, std::strlen(Prefix)) != 0)
        return Fault::None;
    return Calls++ % 2 == 0 ? Fault::Interrupt : Fault::Short;
}

// The fault planned for `Fd` applied to a transfer of `Count` bytes that Transfer(n) makes: an
// interruption before any byte, or a short transfer of at most five.
template <class TTransfer> static ssize_t Faulted(int Fd, size_t Count, TTransfer Transfer) {
    switch (FaultFor(Fd)) {
    case Fault::Interrupt:
        errno = EINTR;
        return -1;
    case Fault::Short:
        return Transfer(Count < 5 ? Count : 5);
    case Fault::None:
        break;
    }
    return Transfer(Count);
}

extern "C" ssize_t read(int Fd, void* Buffer, size_t Count) {
    using TRead = ssize_t (*)(int, void*, size_t);
    static const auto Real = reinterpret_cast<TRead>(dlsym(RTLD_NEXT, "read"));
    char Target[PATH_MAX];
    if (const char* Faulty = std::getenv("FAULTY_READ_FILE");
        Faulty != nullptr && PathOf(Fd, Target) && std::strcmp(Target, Faulty) == 0) {
        if (lseek(Fd, 0, SEEK_CUR) == 0)
            return Real(Fd, Buffer, Count < 16 ? Count : 16);
        errno = EIO;
        return -1;
    }
    return Faulted(Fd, Count, [&](size_t Part) { return Real(Fd, Buffer, Part); });
}

extern "C" ssize_t write(int Fd, const void* Buffer, size_t Count) {
    using TWrite = ssize_t (*)(int, const void*, size_t);
    static const auto Real = reinterpret_cast<TWrite>(dlsym(RTLD_NEXT, "write"));
    return Faulted(Fd, Count, [&](size_t Part) { return Real(Fd, Buffer, Part); });
}

extern "C" int close(int Fd) {
    using TClose = int (*)(int);
    static const auto Real = reinterpret_cast<TClose>(dlsym(RTLD_NEXT, "close"));
    char Target[PATH_MAX];
    const char* Prefix = std::getenv("FAULTY_CLOSE_PREFIX");
    const bool Fails = Prefix != nullptr && PathOf(Fd, Target) &&
                       std::strncmp(Target, Prefix, std::strlen(Prefix)) == 0;
    const int Closed = Real(Fd);
    if (Fails && Closed == 0) {
        errno = EIO;
        return -1;
    }
    return Closed;
}

extern "C" int fsync(int Fd) {
    using TSync = int (*)(int);
    static const auto Real = reinterpret_cast<TSync>(dlsym(RTLD_NEXT, "fsync"));
    char Target[PATH_MAX];
    if (const char* Prefix = std::getenv("FAULTY_SYNC_PREFIX");
        Prefix != nullptr && PathOf(Fd, Target) &&
        std::strncmp(Target, Prefix, std::strlen(Prefix)) == 0) {
        errno = EIO;
        return -1;
    }
    return Real(Fd);
}
