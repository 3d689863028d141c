// SPDX-License-Identifier: MIT
// The settings file under faults: a full disk, a read error, two instances at once.
#include "MainFormSupport.h"
#include "SpawnedHelper.h"

#include <QFileInfo>
#include <QLabel>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TSettingsFileTest = TMainFormFixture;

std::vector<std::string> Words(const TSettings& S) {
    return {std::to_string(S.ComputerMode), std::to_string(S.Speed), std::to_string(S.BlueWins),
            std::to_string(S.RedWins)};
}

TSettings FromWords(const std::vector<std::string>& Args, std::size_t First) {
    const auto Number = [&Args, First](std::size_t I) {
        return static_cast<std::int16_t>(std::stoi(Args.at(First + I)));
    };
    return {Number(0) != 0, Number(1), Number(2), Number(3)};
}

// Saves the settings in a process of its own: the path, then the settings at start and at exit.
const bool SaveRegistered =
    spawned::RegisterHelper("save-settings", [](const std::vector<std::string>& Args) {
        const auto Problem = SaveSettingsFile(QString::fromStdString(Args.at(0)),
                                              FromWords(Args, 1), FromWords(Args, 5));
        return Problem ? Problem->toStdString() : std::string("saved");
    });

// Makes a symbolic link as the user the helper runs as: the target, then the link.
const bool LinkRegistered =
    spawned::RegisterHelper("plant-link", [](const std::vector<std::string>& Args) {
        return std::string(symlink(Args.at(0).c_str(), Args.at(1).c_str()) == 0 ? "made"
                                                                                : "failed");
    });

// Sets a file's times to Seconds ago, without following a link.
void Age(const QString& Path, int Seconds) {
    const timespec Then{std::time(nullptr) - Seconds, 0};
    const timespec Times[2] = {Then, Then};
    utimensat(AT_FDCWD, QFile::encodeName(Path).constData(), Times, AT_SYMLINK_NOFOLLOW);
}

// Whether the process has a descriptor open on Path.
bool IsOpen(const QString& Path) {
    for (const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code Ignored;
        if (std::filesystem::read_symlink(Entry.path(), Ignored) == Path.toStdString())
            return true;
    }
    return false;
}

// Saves in a spawned process whose files may not grow beyond Limit bytes (writes past it fail
// with EFBIG, as on a full disk); returns what the save reported, or "saved".
std::string SaveWithFileSizeLimit(long long Limit, const QString& Path, const TSettings& AtStart,
                                  const TSettings& AtExit) {
    std::vector<std::string> Args{Path.toStdString()};
    for (const TSettings& S : {AtStart, AtExit})
        for (std::string& Word : Words(S))
            Args.push_back(std::move(Word));
    spawned::Options Limited;
    Limited.FileSizeLimit = Limit;
    return spawned::RunHelper("save-settings", Args, Limited);
}

TEST_F(TSettingsFileTest, AFullDiskKeepsTheOldFileAndIsReported) {
    // Other sections make the file large enough that the new one cannot be written whole.
    QByteArray Old = "[Wins]\nBlue=1\nRed=2\n[Notes]\n";
    for (int I = 0; Old.size() < 6700; ++I)
        Old += "Line" + QByteArray::number(I) + "=some words of the user's own\n";
    WriteSettingsText(Old);
    const TSettings AtStart = LoadSettingsFile(SettingsPath()).Settings;
    const TSettings AtExit{false, 900, 1, 3};
    // With no room at all even the lock file beside it cannot be made.
    const struct {
        long long Room;
        std::string Reason;
    } Cases[] = {{0, "lock file"}, {4096, std::strerror(EFBIG)}};
    for (const auto& C : Cases) {
        const std::string Said = SaveWithFileSizeLimit(C.Room, SettingsPath(), AtStart, AtExit);
        EXPECT_NE(Said.find(C.Reason), std::string::npos) << C.Room << ": " << Said;
        EXPECT_NE(Said.find("left unchanged"), std::string::npos) << C.Room << ": " << Said;
        EXPECT_EQ(ReadSettingsText(), Old) << C.Room;
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("dicewood.INI")})
            << "no piece of the new file is left behind";
    }
    // With room enough the same save goes through.
    EXPECT_EQ(SaveWithFileSizeLimit(1 << 20, SettingsPath(), AtStart, AtExit), "saved");
    EXPECT_EQ(LoadSettingsFile(SettingsPath()).Settings, AtExit);
}

