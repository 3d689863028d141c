// SPDX-License-Identifier: MIT
#include "FileList.h"
#include "AllocationFailures.h"
#include "DirectoryFixtures.h"
#include "ProcessFigures.h"
#include "TempDir.h"
#include "WorkThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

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
    ASSERT_TRUE(FillFileList(Dir.Path(), Rows) == ListingResult{}); // nothing to tell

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

// The descriptors the process has open.
std::size_t OpenDescriptors() {
    std::size_t Count = 0;
    if (DIR* Fds = opendir("/proc/self/fd")) {
        while (readdir(Fds) != nullptr)
            ++Count;
        closedir(Fds);
    }
    return Count;
}

// Whatever number of files the first part looks at, and however many threads look at the rest
// after the records have moved, the two parts give the rows of a whole listing with their data;
// the directory is closed once both are done, or when the first part goes unfinished.
TEST_F(FillFileListFixture, TwoPartsGiveTheRowsOfAWholeListing) {
    const std::size_t Open = OpenDescriptors();
    FileRows Whole;
    ASSERT_TRUE(FillFileList(Dir.Path(), Whole).Complete());
    const auto SameData = [](const FileItem& A, const FileItem& B) {
        return A.name == B.name && A.size == B.size && A.created == B.created &&
               A.modified == B.modified;
    };
    for (const std::size_t LookFirst : {0, 1, 4, 100})
        for (const unsigned Threads : {1u, 3u}) {
            SCOPED_TRACE(testing::Message() << LookFirst << " first, " << Threads << " threads");
            FirstPartListing Part = ListFirstPart(Dir.Path(), LookFirst);
            EXPECT_TRUE(Part.Result.Complete());
            ASSERT_EQ(NamesOf(Part.Rows), NamesOf(Whole)); // a link to a directory is left out
            ASSERT_EQ(Part.Waiting, std::min(LookFirst, Whole.size()));
            for (std::size_t I = 0; I < Part.Waiting; ++I)
                EXPECT_TRUE(SameData(Part.Rows[I], Whole[I])) << Whole[I].name;
            const FileRows Rows = std::move(Part.Rows);
            const FirstPartListing::LateLooks Late = Part.LookAtWaiting(
                const_cast<FileItem*>(Rows.Items().data()), Rows.size(), Threads);
            EXPECT_TRUE(Late.LeftOut.empty());
            EXPECT_EQ(Late.Unseen, 0u);
            for (std::size_t I = 0; I < Rows.size(); ++I)
                EXPECT_TRUE(SameData(Rows[I], Whole[I])) << Whole[I].name;
            EXPECT_EQ(OpenDescriptors(), Open);
        }
    {
        FirstPartListing Moved = ListFirstPart(Dir.Path(), 0);
        FirstPartListing Other = ListFirstPart(Dir.Path(), 0);
        Other = std::move(Moved); // closes Other's directory
        EXPECT_EQ(OpenDescriptors(), Open + 1);
    }
    EXPECT_EQ(OpenDescriptors(), Open);
}

// Where no descriptor is left to keep the directory open for the rest, the first part looks at
// every file itself.
TEST_F(FillFileListFixture, WithNoDescriptorLeftTheFirstPartLooksAtEveryFile) {
    FileRows Whole;
    ASSERT_TRUE(FillFileList(Dir.Path(), Whole).Complete());
    const int Lowest = dup(0);
    ASSERT_GE(Lowest, 0);
    close(Lowest);
    rlimit Old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &Old), 0);
    rlimit Tight = Old;
    Tight.rlim_cur = static_cast<rlim_t>(Lowest) + 1; // room for the directory alone
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &Tight), 0);
    FirstPartListing Part = ListFirstPart(Dir.Path(), 1);
    setrlimit(RLIMIT_NOFILE, &Old);
    EXPECT_TRUE(Part.Result.Complete());
    ASSERT_EQ(Part.Waiting, Part.Rows.size());
    ASSERT_EQ(NamesOf(Part.Rows), NamesOf(Whole));
    for (std::size_t I = 0; I < Whole.size(); ++I)
        EXPECT_EQ(Part.Rows[I].size, Whole[I].size) << Whole[I].name;
    EXPECT_TRUE(
        Part.LookAtWaiting(Part.Rows.MutableItems().data(), Part.Rows.size(), 2).LeftOut.empty());
}

