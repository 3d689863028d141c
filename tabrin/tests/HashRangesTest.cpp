// SPDX-License-Identifier: MIT
#include "HashRanges.h"
#include "DirectoryFixtures.h"
#include "FileList.h"
#include "ProcessFigures.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps every entry that is not a directory, with its length; leaves out one that is gone.
int LookForTest(int DirFd, FileItem& Item) {
    struct stat Info {};
    if (fstatat(DirFd, Item.name.data(), &Info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(Info.st_mode))
        return LeftOut;
    Item.size = static_cast<std::uint64_t>(Info.st_size);
    return 0;
}

struct CRangeReading {
    bool Read = false;
    int ReadError = 0;
    std::vector<FileItem> Items;
    NameStore Names;
};

// Reads `Dir` in the ranges that begin at `Starts`; the records left out are dropped.
CRangeReading ReadInRanges(const std::string& Dir, const std::vector<std::uint64_t>& Starts,
                           unsigned Threads = 4) {
    CRangeReading Reading;
    const int Fd = open(Dir.c_str(), O_RDONLY | O_DIRECTORY);
    Reading.Read = ReadInHashRanges(Fd, Starts, Threads, 0, LookForTest, Reading.Items,
                                    Reading.Names, Reading.ReadError);
    close(Fd);
    std::erase_if(Reading.Items, [](const FileItem& Item) { return Item.name.empty(); });
    return Reading;
}

// Range starts that test the reading's edges on this directory: ranges of equal width, few and
// very many (most of them empty where the directory holds few entries); ranges that begin right
// at an entry, so that it is the first of its range; and ranges that begin just past one, so that
// it is the last of the range before and the range that follows is often empty.
std::map<std::string, std::vector<std::uint64_t>> EdgeStarts(const std::string& Dir) {
    std::map<std::string, std::vector<std::uint64_t>> Starts;
    for (const unsigned Parts : {1u, 8u, 128u, 4096u})
        Starts["equal " + std::to_string(Parts)] = EqualHashRanges(Parts);
    std::set<std::uint64_t> At{0}, Past{0};
    const std::vector<CDirectoryEntry> Entries = DirectoryEntries(Dir);
    const std::size_t Step = std::max<std::size_t>(1, Entries.size() / 200);
    for (std::size_t I = 0; I < Entries.size(); I += Step) {
        At.insert(Entries[I].Position);
        Past.insert(Entries[I].Position + 1);
    }
    Starts["at entries"] = {At.begin(), At.end()};
    Starts["past entries"] = {Past.begin(), Past.end()};
    return Starts;
}

std::vector<std::string> FilesFromStart(const std::string& Dir) {
    std::vector<std::string> Names;
    for (const std::string& Name : DirectoryOrder(Dir))
        if (Name[0] == 'f')
            Names.push_back(Name);
    return Names;
}

// A name long enough that 12,000 of them make a directory large enough to be read in ranges.
std::string LongName(int Number) {
    return "f" + std::to_string(Number) + "." + std::string(240, 'x');
}

// One directory through a history: filled, mostly emptied, down to one file, emptied, filled
// again with other names. At each step it is listed both ways, through the ranges and from its
// start, by the listing itself and by the range reading with ranges that begin at its edges.
TEST(HashRanges, ListEveryDirectoryHistoryAsAReadingFromTheStartDoes) {
    CTempDir Dir;
    constexpr int Made = 12'000;
    for (int I = 0; I < Made; ++I) {
        MakeFile(Dir / LongName(I), static_cast<std::uint64_t>(I));
        if (I % 1000 == 0) {
            ASSERT_EQ(mkdir((Dir / ("d" + std::to_string(I))).c_str(), 0755), 0);
        }
    }
    if (!IsIndexedExt4(Dir.Path()))
        GTEST_SKIP() << Dir.Path() << " is not an indexed ext2/3/4 directory";

    struct Step {
        const char* History;
        int Kept;     // files of the first filling left
        int Refilled; // files with new names made after that
    };
    const Step Steps[] = {
        {"freshly filled", Made, 0}, {"mostly emptied", 10, 0}, {"one left", 1, 0},
        {"emptied", 0, 0},           {"refilled", 0, 3000},
    };
    int Left = Made;
    for (const Step& S : Steps) {
        for (int I = S.Kept; I < Left; ++I)
            ASSERT_EQ(unlink((Dir / LongName(I)).c_str()), 0);
        Left = std::min(Left, S.Kept);
        for (int I = 0; I < S.Refilled; ++I)
            MakeFile(Dir / LongName(Made + I), static_cast<std::uint64_t>(Made + I));
        const std::vector<std::string> Expected = FilesFromStart(Dir.Path());
        ASSERT_EQ(Expected.size(), static_cast<std::size_t>(S.Kept + S.Refilled)) << S.History;

        // The directory keeps its size on disk, so the listing reads it in ranges wherever it
        // can; switched off, from its start.
        EXPECT_EQ(ReadsInHashRanges(Dir.Path()), startup::AllowedCpus() > 1) << S.History;
        for (const bool Ranges : {true, false}) {
            FileRows Rows;
            ASSERT_TRUE(FillFileList(Dir.Path(), Rows, {.HashRanges = Ranges}).Complete());
            EXPECT_TRUE(SameNames(NamesOf(Rows), Expected))
                << S.History << (Ranges ? ", ranges" : ", from the start");
        }
        for (const auto& [Edges, Starts] : EdgeStarts(Dir.Path())) {
            const CRangeReading Reading = ReadInRanges(Dir.Path(), Starts);
            ASSERT_TRUE(Reading.Read) << S.History << ", " << Edges;
            EXPECT_EQ(Reading.ReadError, 0);
            EXPECT_TRUE(SameNames(NamesOf(Reading.Items), Expected)) << S.History << ", " << Edges;
            for (const FileItem& Item : Reading.Items)
                ASSERT_EQ(LongName(static_cast<int>(Item.size)), Item.name) << S.History;
        }
    }
}

// Other processes create and delete files while the directory is read: every file that stays
// is listed once, and no name twice.
TEST(HashRanges, ListEveryFileThatStaysOnceWhileOthersComeAndGo) {
    CTempDir Dir;
    constexpr int Staying = 3000;
    for (int I = 0; I < Staying; ++I)
        MakeFile(Dir / ("f" + std::to_string(I)));
    if (!IsIndexedExt4(Dir.Path()))
        GTEST_SKIP() << Dir.Path() << " is not an indexed ext2/3/4 directory";
    std::map<std::string, std::vector<std::uint64_t>> Edges = EdgeStarts(Dir.Path());
    std::erase_if(Edges, [](const auto& Edge) { return Edge.first.starts_with("equal"); });
    Edges["equal 128"] = EqualHashRanges(128);

    std::atomic<bool> Stop = false;
    std::jthread Churn([&] {
        for (int Round = 0; !Stop; ++Round) {
            for (int I = 0; I < 50; ++I)
                MakeFile(Dir / ("c" + std::to_string(Round * 50 + I)));
            for (int I = 0; I < 50; ++I)
                unlink((Dir / ("c" + std::to_string(Round * 50 + I))).c_str());
        }
    });
    const auto Check = [&](const std::vector<std::string>& Names, const std::string& How) {
        std::map<std::string, int> Seen;
        for (const std::string& Name : Names)
            ++Seen[Name];
        int Stayed = 0;
        for (const auto& [Name, Times] : Seen) {
            ASSERT_EQ(Times, 1) << Name << ", " << How;
            ASSERT_TRUE(Name[0] == 'f' || Name[0] == 'c') << Name;
            Stayed += Name[0] == 'f';
        }
        ASSERT_EQ(Stayed, Staying) << How;
    };
    for (int Round = 0; Round < 10; ++Round) {
        for (const auto& [Name, Starts] : Edges)
            Check(NamesOf(ReadInRanges(Dir.Path(), Starts).Items), Name);
        FileRows Rows;
        ASSERT_TRUE(FillFileList(Dir.Path(), Rows, {.HashRanges = false}).Complete());
        Check(NamesOf(Rows), "from the start");
    }
    Stop = true;
}

// An entry that cannot be looked at sends the listing back to a reading from the start, which
// counts what it leaves out.
TEST(HashRanges, AreGivenUpWhereAnEntryCannotBeLookedAt) {
    CTempDir Dir;
    for (int I = 0; I < 300; ++I)
        MakeFile(Dir / LongName(I)); // more than a block holds: the directory is indexed
    if (!IsIndexedExt4(Dir.Path()))
        GTEST_SKIP() << Dir.Path() << " is not an indexed ext2/3/4 directory";
    const EntryLook Failing = [](int DirFd, FileItem& Item) {
        return Item.name == LongName(42) ? EIO : LookForTest(DirFd, Item);
    };
    const int Fd = open(Dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    for (const auto& [Edges, Starts] : EdgeStarts(Dir.Path())) {
        std::vector<FileItem> Items;
        NameStore Names;
        int ReadError = 0;
        EXPECT_FALSE(ReadInHashRanges(Fd, Starts, 4, 0, Failing, Items, Names, ReadError)) << Edges;
        EXPECT_TRUE(Items.empty()) << Edges;
    }
    close(Fd);
}

TEST(HashRanges, AreSwitchedOffByTheEnvironment) {
    CTempDir Dir;
    for (int I = 0; I < 12'000; ++I)
        MakeFile(Dir / LongName(I));
    if (!IsIndexedExt4(Dir.Path()) || startup::AllowedCpus() < 2)
        GTEST_SKIP() << Dir.Path() << " is not an indexed ext2/3/4 directory, or one CPU";
    EXPECT_TRUE(ReadsInHashRanges(Dir.Path()));
    setenv("TABRIN_HASH_RANGES", "0", 1);
    EXPECT_FALSE(ReadsInHashRanges(Dir.Path()));
    EXPECT_FALSE(ListingOptions().HashRanges);
    setenv("TABRIN_HASH_RANGES", "1", 1);
    EXPECT_TRUE(ReadsInHashRanges(Dir.Path()));
    unsetenv("TABRIN_HASH_RANGES");
}

} // namespace
