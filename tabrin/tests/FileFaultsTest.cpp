// SPDX-License-Identifier: MIT
// The shell's files under faults: odd names, pipes and devices, full disks, unusable settings.
#include "RecentFileList.h"
#include "Resource.h"
#include "ShellFixture.h"
#include "SpawnedHelper.h"

#include <cstring>
#include <functional>

namespace {

using FileFaultsTest = ShellFixture;

struct stat StatOf(const std::string& Path) {
    // The struct starts as zeros, so a path that cannot be read shows a mode that matches no file
    // type. stat follows links: a link to a device reports the device.
    struct stat Info {};
    stat(Path.c_str(), &Info);
    return Info;
}

TEST_F(FileFaultsTest, ANameThatIsNotUtf8OpensAndComesBackFromTheRecentList) {
    // The bytes FF and FE never occur in UTF-8, so this name has no exact form as text.
    const std::string Path = Home / "odd-\xff\xfe.txt";
    WriteFile(Path, "kept");
    Start({ShellCommand::Kind::FileOpen, Path, {}});
    ASSERT_EQ(Status, -1);
    EXPECT_EQ(App->Document().GetPathName(), QByteArray::fromStdString(Path));
    // Only the title loses information: each bad byte becomes one U+FFFD, and the path cannot be
    // got back from it.
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("odd-\uFFFD\uFFFD.txt - Tabrin"));
    ASSERT_EQ(App->RecentFiles().Paths().size(), 1u);
    EXPECT_EQ(App->RecentFiles().Paths()[0], QByteArray::fromStdString(Path));

    // Saved to its own file and read back at the next start as the same bytes.
    Frame()->Action(ID_FILE_SAVE)->trigger();
    EXPECT_TRUE(Answers.Errors.isEmpty()) << Answers.Errors.join('|').toStdString();
    EXPECT_EQ(ReadFile(Path), "kept");
    // No path is handed over this time, so the list can know it only from what was stored.
    Start();
    ASSERT_EQ(App->RecentFiles().Paths().size(), 1u);
    EXPECT_EQ(App->RecentFiles().Paths()[0], QByteArray::fromStdString(Path));
    App->OnOpenRecentFile(0);
    EXPECT_TRUE(Answers.Errors.isEmpty()) << Answers.Errors.join('|').toStdString();
    EXPECT_EQ(App->Document().GetPathName(), QByteArray::fromStdString(Path));
}

TEST_F(FileFaultsTest, ASettingsFileThatIsNoPlainSmallFileIsLeftAloneAndToldOnce) {
    const std::string Settings = Home / "settings/Tabrin.ini";
    const std::string Doc = Home / "doc.txt";
    WriteFile(Doc, "");
    // The lambdas return void because ASSERT macros need that; a failed one leaves only the
    // lambda.
    const std::function<void()> Makers[] = {
        [&] { ASSERT_EQ(mkfifo(Settings.c_str(), 0644), 0); },
        // A gigabyte, read whole today; sparse, so it takes no room.
        [&] { WriteFile(Settings, "[Recent%20File%20List]\nFile1=/x\n", off_t{1} << 30); },
    };
    ASSERT_EQ(mkdir((Home / "settings").c_str(), 0755), 0);
    for (const auto& Make : Makers) {
        // In the first round there is nothing to remove; in the second this takes away the pipe,
        // which the next maker would otherwise meet under the same name.
        unlink(Settings.c_str());
        Make();
        const struct stat Before = StatOf(Settings);
        // The capture spans start, open and save, so a message repeated by a later step is counted
        // too.
        testing::internal::CaptureStderr();
        Start(); // would wait for a writer on the pipe
        ASSERT_EQ(Status, -1);
        EXPECT_TRUE(App->RecentFiles().Paths().empty());
        Answers.OpenNames << QString::fromStdString(Doc);
        Frame()->Action(ID_FILE_OPEN)->trigger();
        Frame()->Action(ID_FILE_SAVE)->trigger();
        const std::string Told = testing::internal::GetCapturedStderr();
        // The first and last position agree when the path occurs once, but also when it is absent,
        // as both are then npos. The next check rules that out.
        EXPECT_EQ(Told.find(Settings), Told.rfind(Settings)) << "once: " << Told;
        EXPECT_NE(Told.find(Settings), std::string::npos) << Told;
        EXPECT_TRUE(Answers.Errors.isEmpty()) << Answers.Errors.join('|').toStdString();
        const struct stat After = StatOf(Settings);
        // The same inode shows that no new file was moved into its place.
        EXPECT_EQ(After.st_ino, Before.st_ino);
        EXPECT_EQ(After.st_mode, Before.st_mode);
        EXPECT_EQ(After.st_size, Before.st_size);
    }
}