// A file removed before the rest is looked at is left out, as a whole listing would: it is no
// file of the directory any more, and nothing is told of it.
TEST_F(FillFileListFixture, AFileGoneBeforeTheRestIsLookedAtIsLeftOut) {
    FirstPartListing Part = ListFirstPart(Dir.Path(), 1);
    const std::vector<std::string> Before = NamesOf(Part.Rows);
    const std::string Gone = Before.back() == "with space" ? Before[1] : "with space";
    ASSERT_EQ(unlink((Dir / Gone).c_str()), 0);
    FileRows Rows = std::move(Part.Rows);
    const FirstPartListing::LateLooks Late =
        Part.LookAtWaiting(Rows.MutableItems().data(), Rows.size(), 2);
    const auto At = std::find(Before.begin(), Before.end(), Gone) - Before.begin();
    EXPECT_EQ(Late.LeftOut, std::vector<std::size_t>{static_cast<std::size_t>(At)});
    EXPECT_EQ(Late.Unseen, 0u);
    LeaveOut(Rows, Late.LeftOut);
    FileRows Whole;
    ASSERT_TRUE(FillFileList(Dir.Path(), Whole).Complete());
    EXPECT_EQ(NamesOf(Rows), NamesOf(Whole));
    EXPECT_EQ(Rows[static_cast<std::size_t>(At)].size, Whole[static_cast<std::size_t>(At)].size);
}

TEST_F(FillFileListFixture, StopsCleanlyWhenNoFurtherRowIsTaken) {
    FileRows All;
    ASSERT_TRUE(FillFileList(Dir.Path(), All).Complete());
    FileRows Rows;
    ASSERT_TRUE(FillFileList(Dir.Path(), Rows, {.MaxRows = 3}).Complete());
    const std::vector<std::string> AllNames = NamesOf(All);
    EXPECT_EQ(NamesOf(Rows), std::vector<std::string>(AllNames.begin(), AllNames.begin() + 3));
}

