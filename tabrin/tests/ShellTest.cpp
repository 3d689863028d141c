// SPDX-License-Identifier: MIT
#include "Resource.h"
#include "ShellFixture.h"
#include "ToolTipText.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <linux/fs.h>
#include <sys/ioctl.h>

namespace {

using ShellTest = ShellFixture;

// Hidden items are left out and separators read as "--", so a test compares what the user sees.
// The texts keep their "&" marks and the shortcut after the tab.
QStringList MenuTexts(QMenu* Menu) {
    QStringList Texts;
    for (QAction* Item : Menu->actions())
        if (Item->isVisible())
            Texts << (Item->isSeparator() ? QStringLiteral("--") : Item->text());
    return Texts;
}

// The title is matched with its "&", as in "&File". The result is null where no menu fits, and
// MenuTexts dereferences what it is given, so its callers must name an existing menu.
QMenu* MenuNamed(CMainFrame* Frame, const QString& Title) {
    for (QAction* Top : Frame->menuBar()->actions())
        if (Top->text() == Title)
            return Top->menu();
    return nullptr;
}

TEST_F(ShellTest, StartsUntitledWithTheMenusOfTheShell) {
    // Status is -1 while the program goes on with its window; CommandLineOpensPrintsOrRefuses
    // meets 0 after printing and 1 after a file that could not be opened.
    EXPECT_EQ(Status, -1);
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - Tabrin"));
    EXPECT_EQ(Frame()->centralWidget(), View());
    EXPECT_FALSE(Frame()->windowIcon().isNull());
    QStringList Menus;
    for (QAction* Top : Frame()->menuBar()->actions())
        Menus << Top->text();
    EXPECT_EQ(Menus, (QStringList{"&File", "&Edit", "&Help"}));
    // "Recent File" stands in for an empty list. Further recent entries, if hidden, do not appear
    // here because MenuTexts skips them.
    EXPECT_EQ(MenuTexts(MenuNamed(Frame(), "&File")),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "--",
                           "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "--",
                           "Recent File", "--", "E&xit"}));
    EXPECT_EQ(
        MenuTexts(MenuNamed(Frame(), "&Edit")),
        (QStringList{"&Undo\tCtrl+Z", "--", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
    EXPECT_EQ(MenuTexts(MenuNamed(Frame(), "&Help")), (QStringList{"&About Tabrin..."}));
    for (const int Id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS,
                         ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_APP_ABOUT})
        EXPECT_TRUE(Frame()->Action(Id)->isEnabled()) << Id;
    // The "Ctrl+N" after the tab in the menu text is a label to Qt and triggers nothing, so the
    // shortcut itself is checked apart from it.
    EXPECT_EQ(Frame()->Action(ID_FILE_NEW)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

TEST_F(ShellTest, GreyItemsAndTheirShortcutsDoNothing) {
    // Keys holds all the shortcuts of a command in the order the action returns them, since lists
    // compare by order. An empty list demands that the action has no shortcut at all.
    struct Grey {
        int Id;
        QList<QKeySequence> Keys;
    };
    const Grey Items[] = {
        {ID_FILE_PRINT, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {ID_FILE_PRINT_PREVIEW, {}},
        {ID_FILE_MRU_FILE1, {}},
        {ID_EDIT_UNDO,
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {ID_EDIT_CUT,
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_COPY,
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_PASTE,
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_NEXT_PANE, {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
    };
    // Qt delivers shortcuts to the active window. Without this wait the keys could go nowhere, and
    // the test would pass without having tried them.
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    View()->setFocus();
    // A click on the first row gives Cut and Copy something they could act on, so that their
    // silence means they are disabled and not that nothing was chosen.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, View()->RowRect(0).center());
    // A marker for the end of the test: a copy made by the view's own key handling would not show
    // in the action's signal, but it would replace this text.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    const QString Title = Frame()->windowTitle();
    for (const Grey& Item : Items) {
        QAction* Command = Frame()->Action(Item.Id);
        ASSERT_NE(Command, nullptr) << Item.Id;
        EXPECT_FALSE(Command->isEnabled()) << Item.Id;
        EXPECT_EQ(Command->shortcuts(), Item.Keys) << Item.Id;
        // The spy must be connected before the keys are sent, because it counts just the signals
        // emitted after its creation.
        QSignalSpy Triggered(Command, &QAction::triggered);
        for (const QKeySequence& Key : Item.Keys)
            QTest::keySequence(View(), Key);
        EXPECT_EQ(Triggered.count(), 0) << Item.Id;
    }
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    EXPECT_EQ(Frame()->windowTitle(), Title);
    // A Cut, Paste or Undo that got through to the list could show here as another number of rows.
    EXPECT_EQ(View()->ListModel()->rowCount(), 5);
}

TEST_F(ShellTest, AboutBoxClosesOnOkEnterAndEscape) {
    const std::function<void(QDialog*)> Closers[] = {
        [](QDialog* Box) {
            QTest::mouseClick(Box->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        },
        [](QDialog* Box) { QTest::keyClick(Box, Qt::Key_Return); },
        [](QDialog* Box) { QTest::keyClick(Box, Qt::Key_Escape); },
    };
    for (const auto& Close : Closers) {
        QString Caption;
        bool Closed = false;
        // The timer has to be set before trigger(), which blocks in the box's own event loop; that
        // loop is what runs this lambda. The locals it fills by reference outlive it, as trigger()
        // returns within the same round.
        QTimer::singleShot(0, [&] {
            auto* Box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // ASSERT leaves the lambda, not the test. Caption then stays empty and Closed false,
            // so the checks after trigger() fail as well.
            ASSERT_NE(Box, nullptr);
            Caption = Box->windowTitle();
            const auto* Icon = Box->findChild<QLabel*>(QStringLiteral("icon"));
            ASSERT_NE(Icon, nullptr);
            EXPECT_FALSE(Icon->pixmap().isNull());
            EXPECT_EQ(Box->findChild<QLabel*>(QStringLiteral("version"))->text(),
                      QStringLiteral("Tabrin Version 1.1"));
            // Return in a QDialog presses the default button, which is what the second closer
            // relies on.
            EXPECT_TRUE(Box->findChild<QPushButton*>(QStringLiteral("ok"))->isDefault());
            Close(Box);
            // Read right after the closer, so the box must be hidden by the time the click or key
            // has been handled.
            Closed = !Box->isVisible();
        });
        Frame()->Action(ID_APP_ABOUT)->trigger(); // returns when the box is closed
        EXPECT_EQ(Caption, QStringLiteral("About Tabrin"));
        EXPECT_TRUE(Closed);
        // A box left open would be the active modal widget in the next round and be taken for the
        // new one.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - Tabrin"));
}

TEST_F(ShellTest, RecentFilesNewestFirstFourKeptAcrossARestart) {
    QStringList Paths;
    for (int I = 1; I <= 5; ++I) {
        Paths << QString::fromStdString(Home / ("doc" + std::to_string(I) + ".txt"));
        WriteFile(Paths.back().toStdString(), "text");
    }
    EXPECT_FALSE(Frame()->Action(ID_FILE_MRU_FILE1)->isEnabled()); // grey while empty
    for (const QString& Path : Paths) {
        Answers.OpenNames << Path;
        Frame()->Action(ID_FILE_OPEN)->trigger();
    }
    // Paths counts from 0, so Paths[4] is doc5. Opening doc1 to doc5 in turn gives doc5, doc4,
    // doc3, doc2; doc1 is the fifth and drops out.
    const QStringList Expected{Paths[4], Paths[3], Paths[2], Paths[1]};
    EXPECT_EQ(App->RecentFiles().Files(), Expected);

    // The program starts anew, so the list can come only from what the first run stored. Menus and
    // actions have to be fetched again from the new frame.
    Start();
    EXPECT_EQ(App->RecentFiles().Files(), Expected);
    const QStringList Menu = MenuTexts(MenuNamed(Frame(), "&File"));
    const auto At = Menu.indexOf(QStringLiteral("&1 ") + Paths[4]);
    // indexOf gives -1 when the entry is missing, and the slice below would then compare unrelated
    // items.
    ASSERT_GE(At, 0) << Menu.join('|').toStdString();
    // Five items are taken for four files: the separator in fifth place shows that no further
    // entry follows them.
    EXPECT_EQ(Menu.mid(At, 5), (QStringList{"&1 " + Paths[4], "&2 " + Paths[3], "&3 " + Paths[2],
                                            "&4 " + Paths[1], "--"}));
    EXPECT_FALSE(Menu.contains(QStringLiteral("Recent File")));

    // Opening an entry moves it to the top; one whose file is gone is reported and dropped.
    QAction* Third =
        Frame()->findChild<QAction*>(QStringLiteral("command%1").arg(ID_FILE_MRU_FILE1 + 2));
    ASSERT_NE(Third, nullptr);
    // The list is doc5, doc4, doc3, doc2 and the identifiers of its entries are consecutive, so
    // offset 2 is doc3. Moved to the top, it gives doc3, doc5, doc4, doc2.
    Third->trigger();
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("doc3.txt - Tabrin"));
    EXPECT_EQ(App->RecentFiles().Files(), (QStringList{Paths[2], Paths[4], Paths[3], Paths[1]}));
    // After that move doc5 is the second entry. It is removed from the disk while still listed, so
    // that choosing it fails.
    ASSERT_EQ(unlink(Paths[4].toLocal8Bit().constData()), 0);
    QAction* Second =
        Frame()->findChild<QAction*>(QStringLiteral("command%1").arg(ID_FILE_MRU_FILE1 + 1));
    ASSERT_NE(Second, nullptr);
    Second->trigger();
    ASSERT_EQ(Answers.Errors.size(), 1);
    EXPECT_TRUE(Answers.Errors[0].startsWith("Failed to open document. | "))
        << Answers.Errors[0].toStdString();
    EXPECT_EQ(App->RecentFiles().Files(), (QStringList{Paths[2], Paths[3], Paths[1]}));
    // The failed open leaves the document opened before it in place.
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("doc3.txt - Tabrin"));
}

TEST_F(ShellTest, ALongRecentPathIsShortenedInItsMiddleAndShownWholeInItsToolTip) {
    std::string Folder = Home.Path();
    for (const char* Sub : {"/a-rather-long-folder-name", "/another-long-folder-name",
                            "/and-yet-one-more-folder", "/deeper-still"}) {
        // mkdir makes one level at a time, so the path grows by one folder and each is created
        // before the next.
        Folder += Sub;
        ASSERT_EQ(mkdir(Folder.c_str(), 0755), 0);
    }
    // The "&" in the name tests the menu's escaping: a single one would mark the next letter as a
    // mnemonic and vanish, so the text must hold "&&".
    const QString Deep = QString::fromStdString(Folder + "/r&d notes.txt");
    const QString Short = QString::fromStdString(Home / "doc.txt");
    // Deep is opened first and Short last, which makes Short entry 1 and Deep entry 2.
    for (const QString& Path : {Deep, Short}) {
        WriteFile(Path.toStdString(), "");
        Answers.OpenNames << Path;
        Frame()->Action(ID_FILE_OPEN)->trigger();
    }
    QMenu* File = MenuNamed(Frame(), "&File");
    // Looks an entry up by the number the user sees, at the time of the call. It returns null if
    // no visible item begins with that number.
    const auto Entry = [File](int Number) -> QAction* {
        for (QAction* Item : File->actions())
            if (Item->isVisible() && Item->text().startsWith(QStringLiteral("&%1 ").arg(Number)))
                return Item;
        return nullptr;
    };
    ASSERT_NE(Entry(1), nullptr);
    ASSERT_NE(Entry(2), nullptr);
    EXPECT_EQ(Entry(1)->text(), "&1 " + Short) << "a short path stays whole";
    const QString Text = Entry(2)->text();
    EXPECT_TRUE(Text.startsWith(QStringLiteral("&2 "))) << Text.toStdString();
    EXPECT_TRUE(Text.endsWith(QStringLiteral("/deeper-still/r&&d notes.txt")))
        << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("/.../"))) << Text.toStdString();
    const QFontMetrics Metrics(File->font());
    // Measures what is drawn: mid(3) drops the "&2 " in front, and "&&" counts as the single "&"
    // it shows. The limit is 48 average characters of the menu's own font.
    EXPECT_LE(
        Metrics.horizontalAdvance(Text.mid(3).replace(QStringLiteral("&&"), QStringLiteral("&"))),
        48 * Metrics.averageCharWidth());
    EXPECT_LT(File->sizeHint().width(), Frame()->screen()->availableGeometry().width() / 2);

    // The shortened entry's tool tip holds the whole path; other entries show none.
    File->popup(Frame()->mapToGlobal(QPoint(0, 0)));
    // popup() returns at once, unlike exec(). The menu must be on the screen before its items'
    // positions are used below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(File));
    // Sends the menu the event that a resting mouse would cause and returns the tip's text, or an
    // empty string if no tip appears.
    const auto TipAt = [File](QAction* Item) {
        QToolTip::hideText(); // after a short delay
        // A tip still fading from the call before would be read as this item's tip.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint At = File->actionGeometry(Item).center();
        QHelpEvent Help(QEvent::ToolTip, At, File->mapToGlobal(At));
        QApplication::sendEvent(File, &Help);
        // A long path is wrapped over several lines of the tip; joined with nothing between them,
        // they must give back the path character for character.
        return QToolTip::isVisible() ? ToolTipLines(QToolTip::text()).join(QString()) : QString();
    };
    EXPECT_EQ(TipAt(Entry(2)).toStdString(), Deep.toStdString());
    EXPECT_EQ(TipAt(Entry(1)).toStdString(), "") << "a path shown whole needs no tip";
    EXPECT_EQ(TipAt(Frame()->Action(ID_APP_EXIT)).toStdString(), "");
    QToolTip::hideText();
    File->close();
}

// U+009C ends a text for Qt's measuring and drawing; in a name it is shown, as in a cell, as the
// replacement character, with the rest of the name after it.
TEST_F(ShellTest, ARecentNameWithTheLengthSeparatorIsShownWhole) {
    // The literal is split because "a" and "f" are hexadecimal digits and would be read as part of
    // the "\x9C" escape. The two bytes are U+009C in UTF-8.
    const std::string Path = Home / "before\xC2\x9C"
                                    "after.txt";
    WriteFile(Path, "");
    Answers.OpenNames << QString::fromStdString(Path);
    Frame()->Action(ID_FILE_OPEN)->trigger();
    const QString Shown =
        QString::fromStdString(Path).replace(QChar(0x9C), QChar::ReplacementCharacter);
    EXPECT_TRUE(MenuTexts(MenuNamed(Frame(), "&File")).contains("&1 " + Shown));
    // The tip may be wrapped at the width of 640, so its lines are joined before comparing. The
    // replacement is one character for one, and nothing after it may be lost.
    EXPECT_EQ(ToolTipLines(WrappedToolTip(QString::fromStdString(Path), 640))
                  .join(QString())
                  .toStdString(),
              Shown.toStdString());
}

TEST_F(ShellTest, OpenThenSaveKeepsTheFilesBytes) {
    const std::string Path = Home / "notes.txt";
    WriteFile(Path, "precious bytes\n");
    Answers.OpenNames << QString::fromStdString(Path);
    Frame()->Action(ID_FILE_OPEN)->trigger();
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("notes.txt - Tabrin"));
    // The document holds its path as bytes, not as a QString, so the comparison is made on bytes.
    EXPECT_EQ(App->Document().GetPathName(), QByteArray::fromStdString(Path));
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    // Saving right after opening must not write an empty document over the file.
    EXPECT_EQ(ReadFile(Path), "precious bytes\n");
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("notes.txt - Tabrin"));
    EXPECT_TRUE(Answers.Errors.isEmpty());
    EXPECT_EQ(View()->ListModel()->rowCount(), 5); // each file listed once after Open
}

TEST_F(ShellTest, TitleShowsTheFilesNameAsItIs) {
    // The name holds the mark once alone and once doubled. Qt takes a doubled mark for a literal
    // one, so an unescaped title would lose characters in both places. The window's handle is
    // asked below because windowTitle() returns the text before Qt resolves the marks.
    const std::string Path = Home / "a[*]b [*][*].txt";
    WriteFile(Path, "x");
    Answers.OpenNames << QString::fromStdString(Path);
    Frame()->Action(ID_FILE_OPEN)->trigger();
    // "[*]" is Qt's mark for unsaved changes; a name that holds it is still shown whole.
    EXPECT_EQ(Frame()->windowHandle()->title().toStdString(), "a[*]b [*][*].txt - Tabrin");
}

TEST_F(ShellTest, OpeningANamedPipeDoesNotWaitForAWriter) {
    const std::string Pipe = Home / "pipe";
    // Nothing opens the pipe for writing, so a blocking open would hang the whole test run instead
    // of failing one test.
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0644), 0);
    Answers.OpenNames << QString::fromStdString(Pipe);
    Frame()->Action(ID_FILE_OPEN)->trigger(); // would block in open() without O_NONBLOCK
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("pipe - Tabrin"));
    EXPECT_TRUE(Answers.Errors.isEmpty());
}