TEST_F(TSettingsFileTest, AReadErrorGivesTheDefaultsAndLeavesTheFileAlone) {
    // Reading this file fails with EIO: it is memory, and its first page is never mapped.
    ASSERT_EQ(symlink("/proc/self/mem", QFile::encodeName(SettingsPath()).constData()), 0);
    const TLoadedSettings Loaded = LoadSettingsFile(SettingsPath());
    EXPECT_EQ(Loaded.Settings, TSettings{});
    EXPECT_EQ(
        Loaded.Problem,
        QStringLiteral("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(EIO))));
    // What is no file to read says so in its own words.
    const QString Pipe = Folder.filePath(QStringLiteral("pipe.INI"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Pipe).constData(), 0644), 0);
    EXPECT_EQ(LoadSettingsFile(Pipe).Problem, QStringLiteral("it is not a plain file"));

    TTestForm& F = Open();
    EXPECT_EQ(Child<QLabel>("RedWinsLbl").text(), QStringLiteral("0"));
    F.Game().RedWins = 4;
    F.Answers = {true};
    F.close();
    ASSERT_EQ(F.Errors.size(), 1u);
    EXPECT_TRUE(F.Errors[0].contains(QString::fromLocal8Bit(std::strerror(EIO))))
        << F.Errors[0].toStdString();
    EXPECT_EQ(QFileInfo(SettingsPath()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

// Runs with a read() preloaded that fails after the first bytes of FAULTY_READ_FILE.
TEST_F(TSettingsFileTest, AReadThatFailsMidwayIsAProblem) {
    const QString Path = qEnvironmentVariable("FAULTY_READ_FILE");
    if (Path.isEmpty())
        GTEST_SKIP() << "runs as dicewood_settings_read_fails_midway, with a faulty read()";
    const QByteArray Text = "[Options]\nComputer Mode=0\n[Wins]\nBlue=6\nRed=7\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(File.write(Text), Text.size());
    }
    const TLoadedSettings Loaded = LoadSettingsFile(Path);
    EXPECT_EQ(Loaded.Settings, TSettings{});
    ASSERT_TRUE(Loaded.Problem);
    EXPECT_TRUE(Loaded.Problem->contains(QString::fromLocal8Bit(std::strerror(EIO))))
        << Loaded.Problem->toStdString();

    Form = std::make_unique<TTestForm>(TSettingsFiles{Path, Path});
    EXPECT_TRUE(Form->Game().ComputerMode) << "the defaults, not half a file";
    Form->Game().RedWins = 1;
    Form->Answers = {true};
    Form->close();
    ASSERT_EQ(Form->Errors.size(), 1u);
    EXPECT_TRUE(Form->Errors[0].contains(QString::fromLocal8Bit(std::strerror(EIO))))
        << Form->Errors[0].toStdString();
    qunsetenv("FAULTY_READ_FILE"); // so that the check below reads the file
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), Text);
}

TEST_F(TSettingsFileTest, TwoInstancesKeepEachOthersWins) {
    WriteSettingsText("[Options]\nComputer Mode=1\nSpeed=1450\n\n[Wins]\nBlue=2\nRed=3\n");
    TTestForm& First = Open();
    std::unique_ptr<TTestForm> FirstForm = std::move(Form);
    TTestForm& Second = Open();

    First.Game().RedWins = 4;
    Second.Game().BlueWins = 3;
    Second.Game().ComputerMode = false;
    First.Answers = {true};
    First.close();
    Second.Answers = {true};
    Second.close();
    EXPECT_TRUE(First.Errors.empty() && Second.Errors.empty());
    EXPECT_EQ(ReadSettingsText(),
              QByteArray("[Options]\nComputer Mode=0\nSpeed=1450\n\n[Wins]\nBlue=3\nRed=4\n"));
    EXPECT_FALSE(QFileInfo::exists(SettingsPath() + QStringLiteral(".lock")));
}

TEST_F(TSettingsFileTest, TwoInstancesThatBothWinAGameKeepBothWins) {
    WriteSettingsText("[Wins]\nBlue=1\nRed=4\n");
    TTestForm& First = Open();
    std::unique_ptr<TTestForm> FirstForm = std::move(Form);
    TTestForm& Second = Open();
    // Red bears off its last stone: a gammon in the second window, a single win in the first.
    const auto WinAsRed = [this](TTestForm& F, bool Gammon) {
        if (Gammon)
            SetPosition(F.Game(), {{RedTray, R, 14}, {2, R, 1}, {12, B, 15}});
        else
            SetPosition(F.Game(), {{RedTray, R, 14}, {2, R, 1}, {BlueTray, B, 1}, {12, B, 14}});
        Dice = {5, 1};
        Click("SpeedButton2");
        Drag(2, RedTray);
        ASSERT_EQ(F.Winners.size(), 1u);
        F.Answers = {true};
        F.close();
        EXPECT_TRUE(F.Errors.empty());
    };
    WinAsRed(Second, true);
    EXPECT_EQ(LoadSettingsFile(SettingsPath()).Settings.RedWins, 6);
    std::swap(Form, FirstForm);
    WinAsRed(First, false);
    EXPECT_EQ(LoadSettingsFile(SettingsPath()).Settings, (TSettings{true, 1450, 1, 7}));
}

TEST_F(TSettingsFileTest, ASaveBeforeTheEndCountsEachWinOnce) {
    // As when the session manager asks for the data at logout and the logout is then cancelled.
    WriteSettingsText("[Wins]\nBlue=0\nRed=1\n");
    TTestForm& F = Open();
    F.Game().RedWins = 3;
    EXPECT_EQ(F.SaveSettings(), std::nullopt);
    F.Game().RedWins = 4;
    EXPECT_EQ(F.SaveSettings(), std::nullopt);
    EXPECT_EQ(LoadSettingsFile(SettingsPath()).Settings.RedWins, 4);
    // A Clear is saved once; another instance's win after it stays.
    Click("ClearBtn");
    EXPECT_EQ(F.SaveSettings(), std::nullopt);
    EXPECT_EQ(LoadSettingsFile(SettingsPath()).Settings.RedWins, 0);
    WriteSettingsText("[Wins]\nBlue=0\nRed=2\n");
    F.Game().RedWins = 1;
    F.Answers = {true};
    F.close();
    EXPECT_TRUE(F.Errors.empty());
    EXPECT_EQ(LoadSettingsFile(SettingsPath()).Settings.RedWins, 3);
}

TEST_F(TSettingsFileTest, ALockThatNoProgramCanHoldIsRemovedOnceItIsOld) {
    const QString Lock = SettingsPath() + QStringLiteral(".lock");
    const QByteArray LockName = QFile::encodeName(Lock);
    const std::function<void()> Makers[] = {
        [&] { QFile(Lock).open(QIODevice::WriteOnly); },
        [&] {
            QFile File(Lock);
            ASSERT_TRUE(File.open(QIODevice::WriteOnly));
            File.write("not a lock\n");
        },
        [&] { ASSERT_EQ(mkdir(LockName.constData(), 0755), 0); },
        [&] { ASSERT_EQ(symlink("gone", LockName.constData()), 0); },
    };
    std::int16_t Red = 0;
    for (const auto& Make : Makers) {
        Make();
        Age(Lock, 10);
        const auto Problem =
            SaveSettingsFile(SettingsPath(), TSettings{true, 1450, 0, Red},
                             TSettings{true, 1450, 0, static_cast<std::int16_t>(Red + 1)});
        EXPECT_EQ(Problem, std::nullopt)
            << Red << ": " << Problem.value_or(QString()).toStdString();
        EXPECT_EQ(LoadSettingsFile(SettingsPath()).Settings.RedWins, ++Red);
        struct stat Info {};
        EXPECT_NE(lstat(LockName.constData(), &Info), 0) << Red;
    }
}

TEST_F(TSettingsFileTest, WhatAKilledSaveLeftIsRemovedAtTheNextSave) {
    WriteSettingsText("[Wins]\nRed=1\n");
    const QString Left = Folder.filePath(QStringLiteral(".dicewood.INI.k1lledrun0.tmp"));
    QFile(Left).open(QIODevice::WriteOnly);
    TTestForm& F = Open();
    F.Answers = {true};
    F.close();
    EXPECT_TRUE(F.Errors.empty());
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("dicewood.INI")});
}

