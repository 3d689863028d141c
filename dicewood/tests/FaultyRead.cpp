// SPDX-License-Identifier: MIT
// Preloaded into a test process: read() of the file named by FAULTY_READ_FILE gives its first
// few bytes, then fails with EIO, as a disk with a bad block does.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <unistd.h>

extern "C" ssize_t read(int Fd, void* Buffer, size_t Count) {
    using TRead = ssize_t (*)(int, void*, size_t);
    static const auto Real = reinterpret_cast<TRead>(dlsym(RTLD_NEXT, "read"));
    if (const char* Faulty = std::getenv("FAULTY_READ_FILE")) {
        char Link[64];
        std::snprintf(Link, sizeof Link, "/proc/self/fd/%d", Fd);
        char Target[PATH_MAX];
        const ssize_t Length = readlink(Link, Target, sizeof Target - 1);
        if (Length > 0) {
            Target[Length] = '\0';
            if (std::strcmp(Target, Faulty) == 0) {
                if (lseek(Fd, 0, SEEK_CUR) == 0)
                    return Real(Fd, Buffer, Count < 16 ? Count : 16);
                errno = EIO;
                return -1;
            }
        }
    }
    return Real(Fd, Buffer, Count);
}