TEST_F(ShellTest, SaveAsAsksBeforeReplacingAFileThenWritesTheEmptyDocument) {
    const std::string Path = Home / "other.txt";
    WriteFile(Path, "keep me");
    Answers.SaveNames << QString::fromStdString(Path);
    Answers.Replace = false;
    Frame()->Action(ID_FILE_SAVE_AS)->trigger();
    EXPECT_EQ(Answers.ReplaceQuestions, 1);
    EXPECT_EQ(ReadFile(Path), "keep me");
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - Tabrin"));

    Answers.SaveNames << QString::fromStdString(Path);
    Answers.Replace = true;
    Frame()->Action(ID_FILE_SAVE_AS)->trigger();
    // The untitled document has no content, so agreeing to the replacement leaves the file empty.
    EXPECT_EQ(ReadFile(Path), "");
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("other.txt - Tabrin"));

    // Save of an untitled document asks for a name; a new file asks nothing.
    Frame()->Action(ID_FILE_NEW)->trigger();
    const std::string Fresh = Home / "fresh.txt";
    Answers.SaveNames << QString::fromStdString(Fresh);
    // File New has dropped the name other.txt; otherwise Save would write there and leave the
    // queued name unused.
    Frame()->Action(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(ReadFile(Fresh), "");
    // Still the two questions from the two Save As calls: fresh.txt did not exist, so there was
    // nothing to replace.
    EXPECT_EQ(Answers.ReplaceQuestions, 2);
    EXPECT_EQ(App->RecentFiles().Files().first(), QString::fromStdString(Fresh));
}

