// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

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

// One row of the list: one file of the listed directory. The name's bytes are kept by the
// FileRows that holds the record (or, for a record made by hand, by whoever made it).
struct FileItem {
    std::string_view name;  // the entry's name as the directory gives it: bytes, not text
    std::uint64_t size = 0; // the whole length in bytes
    FileTime created;       // birth time, unknown where the file system records none
    FileTime modified;      // last write
};

// Names kept end to end in large blocks, each followed by a zero byte: one allocation for
// thousands of names instead of one each, and nothing to free name by name.
class NameStore {
public:
    // Keeps a copy of `Name`, which holds no zero byte (no file name does); the view stays
    // valid as long as the store. May throw bad_alloc.
    std::string_view Add(std::string_view Name);
    // Takes over every name of `Other`, whose views stay valid.
    void Absorb(NameStore&& Other);
    // Calls Visit(name) for every name in the order they were added.
    template <class Fn> void ForEach(Fn Visit) const {
        for (std::size_t B = 0; B < m_Blocks.size(); ++B) {
            const char* At = m_Blocks[B].get();
            const char* End = At + (B + 1 == m_Blocks.size() ? m_Used : m_Filled[B]);
            while (At < End) {
                const std::string_view Name(At);
                Visit(Name);
                At += Name.size() + 1;
            }
        }
    }

private:
    static constexpr std::size_t BlockSize = 256 * 1024;
    std::vector<std::unique_ptr<char[]>> m_Blocks;
    std::vector<std::size_t> m_Filled; // bytes used in each block before the last
    std::size_t m_Used = 0;            // bytes used in the last block
};

// The records of a listing with the names they refer to. Records are packed in one array;
// copying the rows copies the names into the copy's own store.
class FileRows {
public:
    FileRows() = default;
    FileRows(const FileRows& Other);
    FileRows& operator=(const FileRows& Other);
    FileRows(FileRows&&) noexcept = default;
    FileRows& operator=(FileRows&&) noexcept = default;

    // Appends a record with a copy of its name. May throw bad_alloc.
    void push_back(const FileItem& Item);

    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    const FileItem& operator[](std::size_t I) const { return m_Items[I]; }
    std::vector<FileItem>::const_iterator begin() const { return m_Items.begin(); }
    std::vector<FileItem>::const_iterator end() const { return m_Items.end(); }
    const std::vector<FileItem>& Items() const { return m_Items; }

    // For the listing, which fills the records in place.
    NameStore& Names() { return m_Names; }
    std::vector<FileItem>& MutableItems() { return m_Items; }

private:
    NameStore m_Names;
    std::vector<FileItem> m_Items;
};
