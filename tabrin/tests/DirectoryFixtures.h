// SPDX-License-Identifier: MIT
#pragma once

#include "FileItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// Makes a file of `Size` bytes (sparse: no blocks written), last written at `Modified` seconds
// since 1970 unless that is negative.
inline void MakeFile(const std::string& Path, std::uint64_t Size = 0, std::int64_t Modified = -1) {
    const int Fd = open(Path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(Fd, 0) << Path;
    if (Size > 0) {
        ASSERT_EQ(ftruncate(Fd, static_cast<off_t>(Size)), 0);
    }
    if (Modified >= 0) {
        const timespec Times[2] = {{Modified, 0}, {Modified, 0}};
        ASSERT_EQ(futimens(Fd, Times), 0);
    }
    close(Fd);
}

// The names of a directory in the order a reading from its start gives them, with the position
// each lies at.
struct CDirectoryEntry {
    std::string Name;
    std::uint64_t Position;
};
inline std::vector<CDirectoryEntry> DirectoryEntries(const std::string& Path) {
    std::vector<CDirectoryEntry> Entries;
    DIR* Dir = opendir(Path.c_str());
    std::uint64_t At = 0;
    while (const dirent* Entry = Dir ? readdir(Dir) : nullptr) {
        Entries.push_back({Entry->d_name, At});
        At = static_cast<std::uint64_t>(Entry->d_off);
    }
    if (Dir)
        closedir(Dir);
    return Entries;
}
inline std::vector<std::string> DirectoryOrder(const std::string& Path) {
    std::vector<std::string> Names;
    for (const CDirectoryEntry& Entry : DirectoryEntries(Path))
        Names.push_back(Entry.Name);
    return Names;
}

inline std::vector<std::string> NamesOf(const std::vector<FileItem>& Rows) {
    std::vector<std::string> Names;
    for (const FileItem& Row : Rows)
        Names.emplace_back(Row.name);
    return Names;
}
inline std::vector<std::string> NamesOf(const FileRows& Rows) {
    return NamesOf(Rows.Items());
}

// Whether a listing gave the names expected, in their order, each as often: where it did not,
// the counts and the first difference (names may be long, and there may be many).
inline testing::AssertionResult SameNames(const std::vector<std::string>& Listed,
                                          const std::vector<std::string>& Expected) {
    if (Listed == Expected)
        return testing::AssertionSuccess();
    std::size_t At = 0;
    while (At < Listed.size() && At < Expected.size() && Listed[At] == Expected[At])
        ++At;
    return testing::AssertionFailure()
           << Listed.size() << " names listed, " << Expected.size() << " expected; row " << At
           << " is " << (At < Listed.size() ? Listed[At].substr(0, 24) : "missing") << ", "
           << (At < Expected.size() ? Expected[At].substr(0, 24) : "none") << " expected";
}

// Whether `Path` is an indexed directory of ext2/3/4, whose entries come in the order of their
// names' hashes.
inline bool IsIndexedExt4(const std::string& Path) {
    struct statfs Fs {};
    int Flags = 0;
    const int Fd = open(Path.c_str(), O_RDONLY | O_DIRECTORY);
    const bool Indexed = Fd >= 0 && fstatfs(Fd, &Fs) == 0 && Fs.f_type == 0xEF53 &&
                         ioctl(Fd, FS_IOC_GETFLAGS, &Flags) == 0 && (Flags & FS_INDEX_FL) != 0;
    if (Fd >= 0)
        close(Fd);
    return Indexed;
}
