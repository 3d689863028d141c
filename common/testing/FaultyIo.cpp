// SPDX-License-Identifier: MIT
// Preloaded into a test process to give its file reads and writes the faults of real disks and
// signals:
// - read() of the file named by FAULTY_READ_FILE gives its first few bytes, then fails with EIO,
//   as a disk with a bad block does;
// - write() to a file whose path begins with FAULTY_WRITE_PREFIX fails with EINTR every other
//   time, as when a signal arrives, and writes at most a few bytes otherwise.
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
    return Real(Fd, Buffer, Count);
}

extern "C" ssize_t write(int Fd, const void* Buffer, size_t Count) {
    using TWrite = ssize_t (*)(int, const void*, size_t);
    static const auto Real = reinterpret_cast<TWrite>(dlsym(RTLD_NEXT, "write"));
    static std::atomic<unsigned> Calls{0};
    char Target[PATH_MAX];
    if (const char* Prefix = std::getenv("FAULTY_WRITE_PREFIX");
        Prefix != nullptr && PathOf(Fd, Target) &&
        std::strncmp(Target, Prefix, std::strlen(Prefix)) == 0) {
        if (Calls++ % 2 == 0) {
            errno = EINTR;
            return -1;
        }
        return Real(Fd, Buffer, Count < 5 ? Count : 5);
    }
    return Real(Fd, Buffer, Count);
}