// Closes a directory to new entries, or opens it again: by its mode for an ordinary user, by the
// immutable flag for the superuser, whom the mode does not stop. False where neither works.
bool CloseDirectory(const std::string& Path, bool Close) {
    // Mode 0555 takes away the right to add or remove entries, while files already inside can
    // still be written if their own modes allow it. The effective user counts, as the kernel
    // checks permissions by it.
    if (geteuid() != 0)
        return chmod(Path.c_str(), Close ? 0555 : 0755) == 0;
    const int Fd = open(Path.c_str(), O_RDONLY | O_DIRECTORY);
    if (Fd < 0)
        return false;
    int Flags = 0;
    // The current flags are read first so that setting them back changes the immutable bit alone.
    // Either call fails on a file system without such flags, and setting also fails without the
    // needed privilege.
    bool Done = ioctl(Fd, FS_IOC_GETFLAGS, &Flags) == 0;
    if (Done) {
        Flags = Close ? Flags | FS_IMMUTABLE_FL : Flags & ~FS_IMMUTABLE_FL;
        Done = ioctl(Fd, FS_IOC_SETFLAGS, &Flags) == 0;
    }
    close(Fd);
    return Done;
}

// A save that depended on creating a temporary file beside the target and renaming it would fail
// here; the existing file has to be written in place.
TEST_F(ShellTest, SaveWritesAWritableFileInADirectoryThatTakesNoNewFiles) {
    ASSERT_EQ(mkdir((Home / "closed").c_str(), 0755), 0);
    const std::string Path = Home / "closed/doc.txt";
    // The file must exist before the directory is closed, since it could not be created
    // afterwards.
    WriteFile(Path, "old");
    if (!CloseDirectory(Home / "closed", true))
        GTEST_SKIP() << "no directory can be closed to new files here";
    Answers.SaveNames << QString::fromStdString(Path);
    Answers.Replace = true;
    Frame()->Action(ID_FILE_SAVE_AS)->trigger();
    // Opened again before anything is checked: while it is closed, the files in it cannot be
    // deleted when the test's folder is cleared.
    CloseDirectory(Home / "closed", false);
    EXPECT_TRUE(Answers.Errors.isEmpty()) << Answers.Errors.join('|').toStdString();
    EXPECT_EQ(ReadFile(Path), "");
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("doc.txt - Tabrin"));
}