TEST_F(TSettingsFileTest, AReadOnlyFileIsLeftAloneAndTheFailureShown) {
    const QByteArray Old = "[Wins]\nRed=1\n";
    WriteSettingsText(Old);
    const QByteArray Name = QFile::encodeName(SettingsPath());
    ASSERT_EQ(chmod(Name.constData(), 0444), 0);
    TTestForm& F = Open();
    F.Game().RedWins = 5;
    F.Answers = {true};
    F.close();
    ASSERT_EQ(F.Errors.size(), 1u);
    EXPECT_TRUE(F.Errors[0].contains(QString::fromLocal8Bit(std::strerror(EACCES))))
        << F.Errors[0].toStdString();
    EXPECT_EQ(ReadSettingsText(), Old);
    struct stat Info {};
    ASSERT_EQ(stat(Name.constData(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0444u);
}

TEST_F(TSettingsFileTest, ADanglingLinkGetsItsTargetWritten) {
    const QString Real = Folder.filePath(QStringLiteral("kept/real.INI"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Real).absolutePath()));
    ASSERT_TRUE(QFile::link(Real, SettingsPath()));
    TTestForm& F = Open();
    F.Game().BlueWins = 2;
    F.Answers = {true};
    F.close();
    EXPECT_TRUE(F.Errors.empty());
    EXPECT_EQ(QFileInfo(SettingsPath()).symLinkTarget(), Real);
    EXPECT_EQ(LoadSettingsFile(Real).Settings.BlueWins, 2);
}

TEST_F(TSettingsFileTest, TheFileIsOpenOnlyWhileItIsReadOrWritten) {
    WriteSettingsText("[Wins]\nRed=1\n");
    TTestForm& F = Open();
    EXPECT_FALSE(IsOpen(SettingsPath()));
    EXPECT_EQ(F.SaveSettings(), std::nullopt);
    EXPECT_FALSE(IsOpen(SettingsPath()));
    EXPECT_FALSE(IsOpen(SettingsPath() + QStringLiteral(".lock")));
}

TEST_F(TSettingsFileTest, ALinkPlantedByAnotherUserInASharedFolderIsNotWrittenThrough) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    // A copy of the program in a folder anyone may write to, and the victim's private file.
    ASSERT_EQ(chmod(QFile::encodeName(Folder.path()).constData(), 0777), 0);
    QTemporaryDir Home;
    const QString Victim = Home.filePath(QStringLiteral("config"));
    {
        QFile File(Victim);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("Host example\n");
    }
    ASSERT_EQ(chmod(QFile::encodeName(Victim).constData(), 0600), 0);
    spawned::Options AsNobody;
    AsNobody.Before = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    ASSERT_EQ(spawned::RunHelper("plant-link", {Victim.toStdString(), SettingsPath().toStdString()},
                                 AsNobody),
              "made");

    // Such a folder is not where the settings are kept.
    const QString Program = Folder.filePath(QStringLiteral("dicewood"));
    EXPECT_NE(LocateSettingsFiles(Program, QStringLiteral("/usr/games")).WriteTo, SettingsPath());
    // And told to use the link all the same, the program refuses it at start and at exit.
    TTestForm& F = Open();
    F.Game().RedWins = 3;
    F.Answers = {true};
    F.close();
    ASSERT_EQ(F.Errors.size(), 1u);
    EXPECT_TRUE(F.Errors[0].contains(QStringLiteral("a link that belongs to another user")))
        << F.Errors[0].toStdString();
    QFile File(Victim);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), QByteArray("Host example\n"));
}

