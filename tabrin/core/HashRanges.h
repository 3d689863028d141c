// SPDX-License-Identifier: MIT
#pragma once

#include "FileItem.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Reading a large indexed directory of ext2/3/4 in several ranges of positions at once. Used by
// FillFileList; its results equal a reading from the start, in the same order.

// Looks at one entry: 0 when `Item` is to be kept (its data filled in), LeftOut when it is not
// listed (a directory, or gone since it was read), otherwise the errno that kept it from being
// looked at.
using EntryLook = int (*)(int DirFd, FileItem& Item);
inline constexpr int LeftOut = -1;

// On how many threads the directory `DirFd` is read in ranges; 0 when it is read from its start
// to its end instead (not an indexed ext2/3/4 directory, too small to gain, or one CPU).
unsigned HashRangeThreads(int DirFd);

// Where `Parts` ranges of equal width begin, the first at 0.
std::vector<std::uint64_t> EqualHashRanges(unsigned Parts);

// Reads the entries of `DirFd` in the ranges that begin at `Starts` (the first at 0, rising; the
// last runs to the end) on up to `Threads` threads,
// looks at each with `Look`, and appends a record for each entry in the directory's order to
// `Items`, its name kept in `Names`; an entry left out has an empty name. `Expected`: about how
// many entries the directory has. False, with nothing appended, when the directory is to be read
// from its start instead: it did not keep to the order the ranges rest on, an entry could not be
// looked at, or a range could not be opened. Otherwise `ReadError` is the errno of a read that
// failed (the entries before it are kept) or 0.
bool ReadInHashRanges(int DirFd, const std::vector<std::uint64_t>& Starts, unsigned Threads,
                      std::size_t Expected, EntryLook Look, std::vector<FileItem>& Items,
                      NameStore& Names, int& ReadError);
