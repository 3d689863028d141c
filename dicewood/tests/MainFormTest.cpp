// SPDX-License-Identifier: MIT
#include "MainFormSupport.h"

#include "AboutBox.h"
#include "BoardPainter.h"
#include "BoardWidget.h"
#include "HelpWindow.h"
#include "StepCheck.h"
#include "WinnerDialog.h"

#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QToolTip>

#include <sys/stat.h>

namespace {

using TFormTest = TMainFormFixture;

// Red has one stone on its bar and fourteen on RedPoint; Blue holds every point Red could
// enter on (19 to 24, two stones each) and has its other stones where given: Red cannot move.
void ShutOutRed(TGame& Game, std::int16_t RedPoint, std::initializer_list<TPlace> BlueRest) {
    // Red's fifteen stones are all placed here, one on the bar and fourteen on RedPoint. Blue's
    // twelve wall stones follow, so BlueRest has to hold exactly three more to bring Blue to
    // fifteen, as the callers' {1, B, 3} or {10, B, 2} with {BlueTray, B, 1} do.
    SetPosition(Game, {{RedBar, R, 1}, {RedPoint, R, 14}});
    PutStones(Game, {{19, B, 2}, {20, B, 2}, {21, B, 2}, {22, B, 2}, {23, B, 2}, {24, B, 2}});
    PutStones(Game, BlueRest);
}

// Equal minimum and maximum sizes are what keep the window from being resized, so all three sizes
// have to change together. The width is that of the two panels side by side: Panel1 starts at 565
// and is 70 wide, which ends at 635.
TEST_F(TFormTest, WindowHasTheFixedSizeAndFrame) {
    TTestForm& F = Open();
    EXPECT_EQ(F.size(), QSize(635, 457));
    EXPECT_EQ(F.minimumSize(), QSize(635, 457));
    EXPECT_EQ(F.maximumSize(), QSize(635, 457));
    EXPECT_TRUE(F.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(F.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(F.windowFlags() & Qt::WindowCloseButtonHint);
}

// Two tables drive this test, one for controls with a geometry and one for labels with a position
// only. Controls are looked up by object name, so renaming one in the form breaks this test and
// the others that click it by name.
TEST_F(TFormTest, ControlsHaveTheirPlacesCaptionsAndHints) {
    Open();
    struct TCase {
        const char* Name;
        QRect Geometry;
        const char* Text;
        const char* Hint;
    };
    // Each rectangle is relative to the control's own parent, not to the window. That is why
    // ClearBtn at {5, 120} and SpeedButton2 at {5, 48} seem to lie among the buttons of Panel1:
    // they are placed inside the group boxes Scores and Moves. A null Text or Hint means that the
    // property is not checked for that row.
    const TCase Cases[] = {
        {"Panel2", {2, 0, 563, 455}, nullptr, nullptr},
        {"Board", {1, 1, 561, 453}, nullptr, nullptr},
        {"Panel1", {565, 0, 70, 457}, nullptr, nullptr},
        {"NewBtn", {6, 8, 57, 25}, "New", "New game"},
        {"AboutBtn", {6, 40, 57, 25}, "About", "About..."},
        {"HelpBtn", {6, 72, 57, 25}, "Help", "Help"},
        {"SpeedButton1", {6, 104, 57, 25}, "Quit", "Quit backgammon"},
        {"VersusPCBtn", {10, 152, 25, 25}, nullptr, "Computer opponent"},
        {"VersusHumanBtn", {35, 152, 25, 25}, nullptr, "Human opponent"},
        {"Scores", {1, 184, 67, 153}, nullptr, nullptr},
        {"ClearBtn", {5, 120, 57, 25}, "Clear", "Clear wins"},
        {"Moves", {1, 344, 67, 81}, nullptr, nullptr},
        {"SpeedButton2", {5, 48, 57, 25}, " Roll", "Roll dice"},
        {"ScrollBar1", {3, 432, 67, 17}, nullptr, "Computer play speed"},
    };
    for (const TCase& C : Cases) {
        QWidget& W = Child<QWidget>(C.Name);
        EXPECT_EQ(W.geometry(), C.Geometry) << C.Name;
        if (C.Hint) {
            EXPECT_EQ(W.toolTip(), QString::fromLatin1(C.Hint)) << C.Name;
        }
        // The cast gives null for panels, group boxes and the scroll bar, so the picture and
        // caption checks apply to buttons alone.
        if (auto* Button = qobject_cast<QAbstractButton*>(&W)) {
            EXPECT_FALSE(Button->icon().isNull()) << C.Name << " has a picture";
            if (C.Text) {
                EXPECT_EQ(Button->text(), QString::fromLatin1(C.Text)) << C.Name;
            }
        }
        // The names are compared as std::string because comparing two const char pointers would
        // compare addresses, not letters.
        if (C.Name != std::string("Panel2") && C.Name != std::string("Board")) {
            // Arial, or the installed family that a request for Arial gets.
            EXPECT_EQ(QFontInfo(W.font()).family(),
                      QFontInfo(QFont(QStringLiteral("Arial"))).family())
                << C.Name;
            EXPECT_EQ(W.font().pixelSize(), 12) << C.Name;
        }
    }
    struct TLabel {
        const char* Name;
        QPoint Place;
        const char* Text;
    };
    const TLabel Labels[] = {{"Label1", {13, 136}, "Against:"}, {"Label2", {8, 24}, "Blue"},
                             {"BlueWinsLbl", {8, 46}, "0"},     {"Label3", {8, 72}, "Red"},
                             {"RedWinsLbl", {8, 94}, "0"},      {"MovesLbl", {7, 24}, ""}};
    for (const TLabel& L : Labels) {
        QLabel& Label = Child<QLabel>(L.Name);
        EXPECT_EQ(Label.pos(), L.Place) << L.Name;
        EXPECT_EQ(Label.text(), QString::fromLatin1(L.Text)) << L.Name;
    }
    EXPECT_EQ(Child<QGroupBox>("Scores").title(), QStringLiteral("Score"));
    EXPECT_EQ(Child<QGroupBox>("Moves").title(), QStringLiteral("Moves"));
    // The parents matter to the table above: in another parent the same rectangle would put the
    // button somewhere else in the window.
    EXPECT_EQ(Child<QPushButton>("ClearBtn").parentWidget()->objectName(),
              QStringLiteral("Scores"));
    EXPECT_EQ(Child<QPushButton>("SpeedButton2").parentWidget()->objectName(),
              QStringLiteral("Moves"));

    // The range and steps fix the playback speeds a person can reach. The timer interval is 2200
    // minus the bar's value, so 200 gives the slowest tick of 2000 ms and 2000 the fastest of 200
    // ms.
    QScrollBar& Bar = Child<QScrollBar>("ScrollBar1");
    EXPECT_EQ(Bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(Bar.minimum(), 200);
    EXPECT_EQ(Bar.maximum(), 2000);
    EXPECT_EQ(Bar.singleStep(), 100);
    EXPECT_EQ(Bar.pageStep(), 500);
    EXPECT_FALSE(Bar.focusPolicy() & Qt::TabFocus) << "the Tab key skips the speed bar";
}

TEST_F(TFormTest, HintShowsAsToolTip) {
    Open();
    QPushButton& New = Child<QPushButton>("NewBtn");
    // The tool tip event is sent straight to the button, so the test needs neither a resting mouse
    // pointer nor the usual hover delay. The event carries the same point twice, in the button's
    // coordinates and in screen coordinates.
    QHelpEvent Help(QEvent::ToolTip, QPoint(10, 10), New.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&New, &Help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("New game"));
    // The tool tip belongs to the whole application rather than to this window, so it is taken
    // down before the next test runs.
    QToolTip::hideText();
}

TEST_F(TFormTest, StartsWithDefaultsWithoutSettingsFile) {
    // The fixture's folder is new for each test and nothing has been written to it, so the values
    // below are the built-in defaults. The speed 1450 gives the interval 2200 - 1450 = 750 ms.
    TTestForm& F = Open();
    EXPECT_TRUE(F.Game().ComputerMode);
    EXPECT_TRUE(Child<QToolButton>("VersusPCBtn").isChecked());
    EXPECT_FALSE(Child<QToolButton>("VersusHumanBtn").isChecked());
    EXPECT_EQ(Child<QScrollBar>("ScrollBar1").value(), 1450);
    EXPECT_EQ(F.Timer1().interval(), 750);
    EXPECT_FALSE(F.Timer1().isActive());
    EXPECT_EQ(Child<QLabel>("BlueWinsLbl").text(), QStringLiteral("0"));
    EXPECT_EQ(Child<QLabel>("RedWinsLbl").text(), QStringLiteral("0"));
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer) Red Stone's Turn");
    EXPECT_TRUE(F.Game().StackAtEdge);
    EXPECT_FALSE(QFileInfo::exists(SettingsPath())) << "nothing is written before the exit";
}

// Each case writes a settings file, opens a new window on it and compares what the controls, the
// timer and the caption make of it. Keys missing from the text keep their defaults: computer
// opponent, speed 1450 and no wins.
TEST_F(TFormTest, StartsWithStoredValues) {
    struct TCase {
        const char* Text;
        bool ComputerMode;
        int Speed;
        int Interval;
        const char* Blue;
        const char* Red;
    };
    // Speeds outside the bar's range are moved to its nearer end: 50 becomes 200 with a 2000 ms
    // tick, and 5000 becomes 2000 with a 200 ms tick. Win counts may be negative or hexadecimal,
    // so 0x0C is shown as 12, while a word such as "many" counts as 0.
    const TCase Cases[] = {
        {"[Options]\nComputer Mode=0\nSpeed=1000\n[Wins]\nBlue=4\nRed=9\n", false, 1000, 1200, "4",
         "9"},
        {"[Options]\nComputer Mode=0x10\n", true, 1450, 750, "0", "0"},
        {"[Options]\nSpeed=50\n", true, 200, 2000, "0", "0"},
        {"[Options]\nSpeed=5000\n", true, 2000, 200, "0", "0"},
        {"[Wins]\nBlue=many\nRed=0x0C\n", true, 1450, 750, "0", "12"},
        {"[Wins]\nBlue=-3\nRed=-32768\n", true, 1450, 750, "-3", "-32768"},
        {"\x01\x02\xff[[[\n\0\0\0=\n", true, 1450, 750, "0", "0"},
    };
    for (const TCase& C : Cases) {
        // Opening the file for writing empties it first, so nothing from the previous case is left
        // behind.
        WriteSettingsText(QByteArray(C.Text));
        TTestForm& F = Open();
        EXPECT_EQ(F.Game().ComputerMode, C.ComputerMode) << C.Text;
        EXPECT_EQ(Child<QToolButton>("VersusPCBtn").isChecked(), C.ComputerMode) << C.Text;
        EXPECT_EQ(Child<QToolButton>("VersusHumanBtn").isChecked(), !C.ComputerMode) << C.Text;
        EXPECT_EQ(Child<QScrollBar>("ScrollBar1").value(), C.Speed) << C.Text;
        EXPECT_EQ(F.Timer1().interval(), C.Interval) << C.Text;
        EXPECT_EQ(Child<QLabel>("BlueWinsLbl").text(), QString::fromLatin1(C.Blue)) << C.Text;
        EXPECT_EQ(Child<QLabel>("RedWinsLbl").text(), QString::fromLatin1(C.Red)) << C.Text;
        EXPECT_EQ(Caption(), C.ComputerMode ? "Backgammon (Playing Computer) Red Stone's Turn"
                                            : "Backgammon (Two Players) Red Stone's Turn");
        // The window of this case is destroyed before the next file is written. F refers to that
        // window and must not be used after this line.
        Form.reset();
    }
}

TEST_F(TFormTest, EscapeThenCancelKeepsTheGame) {
    TTestForm& F = Open();
    Dice = {6, 5};
    Click("SpeedButton2");
    ASSERT_EQ(F.Game().MovesLeft, 2);
    // This is a copy, not a reference, so it still holds the old position if the game changes its
    // own points.
    const TPoints Before = F.Game().Points;

    // The key goes to a control that has the focus; the window sees it first.
    QPushButton& New = Child<QPushButton>("NewBtn");
    New.setFocus();
    QTest::keyClick(&New, Qt::Key_Escape);
    // Answers is empty here, so the recorded question is answered with Cancel.
    ASSERT_EQ(F.Questions.size(), 1u);
    EXPECT_EQ(F.Questions[0], QStringLiteral("Do you wish to quit backgammon?"));
    EXPECT_TRUE(F.isVisible());
    EXPECT_EQ(F.Game().MovesLeft, 2);
    EXPECT_EQ(F.Game().Points, Before);
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QStringLiteral("6 5 "));
    EXPECT_FALSE(QFileInfo::exists(SettingsPath()));

    // Other keys are left to the controls.
    QTest::keyClick(&F, Qt::Key_Q);
    QTest::keyClick(&F, Qt::Key_Enter);
    EXPECT_EQ(F.Questions.size(), 1u);
}

// The flag Timer1RanDuringQuestion is taken inside QuestionBox, at the moment the box would be
// open. The timer is running when Escape is pressed, so a false flag means that the window stopped
// it before asking.
TEST_F(TFormTest, PlaybackWaitsWhileTheQuitQuestionIsOpen) {
    TTestForm& F = Open();
    F.SetTimer1Enabled(true);
    QTest::keyClick(&F, Qt::Key_Escape);
    EXPECT_FALSE(F.Timer1RanDuringQuestion);
    EXPECT_TRUE(F.Timer1().isActive()) << "Cancel lets the playback go on";
    // The second round starts with the timer off. Cancel has to restore the earlier state instead
    // of simply starting the timer, or playback would begin with no plan to play.
    F.SetTimer1Enabled(false);
    QTest::keyClick(&F, Qt::Key_Escape);
    EXPECT_FALSE(F.Timer1().isActive()) << "a stopped timer stays stopped";
}

// The Quit button and the window's own close() must lead to the same question. Both are answered
// with Cancel, as no answers are queued, so the window stays open and no settings are written.
TEST_F(TFormTest, EveryWayOfClosingAsks) {
    TTestForm& F = Open();
    Click("SpeedButton1");
    EXPECT_TRUE(F.isVisible());
    F.close();
    EXPECT_TRUE(F.isVisible());
    EXPECT_EQ(F.Questions.size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(SettingsPath()));
}

// Saving edits the existing text instead of replacing it. The foreign section [Display] stays,
// Speed is changed in its place from 300 to 1700, the missing Computer Mode is added at the end of
// [Options], and [Wins] is appended after a blank line.
TEST_F(TFormTest, QuitThenYesWritesTheSettings) {
    WriteSettingsText("[Display]\nTheme=dark\n[Options]\nSpeed=300\n");
    TTestForm& F = Open();
    Click("VersusHumanBtn");
    F.Game().BlueWins = 3;
    F.Game().RedWins = 32767;
    Child<QScrollBar>("ScrollBar1").setValue(1700);
    // One queued answer of true stands for Yes to the single question that the Quit button asks.
    F.Answers = {true};
    Click("SpeedButton1");
    EXPECT_FALSE(F.isVisible());
    EXPECT_TRUE(F.Errors.empty());
    EXPECT_EQ(ReadSettingsText(), QByteArray("[Display]\nTheme=dark\n[Options]\nSpeed=1700\n"
                                             "Computer Mode=0\n\n[Wins]\nBlue=3\nRed=32767\n"));
}

TEST_F(TFormTest, FirstExitCreatesTheFileWithTheFourKeys) {
    TTestForm& F = Open();
    F.Answers = {true};
    F.close();
    EXPECT_EQ(ReadSettingsText(),
              QByteArray("[Options]\nComputer Mode=1\nSpeed=1450\n\n[Wins]\nBlue=0\nRed=0\n"));
}

// Two failures are covered in turn: a path that cannot be created, and a file that is too large to
// be read or rewritten. In both cases the window has to report one error that names the problem.
TEST_F(TFormTest, FailedWriteIsReportedAndOversizedFileKept) {
    // The settings folder is a plain file, so the file cannot be made.
    WriteSettingsText("");
    const QString Blocked = SettingsPath() + QStringLiteral("/dicewood.INI");
    // The window is built by hand because Open() would give it SettingsPath(), which is the plain
    // file that blocks the way here. It gets no dice queue, so this part must not roll.
    Form = std::make_unique<TTestForm>(TSettingsFiles{Blocked, Blocked});
    Form->Answers = {true};
    Form->show();
    Form->SetTimer1Enabled(true);
    Form->close();
    ASSERT_EQ(Form->Errors.size(), 1u);
    EXPECT_TRUE(Form->Errors[0].contains(Blocked)) << Form->Errors[0].toStdString();
    EXPECT_FALSE(Form->Timer1RanDuringError) << "no move is played behind the report";

    // 2 << 20 is 2097152, so two mebibytes of filler follow the valid lines. Red=7 stands at the
    // very start, so a label of 0 shows that the oversized file is refused as a whole and not read
    // up to some limit.
    const QByteArray Huge = "[Wins]\nRed=7\n" + QByteArray(2 << 20, 'x');
    WriteSettingsText(Huge);
    TTestForm& F = Open();
    EXPECT_EQ(Child<QLabel>("RedWinsLbl").text(), QStringLiteral("0"));
    F.Answers = {true};
    F.close();
    ASSERT_EQ(F.Errors.size(), 1u);
    EXPECT_TRUE(F.Errors[0].contains(QStringLiteral("too large"))) << F.Errors[0].toStdString();
    // Writing back the settings in memory would have replaced the score of 7 with 0, so the file
    // has to come through the exit byte for byte.
    EXPECT_EQ(ReadSettingsText(), Huge);
}

TEST_F(TFormTest, NamedPipeInPlaceOfTheFileIsNeitherWaitedOnNorReplaced) {
    // The pipe has to exist before Open(), because the window reads its settings while it is being
    // made. mkfifo takes the path as bytes in the file system's encoding, which encodeName
    // supplies.
    ASSERT_EQ(mkfifo(QFile::encodeName(SettingsPath()).constData(), 0644), 0);
    TTestForm& F = Open(); // would wait for a writer if the pipe were opened
    EXPECT_EQ(Child<QScrollBar>("ScrollBar1").value(), 1450);
    F.Answers = {true};
    F.close();
    ASSERT_EQ(F.Errors.size(), 1u);
    EXPECT_TRUE(F.Errors[0].contains(SettingsPath())) << F.Errors[0].toStdString();
    // isFile() is true for regular files and false for a pipe, so it would turn true if saving had
    // put a new file in this place.
    EXPECT_FALSE(QFileInfo(SettingsPath()).isFile()) << "the pipe is left as it was";
}

TEST_F(TFormTest, RealQuitQuestionHasYesAndCancel) {
    TTestForm& F = Open();
    F.RealBoxes = true;
    F.Game().RedWins = 5;
    // The handler has to be set up before the key press, since keyClick does not return until the
    // box is closed. Its polling timer runs in the box's own event loop, and the click on a button
    // ends that loop.
    WhenModalOpens([](QWidget& Box) {
        auto* Message = qobject_cast<QMessageBox*>(&Box);
        ASSERT_NE(Message, nullptr);
        EXPECT_EQ(Message->text(), QStringLiteral("Do you wish to quit backgammon?"));
        EXPECT_EQ(Message->standardButtons(), QMessageBox::Yes | QMessageBox::Cancel);
        QTest::mouseClick(Message->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    QTest::keyClick(&F, Qt::Key_Escape);
    EXPECT_TRUE(F.isVisible());
    EXPECT_EQ(F.Game().RedWins, 5);

    // WhenModalOpens serves one dialog and then deletes its timer, so the second question needs a
    // handler of its own.
    WhenModalOpens([](QWidget& Box) {
        auto* Message = qobject_cast<QMessageBox*>(&Box);
        ASSERT_NE(Message, nullptr);
        QTest::mouseClick(Message->button(QMessageBox::Yes), Qt::LeftButton);
    });
    Click("SpeedButton1");
    EXPECT_FALSE(F.isVisible());
    EXPECT_TRUE(ReadSettingsText().contains("Red=5"));
}

// The clicks come in the middle of a roll, with two moves left, so MovesLeft falling to 0 shows
// that a new game really began and not just that the mode changed.
TEST_F(TFormTest, OpponentButtonsStartNewGames) {
    TTestForm& F = Open();
    // The score is set in the game directly, past the code that updates the label. That is why the
    // label still reads 0 at the end while the game holds 2.
    F.Game().BlueWins = 2;
    Dice = {4, 2};
    Click("SpeedButton2");
    ASSERT_EQ(F.Game().MovesLeft, 2);

    Click("VersusHumanBtn");
    EXPECT_FALSE(F.Game().ComputerMode);
    EXPECT_EQ(F.Game().MovesLeft, 0);
    EXPECT_EQ(Caption(), "Backgammon (Two Players) Red Stone's Turn");
    EXPECT_TRUE(Child<QToolButton>("VersusHumanBtn").isChecked());
    EXPECT_FALSE(Child<QToolButton>("VersusPCBtn").isChecked());

    // Pressing the pressed button again starts another game in the same mode.
    Dice = {3, 1};
    Click("SpeedButton2");
    ASSERT_EQ(F.Game().MovesLeft, 2);
    Click("VersusHumanBtn");
    EXPECT_EQ(F.Game().MovesLeft, 0);
    EXPECT_FALSE(F.Game().ComputerMode);
    EXPECT_TRUE(Child<QToolButton>("VersusHumanBtn").isChecked());
    EXPECT_FALSE(Child<QToolButton>("VersusPCBtn").isChecked());

    Click("VersusPCBtn");
    EXPECT_TRUE(F.Game().ComputerMode);
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer) Red Stone's Turn");
    EXPECT_TRUE(Child<QToolButton>("VersusPCBtn").isChecked());
    EXPECT_FALSE(Child<QToolButton>("VersusHumanBtn").isChecked());
    EXPECT_EQ(F.Game().BlueWins, 2) << "a new game keeps the scores";
    EXPECT_EQ(Child<QLabel>("BlueWinsLbl").text(), QStringLiteral("0"))
        << "the label shows the score only when it is updated";
}

TEST_F(TFormTest, NewButtonAbandonsTheGame) {
    TTestForm& F = Open();
    // Equal dice give four moves instead of two, which the label shows as the number written four
    // times, with a space after each.
    Dice = {2, 2};
    Click("SpeedButton2");
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QStringLiteral("2 2 2 2 "));
    Click("NewBtn");
    EXPECT_EQ(F.Game().MovesLeft, 0);
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QString());
    EXPECT_FALSE(F.Timer1().isActive());
}

// Changing the speed must not stop a running timer, so the interval and the running state are
// checked together. From 1450 a small step gives 1550 and a 650 ms tick; the large step gives 1950
// and 250 ms.
TEST_F(TFormTest, SpeedBarSetsTheTickAtOnce) {
    TTestForm& F = Open();
    QScrollBar& Bar = Child<QScrollBar>("ScrollBar1");
    F.SetTimer1Enabled(true);
    ASSERT_TRUE(F.Timer1().isActive());

    // A click on the right arrow moves one small step; the page area moves a large one.
    QTest::mouseClick(&Bar, Qt::LeftButton, {}, QPoint(Bar.width() - 4, Bar.height() / 2));
    EXPECT_EQ(Bar.value(), 1550);
    EXPECT_EQ(F.Timer1().interval(), 650);
    EXPECT_TRUE(F.Timer1().isActive());
    QTest::mouseClick(&Bar, Qt::LeftButton, {}, QPoint(4, Bar.height() / 2));
    EXPECT_EQ(Bar.value(), 1450);
    // The page step is triggered by its action, so the result does not depend on where the thumb
    // lies in the narrow bar.
    Bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Bar.value(), 1950);
    EXPECT_EQ(F.Timer1().interval(), 250);
    Bar.setValue(200);
    EXPECT_EQ(F.Timer1().interval(), 2000);
    F.SetTimer1Enabled(false);
    EXPECT_FALSE(F.Timer1().isActive());
}

TEST_F(TFormTest, Timer1WaitsAFullPeriodAfterEnabling) {
    TTestForm& F = Open();
    Child<QScrollBar>("ScrollBar1").setValue(2000);
    ASSERT_EQ(F.Timer1().interval(), 200);
    F.SetTimer1Enabled(true);
    QTest::qWait(120);
    // Enabling again restarts the period: no tick comes 200 ms after the first start.
    F.SetTimer1Enabled(true);
    // The clock starts right after the second start. Had the first period gone on, its tick would
    // come about 80 ms from here, as 120 of its 200 ms have passed, and the limit of 190 would
    // catch it. The limit lets a tick be up to 10 ms early.
    QElapsedTimer Clock;
    Clock.start();
    int Ticks = 0;
    QObject::connect(&F.Timer1(), &QTimer::timeout, [&Ticks] { ++Ticks; });
    while (Ticks == 0 && Clock.elapsed() < 2000)
        QTest::qWait(5);
    EXPECT_GE(Clock.elapsed(), 190);
    // The lambda above holds a reference to the local Ticks and is still connected, so the timer
    // has to be stopped before this function returns.
    F.SetTimer1Enabled(false);
}

TEST_F(TFormTest, RollShowsTheDiceAndRefusesASecondRoll) {
    TTestForm& F = Open();
    Dice = {5, 3};
    Click("SpeedButton2");
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QStringLiteral("5 3 "));
    // The queue is empty by now and moves are left, so this click has to be refused before the
    // game asks for dice.
    Click("SpeedButton2");
    EXPECT_EQ(F.Game().Rolls[1].Value, 5);
    EXPECT_TRUE(Dice.empty());
}

