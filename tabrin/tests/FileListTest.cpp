// SPDX-License-Identifier: MIT
#include "FileList.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <thread>
#include <vector>

#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void MakeFile(const std::string& Path, std::uint64_t Size = 0, std::int64_t Modified = -1) {
    const int Fd = open(Path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(Fd, 0) << Path;
    if (Size > 0) {
        ASSERT_EQ(ftruncate(Fd, static_cast<off_t>(Size)), 0); // sparse: no blocks written
    }
    if (Modified >= 0) {
        const timespec Times[2] = {{Modified, 0}, {Modified, 0}};
        ASSERT_EQ(futimens(Fd, Times), 0);
    }
    close(Fd);
}

// The names of a directory in the order it gives them.
std::vector<std::string> DirectoryOrder(const std::string& Path) {
    std::vector<std::string> Names;
    DIR* Dir = opendir(Path.c_str());
    while (const dirent* Entry = Dir ? readdir(Dir) : nullptr)
        Names.emplace_back(Entry->d_name);
    if (Dir)
        closedir(Dir);
    return Names;
}

std::vector<std::string> NamesOf(const FileRows& Rows) {
    std::vector<std::string> Names;
    for (const FileItem& Row : Rows)
        Names.emplace_back(Row.name);
    return Names;
}

class FillFileListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Dir.Path().empty());
        MakeFile(Dir / "plain.txt", 5, 1'000'000'000);
        MakeFile(Dir / ".hidden");
        MakeFile(Dir / "a&b");
        MakeFile(Dir / "with space");
        MakeFile(Dir / "bad\xFF\xFEname");
        MakeFile(Dir / "big", 5'368'709'120ULL);
        ASSERT_EQ(mkdir((Dir / "sub").c_str(), 0755), 0);
        MakeFile(Dir / "sub/inside");
        ASSERT_EQ(symlink("sub", (Dir / "to-dir").c_str()), 0);
        ASSERT_EQ(symlink("plain.txt", (Dir / "to-file").c_str()), 0);
        ASSERT_EQ(symlink("nowhere", (Dir / "dangling").c_str()), 0);
        ASSERT_EQ(mkfifo((Dir / "fifo").c_str(), 0644), 0);
    }
    CTempDir Dir;
};

