// SPDX-License-Identifier: MIT
#include "FileItem.h"

#include <limits>

// Converts Unix time to 100-nanosecond ticks since 1601 and back, clamping times out of range so
// that none becomes UnknownTicks.
FileTime FileTimeFromUnix(std::int64_t Seconds, std::uint32_t Nanoseconds) {
    constexpr std::int64_t Lowest = FileTime::UnknownTicks + 1;
    constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();
    std::int64_t Since1601 = 0;
    std::int64_t Ticks = 0;
    if (__builtin_add_overflow(Seconds, UnixEpochSeconds, &Since1601) ||
        __builtin_mul_overflow(Since1601, TicksPerSecond, &Ticks) ||
        __builtin_add_overflow(Ticks, static_cast<std::int64_t>(Nanoseconds / 100), &Ticks))
        return FileTime{Seconds < 0 ? Lowest : Highest};
    return FileTime{Ticks < Lowest ? Lowest : Ticks};
}

std::int64_t UnixSecondsOf(FileTime Time) {
    std::int64_t Seconds = Time.Ticks / TicksPerSecond;
    // Division rounds towards zero, so a negative remainder needs one second less: -1 tick belongs
    // to second -1, not 0.
    if (Time.Ticks % TicksPerSecond < 0)
        --Seconds;
    return Seconds - UnixEpochSeconds;
}
