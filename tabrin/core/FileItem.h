#pragma once

#include <cstdint>
#include <string>

// A point in time as 100-nanosecond ticks since 1601-01-01 00:00 UTC. Signed, so that a file
// dated before 1601 still has a place; the lowest value stands for "the file system recorded
// no time" and therefore sorts before every known time.
struct FileTime {
    static constexpr std::int64_t UnknownTicks = INT64_MIN;

    std::int64_t Ticks = UnknownTicks;

    bool Known() const { return Ticks != UnknownTicks; }
    friend bool operator==(const FileTime&, const FileTime&) = default;
};

// Seconds between 1601-01-01 and 1970-01-01.
inline constexpr std::int64_t UnixEpochSeconds = 11644473600;
inline constexpr std::int64_t TicksPerSecond = 10'000'000;

// A time given as seconds and nanoseconds since 1970 (as the kernel reports it), clamped to the
// range the ticks can hold.
FileTime FileTimeFromUnix(std::int64_t Seconds, std::uint32_t Nanoseconds);

// Seconds since 1970, rounded towards the past (the local calendar shows whole minutes).
std::int64_t UnixSecondsOf(FileTime Time);

// One row of the list: one file of the listed directory.
struct FileItem {
    std::string name;       // the entry's name as the directory gives it: bytes, not text
    std::uint64_t size = 0; // the whole length in bytes
    FileTime created;       // birth time, unknown where the file system records none
    FileTime modified;      // last write
};
