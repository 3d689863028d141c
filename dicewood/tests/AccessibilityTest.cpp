// SPDX-License-Identifier: MIT
#include "AccessibleEvents.h"
#include "BoardAccessible.h"
#include "MainFormSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Records the board's announcements while it lives: the description each one carries.
class TBoardAnnouncements {
public:
    // Record is static and finds its object through Current, so only one of these may live at a
    // time.
    TBoardAnnouncements() : Recorder(&Record) { Current = this; }
    ~TBoardAnnouncements() { Current = nullptr; }
    // A copy would not be the object Current points to, and destroying it would clear Current for
    // the one still recording.
    TBoardAnnouncements(const TBoardAnnouncements&) = delete;
    TBoardAnnouncements& operator=(const TBoardAnnouncements&) = delete;

    // The announcements made once the event loop has come round, since the last call.
    std::vector<std::string> Take() {
        // The board's announcements arrive only when pending events are handled, so without this
        // call Seen would lack the latest ones.
        QCoreApplication::processEvents();
        // Hands over the list and leaves it empty, so each call returns only what is new.
        return std::exchange(Seen, {});
    }

private:
    // Keeps description changes from any object and drops other events. The text is read while the
    // event is being delivered, so it is what a listener would hear at that moment.
    static void Record(QAccessibleEvent* Event) {
        if (Event->type() != QAccessible::DescriptionChanged)
            return;
        QAccessibleInterface* Target = Event->accessibleInterface();
        // A missing target leaves a marker in the list, so the comparison in the test fails with a
        // readable text.
        Current->Seen.push_back(Target ? Target->text(QAccessible::Description).toStdString()
                                       : "<no target>");
    }

    static inline TBoardAnnouncements* Current = nullptr;
    std::vector<std::string> Seen;
    // Declared after Seen, so it is built once the list exists and is destroyed before it.
    TAccessibleEventRecorder Recorder;
};

class TAccessibilityTest : public TMainFormFixture {
protected:
    // A null interface is reported as a failure but still returned; a test that must stop there
    // adds its own ASSERT_NE.
    QAccessibleInterface* Accessible(QObject* Object) {
        QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Object);
        EXPECT_NE(Interface, nullptr);
        return Interface;
    }
    QAccessibleInterface* Accessible(const char* Name) { return Accessible(&Child<QWidget>(Name)); }
    QAccessible::State StateOf(const char* Name) { return Accessible(Name)->state(); }
    // Asks the board afresh on each call, so a test can compare the current description with the
    // announced one.
    std::string Description() {
        return Accessible(&Form->Board())->text(QAccessible::Description).toStdString();
    }
};