TEST_F(TFormTest, BoardShowsTheStartingPosition) {
    TTestForm& F = Open();
    // The same pixel is read from the painter's picture and from the widget on screen. Both match
    // only if the board draws the picture unscaled and from its own top left corner.
    const QImage Shot = F.Board().grab().toImage();
    EXPECT_EQ(F.Painter().Image().pixelColor(20, 100), QColor(0, 255, 255));
    EXPECT_EQ(Shot.pixelColor(20, 100), QColor(0, 255, 255));
}

TEST_F(TFormTest, DoubleClickOnTheBoardRolls) {
    TTestForm& F = Open();
    QWidget& Board = Child<QWidget>("Board");
    Dice = {6, 6};
    QTest::mouseDClick(&Board, Qt::LeftButton, {}, QPoint(300, 220));
    QTest::mouseRelease(&Board, Qt::LeftButton, {}, QPoint(300, 220));
    EXPECT_EQ(F.Game().MovesLeft, 4);
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QStringLiteral("6 6 6 6 "));
    // The same guards as the button: dice are left, so no second roll.
    QTest::mouseDClick(&Board, Qt::LeftButton, {}, QPoint(300, 220));
    QTest::mouseRelease(&Board, Qt::LeftButton, {}, QPoint(300, 220));
    EXPECT_TRUE(Dice.empty());
    EXPECT_EQ(F.Game().MovesLeft, 4);
}