TEST_F(FileFaultsTest, ARecentListThatCannotBeWrittenIsReportedOnce) {
    // The settings folder is a file, so the settings file cannot be made.
    WriteFile(Home / "settings", "");
    Start();
    // Each open changes the list and so tries to store it; the second failure must stay silent.
    for (const char* Name : {"a.txt", "b.txt"}) {
        WriteFile(Home / Name, "");
        Answers.OpenNames << QString::fromStdString(Home / Name);
        Frame()->Action(ID_FILE_OPEN)->trigger();
    }
    ASSERT_EQ(Answers.Errors.size(), 1) << Answers.Errors.join('|').toStdString();
    EXPECT_TRUE(Answers.Errors[0].startsWith("Failed to save the recent-file list. | "))
        << Answers.Errors[0].toStdString();
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("b.txt - Tabrin")) << "the open itself worked";
}

TEST_F(FileFaultsTest, SaveAsRefusesWhatIsNotAPlainFile) {
    const std::string Pipe = Home / "pipe";
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0644), 0);
    // A link to a pipe, not to a device: a faulty save run as root would replace the device.
    const std::string ToPipe = Home / "to-pipe";
    ASSERT_EQ(symlink("pipe", ToPipe.c_str()), 0);
    for (const std::string& Target : {Pipe, ToPipe, Home / "listed"}) {
        Answers.Errors.clear();
        Answers.SaveNames << QString::fromStdString(Target);
        Answers.Replace = true;
        Frame()->Action(ID_FILE_SAVE_AS)->trigger();
        ASSERT_EQ(Answers.Errors.size(), 1) << Target;
        EXPECT_TRUE(Answers.Errors[0].startsWith("Failed to save document. | "))
            << Answers.Errors[0].toStdString();
        EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - Tabrin"));
    }
    EXPECT_TRUE(S_ISFIFO(StatOf(Pipe).st_mode));
    struct stat Link {};
    ASSERT_EQ(lstat(ToPipe.c_str(), &Link), 0);
    EXPECT_TRUE(S_ISLNK(Link.st_mode)) << "the link stays a link";
    EXPECT_TRUE(S_ISDIR(StatOf(Home / "listed").st_mode));
}

TEST_F(FileFaultsTest, AReplacedFileKeepsItsModeGroupAndLink) {
    const std::string Path = Home / "shared.txt";
    WriteFile(Path, "old");
    ASSERT_EQ(chmod(Path.c_str(), 0640), 0);
    // Root may give the file any group; anyone else keeps their own.
    if (geteuid() == 0) {
        // An owner of -1 leaves the owner as it is and changes only the group.
        ASSERT_EQ(chown(Path.c_str(), static_cast<uid_t>(-1), 65534), 0);
    }
    // Taken after the mode and group are set, so these are the values the save has to carry over.
    const struct stat Before = StatOf(Path);
    Answers.SaveNames << QString::fromStdString(Path);
    Answers.Replace = true;
    Frame()->Action(ID_FILE_SAVE_AS)->trigger();
    EXPECT_TRUE(Answers.Errors.isEmpty()) << Answers.Errors.join('|').toStdString();
    const struct stat After = StatOf(Path);
    // The untitled document is empty, so losing "old" proves that the save took place.
    EXPECT_EQ(ReadFile(Path), "");
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(After.st_mode & 07777, 0640u);
    EXPECT_EQ(After.st_gid, Before.st_gid);

    // Saved through a link, the file it names is replaced and the link stays.
    const std::string Link = Home / "link.txt";
    ASSERT_EQ(symlink(Path.c_str(), Link.c_str()), 0);
    // Fresh content, so that the second save has something to empty.
    WriteFile(Path, "again");
    Answers.SaveNames << QString::fromStdString(Link);
    Frame()->Action(ID_FILE_SAVE_AS)->trigger();
    EXPECT_TRUE(Answers.Errors.isEmpty()) << Answers.Errors.join('|').toStdString();
    struct stat LinkInfo {};
    // lstat looks at the link itself, where StatOf would report the file behind it.
    ASSERT_EQ(lstat(Link.c_str(), &LinkInfo), 0);
    EXPECT_TRUE(S_ISLNK(LinkInfo.st_mode));
    EXPECT_EQ(ReadFile(Path), "");
}

