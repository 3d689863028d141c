// SPDX-License-Identifier: MIT
#pragma once

#include "BoardPainter.h"
#include "Game.h"
#include "GameNarration.h"
#include "GameWindow.h"
#include "SettingsFile.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TMainForm;
}
class TBoardWidget;
class THelpWindow;

// The main window: the board on the left, the commands on the right. It owns the game, binds
// the controls and Timer1 to its handlers, and shows the captions, labels, boxes and dialogs
// that the game asks for. The game draws through the board painter and puts the board on
// screen through the board widget.
//
// For a listener it tells the game as it goes (each roll, each move, the turn, the end and the
// scores) through a screen reader. Keys of the whole window besides Escape: S tells the scores,
// + and - make the computer play faster and slower (the speed scroll bar takes no focus); the
// arrows on the opponent pair move the focus between them, Space chooses.
class TMainForm : public QWidget, public TGameWindow {
    Q_OBJECT

public:
    // Files: where the settings are read and written; by default the program's own rule.
    explicit TMainForm(std::optional<TSettingsFiles> Files = std::nullopt,
                       QWidget* Parent = nullptr);
    ~TMainForm() override;

    TGame& Game() { return TheGame; }
    const QTimer& Timer1() const { return Timer1Object; }
    TBoardPainter& Painter() const { return *BoardPainter; }
    TBoardWidget& Board() const;

    // --- What the game shows ---
    void SetCaption(const std::string& Text) override;
    void SetMovesLabel(const std::string& Text) override;
    void SetBlueWinsLabel(const std::string& Text) override;
    void SetRedWinsLabel(const std::string& Text) override;
    // The modal boxes, here and below: tests override them to answer without a nested event
    // loop.
    void ShowInformation(const std::string& Text) override;
    void ShowWinner(const TWinnerTexts& Texts) override;
    void SetTimer1Enabled(bool Enabled) override;

    // --- Handlers of the window and its controls ---
    void FormCreate();
    void FormDestroy();
    bool FormCloseQuery();
    void FormKeyDown(int Key);
    void NewBtnClick();
    void VersusPCBtnClick();
    void VersusHumanBtnClick();
    void SpeedButton1Click();
    void ScrollBar1Change();
    void AboutBtnClick();
    void HelpBtnClick();

protected:
    // Has a screen reader say Text; what is said within one pass of the event loop is said
    // together, in order.
    virtual void Announce(const QString& Text);
    // The quit question: true when Yes was pressed.
    virtual bool QuestionBox(const QString& Text);
    virtual void ErrorBox(const QString& Text);
    virtual void AboutBox();

    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Tells what changed since the last telling; the first call only takes note.
    void Narrate();
    // Says what Announce gathered.
    void SpeakPending();
    // A new game at a person's request, told as such.
    void StartNewGame();
    // The window's own keys besides Escape; true when Key was one of them.
    bool WindowKey(QObject* Watched, int Key);
    void ShowBoardFocus(bool Focused);

    // Set up first: the game is bound to the board widget that it makes.
    std::unique_ptr<Ui::TMainForm> Ui;
    TSettingsFiles Files;
    // The settings as read at start, and why the file could not be read then.
    TSettings ReadAtStart;
    std::optional<QString> StartProblem;
    // Made before the game it reads, which draws through it; it reads nothing until then.
    std::unique_ptr<TBoardPainter> BoardPainter;
    TGame TheGame;
    QTimer Timer1Object;
    THelpWindow* Help = nullptr;
    bool Centred = false;
    bool SettingsWritten = false;
    // What was last told; nothing is told while Quiet.
    std::optional<TToldState> Told;
    bool Quiet = true;
    QStringList PendingSpeech;
    QMetaObject::Connection FocusAwaited;
};