TEST_F(TFormTest, TwoPlayersPassTheTurnOnAForfeit) {
    WriteSettingsText("[Options]\nComputer Mode=0\n");
    TTestForm& F = Open();
    TGame& G = F.Game();
    // Red has a stone on its bar and Blue holds every entry point: Red cannot move.
    ShutOutRed(G, 6, {{1, B, 3}});
    std::string CaptionDuringMessage;
    // The callback runs inside ShowInformation, while the game waits for the message to be closed.
    // The caption caught there still names Red, so the turn passes only after the message.
    F.OnInformation = [&](const QString&) { CaptionDuringMessage = Caption(); };
    // Red enters from the top end of the board, so 3 and 4 would lead to points 22 and 21, which
    // Blue holds with two stones each.
    Dice = {3, 4};
    Click("SpeedButton2");
    ASSERT_EQ(F.Informations.size(), 1u);
    EXPECT_EQ(F.Informations[0], QStringLiteral("Sorry, no moves!"));
    EXPECT_EQ(CaptionDuringMessage, "Backgammon (Two Players) Red Stone's Turn");
    EXPECT_EQ(Caption(), "Backgammon (Two Players) Blue Stone's Turn");
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QString());
    EXPECT_FALSE(G.ComputerBusy);

    // Blue is a person too and rolls with the same button.
    Dice = {1, 2};
    Click("SpeedButton2");
    EXPECT_TRUE(G.BlueTurn);
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QStringLiteral("1 2 "));
}