// Checks roles and names from a table first, then changes the opponent, the scores and the speed
// and looks at the same controls again. The later checks build on the earlier clicks, so their
// order matters.
TEST_F(TAccessibilityTest, EveryControlHasANameAListenerUnderstands) {
    TTestForm& F = Open();
    // The expected names are what is spoken, not what is drawn: SpeedButton1 must be heard as
    // "Quit". The two panels are expected to have no name.
    const struct {
        const char* Object;
        QAccessible::Role Role;
        const char* Name;
    } Cases[] = {
        {"NewBtn", QAccessible::Button, "New"},
        {"AboutBtn", QAccessible::Button, "About"},
        {"HelpBtn", QAccessible::Button, "Help"},
        {"SpeedButton1", QAccessible::Button, "Quit"},
        {"VersusPCBtn", QAccessible::CheckBox, "Play against the computer"},
        {"VersusHumanBtn", QAccessible::CheckBox, "Play against a person"},
        {"ClearBtn", QAccessible::Button, "Clear"},
        {"SpeedButton2", QAccessible::Button, "Roll"},
        {"BlueWinsLbl", QAccessible::StaticText, "Blue's score: 0"},
        {"RedWinsLbl", QAccessible::StaticText, "Red's score: 0"},
        {"ScrollBar1", QAccessible::ScrollBar, "Computer speed"},
        {"Board", QAccessible::Canvas, "Board"},
        {"Panel1", QAccessible::Pane, ""},
        {"Panel2", QAccessible::Pane, ""},
    };
    for (const auto& Case : Cases) {
        // Names the control in a failure message, since every row fails at the same source lines.
        SCOPED_TRACE(Case.Object);
        QAccessibleInterface* Control = Accessible(Case.Object);
        EXPECT_EQ(Control->role(), Case.Role);
        EXPECT_EQ(Control->text(QAccessible::Name).toStdString(), Case.Name);
    }
    // The Roll button keeps its leading space on screen.
    EXPECT_EQ(Child<QPushButton>("SpeedButton2").text(), QStringLiteral(" Roll"));

    QAccessibleInterface* Window = Accessible(&F);
    EXPECT_EQ(Window->role(), QAccessible::Window);
    EXPECT_EQ(Window->text(QAccessible::Name).toStdString(),
              "Backgammon (Playing Computer) Red Stone's Turn");

    // The opponent buttons are a pair of which one stays pressed: the pressed one is reported
    // checked, the other not.
    EXPECT_TRUE(StateOf("VersusPCBtn").checkable);
    EXPECT_TRUE(StateOf("VersusPCBtn").checked);
    EXPECT_FALSE(StateOf("VersusHumanBtn").checked);
    // One click must change three things: both buttons' checked states and the window's name.
    Click("VersusHumanBtn");
    EXPECT_TRUE(StateOf("VersusHumanBtn").checked);
    EXPECT_FALSE(StateOf("VersusPCBtn").checked);
    EXPECT_EQ(Window->text(QAccessible::Name).toStdString(),
              "Backgammon (Two Players) Red Stone's Turn");

    // The scores read as text and as values; stored scores may be negative.
    F.Game().BlueWins = 3;
    F.Game().RedWins = -12;
    // The scores were assigned straight to the game's fields, so this call is what brings them to
    // the labels.
    F.Game().UpdateWins();
    for (const auto& [Object, Value, Name] : {std::tuple{"BlueWinsLbl", 3, "Blue's score: 3"},
                                              std::tuple{"RedWinsLbl", -12, "Red's score: -12"}}) {
        SCOPED_TRACE(Object);
        EXPECT_EQ(Accessible(Object)->text(QAccessible::Name).toStdString(), Name);
        QAccessibleValueInterface* Score = Accessible(Object)->valueInterface();
        ASSERT_NE(Score, nullptr);
        EXPECT_EQ(Score->currentValue().toInt(), Value);
        // The reported range must reach down to the lowest signed 16-bit score, or a stored
        // negative score could fall outside it.
        EXPECT_LE(Score->minimumValue().toInt(), -32768);
        EXPECT_EQ(Accessible(Object)->text(QAccessible::Value), QString::number(Value));
    }
    Child<QScrollBar>("ScrollBar1").setValue(1700);
    ASSERT_NE(Accessible("ScrollBar1")->valueInterface(), nullptr);
    EXPECT_EQ(Accessible("ScrollBar1")->valueInterface()->currentValue().toInt(), 1700);

    // A listener can reach the board with Tab, after every button.
    EXPECT_EQ(F.focusWidget(), &Child<QWidget>("NewBtn"));
    EXPECT_TRUE(StateOf("Board").focusable);
    // Starting from the Roll button, a single Tab must land on the board, which shows that nothing
    // comes between them.
    Child<QWidget>("SpeedButton2").setFocus();
    QTest::keyClick(F.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(F.focusWidget(), &F.Board());
}

// Plays the start of a game step by step. After each step the board's description must match the
// expected text, and the same text must have been announced exactly once.
TEST_F(TAccessibilityTest, TheBoardDescribesThePositionAndAnnouncesEachChange) {
    TTestForm& F = Open();
    TGame& G = F.Game();
    Child<QScrollBar>("ScrollBar1").setValue(200); // the slowest play: the test ticks by hand
    ASSERT_NE(Accessible(&F.Board()), nullptr);
    // Made after the form is open and the speed is set, so that recording covers the steps below.
    TBoardAnnouncements Announced;

    // Shared by the first four steps, in which only Red moves; the last step spells out Blue's new
    // position.
    const std::string Blue = "Blue: 1 two stones, 12 five, 17 three, 19 five; bar none; borne off "
                             "none.";
    // Each step acts on the position the one before it left, so the rows can't be reordered. Red's
    // 3 takes a stone from 8 to 5 and leaves the 1, which then takes one from 6 to 5.
    const struct {
        const char* Step;
        std::function<void()> Act;
        std::string Expected;
    } Steps[] = {
        {"the start", [] {},
         "Red to roll. Red: 6 five stones, 8 three, 13 five, 24 two; bar none; borne off none. " +
             Blue},
        {"Red rolls",
         [&] {
             // The dice must be queued before the click, because the roll takes its values from
             // them.
             Dice = {3, 1};
             Click("SpeedButton2");
         },
         "Red to play 3 and 1. Red: 6 five stones, 8 three, 13 five, 24 two; bar none; borne off "
         "none. " +
             Blue},
        {"Red moves 8 to 5", [&] { Drag(8, 5); },
         "Red to play 1. Red: 5 one stone, 6 five, 8 two, 13 five, 24 two; bar none; borne off "
         "none. " +
             Blue},
        {"Red moves 6 to 5 and the computer rolls",
         [&] {
             // These are the computer's dice. Red's last move ends the turn and the computer rolls
             // during the drag, so they must be queued first.
             Dice = {6, 5};
             Drag(6, 5);
             // ASSERT_TRUE leaves only this lambda when it fails; the loop over the steps goes on.
             ASSERT_TRUE(F.Timer1().isActive());
             // With the timer stopped, the event handling in Take can't move the computer's play
             // on, and the ticks come from the test alone.
             F.SetTimer1Enabled(false);
         },
         "Blue, the computer, to play 6 and 5. Red: 5 two stones, 6 four, 8 two, 13 five, 24 two; "
         "bar none; borne off none. " +
             Blue},
        {"the computer's first step",
         [&] {
             // After three ticks the 6 has been played: one stone has gone from 1 to 7 and the 5
             // is left.
             for (int Tick = 0; Tick < 3; ++Tick)
                 G.Timer1Timer();
         },
         "Blue, the computer, to play 5. Red: 5 two stones, 6 four, 8 two, 13 five, 24 two; bar "
         "none; borne off none. Blue: 1 one stone, 7 one, 12 five, 17 three, 19 five; bar none; "
         "borne off none."},
    };
    for (const auto& Step : Steps) {
        SCOPED_TRACE(Step.Step);
        Step.Act();
        EXPECT_EQ(Description(), Step.Expected);
        // The start changes nothing, so it expects no announcement. Every other step expects a
        // list of one.
        const std::vector<std::string> Expected = std::string(Step.Step) == "the start"
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{Step.Expected};
        // Comparing whole lists catches a missing, a repeated and an outdated announcement alike.
        EXPECT_EQ(Announced.Take(), Expected) << "one announcement of each new position";
    }

    // Blinking a step changes nothing a listener hears.
    G.Timer1Timer();
    EXPECT_EQ(Announced.Take(), std::vector<std::string>{});
}

// Sets the label's text directly, without the game. QLabel::setText isn't virtual, so a call
// through a plain QLabel reference would pass by a version of it in a derived class; the new name
// must be reported even so.
TEST_F(TAccessibilityTest, AScoreShownThroughAnyLabelPointerIsReported) {
    Open();
    auto& Label = Child<QLabel>("BlueWinsLbl");
    ASSERT_NE(Accessible(&Label), nullptr);
    std::vector<std::string> Names;
    // Other objects and event types are left out, so the list holds only this label's name
    // changes.
    const TAccessibleEventRecorder Recorder([&](QAccessibleEvent* Event) {
        if (Event->object() == &Label && Event->type() == QAccessible::NameChanged)
            Names.push_back(Event->accessibleInterface()->text(QAccessible::Name).toStdString());
    });
    Label.setText(QStringLiteral("7"));
    // No events are processed in between, so the report must come during setText itself, and only
    // once.
    EXPECT_EQ(Names, std::vector<std::string>{"Blue's score: 7"});
}

} // namespace
