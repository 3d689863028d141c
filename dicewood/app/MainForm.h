#pragma once

#include "Game.h"
#include "GameWindow.h"
#include "SettingsFile.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TMainForm;
}
class TBoardPainter;
class TBoardWidget;
class THelpWindow;

// The main window: the board on the left, the commands on the right. It owns the game, binds
// the controls and Timer1 to its handlers, and shows what the game asks it to show.
class TMainForm : public QWidget, public TGameWindow {
    Q_OBJECT

public:
    // Files: where the settings are read and written; by default the program's own rule.
    explicit TMainForm(std::optional<TSettingsFiles> Files = std::nullopt,
                       QWidget* Parent = nullptr);
    ~TMainForm() override;

    TGame& Game() { return TheGame; }
    const QTimer& Timer1() const { return Timer1Object; }
    const TSettingsFiles& SettingsFiles() const { return Files; }
    TBoardPainter& Painter() const { return *BoardPainter; }
    TBoardWidget& Board() const;

    // --- What the game shows ---
    void SetCaption(const std::string& Text) override;
    void SetMovesLabel(const std::string& Text) override;
    void SetBlueWinsLabel(const std::string& Text) override;
    void SetRedWinsLabel(const std::string& Text) override;
    void ShowInformation(const std::string& Text) override;
    void ShowWinner(const TWinnerTexts& Texts) override;
    void DrawBoard() override;
    void DrawPoint(std::int16_t P) override;
    void DrawDice() override;
    void CopyToBoard(TBoardPicture Picture, std::int16_t X, std::int16_t Y,
                     TCopyMode Mode) override;
    void CopyBoardToSaveImage(std::int16_t X, std::int16_t Y) override;
    void RepaintBoard() override;
    void RepaintBoardNow() override;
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
    // The modal boxes. Tests override them to answer without a nested event loop.
    virtual void InformationBox(const QString& Text);
    // The quit question: true when Yes was pressed.
    virtual bool QuestionBox(const QString& Text);
    virtual void ErrorBox(const QString& Text);
    virtual void WinnerBox(const TWinnerTexts& Texts);
    virtual void AboutBox();

    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::unique_ptr<Ui::TMainForm> Ui;
    TSettingsFiles Files;
    TGame TheGame{*this};
    std::unique_ptr<TBoardPainter> BoardPainter;
    QTimer Timer1Object;
    THelpWindow* Help = nullptr;
    bool Centred = false;
    bool SettingsWritten = false;
};