TEST_F(TFormTest, ComputerTurnPlaysBackThroughTimer1) {
    TTestForm& F = Open();
    TGame& G = F.Game();
    Child<QScrollBar>("ScrollBar1").setValue(2000);
    ASSERT_EQ(F.Timer1().interval(), 200);
    // Red is stuck on its bar behind a wall of Blue points, so it forfeits at once and the
    // computer plays 6 and 5 with its last two stones running home.
    ShutOutRed(G, 3, {{10, B, 2}, {BlueTray, B, 1}});
    // The switch has to be cleared by hand, because SetPosition and PutStones were used to leave
    // the starting position without a move being played.
    G.FirstMove = false; // the opening replies suit only the starting position
    std::vector<std::string> CaptionsDuringMessages;
    F.OnInformation = [&](const QString&) { CaptionsDuringMessages.push_back(Caption()); };
    // One click uses all four dice: 1 and 2 are Red's roll, which is forfeited, and 6 and 5 are
    // the computer's, drawn as soon as the turn passes.
    Dice = {1, 2, 6, 5};
    Click("SpeedButton2");
    ASSERT_EQ(F.Informations.size(), 1u);
    EXPECT_EQ(F.Informations[0], QStringLiteral("Sorry, no moves!"));
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer) Computer's Thinking");
    EXPECT_TRUE(G.ComputerBusy);
    ASSERT_TRUE(F.Timer1().isActive()) << "the computer's plan waits for the timer";
    ASSERT_GE(G.PlanCount, 1);
    // The plan is read from its end: the step at index PlanCount is the one expected to be played
    // first. Both the step and the points are copied, because playback changes the originals.
    const TPlanStep First = G.Plan[G.PlanCount];
    const TPoints Before = G.Points;

    // Roll and the board ignore the person meanwhile.
    Click("SpeedButton2");
    EXPECT_EQ(Dice.size(), 0u);

    // The first tick comes from Timer1 itself; the rest are ticked by hand, as fast as the
    // playback allows. The first tick marks the source in white, and nothing has moved yet.
    std::vector<int> BlinkSteps;
    std::vector<bool> Unmoved;
    auto Note = [&] {
        BlinkSteps.push_back(G.BlinkStep);
        Unmoved.push_back(G.Points == Before);
    };
    // Qt calls slots in the order in which they were connected, so Note sees the game after any
    // slot connected earlier has handled the same tick.
    QObject::connect(&F.Timer1(), &QTimer::timeout, &F, Note);
    QElapsedTimer Clock;
    Clock.start();
    // qWait runs the event loop, without which Timer1 could not fire. The loop ends at the first
    // tick, or after ten seconds if none comes.
    while (BlinkSteps.empty() && Clock.elapsed() < 10000)
        QTest::qWait(5);
    // With nullptr as the slot, this removes every connection from the timer's signal that has F
    // as its receiver, not just Note. From here the playback is driven by the direct calls below.
    QObject::disconnect(&F.Timer1(), &QTimer::timeout, &F, nullptr);
    ASSERT_EQ(BlinkSteps.size(), 1u) << "Timer1 ticks the playback";
    // The limit of 100 ticks ends the loop if the playback never finishes. The timer has to stay
    // active for as long as the game is busy, or the real window would stall in the middle of a
    // turn.
    for (int Ticks = 0; G.ComputerBusy && Ticks < 100; ++Ticks) {
        ASSERT_TRUE(F.Timer1().isActive());
        G.Timer1Timer();
        Note();
    }
    EXPECT_FALSE(G.ComputerBusy);
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer) Red Stone's Turn");
    EXPECT_LT(G.Points[First.From].Count, Before[First.From].Count);
    // A Blue stone on point P has 25 - P pips left to go. The wall makes 42 and the two stones on
    // point 10 make 30, so 72 in all; playing 6 and 5 leaves 61, whichever stones are moved.
    auto BluePips = [](const TPoints& Points) {
        int Pips = 0;
        for (std::int16_t P = 0; P <= 24; ++P)
            if (Points[P].Color == BlueColor)
                Pips += (25 - P) * Points[P].Count;
        return Pips;
    };
    EXPECT_EQ(BluePips(Before) - BluePips(G.Points), 11) << "both dice played";
    ASSERT_GE(BlinkSteps.size(), 3u);
    EXPECT_EQ(BlinkSteps[0], 1);
    EXPECT_EQ(BlinkSteps[1], 2);
    EXPECT_TRUE(Unmoved[0] && Unmoved[1]);
    EXPECT_FALSE(Unmoved[2]) << "the third tick moves the stone";
    EXPECT_EQ(G.MovesLeft, 0);
    EXPECT_FALSE(F.Timer1().isActive());
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QString());
}

