// SPDX-License-Identifier: MIT
#pragma once

#include "FileItem.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The directory the list shows: $WINDIR when it names a directory, otherwise /etc.
std::string ListedDirectory();

// Lists `Directory` into `Rows`, in the directory's own order: every entry that is neither a
// directory nor a symbolic link to one, with the entry's own size and times (links are not
// followed for those). "." and ".." go with the directories; hidden files are listed.
// Rows are appended; the listing stops cleanly, keeping what it has, when no further row can be
// made (no memory, or `MaxRows` reached). An entry that vanishes while it is being looked at is
// left out. Returns 0, or the errno that kept the directory from being read at all (then no
// row is added) or from being read to its end (then the rows read before it are kept).
int FillFileList(const std::string& Directory, FileRows& Rows, std::size_t MaxRows = INT_MAX);

// The same, with room for `Expected` more records made at first instead of as many as the
// directory's size allows; a listing that outgrows it goes on by growing the array. For tests.
inline constexpr std::size_t UnknownEntries = SIZE_MAX;
int FillFileList(const std::string& Directory, FileRows& Rows, std::size_t MaxRows,
                 std::size_t Expected);

// Whether FillFileList reads `Directory` in several ranges at once rather than from its start to
// its end: an indexed directory of ext2/3/4 so large that reading it from its start would hold
// the window up. For tests.
bool ReadsInHashRanges(const std::string& Directory);

// How many threads look at the entries of a directory of `Entries` entries.
unsigned ListingThreads(std::size_t Entries);
