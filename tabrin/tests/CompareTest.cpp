// SPDX-License-Identifier: MIT
#include "FileSort.h"
#include "WorkThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// An item that differs from others by name alone: the size is zero and both times are left at
// their default.
FileItem Named(std::string_view Name) {
    return FileItem{Name, 0, {}, {}};
}

TEST(CompareFileItems, NamesFoldOnlyAsciiLettersAndCompareBytesUnsigned) {
    struct Case {
        const char* A;
        const char* B;
        int Expected;
    };
    const Case Cases[] = {
        {"README.TXT", "readme.txt", 0},
        {"A_B", "AB", -1},    // '_' lies below the folded 'b'
        {"[", "a", -1},       // so do the other five between 'Z' and 'a'
        {"Zeta", "alpha", 1}, // folded to lower case, not upper
        {"abc", "abcd", -1},  // the name that ends first is smaller
        {"", "a", -1},
        {"\xC3\xA9t\xC3\xA9", "zebra", 1}, // bytes above 0x7F after every ASCII letter
        {"\xC3\x89", "\xC3\xA9", -1},      // non-ASCII letters are not folded
        {"\x7F", "\x80", -1},
        {"\xFF", "\xFE", 1},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(CompareFileItems(Named(C.A), Named(C.B), 0), C.Expected) << C.A << " vs " << C.B;
        // The swapped call must give the exact opposite, so results are held to -1, 0 and 1 and
        // not just to a sign.
        EXPECT_EQ(CompareFileItems(Named(C.B), Named(C.A), 0), -C.Expected) << C.B << " vs " << C.A;
    }
}

TEST(CompareFileItems, SizesAreWholeUnsigned64BitLengths) {
    // The values catch narrowing and signed compares. 3,000,000,000 is negative as a signed 32-bit
    // number, 5,368,709,120 cut to 32 bits is 1,073,741,824 and would fall below it, and
    // UINT64_MAX is -1 when read as signed.
    const std::uint64_t Ordered[] = {
        0, 1, 2'147'483'648ULL, 3'000'000'000ULL, 4'294'967'296ULL, 5'368'709'120ULL, UINT64_MAX};
    for (std::size_t I = 0; I + 1 < std::size(Ordered); ++I) {
        const FileItem Smaller{"a", Ordered[I], {}, {}};
        const FileItem Larger{"a", Ordered[I + 1], {}, {}};
        EXPECT_EQ(CompareFileItems(Smaller, Larger, 1), -1) << Ordered[I];
        EXPECT_EQ(CompareFileItems(Larger, Smaller, 1), 1) << Ordered[I];
        EXPECT_EQ(CompareFileItems(Larger, Larger, 1), 0);
    }
}