TEST_F(TFormTest, NewGameStopsThePlayback) {
    TTestForm& F = Open();
    TGame& G = F.Game();
    ShutOutRed(G, 3, {{10, B, 3}});
    G.FirstMove = false;
    Dice = {1, 2, 6, 5};
    Click("SpeedButton2");
    ASSERT_TRUE(F.Timer1().isActive());
    Click("NewBtn");
    EXPECT_FALSE(F.Timer1().isActive());
    EXPECT_FALSE(G.ComputerBusy);
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer) Red Stone's Turn");
    // Red had no stone on point 6 in the position set up above, so five there can only come from a
    // fresh setup.
    EXPECT_EQ(G.Points[6].Count, 5) << "the starting position";
}

TEST_F(TFormTest, PersonMovesByDraggingThenTheComputerPlays) {
    TTestForm& F = Open();
    TGame& G = F.Game();
    Child<QScrollBar>("ScrollBar1").setValue(2000);
    // The first pair is the person's roll. The second is drawn by the computer within the mouse
    // release that uses up the person's last die.
    Dice = {3, 1, 6, 5};
    Click("SpeedButton2");
    Drag(8, 5);
    EXPECT_EQ(G.Points[8].Count, 2);
    EXPECT_EQ(G.Points[5], (TPointRec{RedColor, 1}));
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QStringLiteral("1 "));
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer) Red Stone's Turn");

    // The stone shows on its new point once the window has painted.
    QApplication::processEvents();
    const TBoardXY Landed = StoneToXY(G, 5, 1);
    EXPECT_EQ(F.Board().grab().toImage().pixelColor(Landed.X + 19, Landed.Y + 12),
              QColor(255, 0, 255));

    // This uses the last die, the 1, so the turn passes inside the drag and the label already
    // shows the computer's 6 and 5.
    Drag(6, 5);
    EXPECT_EQ(G.Points[5], (TPointRec{RedColor, 2}));
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer) Computer's Thinking");
    EXPECT_TRUE(G.ComputerBusy);
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QStringLiteral("6 5 "));

    // The board ignores the person while the computer plays.
    const TPoints During = G.Points;
    Drag(13, 10);
    EXPECT_EQ(G.Points, During);

    // The plans are played out without waiting for the real timer. Fault is empty when nothing
    // went wrong; otherwise its text becomes the failure message.
    const TPlayedOut Played = PlayOutPlans(G, {});
    EXPECT_FALSE(Played.Fault) << *Played.Fault;
    EXPECT_FALSE(G.ComputerBusy);
    EXPECT_FALSE(F.Timer1().isActive());
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer) Red Stone's Turn");
    EXPECT_EQ(G.Points[1].Count, 1) << "6-5 runs a back stone";
}

