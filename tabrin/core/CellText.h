// SPDX-License-Identifier: MIT
#pragma once

#include "FileItem.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Calendar fields of a local time, as the time column shows them.
struct CalendarTime {
    long long year = 0;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0; // 0 to 23
    int minute = 0;
};

// "M/DD/YY (H:MMx)" with a twelve-hour clock and 'a' or 'p'.
std::string FormatCalendarTime(const CalendarTime& Time);

// The time text of a cell: the local time of the file's own date, daylight saving included.
// Empty when the time is unknown or the local calendar cannot represent it.
std::string FormatFileTime(FileTime Time);

// The size text: the whole unsigned length in decimal, no grouping.
std::string FormatFileSize(std::uint64_t Size);

// The four cell texts of a row, before any shortening; column 0 is the raw name.
std::string CellText(const FileItem& Item, int Column);

// A name decoded from the locale's multibyte encoding into UTF-16. Every byte that does not
// start a valid character becomes U+FFFD, so nothing of the name is dropped.
std::u16string DecodeName(std::string_view Bytes);

// The result of shortening a text: keep its first `Kept` UTF-16 units, then "..." if `Cut`.
struct ShortenedText {
    std::size_t Kept = 0;
    bool Cut = false;
};

// The shortening rule of a cell of width `ColumnWidth`: while the text is wider than
// ColumnWidth - 8, drop its last character; if anything was dropped, drop one more (if any is
// left) and append "...", which is not measured again. `PrefixWidth(n)` measures the first n
// UTF-16 units. Widths must not shrink as characters are added, which lets the longest fitting
// prefix be found by a search guided by the widths instead of one measurement per dropped
// character; only prefixes up to about twice the length that fits are measured.
ShortenedText ShortenCellText(std::u16string_view Text, int ColumnWidth,
                              const std::function<int(std::size_t)>& PrefixWidth);

// The shortened text itself.
std::u16string ApplyShortening(std::u16string_view Text, ShortenedText How);