TEST(FillFileList, EmptyListsForDirectoriesWithoutFilesOrUnreadable) {
    CTempDir Dir;
    ASSERT_EQ(mkdir((Dir / "only-dirs").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((Dir / "only-dirs/one").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((Dir / "only-dirs/.two").c_str(), 0755), 0);
    FileRows Rows;
    EXPECT_TRUE(FillFileList(Dir / "only-dirs", Rows).Complete());
    EXPECT_TRUE(Rows.empty());

    MakeFile(Dir / "a-file");
    EXPECT_EQ(FillFileList(Dir / "missing", Rows).OpenError, ENOENT);
    EXPECT_EQ(FillFileList(Dir / "a-file", Rows).OpenError, ENOTDIR);
    EXPECT_TRUE(Rows.empty());

    if (geteuid() != 0) { // the superuser reads every directory
        ASSERT_EQ(mkdir((Dir / "locked").c_str(), 0), 0);
        EXPECT_EQ(FillFileList(Dir / "locked", Rows).OpenError, EACCES);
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
    const ListingResult Result = FillFileList("/proc/" + std::to_string(Child) + "/net", Rows);
    waitpid(Child, nullptr, 0);
    if (Result.OpenError == ENOENT || Result.OpenError == EACCES)
        GTEST_SKIP() << "no such folder to read here";
    EXPECT_EQ(Result.OpenError, 0);
    EXPECT_EQ(Result.ReadError, EINVAL);
    EXPECT_TRUE(Rows.empty());
}

// Runs the current test again in a process of its own as the user nobody, who is held to the
// permission bits the superuser ignores; returns what it printed, or nothing where nobody cannot
// run this program.
std::string RunAsNobody() {
    const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
    std::string Filter =
        std::string("--gtest_filter=") + Test->test_suite_name() + "." + Test->name();
    char Setpriv[] = "setpriv", Uid[] = "--reuid=65534", Gid[] = "--regid=65534",
         Groups[] = "--clear-groups";
    std::string Self = std::filesystem::read_symlink("/proc/self/exe").string();
    char* Argv[] = {Setpriv, Uid, Gid, Groups, Self.data(), Filter.data(), nullptr};
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return {};
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    pid_t Child = 0;
    const int Failed = posix_spawnp(&Child, "setpriv", &Actions, nullptr, Argv, environ);
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    std::string Output;
    char Buffer[4096];
    for (ssize_t Got; (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Output.append(Buffer, static_cast<std::size_t>(Got));
    close(Pipe[0]);
    if (Failed == 0)
        waitpid(Child, nullptr, 0);
    return Output;
}

// A directory that may be read but not searched gives its names but lets no entry be looked at:
// the listing leaves them out, counts them and says why, whether the reader or helper threads
// looked, and before or after the records had to grow.
TEST(FillFileList, CountsAndTellsTheEntriesItCouldNotLookAt) {
    if (geteuid() == 0) {
        const std::string Output = RunAsNobody();
        if (Output.find("[  PASSED  ] 1 test") == std::string::npos &&
            Output.find("[  FAILED  ]") == std::string::npos)
            GTEST_SKIP() << "nobody cannot run this test here: " << Output;
        EXPECT_NE(Output.find("[  PASSED  ] 1 test"), std::string::npos) << Output;
        return;
    }
    struct Case {
        int Files;
        std::size_t Room;
    };
    const Case Cases[] = {{3, UnknownEntries}, {6000, UnknownEntries}, {6000, 0}, {6000, 4500}};
    for (const Case& C : Cases) {
        CTempDir Dir;
        ASSERT_EQ(mkdir((Dir / "unsearchable").c_str(), 0755), 0);
        for (int I = 0; I < C.Files; ++I)
            MakeFile(Dir / "unsearchable/" + std::to_string(I));
        ASSERT_EQ(mkdir((Dir / "unsearchable/sub").c_str(), 0755), 0);
        ASSERT_EQ(chmod((Dir / "unsearchable").c_str(), 0444), 0);
        FileRows Rows;
        const ListingResult Result = FillFileList(Dir / "unsearchable", Rows, {.Expected = C.Room});
        chmod((Dir / "unsearchable").c_str(), 0755);
        EXPECT_TRUE(Rows.empty());
        EXPECT_TRUE(Result == (ListingResult{.Unseen = static_cast<std::size_t>(C.Files),
                                             .UnseenError = EACCES}))
            << C.Files << " files, room " << C.Room << ": " << ListingProblem("D", Result);
    }
    // In two parts, the first looking at none, some or all of them.
    for (const int Files : {3, 6000})
        for (const std::size_t LookFirst : {0, 2, 10000}) {
            CTempDir Dir;
            ASSERT_EQ(mkdir((Dir / "unsearchable").c_str(), 0755), 0);
            for (int I = 0; I < Files; ++I)
                MakeFile(Dir / "unsearchable/" + std::to_string(I));
            ASSERT_EQ(chmod((Dir / "unsearchable").c_str(), 0444), 0);
            FirstPartListing Part = ListFirstPart(Dir / "unsearchable", LookFirst);
            FileRows Rows = std::move(Part.Rows);
            const FirstPartListing::LateLooks Late =
                Part.LookAtWaiting(Rows.MutableItems().data(), Rows.size(), 2);
            chmod((Dir / "unsearchable").c_str(), 0755);
            LeaveOut(Rows, Late.LeftOut);
            EXPECT_TRUE(Rows.empty()) << Files << " files, " << LookFirst << " first";
            EXPECT_EQ(Part.Result.Unseen + Late.Unseen, static_cast<std::size_t>(Files));
            EXPECT_EQ(Part.Result.Unseen > 0 ? Part.Result.UnseenError : Late.UnseenError, EACCES);
        }
}

TEST(ListingProblem, SaysWhatKeptRowsOut) {
    struct Case {
        ListingResult Result;
        std::string Told;
    };
    const std::string Denied = std::strerror(EACCES);
    const std::string Io = std::strerror(EIO);
    const Case Cases[] = {
        {{}, ""},
        {{.OpenError = EACCES}, "Cannot read D: " + Denied + "."},
        {{.ReadError = EIO}, "Could not read all of D: " + Io + "."},
        {{.Unseen = 1, .UnseenError = EIO},
         "1 entry of D could not be looked at and is not listed: " + Io + "."},
        {{.ReadError = EIO, .Unseen = 2, .UnseenError = EACCES},
         "Could not read all of D: " + Io + ". 2 entries of D could not be looked at and are " +
             "not listed: " + Denied + "."},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(ListingProblem("D", C.Result), C.Told);
        EXPECT_EQ(C.Result.Complete(), C.Told.empty()) << C.Told;
    }
}

// Ends the test program when it is not destroyed within `Limit`: a test that hangs fails instead
// of holding CI up.
class CWatchdog {
public:
    explicit CWatchdog(std::chrono::seconds Limit)
        : m_Thread([this, Limit] {
              std::unique_lock Held(m_Lock);
              if (!m_Finished.wait_for(Held, Limit, [this] { return m_Done; })) {
                  std::fputs("The test did not end in time.\n", stderr);
                  std::_Exit(1);
              }
          }) {}
    ~CWatchdog() {
        {
            const std::lock_guard Held(m_Lock);
            m_Done = true;
        }
        m_Finished.notify_all();
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Finished;
    bool m_Done = false;
    std::jthread m_Thread; // last: it waits on the members above
};

// 10,000 files of long names, which make the directory as large as one of many more files:
// enough for several threads, and read in ranges where it can be. Each file's length is its
// number.
class LargeDirectory : public ::testing::Test {
public:
    static constexpr int Count = 10'000;

protected:
    static void SetUpTestSuite() {
        Dir = new CTempDir;
        for (int I = 0; I < Count; ++I) {
            const std::string Number = std::to_string(I);
            MakeFile(*Dir / ("f" + Number + "." + std::string(240, 'x')),
                     static_cast<std::uint64_t>(I));
            if (I % 1000 == 0)
                mkdir((*Dir / std::string("d").append(Number)).c_str(), 0755);
        }
        Expected = new std::vector<std::string>;
        for (const std::string& Name : DirectoryOrder(Dir->Path()))
            if (Name[0] == 'f')
                Expected->push_back(Name);
    }
    static void TearDownTestSuite() {
        delete Dir;
        delete Expected;
    }

    // Lists the directory and checks the rows: every file once, in the directory's order, each
    // with its own length.
    static testing::AssertionResult ListsAsExpected(const ListingOptions& Options) {
        FileRows Rows;
        if (!FillFileList(Dir->Path(), Rows, Options).Complete())
            return testing::AssertionFailure() << "not complete";
        if (testing::AssertionResult Same = SameNames(NamesOf(Rows), *Expected); !Same)
            return Same;
        for (const FileItem& Row : Rows)
            if (std::to_string(Row.size) != Row.name.substr(1, Row.name.find('.') - 1))
                return testing::AssertionFailure()
                       << Row.name.substr(0, 8) << " has the length " << Row.size;
        return testing::AssertionSuccess();
    }

    static CTempDir* Dir;
    static std::vector<std::string>* Expected;
    const CWatchdog Watchdog{std::chrono::minutes(2)}; // a listing that hangs ends the test
};
CTempDir* LargeDirectory::Dir = nullptr;
std::vector<std::string>* LargeDirectory::Expected = nullptr;

// Room made for as many entries as the directory's size allows (read in ranges where it can be),
// for every entry (read from its start), for none, for a part too small for helper threads and
// for a part that has them, so that the listing grows its records after some were looked at
// already.
const std::size_t Rooms[] = {UnknownEntries, LargeDirectory::Count, 0, 2500, 6000};

TEST_F(LargeDirectory, KeepsTheDirectoryOrderAcrossThreads) {
    if (startup::AllowedCpus() > 1) {
        EXPECT_GT(ListingThreads(Count), 1u);
        EXPECT_GT(ListingThreads(6000), 1u);
    }
    EXPECT_EQ(ListingThreads(4000), 1u); // a few thousand entries: the reader alone
    // An indexed directory of ext4, as /tmp mostly is, is read in ranges of hashes at once;
    // elsewhere from its start to its end.
    EXPECT_EQ(ReadsInHashRanges(Dir->Path()),
              IsIndexedExt4(Dir->Path()) && startup::AllowedCpus() > 1);
    for (const std::size_t Room : Rooms)
        for (const bool Ranges : {true, false})
            EXPECT_TRUE(ListsAsExpected({.Expected = Room, .HashRanges = Ranges})) << Room;
}

TEST_F(LargeDirectory, ListsOnTheCallingThreadWhereNoThreadCanBeMade) {
    // The first thread, the first two, or every one the listing asks for cannot be made.
    for (const unsigned Failing : {1u, 2u, 1000u}) {
        for (const std::size_t Room : Rooms) {
            FailThreadStarts(Failing);
            EXPECT_TRUE(ListsAsExpected({.Expected = Room})) << Failing << " failing, " << Room;
        }
    }
    FailThreadStarts(0);
}

// Memory that runs out at any point of a listing stops it cleanly: the rows it keeps are files of
// the directory, each once, in its order, with their own data, after the rows already there.
TEST_F(LargeDirectory, StopsCleanlyWhereMemoryRunsOut) {
    for (const std::size_t Room : {UnknownEntries, std::size_t{Count}, std::size_t{0}}) {
        for (const bool Appending : {false, true}) {
            FileRows Start;
            if (Appending)
                Start.push_back(FileItem{"there before", 1, {}, {}});
            const long Before = AllocationsAskedFor();
            FileRows Whole = Start;
            FillFileList(Dir->Path(), Whole, {.Expected = Room});
            const long Needed = AllocationsAskedFor() - Before;
            std::vector<long> Points;
            for (long Allowed = 0; Allowed < Needed; Allowed += std::max(1L, Needed / 40))
                Points.push_back(Allowed);
            for (long Last = std::max(0L, Needed - 4); Last < Needed; ++Last)
                Points.push_back(Last); // the names taken over at the end
            for (const long Allowed : Points) {
                FileRows Rows = Start;
                FailAllocationsAfter(Allowed);
                ListingResult Result;
                try {
                    Result = FillFileList(Dir->Path(), Rows, {.Expected = Room});
                } catch (const std::bad_alloc&) {
                    AllowAllocations();
                    ADD_FAILURE() << "no memory after " << Allowed << " allocations, room " << Room;
                    continue;
                }
                AllowAllocations();
                EXPECT_EQ(Result.ReadError, 0) << "no memory is no read error, " << Allowed;
                ASSERT_GE(Rows.size(), Start.size());
                if (Appending) {
                    ASSERT_EQ(Rows[0].name, "there before");
                }
                std::size_t At = 0;
                for (std::size_t R = Start.size(); R < Rows.size(); ++R) {
                    while (At < Expected->size() && (*Expected)[At] != Rows[R].name)
                        ++At;
                    ASSERT_LT(At++, Expected->size()) << "room " << Room << ", " << Allowed;
                    ASSERT_EQ(std::to_string(Rows[R].size),
                              Rows[R].name.substr(1, Rows[R].name.find('.') - 1));
                }
            }
        }
    }
}

// Many listings on helper threads, growing past their room while the threads run.
TEST_F(LargeDirectory, StaysRightAndEndsOverManyListingsOnHelperThreads) {
    for (int Round = 0; Round < 30; ++Round)
        for (const std::size_t Room : Rooms)
            ASSERT_TRUE(ListsAsExpected({.Expected = Room})) << "round " << Round << ", " << Room;
}

TEST_F(FillFileListFixture, AppendsToRowsAlreadyThereAndKeepsTheirNames) {
    FileRows Rows;
    ASSERT_TRUE(FillFileList(Dir.Path(), Rows).Complete());
    const std::vector<std::string> Once = NamesOf(Rows);
    ASSERT_TRUE(FillFileList(Dir.Path(), Rows).Complete());
    std::vector<std::string> Twice = Once;
    Twice.insert(Twice.end(), Once.begin(), Once.end());
    EXPECT_EQ(NamesOf(Rows), Twice);
    // A limit counts the rows already there.
    ASSERT_TRUE(FillFileList(Dir.Path(), Rows, {.MaxRows = Rows.size() + 2}).Complete());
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