TEST_F(TFormTest, TwoPlayersPassTheTurnByDragging) {
    WriteSettingsText("[Options]\nComputer Mode=0\n");
    TTestForm& F = Open();
    TGame& G = F.Game();
    Dice = {3, 1};
    Click("SpeedButton2");
    // The drags use the 3 and then the 1. Once both are spent the turn goes to Blue without a
    // roll, since Blue is a person and has to press the button.
    Drag(8, 5);
    Drag(6, 5);
    EXPECT_EQ(Caption(), "Backgammon (Two Players) Blue Stone's Turn");
    EXPECT_FALSE(G.ComputerBusy);
    EXPECT_FALSE(F.Timer1().isActive());

    Dice = {4, 2};
    Click("SpeedButton2");
    EXPECT_EQ(Child<QLabel>("MovesLbl").text(), QStringLiteral("4 2 "));
    // Blue moves towards higher numbers, the opposite way to Red: the 4 leads from 12 to 16 and
    // the 2 from 12 to 14.
    Drag(12, 16);
    Drag(12, 14);
    EXPECT_EQ(G.Points[12].Count, 3);
    EXPECT_EQ(G.Points[16], (TPointRec{BlueColor, 1}));
    EXPECT_EQ(G.Points[14], (TPointRec{BlueColor, 1}));
    EXPECT_EQ(Caption(), "Backgammon (Two Players) Red Stone's Turn");
}

