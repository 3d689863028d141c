// SPDX-License-Identifier: MIT
#include "FileItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Names of every length from 0 to 300 bytes and more than a block's worth of them, so that
// names fall on both sides of block ends; one name longer than a block.
std::vector<std::string> ManyNames() {
    std::vector<std::string> Names;
    for (int I = 0; I < 4000; ++I)
        Names.push_back(
            std::string(static_cast<std::size_t>(I % 301), static_cast<char>('a' + I % 26)) +
            std::to_string(I));
    Names.push_back(std::string(300'000, 'L'));
    Names.push_back("after the long one");
    return Names;
}

TEST(FileRows, KeepsEveryNameWholeAcrossBlocksCopiesAndMoves) {
    const std::vector<std::string> Names = ManyNames();
    FileRows Rows;
    for (std::size_t I = 0; I < Names.size(); ++I) {
        std::string Scratch = Names[I]; // the record keeps its own copy
        Rows.push_back(FileItem{Scratch, I, FileTime{static_cast<std::int64_t>(I)}, {}});
        Scratch.assign(Scratch.size(), '#');
    }
    const auto Check = [&](const FileRows& Got, const char* What) {
        ASSERT_EQ(Got.size(), Names.size()) << What;
        for (std::size_t I = 0; I < Names.size(); ++I) {
            ASSERT_EQ(Got[I].name, Names[I]) << What << ", row " << I;
            ASSERT_EQ(Got[I].size, I);
            ASSERT_EQ(Got[I].created.Ticks, static_cast<std::int64_t>(I));
            ASSERT_EQ(Got[I].name.data()[Got[I].name.size()], '\0'); // usable as a C string
        }
    };
    Check(Rows, "filled");
    FileRows Copy = Rows;
    Check(Copy, "copy");
    EXPECT_NE(Copy[1].name.data(), Rows[1].name.data());
    FileRows Assigned;
    Assigned.push_back(FileItem{"replaced", 0, {}, {}});
    Assigned = Rows;
    Check(Assigned, "assigned");
    const FileRows& Same = Assigned;
    Assigned = Same;
    Check(Assigned, "assigned to itself");
    const FileRows Moved = std::move(Copy);
    Check(Moved, "moved");
    Rows = FileRows();
    Check(Moved, "after the original is gone");
}

TEST(NameStore, VisitsNamesInOrderAndKeepsThemWhenAbsorbed) {
    const std::vector<std::string> Names = ManyNames();
    NameStore First;
    NameStore Second;
    std::vector<std::string_view> Views;
    for (std::size_t I = 0; I < Names.size(); ++I)
        Views.push_back((I < Names.size() / 2 ? First : Second).Add(Names[I]));
    First.Absorb(std::move(Second));
    std::vector<std::string> Visited;
    First.ForEach([&](std::string_view Name) { Visited.emplace_back(Name); });
    EXPECT_EQ(Visited, Names);
    for (std::size_t I = 0; I < Names.size(); ++I)
        ASSERT_EQ(Views[I], Names[I]) << I;
    // The emptied store takes names again.
    EXPECT_EQ(Second.Add("again"), "again");
}

} // namespace