TEST(CompareFileItems, TimesOrderUnknownFirstThenPastToFuture) {
    // The list must stay in rising order, since the loop compares neighbours. The entries around
    // zero lie 100 nanoseconds before and after 1970, so a comparison by whole seconds would fail.
    const FileTime Ordered[] = {FileTime{},
                                FileTimeFromUnix(-20'000'000'000LL, 0),
                                FileTimeFromUnix(-1, 999'999'900),
                                FileTimeFromUnix(0, 0),
                                FileTimeFromUnix(0, 100),
                                FileTimeFromUnix(4'102'444'800LL, 0)};
    for (std::size_t I = 0; I + 1 < std::size(Ordered); ++I) {
        for (int Column : {2, 3}) {
            // Both time fields get the same value, so one pair of items serves column 2 and column
            // 3.
            FileItem Earlier{"a", 0, Ordered[I], Ordered[I]};
            FileItem Later{"a", 0, Ordered[I + 1], Ordered[I + 1]};
            EXPECT_EQ(CompareFileItems(Earlier, Later, Column), -1) << I;
            EXPECT_EQ(CompareFileItems(Later, Earlier, Column), 1) << I;
            EXPECT_EQ(CompareFileItems(Later, Later, Column), 0) << I;
        }
    }
    // Each time column reads its own field.
    const FileItem A{"a", 0, Ordered[1], Ordered[4]};
    const FileItem B{"b", 0, Ordered[2], Ordered[3]};
    // A is earlier in the first time field (1 against 2) but later in the second (4 against 3), so
    // mixed-up fields would turn the result round.
    EXPECT_EQ(CompareFileItems(A, B, 2), -1);
    EXPECT_EQ(CompareFileItems(A, B, 3), 1);
}

// Rows with few distinct keys, so that ties are common, and names that share long prefixes.
FileRows RandomRows(std::size_t Count, unsigned Seed) {
    // The fixed seed gives the same rows on every run, so a failure can be repeated.
    std::mt19937 Random(Seed);
    // "report" and "Report" compare equal but differ in bytes. Such ties let the name checks
    // notice when equal rows have changed places.
    const char* const Stems[] = {"report",   "Report",   "REPORT_",         "rep", "a", "",
                                 "\xC3\xA9", "abcdefgh", "ABCDEFGHabcdefgh"};
    FileRows Rows;
    for (std::size_t I = 0; I < Count; ++I) {
        std::string Name = Stems[Random() % std::size(Stems)];
        if (Random() % 4 != 0) // names of exactly 8 and 16 bytes too
            Name += std::to_string(Random() % 50);
        // The prefix is 28 bytes long, so two names that carry it first differ after that, beyond
        // what a comparison of the leading 8 or 16 bytes can see.
        if (Random() % 3 == 0)
            Name = "common-prefix-of-many-names-" + Name;
        // About one time in seven is unknown; the others fall on 40 different seconds from -20 to
        // 19, on both sides of 1970.
        const auto Time = [&] {
            return Random() % 7 == 0
                       ? FileTime{}
                       : FileTimeFromUnix(static_cast<std::int64_t>(Random() % 40) - 20, 0);
        };
        // Braces evaluate their parts from left to right, which keeps the random draws for size
        // and the two times in a fixed order.
        Rows.push_back(FileItem{Name, Random() % 30, Time(), Time()});
    }
    return Rows;
}

TEST(SortFileItems, EqualsAStableSortByCompareFileItems) {
    // 70,000 rows take the several-thread path with an odd number of chunks.
    for (const std::size_t Count : {0u, 1u, 2u, 300u, 70'000u}) {
        const FileRows Named = RandomRows(Count, static_cast<unsigned>(Count));
        const std::vector<FileItem>& Original = Named.Items();
        for (int Column = 0; Column < 4; ++Column) {
            // Start from an order left by another column, as a second click does.
            std::vector<FileItem> Start = Original;
            SortFileItems(Start, (Column + 1) % 4);
            // That first sort only moved the rows: every row is there once.
            const auto Names = [](const std::vector<FileItem>& Rows) {
                std::vector<std::string_view> All;
                for (const FileItem& Row : Rows)
                    All.push_back(Row.name);
                std::sort(All.begin(), All.end());
                return All;
            };
            ASSERT_EQ(Names(Start), Names(Original)) << Count << " rows, column " << Column;
            std::vector<FileItem> Expected = Start;
            std::stable_sort(Expected.begin(), Expected.end(),
                             [Column](const FileItem& A, const FileItem& B) {
                                 return CompareFileItems(A, B, Column) < 0;
                             });
            std::vector<FileItem> Sorted = Start;
            const std::vector<std::uint32_t> From = SortFileItems(Sorted, Column);
            // The same through a row order over records that stay in place.
            std::vector<std::uint32_t> Order(Start.size());
            for (std::uint32_t I = 0; I < Order.size(); ++I)
                Order[I] = static_cast<std::uint32_t>((I * 7919u) % Order.size());
            std::vector<FileItem> Shuffled(Start.size());
            for (std::size_t I = 0; I < Order.size(); ++I)
                Shuffled[Order[I]] = Start[I];
            SortRowOrder(Shuffled, Order, Column);
            for (std::size_t I = 0; I < Order.size(); ++I)
                ASSERT_EQ(Shuffled[Order[I]].name, Expected[I].name) << "row order, row " << I;
            ASSERT_EQ(Sorted.size(), Expected.size());
            ASSERT_EQ(From.size(), Sorted.size());
            for (std::size_t I = 0; I < Sorted.size(); ++I) {
                ASSERT_EQ(Sorted[I].name, Expected[I].name)
                    << Count << " rows, column " << Column << ", row " << I;
                ASSERT_EQ(Sorted[I].size, Expected[I].size);
                ASSERT_EQ(Sorted[I].created, Expected[I].created);
                ASSERT_EQ(Sorted[I].modified, Expected[I].modified);
                ASSERT_EQ(Start[From[I]].name, Sorted[I].name);
                ASSERT_EQ(Start[From[I]].size, Sorted[I].size);
            }
        }
    }
}

TEST(SortRowOrder, SortsOnTheCallingThreadWhereNoThreadCanBeMade) {
    // Enough rows for several threads in each step of the sort.
    const FileRows Named = RandomRows(150'000, 5);
    for (int Column = 0; Column < 4; ++Column) {
        std::vector<std::uint32_t> Threaded(Named.size());
        for (std::uint32_t I = 0; I < Threaded.size(); ++I)
            Threaded[I] = I;
        std::vector<std::uint32_t> Alone = Threaded;
        const std::vector<std::uint32_t> From = SortRowOrder(Named.Items(), Threaded, Column);
        // The first thread, a few, or every one the sort asks for cannot be made.
        for (const unsigned Failing : {1u, 3u, 1000u}) {
            std::vector<std::uint32_t> Order = Alone;
            FailThreadStarts(Failing);
            EXPECT_EQ(SortRowOrder(Named.Items(), Order, Column), From) << Failing;
            FailThreadStarts(0);
            EXPECT_EQ(Order, Threaded) << Column << ", " << Failing << " failing";
        }
    }
}

} // namespace