TEST_F(TFormTest, GameEndsByBearingOffTheLastStone) {
    TTestForm& F = Open();
    TGame& G = F.Game();
    G.RedWins = 4;
    // Red needs one more stone and Blue has borne off none, which makes the win a gammon worth 2
    // points: the score goes from 4 to 6. The 5 is more than the stone on point 2 needs, but it
    // may still take it off.
    SetPosition(G, {{RedTray, R, 14}, {2, R, 1}, {12, B, 15}});
    Dice = {5, 1};
    Click("SpeedButton2");
    Drag(2, RedTray);
    ASSERT_EQ(F.Winners.size(), 1u);
    EXPECT_EQ(F.Winners[0].Salutation, "Congratulations!");
    EXPECT_EQ(F.Winners[0].Player, "Red won a gammon: 2 points");
    EXPECT_EQ(F.Winners[0].PlayerColor, (TRgb{255, 0, 255}));
    EXPECT_EQ(Child<QLabel>("RedWinsLbl").text(), QStringLiteral("6"));
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer)");
    EXPECT_EQ(G.Points[RedTray].Count, 15);

    // Nothing goes on until a new game: a roll would ask for dice the test does not give,
    // and the board takes no press.
    Click("SpeedButton2");
    const TPoints Final = G.Points;
    Drag(12, 13);
    EXPECT_EQ(G.Points, Final);
    EXPECT_TRUE(G.GameOver);
    EXPECT_FALSE(F.Timer1().isActive());
    Click("NewBtn");
    EXPECT_FALSE(G.GameOver);
    EXPECT_EQ(G.RedWins, 6);
}

TEST_F(TFormTest, WinnerTextsAndNewScores) {
    TTestForm& F = Open();
    TGame& G = F.Game();
    F.Game().RedWins = 4;
    // CkWinner is called directly on a finished position, without a roll or a drag. Blue has a
    // stone on its bar here, and the win still counts as a gammon for 2 points.
    SetPosition(G, {{RedTray, R, 15}, {BlueBar, B, 1}, {12, B, 14}});
    G.CkWinner();
    ASSERT_EQ(F.Winners.size(), 1u);
    EXPECT_EQ(F.Winners[0].Salutation, "Congratulations!");
    EXPECT_EQ(F.Winners[0].Player, "Red won a gammon: 2 points");
    EXPECT_EQ(F.Winners[0].PlayerColor, (TRgb{255, 0, 255}));
    EXPECT_EQ(Child<QLabel>("RedWinsLbl").text(), QStringLiteral("6"));
    EXPECT_EQ(Caption(), "Backgammon (Playing Computer)");

    Dice = {1, 1};
    Click("SpeedButton2");
    EXPECT_EQ(Dice.size(), 2u) << "no roll after a win";
    Click("ClearBtn");
    EXPECT_EQ(Child<QLabel>("RedWinsLbl").text(), QStringLiteral("0"));
    EXPECT_EQ(Child<QLabel>("BlueWinsLbl").text(), QStringLiteral("0"));
    EXPECT_TRUE(G.GameOver) << "Clear leaves the game alone";
}