TEST_F(ShellTest, FailedOpenOrSaveIsReportedAndChangesNothing) {
    Frame()->Action(ID_FILE_NEW)->trigger();
    // Sorting gives the rows a known order, so a failed open that touched the list can show in the
    // order of the names as well as in their number.
    View()->ListModel()->sort(0);
    const QStringList Before = Names();
    const struct { std::string Path; } Missing[] = {{Home / "missing.txt"}, {Home / "listed"}};
    for (const auto& Case : Missing) {
        Answers.OpenNames << QString::fromStdString(Case.Path);
        Frame()->Action(ID_FILE_OPEN)->trigger();
    }
    // ASSERT, because Errors[0] is read below.
    ASSERT_EQ(Answers.Errors.size(), 2);
    for (const QString& Error : Answers.Errors)
        EXPECT_TRUE(Error.startsWith("Failed to open document. | ")) << Error.toStdString();
    EXPECT_TRUE(Answers.Errors[0].contains("missing.txt")) << Answers.Errors[0].toStdString();
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - Tabrin"));
    EXPECT_EQ(Names(), Before);
    EXPECT_TRUE(App->RecentFiles().Files().isEmpty());

    // Emptied so that the count after Save As covers the save alone.
    Answers.Errors.clear();
    Answers.SaveNames << QString::fromStdString(Home / "no-such-dir/new.txt");
    Frame()->Action(ID_FILE_SAVE_AS)->trigger();
    ASSERT_EQ(Answers.Errors.size(), 1);
    EXPECT_TRUE(Answers.Errors[0].startsWith("Failed to save document. | "))
        << Answers.Errors[0].toStdString();
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Untitled - Tabrin"));
    EXPECT_TRUE(App->RecentFiles().Files().isEmpty());
}

