// SPDX-License-Identifier: MIT
// The checked read and the atomic replace: what they write, what they refuse, whom they trust.
#include "FileIo.h"
#include "SpawnedHelper.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds small scenes in scratch folders under /tmp, calls the file functions on them and judges
// the result from outside, by lstat, folder listings and contents read back. What needs another
// user or a closed standard input runs in a helper process: the helpers are registered during
// static initialisation, take their arguments as strings and answer with one string, which the
// test compares whole. Two table tests call TearDown and SetUp themselves, so that each case
// starts from an empty folder. The FileIoFaults tests skip themselves unless environment variables
// name the paths they work on.
constexpr uid_t Nobody = 65534;

// Follows links, and gives an empty text for a file that cannot be opened, so only a comparison
// with a non-empty text also proves that the file is there.
std::string ReadAll(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller's next step. An existing file is emptied first.
void WriteText(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

// The result of lstat is not checked, so Info starts zeroed: a missing path gives mode 0, which is
// neither a link nor a plain file, and inode 0. The tables below rely on this for paths that do
// not exist.
struct stat LinkInfo(const std::string& Path) {
    struct stat Info {};
    lstat(Path.c_str(), &Info);
    return Info;
}

// Hidden names are listed too, so a temporary file left behind shows up. The order of a
// directory_iterator is unspecified, hence the sort before lists are compared.
std::vector<std::string> Names(const std::string& Folder) {
    std::vector<std::string> Found;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        Found.push_back(Entry.path().filename().string());
    std::sort(Found.begin(), Found.end());
    return Found;
}

// Sets a file's times to Seconds ago, without following a link.
void Age(const std::string& Path, int Seconds) {
    // Access and modification time get the same moment. With Seconds 0 the file counts as just
    // written.
    const timespec Then{std::time(nullptr) - Seconds, 0};
    const timespec Times[2] = {Then, Then};
    utimensat(AT_FDCWD, Path.c_str(), Times, AT_SYMLINK_NOFOLLOW);
}

// How many descriptors the process has open.
std::size_t OpenDescriptors() {
    // The iterator's own descriptor is counted as well. It is there in each call, so it cancels
    // out when two counts are compared.
    std::size_t Count = 0;
    for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++Count;
    return Count;
}

// The kind is printed as its enumerator's number: a System failure with EACCES, which is 13 on
// Linux, reads "0/13". NoNewFiles is not part of the text, so a test that cares must look at the
// Failure itself.
std::string Describe(const std::optional<io::Failure>& Problem) {
    if (!Problem)
        return "none";
    return std::to_string(Problem->What) + "/" + std::to_string(Problem->Error);
}

// F_GETFD only reads the descriptor's flags, so asking changes nothing; it fails for a number that
// is not open.
bool DescriptorOpen(int Fd) {
    return fcntl(Fd, F_GETFD) != -1;
}

// Where a helper started without standard input, the descriptor 0 its file took must be closed
// again like any other.
std::string LeftOpen(bool ZeroWasOpen) {
    // The condition is the whole "&&" expression, since "?:" binds more loosely. The suffix is
    // empty when all is well, so the helpers can append it and the tests can still compare the
    // exact answer.
    return !ZeroWasOpen && DescriptorOpen(0) ? " (descriptor 0 left open)" : "";
}

// Replaces a file as the user the helper runs as: args are the path and the new text.
const bool ReplaceRegistered =
    spawned::RegisterHelper("replace", [](const std::vector<std::string>& Args) {
        // Has to be asked before the call: afterwards a leaked descriptor 0 would look just like a
        // standard input that was there from the start.
        const bool ZeroWasOpen = DescriptorOpen(0);
        const std::string Told = Describe(io::ReplaceFile(Args.at(0), Args.at(1)));
        return Told + LeftOpen(ZeroWasOpen);
    });
// Reads a small file: the arg is its path.
const bool ReadRegistered =
    spawned::RegisterHelper("read", [](const std::vector<std::string>& Args) {
        const bool ZeroWasOpen = DescriptorOpen(0);
        const io::SmallFile File = io::ReadSmallFile(Args.at(0), 100);
        // A missing file is no problem and answers with an empty text; the word "problem" in front
        // keeps a failure apart from contents.
        return (File.Problem ? "problem " + Describe(File.Problem) : File.Text) +
               LeftOpen(ZeroWasOpen);
    });
// Makes a symbolic link as the user the helper runs as: args are the target and the link.
const bool LinkRegistered =
    spawned::RegisterHelper("link", [](const std::vector<std::string>& Args) {
        // The link belongs to the user the helper runs as, which is what makes it a foreign link
        // for root later.
        return std::string(symlink(Args.at(0).c_str(), Args.at(1).c_str()) == 0 ? "made"
                                                                                : "failed");
    });

class FileIoTest : public ::testing::Test {
public:
    // Public because the scene functions in the case tables get a FileIoTest&, and a test's own
    // class may not reach protected members through a reference to its base.
    std::string In(const std::string& Name) const { return Dir + "/" + Name; }

protected:
    void SetUp() override {
        // A writable array, since mkdtemp puts the chosen name over the six X's in place. The
        // folder it makes has mode 0700.
        char Template[] = "/tmp/fileio-io-XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Dir = Template;
    }
    void TearDown() override {
        std::error_code Ignored;
        // A test may have taken the write permission from the folder, and without it the entries
        // could not be removed. The error code overloads keep a failed clean-up from throwing.
        std::filesystem::permissions(Dir, std::filesystem::perms::owner_all, Ignored);
        std::filesystem::remove_all(Dir, Ignored);
    }
    std::string Dir;
};

TEST_F(FileIoTest, AReplacedFileHoldsTheNewBytesAndALinkOfTheUserIsWrittenThrough) {
    struct TCase {
        const char* What;
        std::function<void(FileIoTest&)> Make;
        const char* Written;  // the path given
        const char* Receiver; // the file that then holds the new text
    };
    const TCase Cases[] = {
        {"a new file", [](FileIoTest&) {}, "f", "f"},
        {"an old file", [](FileIoTest& T) { WriteText(T.In("f"), "old text"); }, "f", "f"},
        {"a link",
         [](FileIoTest& T) {
             WriteText(T.In("real"), "old");
             symlink("real", T.In("f").c_str());
         },
         "f", "real"},
        {"a dangling link: its target is made",
         [](FileIoTest& T) { symlink("missing", T.In("f").c_str()); }, "f", "missing"},
        {"a link to a link in another folder",
         [](FileIoTest& T) {
             mkdir(T.In("sub").c_str(), 0755);
             WriteText(T.In("sub/real"), "old");
             // The inner target is relative and counts from the folder that holds the link, so it
             // means sub/real. Resolved against the first path's folder it would give a file
             // "real" beside "f", and the receiver would keep its old text.
             symlink("real", T.In("sub/inner").c_str());
             symlink(T.In("sub/inner").c_str(), T.In("f").c_str());
         },
         "f", "sub/real"},
    };
    for (const TCase& C : Cases) {
        // The old folder has to go first, because SetUp overwrites Dir and its name would be lost.
        TearDown();
        SetUp();
        C.Make(*this);
        // Noted before the call: a rename over the link itself would leave a plain file with the
        // right text at this path, and only the comparison of the link's type afterwards would
        // show it.
        const bool WasLink = S_ISLNK(LinkInfo(In(C.Written)).st_mode);
        EXPECT_EQ(Describe(io::ReplaceFile(In(C.Written), "new\ntext\n")), "none") << C.What;
        EXPECT_EQ(ReadAll(In(C.Receiver)), "new\ntext\n") << C.What;
        EXPECT_EQ(S_ISLNK(LinkInfo(In(C.Written)).st_mode), WasLink) << C.What;
        EXPECT_TRUE(S_ISREG(LinkInfo(In(C.Receiver)).st_mode)) << C.What;
    }
}

TEST_F(FileIoTest, AReplacedFileKeepsItsModeAndIsANewFile) {
    WriteText(In("f"), "old");
    // Set by chmod, so that the umask takes nothing away. The mode differs from a usual new file's
    // and includes the set-group-ID bit, so the mask 07777 below compares more than the nine
    // permission bits.
    ASSERT_EQ(chmod(In("f").c_str(), 02640), 0);
    const struct stat Before = LinkInfo(In("f"));
    ASSERT_EQ(io::ReplaceFile(In("f"), "new"), std::nullopt);
    const struct stat After = LinkInfo(In("f"));
    EXPECT_EQ(After.st_mode & 07777, Before.st_mode & 07777);
    // The old file still occupies its inode while the new one is written beside it, so the two
    // numbers must differ.
    EXPECT_NE(After.st_ino, Before.st_ino) << "written beside and renamed, never in place";
    EXPECT_EQ(Names(Dir), std::vector<std::string>{"f"});

    // A new file is made as the umask says.
    const mode_t Mask = umask(027);
    ASSERT_EQ(io::ReplaceFile(In("new"), "new"), std::nullopt);
    umask(Mask);
    // 0666 without the bits of 027 is 0640. A temporary file left at a private 0600 would fail
    // here.
    EXPECT_EQ(LinkInfo(In("new")).st_mode & 07777, 0640u);
}

TEST_F(FileIoTest, WhatIsNoWritablePlainFileIsRefusedAndLeftAlone) {
    struct TCase {
        const char* What;
        std::function<void(FileIoTest&)> Make;
        io::Failure::Kind Kind;
        int Error;
    };
    const TCase Cases[] = {
        {"a pipe", [](FileIoTest& T) { mkfifo(T.In("f").c_str(), 0644); },
         io::Failure::NotPlainFile, 0},
        {"a folder", [](FileIoTest& T) { mkdir(T.In("f").c_str(), 0755); },
         io::Failure::NotPlainFile, 0},
        // A link to what is not a plain file; never a system device, which a faulty replace
        // run as root would destroy.
        {"a link to a pipe",
         [](FileIoTest& T) {
             mkfifo(T.In("p").c_str(), 0644);
             symlink("p", T.In("f").c_str());
         },
         io::Failure::NotPlainFile, 0},
        // Root too leaves alone a file that nobody may write.
        {"a read-only file",
         [](FileIoTest& T) {
             WriteText(T.In("f"), "mine");
             chmod(T.In("f").c_str(), 0444);
         },
         io::Failure::System, EACCES},
        {"links in a loop",
         [](FileIoTest& T) {
             // f leads to g and g back to f, so following them never reaches a file.
             symlink("g", T.In("f").c_str());
             symlink("f", T.In("g").c_str());
         },
         io::Failure::System, ELOOP},
        {"a missing folder", [](FileIoTest&) {}, io::Failure::System, ENOENT},
    };
    for (const TCase& C : Cases) {
        TearDown();
        SetUp();
        C.Make(*this);
        // The case that expects ENOENT is the one that gets a path in a folder that does not
        // exist; the others use "f".
        const std::string Path = C.Error == ENOENT ? In("none/f") : In("f");
        const std::vector<std::string> Before = Names(Dir);
        // Taken by lstat, so for a link this is the link's own inode. For the missing folder both
        // inodes are 0 and compare equal.
        const struct stat Old = LinkInfo(Path);
        const auto Problem = io::ReplaceFile(Path, "new");
        ASSERT_TRUE(Problem) << C.What;
        EXPECT_EQ(Problem->What, C.Kind) << C.What;
        EXPECT_EQ(Problem->Error, C.Error) << C.What;
        // Set only when the folder refuses the temporary file. Neither what stands in the file's
        // place nor a missing folder counts as that.
        EXPECT_FALSE(Problem->NoNewFiles) << C.What;
        EXPECT_EQ(Names(Dir), Before) << C.What << ": nothing new is left";
        EXPECT_EQ(LinkInfo(Path).st_ino, Old.st_ino) << C.What;
        // Only the read-only case has a plain file here. Opening the pipe to read it back would
        // block, as nobody writes to it.
        if (S_ISREG(Old.st_mode)) {
            EXPECT_EQ(ReadAll(Path), "mine") << C.What;
        }
    }
}

TEST_F(FileIoTest, AFolderThatTakesNoNewFilesIsTold) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may make files in any folder";
    WriteText(In("f"), "old");
    // The file itself stays writable, so the refusal comes from the folder. A read-only file gives
    // EACCES too; NoNewFiles is what tells the two apart.
    ASSERT_EQ(chmod(Dir.c_str(), 0555), 0);
    const auto Problem = io::ReplaceFile(In("f"), "new");
    ASSERT_TRUE(Problem);
    EXPECT_EQ(Problem->Error, EACCES);
    EXPECT_TRUE(Problem->NoNewFiles);
}

TEST_F(FileIoTest, TemporaryFilesOfAKilledRunAreRemovedWhenStale) {
    WriteText(In("f.INI"), "old");
    // A file goes only if its name, its age and its type all fit. ".f.INI.01234567.tmp" has eight
    // characters where ten belong, and the last entry has capitals, so both stay although they are
    // an hour old.
    const struct TCase {
        const char* Name;
        int Age;
        bool Removed;
    } Cases[] = {
        {".f.INI.0123456789.tmp", 3600, true},
        {".f.INI.abcdefghij.tmp", 0, false},    // may still be written
        {".g.INI.0123456789.tmp", 3600, false}, // another file's
        {"f.INI.bak", 3600, false},             // the user's own
        {".f.INI.01234567.tmp", 3600, false},   // not a name this writes
        {".f.INI.ABCDEFGHIJ.tmp", 3600, false},
    };
    for (const TCase& C : Cases) {
        WriteText(In(C.Name), "left");
        // The age is set after the writing, which would otherwise reset the modification time to
        // now.
        Age(In(C.Name), C.Age);
    }
    // A folder or a link of that name is no temporary file of ours either.
    mkdir(In(".f.INI.dddddddddd.tmp").c_str(), 0755);
    Age(In(".f.INI.dddddddddd.tmp"), 3600);
    symlink("f.INI.bak", In(".f.INI.llllllllll.tmp").c_str());
    // The link itself is made old, not its target, so that its type alone is what keeps it from
    // being removed.
    Age(In(".f.INI.llllllllll.tmp"), 3600);
    // With a limit of 60 seconds, 3600 is stale and 0 is not.
    ASSERT_EQ(io::ReplaceFile(In("f.INI"), "new", 60), std::nullopt);
    for (const TCase& C : Cases)
        EXPECT_EQ(access(In(C.Name).c_str(), F_OK) != 0, C.Removed) << C.Name;
    EXPECT_EQ(access(In(".f.INI.dddddddddd.tmp").c_str(), F_OK), 0);
    EXPECT_TRUE(S_ISLNK(LinkInfo(In(".f.INI.llllllllll.tmp")).st_mode));
    // With no age asked for, every one of them goes.
    ASSERT_EQ(io::ReplaceFile(In("f.INI"), "newer", 0), std::nullopt);
    // This one outlived the first replacement only because of its age, so the limit 0 takes it.
    EXPECT_NE(access(In(".f.INI.abcdefghij.tmp").c_str(), F_OK), 0);
    EXPECT_EQ(ReadAll(In("f.INI")), "newer");
}

TEST(FileIoNames, TemporaryNames) {
    // Every name made for a temporary file is known again as one, and they differ.
    std::set<std::string> Made;
    for (int I = 0; I < 200; ++I) {
        const std::string Name = io::TemporaryNameOf("f.INI");
        EXPECT_TRUE(io::IsTemporaryOf(Name, "f.INI")) << Name;
        Made.insert(Name);
    }
    // The set swallows a repeated name, so a size below 200 would mean that two names were the
    // same.
    EXPECT_EQ(Made.size(), 200u);

    // For the file "a" a fitting name has 17 characters: ".a.", ten of 0-9 or a-z, and ".tmp".
    // Nine or eleven characters in the middle fail, and ".aa.0123456789.tmp" belongs to the file
    // "aa", so comparing only the start ".a" would not do.
    const struct {
        const char* Name;
        bool Ours;
    } Cases[] = {
        {".a.0123456789.tmp", true},   {".a.zzzzzzzzzz.tmp", true},   {"a.0123456789.tmp", false},
        {".a.012345678.tmp", false},   {".a.01234567890.tmp", false}, {".a.0123456789.tmq", false},
        {".a_0123456789.tmp", false},  {".b.0123456789.tmp", false},  {".a.01234-6789.tmp", false},
        {".aa.0123456789.tmp", false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(io::IsTemporaryOf(C.Name, "a"), C.Ours) << C.Name;
}

TEST_F(FileIoTest, ReadsSmallPlainFilesWholeAndNothingElse) {
    WriteText(In("plain"), "some\ntext");
    symlink("plain", In("link").c_str());
    symlink("missing", In("dangling").c_str());
    mkfifo(In("pipe").c_str(), 0644);
    mkdir(In("folder").c_str(), 0755);
    // One byte more than the limit of 100 used in the loop. The last check reads the same file
    // with a limit of 101, which shows that a file of exactly the limit is still taken.
    WriteText(In("big"), std::string(101, 'x'));
    // "dangling" and "plain/below", which goes through a plain file as if it were a folder, count
    // as missing files and not as problems.
    const struct TCase {
        const char* Name;
        bool Exists;
        const char* Text;
        std::optional<io::Failure::Kind> Problem;
    } Cases[] = {
        {"plain", true, "some\ntext", std::nullopt},
        {"link", true, "some\ntext", std::nullopt},
        {"missing", false, "", std::nullopt},
        {"dangling", false, "", std::nullopt},
        {"plain/below", false, "", std::nullopt},
        {"pipe", true, "", io::Failure::NotPlainFile}, // would wait for a writer
        {"folder", true, "", io::Failure::NotPlainFile},
        {"big", true, "", io::Failure::TooLarge},
    };
    // Counted before the loop, so that the refused pipe, folder and large file are covered as well
    // as the files that were read.
    const std::size_t Descriptors = OpenDescriptors();
    for (const TCase& C : Cases) {
        const io::SmallFile File = io::ReadSmallFile(In(C.Name), 100);
        EXPECT_EQ(File.Exists, C.Exists) << C.Name;
        EXPECT_EQ(File.Text, C.Text) << C.Name;
        EXPECT_EQ(File.Problem ? std::optional(File.Problem->What) : std::nullopt, C.Problem)
            << C.Name;
        // Info is expected only for a file that was read; a refused one exists but brings none.
        EXPECT_EQ(File.Info.has_value(), C.Exists && !C.Problem) << C.Name;
    }
    EXPECT_EQ(OpenDescriptors(), Descriptors) << "every file is closed again";
    EXPECT_EQ(io::ReadSmallFile(In("big"), 101).Text, std::string(101, 'x'));
}

TEST_F(FileIoTest, ReadsAndWritesWithoutStandardInput) {
    // The first descriptor a program opens is then 0, which is no failure.
    WriteText(In("f"), "text");
    spawned::Options Closed;
    Closed.NoStandardInput = true;
    // The exact match also proves that descriptor 0 was closed again, since the helper would add
    // its suffix otherwise.
    EXPECT_EQ(spawned::RunHelper("read", {In("f")}, Closed), "text");
    EXPECT_EQ(spawned::RunHelper("replace", {In("f"), "new"}, Closed), "none");
    EXPECT_EQ(ReadAll(In("f")), "new");
}

TEST_F(FileIoTest, FollowsAtMostFortyLinks) {
    WriteText(In("real"), "text");
    std::string Next = "real";
    // l1 points to "real" and each later link to the one before, so reading l40 follows 40 links
    // and l41 follows 41.
    for (int I = 1; I <= 41; ++I) {
        const std::string Link = "l" + std::to_string(I);
        ASSERT_EQ(symlink(Next.c_str(), In(Link).c_str()), 0);
        Next = Link;
    }
    EXPECT_EQ(io::ReadSmallFile(In("l40"), 100).Text, "text");
    const io::SmallFile TooMany = io::ReadSmallFile(In("l41"), 100);
    ASSERT_TRUE(TooMany.Problem);
    // The same error as for a loop: the count of links is what ends both.
    EXPECT_EQ(TooMany.Problem->Error, ELOOP);
}

TEST_F(FileIoTest, OnlyAFolderOfTheUserThatNoOneElseMayChangeIsPrivate) {
    mkdir(In("mine").c_str(), 0755);
    mkdir(In("group").c_str(), 0775);
    mkdir(In("others").c_str(), 0757);
    mkdir(In("open").c_str(), 0777);
    mkdir(In("open/mine").c_str(), 0755);
    mkdir(In("open/m").c_str(), 0755);
    mkdir(In("sticky").c_str(), 01777);
    mkdir(In("sticky/mine").c_str(), 0755);
    // mkdir's modes are cut by the umask: with 022, 0775 would become 0755 and the folder would
    // wrongly look private. chmod sets them exactly.
    chmod(In("group").c_str(), 0775);
    chmod(In("others").c_str(), 0757);
    chmod(In("open").c_str(), 0777);
    chmod(In("sticky").c_str(), 01777);
    // "open/mine" has a harmless mode itself, but anyone may move it away within "open" and put
    // another in its place. In "sticky" only the owners may do that, so "sticky/mine" is private.
    // A missing folder and a relative path are not, and "/" belongs to root alone.
    const struct {
        std::string Folder;
        bool Private;
    } Cases[] = {
        {In("mine"), true},       {In("group"), false},       {In("others"), false},
        {In("open/mine"), false}, {In("open/m"), false},      {In("sticky/mine"), true},
        {In("missing"), false},   {"relative/folder", false}, {"/", geteuid() == 0},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(io::FolderIsPrivate(C.Folder), C.Private) << C.Folder;

    if (geteuid() != 0)
        return;
    // Another user's folder, or one inside another user's.
    mkdir(In("theirs").c_str(), 0755);
    mkdir(In("theirs/mine").c_str(), 0755);
    ASSERT_EQ(chown(In("theirs").c_str(), Nobody, Nobody), 0);
    EXPECT_FALSE(io::FolderIsPrivate(In("theirs")));
    // This folder is root's own, but the owner of the one above could replace it.
    EXPECT_FALSE(io::FolderIsPrivate(In("theirs/mine")));
}

// The rest needs a second user: root makes the scene and runs the other side as nobody.
class FileIoUsersTest : public FileIoTest {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps GoogleTest from running the test's body.
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to act as another user";
        FileIoTest::SetUp();
    }
    static spawned::Options AsNobody(const std::string& Groups = "") {
        spawned::Options Options;
        // The numbers match Nobody, which the tests compare owners with.
        Options.Before = {"setpriv", "--reuid=65534", "--regid=65534"};
        // setpriv wants to be told what becomes of the supplementary groups when it changes the
        // group. Root's must not stay, or the helper could reach files that another user cannot.
        Options.Before.push_back(Groups.empty() ? "--clear-groups" : "--groups=" + Groups);
        return Options;
    }
};

TEST_F(FileIoUsersTest, ALinkPlantedByAnotherUserIsNeitherReadNorWrittenThrough) {
    // A folder anyone may write to, and a file of root's that only root may read.
    ASSERT_EQ(chmod(Dir.c_str(), 0777), 0);
    WriteText(In("victim"), "secret\n");
    ASSERT_EQ(chmod(In("victim").c_str(), 0600), 0);
    ASSERT_EQ(spawned::RunHelper("link", {In("victim"), In("planted")}, AsNobody()), "made");
    // Makes sure the scene is right: a link owned by root would be followed, and the test would
    // then show nothing. The folder is open to all but not sticky, so the kernel's
    // protected_symlinks does not step in and the refusal has to come from the functions
    // themselves.
    ASSERT_EQ(LinkInfo(In("planted")).st_uid, Nobody);

    const auto Problem = io::ReplaceFile(In("planted"), "[Wins]\nRed=1\n");
    ASSERT_TRUE(Problem);
    EXPECT_EQ(Problem->What, io::Failure::ForeignLink);
    const io::SmallFile Read = io::ReadSmallFile(In("planted"), 100);
    ASSERT_TRUE(Read.Problem);
    EXPECT_EQ(Read.Problem->What, io::Failure::ForeignLink);
    EXPECT_EQ(ReadAll(In("victim")), "secret\n");
    EXPECT_TRUE(S_ISLNK(LinkInfo(In("planted")).st_mode));

    // Root's own links are trusted by everyone.
    WriteText(In("shared"), "old");
    // The user must be allowed to write the file, or the replacement would be refused for that
    // reason and say nothing about root's link.
    ASSERT_EQ(chown(In("shared").c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(symlink("shared", In("roots").c_str()), 0);
    EXPECT_EQ(spawned::RunHelper("replace", {In("roots"), "new"}, AsNobody()), "none");
    EXPECT_EQ(ReadAll(In("shared")), "new");
}

TEST_F(FileIoUsersTest, AReplacedFileKeepsItsOwnerAndGroup) {
    // Root gives a replaced file back to its owner and group.
    WriteText(In("theirs"), "old");
    // Plain numbers, for which no account has to exist. They differ from each other, so a mix-up
    // of owner and group would show.
    ASSERT_EQ(chown(In("theirs").c_str(), 4242, 4343), 0);
    ASSERT_EQ(io::ReplaceFile(In("theirs"), "new"), std::nullopt);
    EXPECT_EQ(LinkInfo(In("theirs")).st_uid, 4242u);
    EXPECT_EQ(LinkInfo(In("theirs")).st_gid, 4343u);

    // A user keeps a group of theirs that is not their own group.
    ASSERT_EQ(chown(Dir.c_str(), Nobody, Nobody), 0);
    WriteText(In("grouped"), "old");
    // The file's group is not the helper's main group, 65534, which a file it creates would
    // normally get.
    ASSERT_EQ(chown(In("grouped").c_str(), Nobody, 4343), 0);
    ASSERT_EQ(chmod(In("grouped").c_str(), 0660), 0);
    // An owner without privileges may give a file only to a group they are in, so the helper is
    // made a member of 4343.
    EXPECT_EQ(spawned::RunHelper("replace", {In("grouped"), "new"}, AsNobody("4343")), "none");
    EXPECT_EQ(ReadAll(In("grouped")), "new");
    EXPECT_EQ(LinkInfo(In("grouped")).st_uid, Nobody);
    EXPECT_EQ(LinkInfo(In("grouped")).st_gid, 4343u);
    EXPECT_EQ(LinkInfo(In("grouped")).st_mode & 07777, 0660u);
}

// Run as common_io_faulty_reads_and_writes, with read() and write() preloaded to fail.
TEST(FileIoFaults, AnInterruptedOrShortReadOrWriteIsResumed) {
    const char* Prefix = std::getenv("FAULTY_INTERRUPT_PREFIX");
    if (Prefix == nullptr)
        GTEST_SKIP() << "runs as common_io_faulty_reads_and_writes";
    // Clears what an earlier run left, so that the listing at the end can be exact.
    std::filesystem::remove_all(Prefix);
    std::filesystem::create_directories(Prefix);
    std::string Text;
    // Numbered lines make a lost, repeated or misplaced piece visible. The loop stops at the first
    // length of 3000 or more: 10 lines of 12 bytes, 90 of 13 and 123 of 14 give 3012.
    for (int I = 0; Text.size() < 3000; ++I)
        Text += "Line" + std::to_string(I) + "=value\n";
    // The name is appended directly, so the variable's value has to end with a slash for the file
    // to lie inside the folder that is listed below.
    const std::string Path = std::string(Prefix) + "written";
    ASSERT_EQ(io::ReplaceFile(Path, Text), std::nullopt);
    EXPECT_EQ(ReadAll(Path), Text);
    const io::SmallFile Read = io::ReadSmallFile(Path, 1 << 20);
    EXPECT_EQ(Read.Problem.has_value(), false);
    EXPECT_EQ(Read.Text, Text);
    EXPECT_EQ(Names(Prefix), std::vector<std::string>{"written"});
}

TEST(FileIoFaults, AFailedFlushOrCloseKeepsTheOldFile) {
    for (const char* Variable : {"FAULTY_SYNC_PREFIX", "FAULTY_CLOSE_PREFIX"}) {
        const char* Prefix = std::getenv(Variable);
        // One unset variable skips the whole test, not just its own round.
        if (Prefix == nullptr)
            GTEST_SKIP() << "runs as common_io_faulty_reads_and_writes";
        std::filesystem::remove_all(Prefix);
        std::filesystem::create_directories(Prefix);
        const std::string Path = std::string(Prefix) + "f";
        WriteText(Path, "old");
        const auto Problem = io::ReplaceFile(Path, "new");
        ASSERT_TRUE(Problem) << Variable;
        EXPECT_EQ(Problem->Error, EIO) << Variable;
        // The rename comes last, so a failure before it leaves the old file untouched; the listing
        // then shows that the temporary file is removed on this way out too.
        EXPECT_EQ(ReadAll(Path), "old") << Variable;
        EXPECT_EQ(Names(Prefix), std::vector<std::string>{"f"}) << Variable;
    }
}

TEST(FileIoFaults, AReadThatFailsMidwayGivesNoText) {
    const char* Faulty = std::getenv("FAULTY_READ_FILE");
    if (Faulty == nullptr)
        GTEST_SKIP() << "runs as common_io_faulty_reads_and_writes";
    std::filesystem::create_directories(std::filesystem::path(Faulty).parent_path());
    // 100 bytes are well below the limit of 1000 used for reading, so the problem cannot be the
    // size.
    ASSERT_EQ(io::ReplaceFile(Faulty, std::string(100, 'x')), std::nullopt);
    const io::SmallFile File = io::ReadSmallFile(Faulty, 1000);
    EXPECT_TRUE(File.Exists);
    // What was read before the error is dropped, so that a caller cannot take a part for the
    // whole.
    EXPECT_EQ(File.Text, "");
    ASSERT_TRUE(File.Problem);
    EXPECT_EQ(File.Problem->Error, EIO);
}

} // namespace

int main(int argc, char** argv) {
    // Comes before InitGoogleTest, which takes the flags it knows out of argv, so a helper sees
    // its arguments unchanged.
    spawned::RunIfSpawned(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
