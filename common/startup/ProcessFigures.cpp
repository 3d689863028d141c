// SPDX-License-Identifier: MIT
#include "ProcessFigures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sched.h>

namespace startup {

// Asks the kernel for the clock, memory and CPU figures afresh at each call and keeps nothing in
// between.
long long MonotonicNs() {
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<long long>(Now.tv_sec) * 1'000'000'000LL + Now.tv_nsec;
}

long long ProcessKiB(const char* Field) {
    std::FILE* Status = std::fopen("/proc/self/status", "r");
    if (Status == nullptr)
        return -1;
    const std::size_t Length = std::strlen(Field);
    char Line[256];
    long long KiB = -1;
    // The colon must follow at once, so a Field that only begins a longer name does not match.
    while (std::fgets(Line, sizeof Line, Status) != nullptr)
        if (std::strncmp(Line, Field, Length) == 0 && Line[Length] == ':') {
            // atoll skips the blanks and stops at the unit: " 1234 kB" gives 1234.
            KiB = std::atoll(Line + Length + 1);
            break;
        }
    std::fclose(Status);
    return KiB;
}

int AllowedCpus() {
    cpu_set_t Allowed;
    CPU_ZERO(&Allowed);
    if (sched_getaffinity(0, sizeof Allowed, &Allowed) != 0)
        return 1;
    return CPU_COUNT(&Allowed);
}

} // namespace startup
