// SPDX-License-Identifier: MIT
#include "MyListView.h"
#include "TempDir.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

QMessageBox* ToldAfterListing(const std::string& Directory, CMyListView& View) {
    setenv("WINDIR", Directory.c_str(), 1);
    View.OnInitialUpdate();
    unsetenv("WINDIR");
    QApplication::processEvents();
    return View.findChild<QMessageBox*>();
}

// The user is told why rows are missing from a listing that could not read its directory to the
// end, and nothing of a complete one.
TEST(CMyListView, TellsWhyRowsAreMissing) {
    CTempDir Dir;
    {
        CMyListView View;
        EXPECT_EQ(ToldAfterListing(Dir.Path(), View), nullptr);
    }
    // The network folder of a process that has died but is not yet reaped opens, and then every
    // read of it fails.
    pid_t Child = 0;
    char Sleep[] = "sleep";
    char Long[] = "600";
    char* Argv[] = {Sleep, Long, nullptr};
    ASSERT_EQ(posix_spawnp(&Child, "sleep", nullptr, nullptr, Argv, environ), 0);
    kill(Child, SIGKILL);
    siginfo_t Info{};
    waitid(P_PID, static_cast<id_t>(Child), &Info, WEXITED | WNOWAIT);
    const std::string Folder = "/proc/" + std::to_string(Child) + "/net";
    CMyListView View;
    QMessageBox* Told = ToldAfterListing(Folder, View);
    waitpid(Child, nullptr, 0);
    ASSERT_NE(Told, nullptr);
    EXPECT_EQ(Told->text().toStdString(),
              "Could not read all of " + Folder + ": " + std::strerror(EINVAL) + ".");
    EXPECT_EQ(Told->icon(), QMessageBox::Warning);
    EXPECT_EQ(View.ListModel()->rowCount(), 0);
}

} // namespace
