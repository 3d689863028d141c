// SPDX-License-Identifier: MIT
#pragma once

#include "BoardGeometry.h"
#include "BoardWidget.h"
#include "MainForm.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// A main window whose message boxes are answered by the test instead of a person.
class TTestForm : public TMainForm {
public:
    using TMainForm::TMainForm;

    std::vector<QString> Informations, Questions, Errors;
    // What a screen reader would have been told, sentence by sentence.
    std::vector<std::string> Told;
    std::vector<TWinnerTexts> Winners;
    // Answers to the quit question, in order; Cancel once they run out.
    std::deque<bool> Answers;
    // Runs while an information box would be open (the game is inside the call).
    std::function<void(const QString&)> OnInformation;
    // Shows the real boxes instead of recording them.
    bool RealBoxes = false;
    int AboutBoxes = 0;
    bool Timer1RanDuringQuestion = false;
    bool Timer1RanDuringError = false;

    void ShowInformation(const std::string& Text) override {
        Informations.push_back(QString::fromStdString(Text));
        if (OnInformation)
            OnInformation(Informations.back());
        if (RealBoxes)
            TMainForm::ShowInformation(Text);
    }
    void ShowWinner(const TWinnerTexts& Texts) override {
        Winners.push_back(Texts);
        if (RealBoxes)
            TMainForm::ShowWinner(Texts);
    }

protected:
    void Announce(const QString& Text) override { Told.push_back(Text.toStdString()); }
    bool QuestionBox(const QString& Text) override {
        Questions.push_back(Text);
        Timer1RanDuringQuestion = Timer1().isActive();
        if (RealBoxes)
            return TMainForm::QuestionBox(Text);
        if (Answers.empty())
            return false;
        const bool Yes = Answers.front();
        Answers.pop_front();
        return Yes;
    }
    void ErrorBox(const QString& Text) override {
        Errors.push_back(Text);
        Timer1RanDuringError = Timer1().isActive();
        if (RealBoxes)
            TMainForm::ErrorBox(Text);
    }
    void AboutBox() override {
        ++AboutBoxes;
        if (RealBoxes)
            TMainForm::AboutBox();
    }
};

// Runs Check on the modal dialog that the next action opens, once it is open. Check must close
// it, or the test would wait forever; a dialog still open after a few seconds fails the test.
inline void WhenModalOpens(std::function<void(QWidget&)> Check) {
    auto* Poll = new QTimer;
    auto Started = std::make_shared<int>(0);
    QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Check, Started] {
        if (QWidget* Modal = QApplication::activeModalWidget()) {
            Poll->stop();
            Poll->deleteLater();
            Check(*Modal);
            return;
        }
        if (++*Started > 500) {
            Poll->stop();
            Poll->deleteLater();
            ADD_FAILURE() << "no modal dialog opened";
        }
    });
    Poll->start(10);
}

// A window on a settings file of its own in a fresh temporary folder.
class TMainFormFixture : public ::testing::Test {
protected:
    QString SettingsPath() const { return Folder.filePath(QStringLiteral("dicewood.INI")); }

    void WriteSettingsText(const QByteArray& Text) {
        QFile File(SettingsPath());
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
    }

    QByteArray ReadSettingsText() const {
        QFile File(SettingsPath());
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    // Makes and shows the window; dice come from the queue.
    TTestForm& Open() {
        Form = std::make_unique<TTestForm>(TSettingsFiles{SettingsPath(), SettingsPath()});
        Form->Game().SetDieSource(DiceFrom(Dice));
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        return *Form;
    }

    template <typename T> T& Child(const char* Name) {
        T* Found = Form->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(Found, nullptr) << Name;
        return *Found;
    }

    void Click(const char* Name) {
        QTest::mouseClick(&Child<QAbstractButton>(Name), Qt::LeftButton);
    }

    std::string Caption() const { return Form->windowTitle().toStdString(); }

    // Drags the top stone of From onto To with the left button, through real mouse events.
    void Drag(std::int16_t From, std::int16_t To) {
        const TBoardXY Stone = TopStoneMiddle(Form->Game(), From);
        const TBoardXY Target = PointToXY(To);
        const QPoint Press(Stone.X, Stone.Y);
        const QPoint Drop(Target.X, Target.Y);
        TBoardWidget* Board = &Form->Board();
        QTest::mousePress(Board, Qt::LeftButton, {}, Press);
        QTest::mouseMove(Board, Press + QPoint(6, 0));
        QTest::mouseMove(Board, (Press + Drop) / 2);
        QTest::mouseMove(Board, Drop);
        QTest::mouseRelease(Board, Qt::LeftButton, {}, Drop);
    }

    QTemporaryDir Folder;
    std::unique_ptr<TTestForm> Form;
    TDiceQueue Dice;
};
