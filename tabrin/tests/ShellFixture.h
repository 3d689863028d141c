// SPDX-License-Identifier: MIT
#pragma once

#include "MainFrame.h"
#include "MyListView.h"
#include "TabrinApp.h"
#include "TempDir.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Answers the shell's questions as the test says and records what it was told.
class CFakePrompts : public CShellPrompts {
public:
    // Kept apart from the prompts object because the program takes ownership of that one. A test
    // can fill in answers and read the records here while the program runs and after it is gone.
    struct Answers {
        QStringList OpenNames;
        QStringList SaveNames;
        bool Replace = false;
        QStringList Errors;
        int ReplaceQuestions = 0;
    };
    // Only a reference is kept, so the answers must outlive this object.
    explicit CFakePrompts(Answers& Shared) : m_Answers(Shared) {}

    // Each question uses up one name, in the order given. When none are left the answer is a null
    // string, so no question waits for a user.
    QString GetOpenFileName(QWidget*) override {
        return m_Answers.OpenNames.isEmpty() ? QString() : m_Answers.OpenNames.takeFirst();
    }
    QString GetSaveFileName(QWidget*, const QString&) override {
        return m_Answers.SaveNames.isEmpty() ? QString() : m_Answers.SaveNames.takeFirst();
    }
    bool ConfirmReplace(QWidget*, const QString&) override {
        ++m_Answers.ReplaceQuestions;
        return m_Answers.Replace;
    }
    void ReportError(QWidget*, const QString& Message, const QString& Reason) override {
        m_Answers.Errors.push_back(Message + QStringLiteral(" | ") + Reason);
    }
    void PrintSetup(QWidget*) override {}

private:
    Answers& m_Answers;
};

// A Size of 0 or more sets the file's length after writing: a longer one is filled with zero
// bytes, a shorter one cuts the bytes off. This makes a file of 5 GiB without writing its
// contents. A failed ASSERT leaves this function only, not the calling test.
inline void WriteFile(const std::string& Path, const std::string& Bytes, off_t Size = -1) {
    const int Fd = open(Path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(Fd, 0) << Path;
    ASSERT_EQ(write(Fd, Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
    if (Size >= 0) {
        ASSERT_EQ(ftruncate(Fd, Size), 0);
    }
    close(Fd);
}

// A file that cannot be opened gives "<missing>", which a test can tell from an empty file's "".
// Bytes are appended by count, so zero bytes are kept.
inline std::string ReadFile(const std::string& Path) {
    std::string Bytes;
    const int Fd = open(Path.c_str(), O_RDONLY);
    if (Fd < 0)
        return "<missing>";
    char Buffer[4096];
    for (ssize_t Got; (Got = read(Fd, Buffer, sizeof Buffer)) > 0;)
        Bytes.append(Buffer, static_cast<std::size_t>(Got));
    close(Fd);
    return Bytes;
}

// The lines a tool tip shows: its rich text as rendered, or its plain text as it is.
inline QStringList ToolTipLines(const QString& Text) {
    QString Plain =
        Qt::mightBeRichText(Text) ? QTextDocumentFragment::fromHtml(Text).toPlainText() : Text;
    // Line breaks within a paragraph may come as U+2028, so they are made newlines before the
    // split. Empty lines stay in the result.
    Plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return Plain.split(QLatin1Char('\n'));
}

// A program started on a small directory of its own, with its own settings file.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir((Home / "listed").c_str(), 0755), 0);
        WriteFile(Home / "listed/banana.txt", "", 300);
        WriteFile(Home / "listed/Apple.txt", "", 5'368'709'120LL);
        WriteFile(Home / "listed/cherry", "", 300);
        WriteFile(Home / "listed/a&b", "", 7);
        WriteFile(Home / "listed/.hidden", "", 1);
        ASSERT_EQ(mkdir((Home / "listed/subdir").c_str(), 0755), 0);
        // Set before Start, so that the program finds it from its first step on.
        setenv("WINDIR", (Home / "listed").c_str(), 1);
        Start();
    }
    void TearDown() override {
        App.reset();
        unsetenv("WINDIR");
    }

    // Starts (again) with the same settings file.
    void Start(const ShellCommand& Command = {}) {
        // The old program must be gone before the new one is built; the assignment alone would
        // build the new one first and have both alive at once. The new prompts share the same
        // Answers, so unused names and recorded errors carry over.
        App.reset();
        App = std::make_unique<CTabrinApp>(Settings(), std::make_unique<CFakePrompts>(Answers));
        Status = App->InitInstance(Command);
        // A negative status means the program goes on running with a window, and tests may use it
        // only once it is exposed. With other values no window is waited for.
        if (Status < 0) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
        }
    }

    QString Settings() const { return QString::fromStdString(Home / "settings/Tabrin.ini"); }
    // Looked up through App at each call, so after another Start this gives the new program's
    // frame. App must not be null.
    CMainFrame* Frame() const { return App->Frame(); }
    CMyListView* View() const { return Frame()->View(); }
    QStringList Names() const {
        QStringList Result;
        const CFileListModel* Model = View()->ListModel();
        for (int Row = 0; Row < Model->rowCount(); ++Row)
            Result << Model->data(Model->index(Row, 0)).toString();
        return Result;
    }

    CTempDir Home;
    // Declared before App and so destroyed after it, since the prompts inside App refer to it.
    CFakePrompts::Answers Answers;
    std::unique_ptr<CTabrinApp> App;
    int Status = 0;
};