TEST_F(ShellTest, NewListsEachFileOnceAndKeepsTheColumns) {
    View()->Header()->resizeSection(0, 250);
    Frame()->Action(ID_FILE_NEW)->trigger();
    // New runs once by the menu and once by its key, on top of the listing made at the start; rows
    // that were added instead of replaced would pile up.
    QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
    QStringList Listed = Names();
    Listed.removeDuplicates();
    EXPECT_EQ(Listed.size(), 5);
    // Both sizes are needed: five files listed twice would still be five distinct names, but ten
    // rows.
    EXPECT_EQ(Names().size(), 5);
    EXPECT_EQ(View()->ListModel()->columnCount(), 4);
    EXPECT_EQ(View()->Header()->sectionSize(0), 250);
}

TEST_F(ShellTest, CommandLineOpensPrintsOrRefuses) {
    const std::string Path = Home / "cmd.txt";
    WriteFile(Path, "abc");

    using Kind = ShellCommand::Kind;
    Start({Kind::FileOpen, Path, {}});
    EXPECT_EQ(Status, -1);
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("cmd.txt - Tabrin"));

    Start({Kind::FilePrint, Path, {}});
    EXPECT_EQ(Status, 0);
    // Printing from the command line ends with status 0 and never leaves a window on the screen.
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(ReadFile(Path), "abc");

    Start({Kind::FilePrintTo, Path, {"printer", "driver", "port"}});
    EXPECT_EQ(Status, 0);

    Answers.Errors.clear();
    Start({Kind::FileOpen, Home / "absent.txt", {}});
    EXPECT_EQ(Status, 1);
    EXPECT_EQ(Answers.Errors.size(), 1);
}

