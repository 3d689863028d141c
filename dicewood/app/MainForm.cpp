// SPDX-License-Identifier: MIT
#include "MainForm.h"

#include "AboutBox.h"
#include "BoardPainter.h"
#include "BoardWidget.h"
#include "DialogLook.h"
#include "HelpWindow.h"
#include "PanelLook.h"
#include "ScreenReader.h"
#include "WindowAccessible.h"
#include "WindowPictures.h"
#include "WinnerDialog.h"
#include "ui_MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>

#include <utility>

namespace {

// Stops Timer1 while a box of the window's own is open, so that the game stays as it was;
// a running timer restarts with a full period once the box has closed.
class TTimer1Pause {
public:
    explicit TTimer1Pause(QTimer& Paused) : Timer(Paused), Running(Paused.isActive()) {
        Timer.stop();
    }
    ~TTimer1Pause() {
        if (Running)
            Timer.start();
    }
    TTimer1Pause(const TTimer1Pause&) = delete;
    TTimer1Pause& operator=(const TTimer1Pause&) = delete;

private:
    QTimer& Timer;
    bool Running;
};

// The form's widgets, made inside Form. The panel's font, Arial 12 pixels, is the form's before
// the controls exist, so that each is made with it.
std::unique_ptr<Ui::TMainForm> SetUpForm(QWidget* Form) {
    InstallWindowAccessible();
    QFont PanelFont(ArialOrStandIn());
    PanelFont.setPixelSize(12);
    Form->setFont(PanelFont);
    auto Made = std::make_unique<Ui::TMainForm>();
    Made->setupUi(Form);
    // A child made after the boxes: deleted after them.
    auto* FrameStyle = new TGroupFrameStyle(Form);
    Made->Scores->setStyle(FrameStyle);
    Made->Moves->setStyle(FrameStyle);
    auto* ChoiceStyle = new TChoiceButtonStyle(Form);
    Made->VersusPCBtn->setStyle(ChoiceStyle);
    Made->VersusHumanBtn->setStyle(ChoiceStyle);
    const std::pair<QAbstractButton*, TWindowPicture> Pictures[] = {
        {Made->NewBtn, TWindowPicture::New},
        {Made->AboutBtn, TWindowPicture::About},
        {Made->HelpBtn, TWindowPicture::Help},
        {Made->SpeedButton1, TWindowPicture::Quit},
        {Made->ClearBtn, TWindowPicture::Clear},
        {Made->SpeedButton2, TWindowPicture::Roll},
        {Made->VersusPCBtn, TWindowPicture::VersusPC},
        {Made->VersusHumanBtn, TWindowPicture::VersusHuman}};
    for (const auto& [Button, Picture] : Pictures)
        Button->setIcon(WindowPictureIcon(Picture));
    return Made;
}

} // namespace