TEST_F(TSettingsFileTest, AReplacedFileKeepsItsModeGroupAndLink) {
    WriteSettingsText("[Wins]\nRed=1\n");
    const QByteArray Name = QFile::encodeName(SettingsPath());
    ASSERT_EQ(chmod(Name.constData(), 0640), 0);
    // Root may give the file any group; anyone else keeps their own.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(Name.constData(), static_cast<uid_t>(-1), 65534), 0);
    }
    struct stat Before {};
    ASSERT_EQ(stat(Name.constData(), &Before), 0);
    EXPECT_EQ(
        SaveSettingsFile(SettingsPath(), TSettings{true, 1450, 0, 1}, TSettings{true, 1450, 0, 2}),
        std::nullopt);
    struct stat After {};
    ASSERT_EQ(stat(Name.constData(), &After), 0);
    EXPECT_NE(After.st_ino, Before.st_ino) << "the file was replaced";
    EXPECT_EQ(After.st_mode & 07777, 0640u);
    EXPECT_EQ(After.st_gid, Before.st_gid);
    EXPECT_TRUE(ReadSettingsText().contains("Red=2"));

    // A settings file that is a link is written through it: the link stays a link.
    const QString Real = Folder.filePath(QStringLiteral("real.INI"));
    ASSERT_TRUE(QFile::rename(SettingsPath(), Real));
    ASSERT_TRUE(QFile::link(Real, SettingsPath()));
    EXPECT_EQ(
        SaveSettingsFile(SettingsPath(), TSettings{true, 1450, 0, 2}, TSettings{true, 1450, 0, 3}),
        std::nullopt);
    EXPECT_EQ(QFileInfo(SettingsPath()).symLinkTarget(), Real);
    EXPECT_TRUE(ReadSettingsText().contains("Red=3"));
}

} // namespace