TEST_F(FillFileListFixture, ListsEveryEntryButDirectoriesWithItsOwnData) {
    FileRows Rows;
    ASSERT_EQ(FillFileList(Dir.Path(), Rows), 0);

    std::vector<std::string> Expected;
    for (const std::string& Name : DirectoryOrder(Dir.Path()))
        if (Name != "." && Name != ".." && Name != "sub" && Name != "to-dir")
            Expected.push_back(Name);
    EXPECT_EQ(NamesOf(Rows), Expected); // the directory's own order, each entry once
    EXPECT_EQ(Rows.size(), 9u);

    std::map<std::string, FileItem> ByName;
    for (const FileItem& Row : Rows)
        ByName[std::string(Row.name)] = Row;
    EXPECT_EQ(ByName.at("big").size, 5'368'709'120ULL);
    EXPECT_EQ(ByName.at("plain.txt").size, 5u);
    EXPECT_EQ(ByName.at("plain.txt").modified, FileTimeFromUnix(1'000'000'000, 0));
    EXPECT_EQ(ByName.at("to-file").size, 9u); // the link itself: the length of "plain.txt"
    EXPECT_NE(ByName.at("to-file").modified, FileTimeFromUnix(1'000'000'000, 0));
    EXPECT_EQ(ByName.at("dangling").size, 7u);
    EXPECT_TRUE(ByName.at(".hidden").modified.Known());
    EXPECT_EQ(ByName.count("bad\xFF\xFEname"), 1u);
}

TEST_F(FillFileListFixture, StopsCleanlyWhenNoFurtherRowIsTaken) {
    FileRows All;
    ASSERT_EQ(FillFileList(Dir.Path(), All), 0);
    FileRows Rows;
    ASSERT_EQ(FillFileList(Dir.Path(), Rows, 3), 0);
    const std::vector<std::string> AllNames = NamesOf(All);
    EXPECT_EQ(NamesOf(Rows), std::vector<std::string>(AllNames.begin(), AllNames.begin() + 3));
}

TEST(FillFileList, EmptyListsForDirectoriesWithoutFilesOrUnreadable) {
    CTempDir Dir;
    ASSERT_EQ(mkdir((Dir / "only-dirs").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((Dir / "only-dirs/one").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((Dir / "only-dirs/.two").c_str(), 0755), 0);
    FileRows Rows;
    EXPECT_EQ(FillFileList(Dir / "only-dirs", Rows), 0);
    EXPECT_TRUE(Rows.empty());

    MakeFile(Dir / "a-file");
    EXPECT_EQ(FillFileList(Dir / "missing", Rows), ENOENT);
    EXPECT_EQ(FillFileList(Dir / "a-file", Rows), ENOTDIR);
    EXPECT_TRUE(Rows.empty());

    if (geteuid() != 0) { // the superuser reads every directory
        ASSERT_EQ(mkdir((Dir / "locked").c_str(), 0), 0);
        EXPECT_EQ(FillFileList(Dir / "locked", Rows), EACCES);
        EXPECT_TRUE(Rows.empty());
        chmod((Dir / "locked").c_str(), 0755);
    }
}

TEST(FillFileList, AReadErrorIsToldApartFromTheEnd) {
    // The network folder of a process that has died but is not yet reaped opens, and then
    // every read of it fails.
    const pid_t Child = fork();
    if (Child == 0) {
        pause();
        _exit(0);
    }
    kill(Child, SIGKILL);
    siginfo_t Info{};
    waitid(P_PID, static_cast<id_t>(Child), &Info, WEXITED | WNOWAIT);
    FileRows Rows;
    const int Error = FillFileList("/proc/" + std::to_string(Child) + "/net", Rows);
    waitpid(Child, nullptr, 0);
    if (Error == ENOENT || Error == EACCES)
        GTEST_SKIP() << "no such folder to read here";
    EXPECT_EQ(Error, EINVAL);
    EXPECT_TRUE(Rows.empty());
}

TEST(FillFileList, KeepsTheDirectoryOrderAcrossThreads) {
    CTempDir Dir;
    constexpr int Count = 10'000; // enough for several threads
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(ListingThreads(Count), 1u);
    }
    for (int I = 0; I < Count; ++I) {
        // Long names, which make the directory as large as one of many more files.
        const std::string Number = std::to_string(I);
        MakeFile(Dir / ("f" + Number + "." + std::string(240, 'x')), static_cast<std::uint64_t>(I));
        if (I % 1000 == 0) {
            ASSERT_EQ(mkdir((Dir / std::string("d").append(Number)).c_str(), 0755), 0);
        }
    }
    // An indexed directory of ext4, as /tmp mostly is, is read in ranges of hashes at once;
    // elsewhere from its start to its end.
    struct statfs Fs {};
    int Flags = 0;
    const int Fd = open(Dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    const bool Indexed = Fd >= 0 && fstatfs(Fd, &Fs) == 0 && Fs.f_type == 0xEF53 &&
                         ioctl(Fd, FS_IOC_GETFLAGS, &Flags) == 0 && (Flags & FS_INDEX_FL) != 0;
    close(Fd);
    EXPECT_EQ(ReadsInHashRanges(Dir.Path()), Indexed && std::thread::hardware_concurrency() > 1);

    std::vector<std::string> Expected;
    for (const std::string& Name : DirectoryOrder(Dir.Path()))
        if (Name[0] == 'f')
            Expected.push_back(Name);
    // Room made for as many entries as the directory's size allows (read in ranges where it can
    // be), for every entry (read from its start), for none, and for a part, so that the listing
    // grows its records after some were looked at already.
    for (const std::size_t Room :
         {UnknownEntries, std::size_t{Count}, std::size_t{0}, std::size_t{2500}}) {
        FileRows Rows;
        ASSERT_EQ(FillFileList(Dir.Path(), Rows, INT_MAX, Room), 0);
        EXPECT_EQ(NamesOf(Rows), Expected) << Room;
        for (const FileItem& Row : Rows)
            ASSERT_EQ(std::to_string(Row.size), Row.name.substr(1, Row.name.find('.') - 1)) << Room;
    }
}

TEST_F(FillFileListFixture, AppendsToRowsAlreadyThereAndKeepsTheirNames) {
    FileRows Rows;
    ASSERT_EQ(FillFileList(Dir.Path(), Rows), 0);
    const std::vector<std::string> Once = NamesOf(Rows);
    ASSERT_EQ(FillFileList(Dir.Path(), Rows), 0);
    std::vector<std::string> Twice = Once;
    Twice.insert(Twice.end(), Once.begin(), Once.end());
    EXPECT_EQ(NamesOf(Rows), Twice);
    // A limit counts the rows already there.
    ASSERT_EQ(FillFileList(Dir.Path(), Rows, Rows.size() + 2), 0);
    EXPECT_EQ(Rows.size(), Twice.size() + 2);
    EXPECT_EQ(Rows[Twice.size() + 1].name, Once[1]);
}

TEST(ListedDirectory, WindirWhenItNamesADirectoryOtherwiseEtc) {
    CTempDir Dir;
    MakeFile(Dir / "file");
    const char* Old = std::getenv("WINDIR");
    const std::string Saved = Old ? Old : "";
    setenv("WINDIR", Dir.Path().c_str(), 1);
    EXPECT_EQ(ListedDirectory(), Dir.Path());
    setenv("WINDIR", (Dir / "file").c_str(), 1);
    EXPECT_EQ(ListedDirectory(), "/etc");
    setenv("WINDIR", "", 1);
    EXPECT_EQ(ListedDirectory(), "/etc");
    unsetenv("WINDIR");
    EXPECT_EQ(ListedDirectory(), "/etc");
    if (Old)
        setenv("WINDIR", Saved.c_str(), 1);
}

} // namespace
