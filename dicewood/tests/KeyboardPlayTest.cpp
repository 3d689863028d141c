// SPDX-License-Identifier: MIT
#include "BoardGeometry.h"
#include "DialogLook.h"
#include "MainFormSupport.h"
#include "PanelLook.h"

#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Plays the game in a live form with simulated keys and checks that the result matches play by
// mouse. A test puts the coming dice in Dice, opens the form with the focus on the board, rolls
// with R and steers with the arrows. It then compares the game's points and rolls, the painter's
// picture, the messages in Informations or the texts in Told. Keys go to whichever control has the
// focus, so the order of focus changes and key presses matters throughout.
class TKeyboardPlayTest : public TMainFormFixture {
protected:
    // Opens the window with the keyboard focus on the board, as Tab from the Roll button
    // gives it.
    TTestForm& OpenOnBoard() {
        TTestForm& F = Open();
        // Qt gives the keyboard focus to a widget only in the active window, so this has to come
        // before setFocus.
        QApplication::setActiveWindow(&F);
        Child<QWidget>("SpeedButton2").setFocus();
        QTest::keyClick(F.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(F.focusWidget(), &F.Board());
        return F;
    }
    // Follows the focus: after a Tab or a setFocus elsewhere, the same call reaches the other
    // control and not the board.
    void Key(Qt::Key Which) { QTest::keyClick(Form->focusWidget(), Which); }
    // Moves the keys to P with the arrows.
    void KeysTo(std::int16_t P) {
        // Picks the half first, then walks along it until the columns agree, so each press has to
        // bring KeyPlace nearer. Call it with no stone lifted, since the arrows then step through
        // the stone's destinations instead. The ASSERT ends only this helper; the calling test
        // carries on after a failure.
        TBoardWidget& Board = Form->Board();
        if (InTopHalf(Board.KeyPlace()) != InTopHalf(P))
            Key(InTopHalf(P) ? Qt::Key_Up : Qt::Key_Down);
        while (BoardColumn(Board.KeyPlace()) != BoardColumn(P))
            Key(BoardColumn(Board.KeyPlace()) < BoardColumn(P) ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(Board.KeyPlace(), P);
    }

    // What a move leaves behind, in a form that two runs can be compared by.
    struct TOutcome {
        std::string Points, Rolls;
        std::int16_t MovesLeft;
        QImage Picture;
        std::vector<QString> Informations;
    };
    // The picture comes from the painter and not from a grab of the widget, so the outline of the
    // keys, which only the widget shows, cannot make a keyboard run differ from a mouse run.
    TOutcome Outcome() const {
        const TGame& G = Form->Game();
        return {FormatPoints(G.Points), FormatRolls(G.Rolls), G.MovesLeft, Form->Painter().Image(),
                Form->Informations};
    }
};

TEST_F(TKeyboardPlayTest, KeysMoveAStoneExactlyAsTheMouseDoes) {
    const struct {
        const char* Case;
        std::int16_t First, Second;
        std::int16_t From;
        // How often Right is pressed once the stone is lifted, and where it lands then.
        int Rights;
        // With 3 and 1 a stone from 8 can land on 5 (8 - 3) or 7 (8 - 1), in the order of the
        // dice. Space already shows it on 5, one Right gives 7 and a second comes round to 5.
        std::int16_t To;
    } Cases[] = {
        {"the first destination", 3, 1, 8, 0, 5},
        {"the second", 3, 1, 8, 1, 7},
        {"round to the first again", 3, 1, 8, 2, 5},
        {"one destination only (19 is held)", 6, 5, 24, 0, 18},
        {"a double's one destination", 2, 2, 6, 0, 4},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Case);
        Dice = {Case.First, Case.Second};
        OpenOnBoard();
        Key(Qt::Key_R);
        KeysTo(Case.From);
        Key(Qt::Key_Space);
        for (int I = 0; I < Case.Rights; ++I)
            Key(Qt::Key_Right);
        EXPECT_EQ(Form->Board().KeyPlace(), Case.To);
        Key(Qt::Key_Return);
        const TOutcome ByKeys = Outcome();

        // The same roll is set again for a new form, so the mouse run starts from the same
        // position with the same dice.
        Dice = {Case.First, Case.Second};
        Open();
        Click("SpeedButton2");
        Drag(Case.From, Case.To);
        const TOutcome ByMouse = Outcome();
        EXPECT_EQ(ByKeys.Points, ByMouse.Points);
        // Without this, two runs that both moved nothing would agree and pass.
        EXPECT_NE(ByKeys.Points, StartPoints);
        EXPECT_EQ(ByKeys.Rolls, ByMouse.Rolls);
        EXPECT_EQ(ByKeys.MovesLeft, ByMouse.MovesLeft);
        EXPECT_EQ(ByKeys.Picture, ByMouse.Picture);
        EXPECT_EQ(ByKeys.Informations, ByMouse.Informations);
    }
}

TEST_F(TKeyboardPlayTest, KeysAreRefusedWithTheMessagesOfTheMouse) {
    const struct {
        const char* Case;
        bool Roll;
        std::function<void(TGame&)> Setup;
        std::int16_t Place;
        std::vector<QString> Messages;
    } Cases[] = {
        {"before the roll", false, [](TGame&) {}, 8, {QStringLiteral("Please roll dice")}},
        {"a stone of the other side", true, [](TGame&) {}, 12, {}},
        {"an empty point", true, [](TGame&) {}, 7, {}},
        {"a stone the dice cannot move (19 and 20 held)",
         true,
         [](TGame& G) {
             // With 5 and 4 the stone on 24 could reach 19 or 20. Two Blue stones put on 20 close
             // the second, as 19 is closed from the start.
             PutStones(G, {{20, B, 2}, {17, B, 1}});
         },
         24,
         {QStringLiteral("Sorry, can't move that man")}},
        {"a stone while one is on the bar",
         true,
         [](TGame& G) {
             PutStones(G, {{RedBar, R, 1}, {24, R, 1}});
         },
         13,
         {QStringLiteral("Have to move man off bar first")}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Case);
        Dice = {5, 4};
        TTestForm& F = OpenOnBoard();
        if (Case.Roll)
            Key(Qt::Key_R);
        Case.Setup(F.Game());
        // Taken after Setup, so that the comparison at the end sees only what the keys changed.
        const std::string Before = FormatPoints(F.Game().Points);
        KeysTo(Case.Place);
        const QImage Picture = F.Painter().Image();
        Key(Qt::Key_Space);
        // The whole list is compared, so the cases with an empty list also require that no message
        // appeared.
        EXPECT_EQ(F.Informations, Case.Messages);
        // Nothing was lifted: an arrow shows no stone on a destination.
        Key(Qt::Key_Right);
        EXPECT_EQ(F.Painter().Image(), Picture);
        EXPECT_EQ(FormatPoints(F.Game().Points), Before);
    }
}

// Each way has to restore the points, the picture and the unspent dice, not just hide the lifted
// stone.
TEST_F(TKeyboardPlayTest, ALiftedStoneGoesBackByBackspaceByLeavingAndByTheMouse) {
    const struct {
        const char* Case;
        std::function<void(TBoardWidget&)> PutBack;
    } Cases[] = {
        {"Backspace", [](TBoardWidget& Board) { QTest::keyClick(&Board, Qt::Key_Backspace); }},
        {"Tab to the next control",
         [](TBoardWidget& Board) { QTest::keyClick(&Board, Qt::Key_Tab); }},
        {"a press of the mouse on an empty point",
         [](TBoardWidget& Board) {
             // Point 7 is also where the lifted stone is being shown (8 - 1), yet a press there
             // must put it back and not play it.
             const TBoardXY Empty = PointToXY(7);
             QTest::mouseClick(&Board, Qt::LeftButton, {}, QPoint(Empty.X, Empty.Y));
         }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Case);
        Dice = {3, 1};
        TTestForm& F = OpenOnBoard();
        Key(Qt::Key_R);
        // Taken after the roll, because the dice have to look the same in both pictures.
        const QImage Before = F.Painter().Image();
        KeysTo(8);
        Key(Qt::Key_Space);
        Key(Qt::Key_Right);
        EXPECT_NE(F.Painter().Image(), Before) << "the stone is shown on its destination";
        Case.PutBack(F.Board());
        EXPECT_EQ(FormatPoints(F.Game().Points), StartPoints);
        EXPECT_EQ(F.Game().MovesLeft, 2);
        EXPECT_EQ(F.Painter().Image(), Before);
        // A stone can be picked up again, by the mouse as ever.
        Drag(8, 5);
        // 8 - 3 = 5, so this also shows that the 3 was not used up by the abandoned lift.
        EXPECT_EQ(F.Game().Points[5].Count, 1);
    }
}

TEST_F(TKeyboardPlayTest, AListenerIsToldTheKeysTheMovesAndTheComputersTurn) {
    // The first pair is Red's roll, the second the one Blue takes as soon as Red has played both
    // dice.
    Dice = {3, 1, 2, 1};
    TTestForm& F = OpenOnBoard();
    Key(Qt::Key_R);
    KeysTo(8);
    // Drops the texts from the roll and the way to 8, so that the list below starts with the lift.
    F.Told.clear();
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    // The keys stay on 8; the bar is empty and Space there lifts nothing.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Space);
    Key(Qt::Key_Left);
    Key(Qt::Key_Space);
    Key(Qt::Key_Space);
    // Return plays 8 to 7 with the 1, which leaves the 3 for 6 to 3. Space on the empty bar adds
    // no text, and the second Space on 6 drops the stone. That uses the last die, so the turn
    // passes and Blue's roll follows at once.
    EXPECT_EQ(F.Told,
              (std::vector<std::string>{"8 lifted, to 5.", "To 7.", "Red 8 to 7.", "7, 1 Red.",
                                        "Blue's bar, empty.", "6, 5 Red.", "6 lifted, to 3.",
                                        "Red 6 to 3.", "Computer's turn.", "Blue rolls 2 and 1."}));
    F.Told.clear();
    // Runs the computer's turn by calling the timer's handler directly, without waiting for its
    // interval. Two moves and the change of turn make the three texts.
    while (F.Game().BlueTurn)
        F.Game().Timer1Timer();
    ASSERT_EQ(F.Told.size(), 3u);
    EXPECT_EQ(F.Told[0].rfind("Blue ", 0), 0u);
    EXPECT_EQ(F.Told[2], "Red's turn.");
}

TEST_F(TKeyboardPlayTest, TheOpponentPairTakesArrowsAsFocusOnlyAndSpaceAsChoice) {
    Dice = {3, 1};
    TTestForm& F = OpenOnBoard();
    Key(Qt::Key_R);
    auto& PC = Child<QToolButton>("VersusPCBtn");
    auto& Human = Child<QToolButton>("VersusHumanBtn");
    PC.setFocus(Qt::TabFocusReason);
    // The order returns the focus to the first button after each pair of arrows, so the loop ends
    // on VersusPCBtn and the next Right leads to VersusHumanBtn.
    for (const Qt::Key Arrow : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) {
        Key(Arrow);
        EXPECT_EQ(F.focusWidget(), Arrow == Qt::Key_Right || Arrow == Qt::Key_Down
                                       ? static_cast<QWidget*>(&Human)
                                       : static_cast<QWidget*>(&PC));
    }
    EXPECT_TRUE(F.Game().ComputerMode);
    EXPECT_TRUE(PC.isChecked());
    EXPECT_EQ(F.Game().MovesLeft, 2) << "the game goes on";
    Key(Qt::Key_Right);
    F.Told.clear();
    Key(Qt::Key_Space);
    EXPECT_FALSE(F.Game().ComputerMode);
    EXPECT_TRUE(Human.isChecked());
    EXPECT_EQ(F.Game().MovesLeft, 0) << "a new game";
    EXPECT_EQ(F.Told, std::vector<std::string>{"New game for two players. Red's turn."});
}

TEST_F(TKeyboardPlayTest, PlusAndMinusSetTheSpeedAndSTellsTheScores) {
    // Written before the form opens, which is when the speed and the scores have to be found.
    WriteSettingsText("[Options]\nSpeed=1450\n[Wins]\nBlue=4\nRed=-2\n");
    TTestForm& F = OpenOnBoard();
    const auto& Bar = Child<QScrollBar>("ScrollBar1");
    EXPECT_FALSE(Bar.focusPolicy() & Qt::TabFocus);
    Key(Qt::Key_Plus);
    EXPECT_EQ(Bar.value(), 1550);
    // A key changes the bar by 100, and the interval is 2200 less the bar's value: 2200 - 1550 =
    // 650, and 2200 - 1350 = 850 below.
    EXPECT_EQ(F.Timer1().interval(), 650);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    EXPECT_EQ(Bar.value(), 1350);
    EXPECT_EQ(F.Timer1().interval(), 850);
    // From 1350 the seventh press would give 2050, so the value stops at 2000 and the other
    // presses change nothing.
    for (int I = 0; I < 30; ++I)
        Key(Qt::Key_Plus);
    EXPECT_EQ(Bar.value(), 2000);
    F.Told.clear();
    // The bar is already at its end, but the press is still answered with the speed.
    Key(Qt::Key_Plus);
    Key(Qt::Key_S);
    EXPECT_EQ(F.Told, (std::vector<std::string>{"Computer speed 19 of 19.",
                                                "Red's score: -2. Blue's score: 4."}));
}

TEST_F(TKeyboardPlayTest, TheFocusedBoardIsFramedAroundItsOwnPixels) {
    TTestForm& F = Open();
    QApplication::setActiveWindow(&F);
    // The corner pixel of the panel around the board stands for the whole frame.
    const auto FramePixel = [&] {
        return QColor(Child<QWidget>("Panel2").grab().toImage().pixel(0, 0));
    };
    // Grabs the widget as shown, outline included, and brings it to a 32-bit format without alpha
    // to compare with the painter's picture.
    const auto BoardShown = [&] {
        return F.Board().grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QColor Unfocused = FramePixel();
    const QImage Picture = F.Painter().Image();
    Child<QWidget>("SpeedButton2").setFocus();
    Key(Qt::Key_Tab);
    ASSERT_EQ(F.focusWidget(), &F.Board());
    EXPECT_EQ(FramePixel(), FocusFrameColour(F.palette()));
    EXPECT_GE(ContrastRatio(FramePixel(), F.palette().color(QPalette::Window)), 3.0);
    EXPECT_NE(FramePixel(), Unfocused);
    EXPECT_EQ(BoardShown(), Picture) << "no mark on the board before a key is used";
    // The keys' outline is shown over the picture, not drawn into it.
    Key(Qt::Key_Left);
    EXPECT_NE(BoardShown(), Picture);
    EXPECT_EQ(F.Painter().Image(), Picture);
    // Leaving the board has to remove both the frame's colour and the outline.
    Key(Qt::Key_Tab);
    EXPECT_EQ(FramePixel(), Unfocused);
    EXPECT_EQ(BoardShown(), Picture);
}

TEST_F(TKeyboardPlayTest, TheChosenOpponentStandsOutInEveryScheme) {
    QPalette Dark;
    // The first entry names std::pair, which fixes the type of the list; the bare braces after it
    // rely on that.
    for (const auto& [Role, Colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                       {QPalette::Button, QColor(53, 53, 53)},
                                       {QPalette::Base, QColor(35, 35, 35)},
                                       {QPalette::WindowText, QColor(Qt::white)},
                                       {QPalette::ButtonText, QColor(Qt::white)},
                                       {QPalette::Text, QColor(Qt::white)},
                                       {QPalette::Highlight, QColor(42, 130, 218)}})
        Dark.setColor(Role, Colour);
    QPalette HighContrast;
    for (const auto& [Role, Colour] : {std::pair{QPalette::Window, QColor(Qt::black)},
                                       {QPalette::Button, QColor(Qt::black)},
                                       {QPalette::Base, QColor(Qt::black)},
                                       {QPalette::WindowText, QColor(Qt::white)},
                                       {QPalette::ButtonText, QColor(Qt::white)},
                                       {QPalette::Text, QColor(Qt::white)},
                                       {QPalette::Highlight, QColor(26, 235, 255)}})
        HighContrast.setColor(Role, Colour);
    // The palette belongs to the whole application, so it is kept here and put back at the end;
    // later tests in the process would otherwise run in the last scheme.
    const QPalette Standard = QApplication::palette();
    for (const auto& [Scheme, Palette] :
         {std::pair{"default", Standard}, {"dark", Dark}, {"high contrast", HighContrast}}) {
        SCOPED_TRACE(Scheme);
        // Set before Open, so that the form is built under the scheme being tested.
        QApplication::setPalette(Palette);
        Open();
        // A pixel of each face beside the picture.
        const QColor Chosen(Child<QWidget>("VersusPCBtn").grab().toImage().pixel(3, 12));
        const QColor Other(Child<QWidget>("VersusHumanBtn").grab().toImage().pixel(3, 12));
        // An EXPECT does not leave the test, so the remaining schemes are still tried and the
        // palette is restored even after a failure.
        EXPECT_GE(ContrastRatio(Chosen, Other), 3.0)
            << Chosen.name().toStdString() << " " << Other.name().toStdString();
    }
    QApplication::setPalette(Standard);
}

} // namespace