// Print Setup is part of the program, so it needs nothing beside it; its dialog sets a printer up
// and offers no printing.
TEST(PrintSetup, ShowsThePrinterDialogWithOkForPrint) {
    QWidget Parent;
    QString Title;
    QStringList Buttons;
    // Set before Run(), which blocks until the dialog closes. The lambda reads the title and
    // buttons while the dialog is open, and its close() lets Run() return.
    QTimer::singleShot(0, [&] {
        QWidget* Dialog = QApplication::activeModalWidget();
        ASSERT_NE(Dialog, nullptr);
        Title = Dialog->windowTitle();
        for (QPushButton* Button : Dialog->findChildren<QPushButton*>())
            if (Button->isVisible())
                Buttons << Button->text().remove(QLatin1Char('&'));
        Dialog->close();
    });
    MakePrintSetup()->Run(&Parent);
    EXPECT_EQ(Title, QStringLiteral("Print Setup"));
    EXPECT_TRUE(Buttons.contains(QStringLiteral("OK")))
        << Buttons.join(QLatin1Char(',')).toStdString();
    // Hidden buttons were skipped above, so a Print button that exists but is not shown passes.
    EXPECT_FALSE(Buttons.contains(QStringLiteral("Print")));
}

// Nothing is looked for in the program's folder: whoever may write there does not choose the
// code the program runs.
TEST(ProgramFolder, IsNoPluginFolder) {
    // Constructed for its effect on the library paths: Qt puts the program's folder among them by
    // itself.
    const CTabrinApp App(QString(), nullptr);
    EXPECT_FALSE(QCoreApplication::libraryPaths().contains(QCoreApplication::applicationDirPath()));
    // The folder is looked for in its canonical spelling too, since a path through a symbolic link
    // would differ as text from the one Qt holds.
    EXPECT_FALSE(QCoreApplication::libraryPaths().contains(
        QDir(QCoreApplication::applicationDirPath()).canonicalPath()));
}

} // namespace