TMainForm::TMainForm(std::optional<TSettingsFiles> SettingsFiles, QWidget* Parent)
    : QWidget(Parent), Ui(SetUpForm(this)),
      Files(SettingsFiles ? *SettingsFiles
                          : LocateSettingsFiles(QCoreApplication::applicationFilePath())),
      BoardPainter(std::make_unique<TBoardPainter>(TheGame, devicePixelRatio())),
      TheGame(*this, *BoardPainter, *Ui->Board) {
    Ui->Board->SetPainter(BoardPainter.get());
    // What is drawn into the board picture shows in the window without further request: the
    // changed parts are repainted at the next pass of the event loop.
    BoardPainter->SetDrawnHandler([this] { Ui->Board->RepaintBoard(); });
    // The board runs the drag handlers and, on a double-click, the Roll command.
    Ui->Board->SetGame(&TheGame);
    // A single fixed frame with the system menu and minimise buttons, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    connect(Ui->NewBtn, &QPushButton::clicked, this, &TMainForm::NewBtnClick);
    connect(Ui->AboutBtn, &QPushButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(Ui->HelpBtn, &QPushButton::clicked, this, &TMainForm::HelpBtnClick);
    connect(Ui->SpeedButton1, &QPushButton::clicked, this, &TMainForm::SpeedButton1Click);
    connect(Ui->VersusPCBtn, &QToolButton::clicked, this, &TMainForm::VersusPCBtnClick);
    connect(Ui->VersusHumanBtn, &QToolButton::clicked, this, &TMainForm::VersusHumanBtnClick);
    connect(Ui->ClearBtn, &QPushButton::clicked, this, [this] { TheGame.ClearBtnClick(); });
    connect(Ui->SpeedButton2, &QPushButton::clicked, this, [this] { TheGame.SpeedButton2Click(); });
    connect(Ui->ScrollBar1, &QScrollBar::valueChanged, this, &TMainForm::ScrollBar1Change);
    connect(&Timer1Object, &QTimer::timeout, this, [this] { TheGame.Timer1Timer(); });
    Timer1Object.setTimerType(Qt::PreciseTimer);
    Timer1Object.setInterval(750);

    // What the keys do on the board is told through the same voice as the game.
    Ui->Board->SetAnnouncer([this](const QString& Text) { Announce(Text); });
    // The window sees every key before its controls do.
    qApp->installEventFilter(this);

    FormCreate();
    Told = ToldState(TheGame);
    Quiet = false;
}

TMainForm::~TMainForm() {
    // The board widget is a child and outlives the painter by a moment.
    Ui->Board->SetPainter(nullptr);
}

void TMainForm::FormCreate() {
    const TLoadedSettings Loaded = LoadSettingsFile(Files.ReadFrom);
    ReadAtStart = Loaded.Settings;
    StartProblem = Loaded.Problem;
    const TSettings& Settings = Loaded.Settings;
    TheGame.ComputerMode = Settings.ComputerMode;
    Ui->ScrollBar1->setValue(Settings.Speed);
    TheGame.BlueWins = Settings.BlueWins;
    TheGame.RedWins = Settings.RedWins;
    ScrollBar1Change();
    if (!TheGame.ComputerMode)
        Ui->VersusHumanBtn->setChecked(true);
    TheGame.UpdateWins();
    TheGame.StackAtEdge = true;

    Ui->Panel2->setGeometry(2, 0, 563, 455);
    setFixedSize(Ui->Panel2->width() + Ui->Panel1->width() + 2, Ui->Panel2->height() + 2);
    Ui->Board->setGeometry(1, 1, Ui->Panel2->width() - 2, Ui->Panel2->height() - 2);

    TheGame.Randomize();
    TheGame.NewGame();
}

void TMainForm::FormDestroy() {
    if (SettingsWritten)
        return;
    SettingsWritten = true;
    TSettings Settings;
    Settings.ComputerMode = TheGame.ComputerMode;
    Settings.Speed = static_cast<std::int16_t>(Ui->ScrollBar1->value());
    Settings.BlueWins = TheGame.BlueWins;
    Settings.RedWins = TheGame.RedWins;
    // A file that could not be read at start is not overwritten with defaults.
    auto Problem = StartProblem && Files.ReadFrom == Files.WriteTo
                       ? std::optional(*StartProblem + tr("; it was left unchanged"))
                       : SaveSettingsFile(Files.WriteTo, ReadAtStart, Settings);
    if (Problem)
        ErrorBox(tr("The settings could not be saved to %1:\n%2.").arg(Files.WriteTo, *Problem));
}

bool TMainForm::FormCloseQuery() {
    const TTimer1Pause Pause(Timer1Object);
    return QuestionBox(tr("Do you wish to quit backgammon?"));
}

void TMainForm::FormKeyDown(int Key) {
    if (Key == Qt::Key_Escape)
        close();
}

void TMainForm::NewBtnClick() {
    StartNewGame();
}

void TMainForm::VersusPCBtnClick() {
    TheGame.ComputerMode = true;
    Ui->VersusPCBtn->setChecked(true);
    StartNewGame();
}

void TMainForm::VersusHumanBtnClick() {
    TheGame.ComputerMode = false;
    Ui->VersusHumanBtn->setChecked(true);
    StartNewGame();
}

void TMainForm::StartNewGame() {
    Quiet = true;
    TheGame.NewGame();
    Quiet = false;
    Told = ToldState(TheGame);
    Announce(TheGame.ComputerMode ? tr("New game against the computer. Red's turn.")
                                  : tr("New game for two players. Red's turn."));
}

void TMainForm::SpeedButton1Click() {
    close();
}

void TMainForm::ScrollBar1Change() {
    const QScrollBar& Bar = *Ui->ScrollBar1;
    // QTimer::setInterval restarts a running timer with the new period at once.
    Timer1Object.setInterval(Bar.maximum() + Bar.minimum() - Bar.value());
}

void TMainForm::AboutBtnClick() {
    const TTimer1Pause Pause(Timer1Object);
    AboutBox();
}

void TMainForm::HelpBtnClick() {
    if (!Help)
        Help = new THelpWindow(QUrl(QStringLiteral("qrc:/help/") + HelpFile()), this);
    Help->ShowContents();
}

// --- What the game shows ---

void TMainForm::SetCaption(const std::string& Text) {
    setWindowTitle(QString::fromStdString(Text));
    Narrate();
}

void TMainForm::SetMovesLabel(const std::string& Text) {
    Ui->MovesLbl->setText(QString::fromStdString(Text));
    Narrate();
}

void TMainForm::SetBlueWinsLabel(const std::string& Text) {
    Ui->BlueWinsLbl->setText(QString::fromStdString(Text));
    Narrate();
}

void TMainForm::SetRedWinsLabel(const std::string& Text) {
    Ui->RedWinsLbl->setText(QString::fromStdString(Text));
    Narrate();
}

// --- What a listener is told ---

void TMainForm::Narrate() {
    if (Quiet)
        return;
    const TToldState Now = ToldState(TheGame);
    if (Told)
        for (const std::string& Sentence : TellChange(*Told, Now))
            Announce(QString::fromStdString(Sentence));
    Told = Now;
}

void TMainForm::Announce(const QString& Text) {
    if (PendingSpeech.isEmpty())
        QMetaObject::invokeMethod(this, &TMainForm::SpeakPending, Qt::QueuedConnection);
    PendingSpeech << Text;
}

void TMainForm::SpeakPending() {
    if (PendingSpeech.isEmpty() || FocusAwaited)
        return;
    if (SpeakToScreenReader(PendingSpeech.join(QLatin1Char(' ')))) {
        PendingSpeech.clear();
        return;
    }
    // Nothing has the focus just now (a box has closed): said once it is back.
    FocusAwaited = connect(qApp, &QApplication::focusChanged, this, [this] {
        disconnect(FocusAwaited);
        FocusAwaited = {};
        QMetaObject::invokeMethod(this, &TMainForm::SpeakPending, Qt::QueuedConnection);
    });
}

bool TMainForm::WindowKey(QObject* Watched, int Key) {
    const bool Arrow =
        Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down;
    if (Arrow && (Watched == Ui->VersusPCBtn || Watched == Ui->VersusHumanBtn)) {
        // The arrows only move between the two; choosing is Space, as on any button.
        (Watched == Ui->VersusPCBtn ? Ui->VersusHumanBtn : Ui->VersusPCBtn)
            ->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (Key == Qt::Key_S) {
        Announce(QString::fromStdString(TellScores(ToldState(TheGame))));
        return true;
    }
    if (Key == Qt::Key_Plus || Key == Qt::Key_Minus) {
        // As a click on the scroll bar's arrow would: its change handler runs.
        QScrollBar& Bar = *Ui->ScrollBar1;
        Bar.triggerAction(Key == Qt::Key_Plus ? QAbstractSlider::SliderSingleStepAdd
                                              : QAbstractSlider::SliderSingleStepSub);
        Announce(tr("Computer speed %1 of %2.")
                     .arg((Bar.value() - Bar.minimum()) / Bar.singleStep() + 1)
                     .arg((Bar.maximum() - Bar.minimum()) / Bar.singleStep() + 1));
        return true;
    }
    return false;
}

void TMainForm::ShowBoardFocus(bool Focused) {
    // The panel's one-pixel frame around the board takes the focus colour: the board's own
    // pixels stay as they are.
    QPalette Look;
    if (Focused)
        Look.setColor(QPalette::WindowText, FocusFrameColour(palette()));
    Ui->Panel2->setPalette(Look);
}

TBoardWidget& TMainForm::Board() const {
    return *Ui->Board;
}

void TMainForm::SetTimer1Enabled(bool Enabled) {
    // start() restarts a running timer, so enabling always waits a full period.
    if (Enabled)
        Timer1Object.start();
    else
        Timer1Object.stop();
}

// --- The modal boxes ---

void TMainForm::ShowInformation(const std::string& Text) {
    QMessageBox::information(this, QApplication::applicationName(), QString::fromStdString(Text),
                             QMessageBox::Ok);
}

bool TMainForm::QuestionBox(const QString& Text) {
    return QMessageBox::question(this, QApplication::applicationName(), Text,
                                 QMessageBox::Yes | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Yes;
}

void TMainForm::ErrorBox(const QString& Text) {
    QMessageBox::warning(this, QApplication::applicationName(), Text, QMessageBox::Ok);
}

void TMainForm::ShowWinner(const TWinnerTexts& Texts) {
    TWinner Winner(this);
    Winner.SetTexts(Texts);
    Winner.exec();
}

void TMainForm::AboutBox() {
    TAboutBox About(this);
    About.exec();
}

// --- Window events ---

void TMainForm::closeEvent(QCloseEvent* Event) {
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    // The program ends here: the playback stops, also while a failed save is reported.
    SetTimer1Enabled(false);
    if (Help)
        Help->close();
    FormDestroy();
    Event->accept();
}

void TMainForm::showEvent(QShowEvent* Event) {
    if (!Centred) {
        Centred = true;
        CentreOnScreen(*this);
    }
    QWidget::showEvent(Event);
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() &&
        static_cast<QWidget*>(Watched)->window() == this) {
        const auto* Press = static_cast<QKeyEvent*>(Event);
        const int Key = Press->key();
        FormKeyDown(Key);
        if (Key == Qt::Key_Escape)
            return true;
        const Qt::KeyboardModifiers Extra =
            Press->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (Extra == Qt::NoModifier && WindowKey(Watched, Key))
            return true;
    }
    if ((Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut) &&
        Watched == Ui->Board)
        ShowBoardFocus(Event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(Watched, Event);
}
