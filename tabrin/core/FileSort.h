// SPDX-License-Identifier: MIT
#pragma once

#include "FileItem.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Compares two names byte by byte, 'A' to 'Z' folded to 'a' to 'z' and every byte taken as
// unsigned; a name that ends first is the smaller. Returns -1, 0 or +1.
int CompareNames(std::string_view A, std::string_view B);

// The first eight bytes of a name with 'A' to 'Z' folded, the first byte in the highest bits and
// zeros past the end: integers in this form order as the folded names' beginnings do.
std::uint64_t NamePrefixKey(std::string_view Name);

// NamePrefixKey of every record's name, in the records' order.
std::vector<std::uint64_t> NamePrefixKeys(const std::vector<FileItem>& Records);

// The order of two rows by a column (0 name, 1 size, 2 created, 3 modified): -1 puts `A`
// first, 0 means equal, +1 puts `B` first. An unknown time comes before every known one.
int CompareFileItems(const FileItem& A, const FileItem& B, int Column);

// Sorts rows ascending by `Column`, keeping the current order of rows with equal keys. Row i is
// the record Records[Order[i]]; the records stay where they are and only `Order` changes.
// Returns where each row came from: after the call row i was row Result[i] before it.
std::vector<std::uint32_t> SortRowOrder(const std::vector<FileItem>& Records,
                                        std::vector<std::uint32_t>& Order, int Column);

// The same on the records themselves: after the call Rows[i] was Rows[Result[i]] before it.
std::vector<std::uint32_t> SortFileItems(std::vector<FileItem>& Rows, int Column);