TEST_F(TFormTest, WinnerDialogShowsTheTextsInColour) {
    TTestForm& F = Open();
    F.RealBoxes = true;
    // The checks run in a callback, so Seen proves that the right dialog really appeared. Without
    // it the test could pass with no dialog opened at all.
    bool Seen = false;
    WhenModalOpens([&Seen](QWidget& Box) {
        auto* Winner = qobject_cast<TWinner*>(&Box);
        ASSERT_NE(Winner, nullptr);
        Seen = true;
        EXPECT_EQ(Winner->windowTitle(), QStringLiteral("Winner"));
        EXPECT_EQ(Winner->size(), QSize(364, 107));
        EXPECT_FALSE(Winner->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(Winner->SalutationText(), QStringLiteral("Computer got lucky"));
        EXPECT_EQ(Winner->PlayerText(), QStringLiteral("Blue won: 1 point"));
        EXPECT_EQ(Winner->PlayerColor(), QColor(0, 0, 255));
        EXPECT_EQ(Winner->font().pixelSize(), 13);
        EXPECT_TRUE(Winner->font().bold());
        auto* Ok = Winner->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        ASSERT_NE(Ok, nullptr);
        EXPECT_EQ(Ok->geometry(), QRect(141, 64, 81, 25));
        // The click closes the dialog and lets the ShowWinner call below return.
        QTest::mouseClick(Ok, Qt::LeftButton);
    });
    F.ShowWinner({"Computer got lucky", "Blue won: 1 point", {0, 0, 255}});
    EXPECT_TRUE(Seen);
    EXPECT_EQ(F.findChild<TWinner*>(), nullptr) << "the dialog is destroyed once closed";
}

TEST_F(TFormTest, AboutBoxOpensAndCloses) {
    TTestForm& F = Open();
    F.RealBoxes = true;
    bool Seen = false;
    WhenModalOpens([&Seen](QWidget& Box) {
        auto* About = qobject_cast<TAboutBox*>(&Box);
        ASSERT_NE(About, nullptr);
        Seen = true;
        EXPECT_EQ(About->windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(About->size(), QSize(361, 255));
        // A label that is not found gives a readable text instead of a null pointer, so the exact
        // comparisons below fail with "(missing)" in their output.
        auto Label = [About](const char* Name) {
            auto* L = About->findChild<QLabel*>(QString::fromLatin1(Name));
            return L ? L->text() : QStringLiteral("(missing)");
        };
        EXPECT_EQ(Label("ProductName"), QStringLiteral("Backgammon"));
        EXPECT_EQ(Label("Version"), QStringLiteral("Version 1.1"));
        for (const char* Line : {"Copyright", "Rights", "Published", "Date", "Author"})
            EXPECT_FALSE(Label(Line).isEmpty()) << Line;
        auto* Ok = About->findChild<QPushButton*>(QStringLiteral("OKButton"));
        ASSERT_NE(Ok, nullptr);
        EXPECT_EQ(Ok->geometry(), QRect(139, 218, 83, 27));
        EXPECT_TRUE(Ok->hasFocus() || QApplication::focusWidget() == Ok || Ok->isDefault());
        QTest::keyClick(Ok, Qt::Key_Return);
    });
    Click("AboutBtn");
    EXPECT_TRUE(Seen);
    EXPECT_EQ(F.AboutBoxes, 1);
    EXPECT_EQ(F.findChild<TAboutBox*>(), nullptr);
    EXPECT_TRUE(F.isVisible()) << "the Return key in the About box does not reach the window";
}

// The help window is made on the first click as a child of the main window, and later clicks use
// the same one. The page text is checked along with the address, because an address alone does not
// show that the page could be loaded.
TEST_F(TFormTest, HelpOpensAtTheContentsPage) {
    TTestForm& F = Open();
    EXPECT_EQ(F.findChild<THelpWindow*>(), nullptr) << "no help is loaded at start";
    Click("HelpBtn");
    auto* Help = F.findChild<THelpWindow*>();
    ASSERT_NE(Help, nullptr);
    EXPECT_TRUE(Help->isVisible());
    EXPECT_EQ(Help->Browser().source(), QUrl(QStringLiteral("qrc:/help/Dicewood.html")));
    EXPECT_TRUE(Help->Browser().toPlainText().contains(QStringLiteral("How to play")));

    // After following a link, Help goes back to the contents.
    Help->Browser().setSource(QUrl(QStringLiteral("qrc:/help/rules.html")));
    EXPECT_TRUE(Help->Browser().toPlainText().contains(QStringLiteral("Bearing off")));
    Click("HelpBtn");
    EXPECT_EQ(Help->Browser().source(), QUrl(QStringLiteral("qrc:/help/Dicewood.html")));
    EXPECT_EQ(F.findChildren<THelpWindow*>().size(), 1);
}

TEST(SettingsLocation, BesideTheProgramOrInTheUsersFolder) {
    QTemporaryDir Root;
    const QString Program = Root.filePath(QStringLiteral("bin/dicewood"));
    // Only the folder is made. The program file itself never exists here, so the location is
    // worked out from the path alone, by adding .INI to it.
    QDir().mkpath(Root.filePath(QStringLiteral("bin")));
    const TSettingsFiles Beside = LocateSettingsFiles(Program);
    EXPECT_EQ(Beside.ReadFrom, Program + QStringLiteral(".INI"));
    EXPECT_EQ(Beside.WriteTo, Program + QStringLiteral(".INI"));

    // A program folder that cannot be written sends the settings to the user's folder.
    const QByteArray OldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Root.filePath(QStringLiteral("config")).toUtf8());
    const TSettingsFiles User = LocateSettingsFiles(Program, false);
    EXPECT_EQ(User.WriteTo, Root.filePath(QStringLiteral("config/dicewood/dicewood.INI")));
    EXPECT_EQ(User.ReadFrom, Program + QStringLiteral(".INI")) << "until the user's file exists";
    // SaveSettingsFile returns nothing on success and an error otherwise. Neither config nor
    // config/dicewood exists yet, so the call has to make both before it can write.
    EXPECT_EQ(SaveSettingsFile(User.WriteTo, TSettings{}, TSettings{false, 300, 1, 2}),
              std::nullopt)
        << "the folder is made";
    // The same question now has another answer: once the user's file exists, it is read in place
    // of the one beside the program.
    EXPECT_EQ(LocateSettingsFiles(Program, false).ReadFrom, User.WriteTo);
    EXPECT_EQ(LoadSettingsFile(User.WriteTo).Settings, (TSettings{false, 300, 1, 2}));
    // qgetenv gives an empty value for a variable that is unset as well as for one set to nothing,
    // so both end up unset. Leaving the test's value in place would point later tests to a folder
    // that is deleted along with Root.
    if (OldConfigHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", OldConfigHome);
}

} // namespace
