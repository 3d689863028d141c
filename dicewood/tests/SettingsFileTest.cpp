// SPDX-License-Identifier: MIT
// The settings file under faults: a full disk, a read error, two instances at once.
#include "MainFormSupport.h"

#include <QFileInfo>
#include <QLabel>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TSettingsFileTest = TMainFormFixture;

// Runs Save in a child process whose files may not grow beyond Limit bytes (writes past it
// fail with EFBIG, as on a full disk); returns what the save reported, or "saved".
std::string SaveWithFileSizeLimit(rlim_t Limit,
                                  const std::function<std::optional<QString>()>& Save) {
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return "no pipe";
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit Small{Limit, Limit};
        setrlimit(RLIMIT_FSIZE, &Small);
        const auto Problem = Save();
        const QByteArray Said = Problem ? Problem->toUtf8() : QByteArray("saved");
        (void)!write(Pipe[1], Said.constData(), static_cast<std::size_t>(Said.size()));
        _exit(0);
    }
    close(Pipe[1]);
    std::string Said;
    char Buffer[512];
    for (ssize_t Got; (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Said.append(Buffer, static_cast<std::size_t>(Got));
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    return Said;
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
        rlim_t Room;
        std::string Reason;
    } Cases[] = {{0, "lock file"}, {4096, std::strerror(EFBIG)}};
    for (const auto& C : Cases) {
        const std::string Said = SaveWithFileSizeLimit(
            C.Room, [&] { return SaveSettingsFile(SettingsPath(), AtStart, AtExit); });
        EXPECT_NE(Said.find(C.Reason), std::string::npos) << C.Room << ": " << Said;
        EXPECT_NE(Said.find("left unchanged"), std::string::npos) << C.Room << ": " << Said;
        EXPECT_EQ(ReadSettingsText(), Old) << C.Room;
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("dicewood.INI")})
            << "no piece of the new file is left behind";
    }
    // With room enough the same save goes through.
    EXPECT_EQ(SaveWithFileSizeLimit(
                  1 << 20, [&] { return SaveSettingsFile(SettingsPath(), AtStart, AtExit); }),
              "saved");
    EXPECT_EQ(LoadSettingsFile(SettingsPath()).Settings, AtExit);
}

TEST_F(TSettingsFileTest, AReadErrorGivesTheDefaultsAndLeavesTheFileAlone) {
    // Reading this file fails with EIO: it is memory, and its first page is never mapped.
    ASSERT_EQ(symlink("/proc/self/mem", QFile::encodeName(SettingsPath()).constData()), 0);
    const TLoadedSettings Loaded = LoadSettingsFile(SettingsPath());
    EXPECT_EQ(Loaded.Settings, TSettings{});
    ASSERT_TRUE(Loaded.Problem);
    EXPECT_TRUE(Loaded.Problem->contains(QString::fromLocal8Bit(std::strerror(EIO))))
        << Loaded.Problem->toStdString();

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