TEST_F(FileFaultsTest, SaveAsLeavesAReadOnlyFileAloneAndWritesADanglingLinksTarget) {
    const std::string ReadOnly = Home / "read-only.txt";
    WriteFile(ReadOnly, "kept");
    ASSERT_EQ(chmod(ReadOnly.c_str(), 0444), 0);
    Answers.SaveNames << QString::fromStdString(ReadOnly);
    Answers.Replace = true;
    Frame()->Action(ID_FILE_SAVE_AS)->trigger();
    ASSERT_EQ(Answers.Errors.size(), 1);
    EXPECT_TRUE(Answers.Errors[0].startsWith("Failed to save document. | "))
        << Answers.Errors[0].toStdString();
    EXPECT_EQ(ReadFile(ReadOnly), "kept");
    EXPECT_EQ(StatOf(ReadOnly).st_mode & 07777, 0444u);
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - Tabrin"));

    // A link to a file not yet made: the file is made, the link stays.
    Answers.Errors.clear();
    const std::string Link = Home / "link.txt";
    ASSERT_EQ(symlink("made.txt", Link.c_str()), 0);
    Answers.SaveNames << QString::fromStdString(Link);
    Frame()->Action(ID_FILE_SAVE_AS)->trigger();
    EXPECT_TRUE(Answers.Errors.isEmpty()) << Answers.Errors.join('|').toStdString();
    struct stat Info {};
    ASSERT_EQ(lstat(Link.c_str(), &Info), 0);
    EXPECT_TRUE(S_ISLNK(Info.st_mode));
    EXPECT_TRUE(S_ISREG(StatOf(Home / "made.txt").st_mode));
}

// Adds a file to the recent-file list kept in a settings file, in a process of its own: the
// settings file, then the file added.
const bool AddRegistered =
    spawned::RegisterHelper("add-recent-file", [](const std::vector<std::string>& Args) {
        CRecentFileList List(QString::fromStdString(Args.at(0)), 4);
        List.ReadList();
        const auto Problem = List.Add(QByteArray::fromStdString(Args.at(1)));
        return Problem ? Problem->toStdString() : std::string("saved");
    });

TEST_F(FileFaultsTest, AFullDiskKeepsTheOldSettingsFileAndTellsWhy) {
    ASSERT_EQ(mkdir((Home / "full").c_str(), 0755), 0);
    const std::string Settings = Home / "full/Tabrin.ini";
    std::string Old = "[Recent%20File%20List]\nFile1=/old.txt\n\n[Mine]\n";
    for (int I = 0; Old.size() < 6700; ++I)
        Old += "Line" + std::to_string(I) + "=words of someone else's\n";
    WriteFile(Settings, Old);
    // Writes past 4096 bytes fail with EFBIG, as on a full disk.
    spawned::Options Limited;
    Limited.FileSizeLimit = 4096;
    const std::string Said = spawned::RunHelper("add-recent-file", {Settings, "/new.txt"}, Limited);
    EXPECT_EQ(Said, std::strerror(EFBIG));
    EXPECT_EQ(ReadFile(Settings), Old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Home / "full"),
                            std::filesystem::directory_iterator()),
              1)
        << "no piece of the new file is left behind";
}

} // namespace
