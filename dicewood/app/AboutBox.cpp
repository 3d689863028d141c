// SPDX-License-Identifier: MIT
#include "AboutBox.h"

#include "DialogLook.h"
#include "Version.h"
#include "ui_AboutBox.h"

#include <QFont>

// Fills in the widgets of the generated form, gives the window its fixed frame and look, and sets
// the credit lines in bold. setupUi has to run first, because it creates the labels and the button
// that the later lines use.
TAboutBox::TAboutBox(QWidget* Parent) : QDialog(Parent), Ui(std::make_unique<Ui::TAboutBox>()) {
    Ui->setupUi(this);
    Ui->Version->setText(QStringLiteral("Version %1").arg(QLatin1String(ProgramShortVersion)));
    Ui->Copyright->setText(
        QStringLiteral("Dicewood backgammon, version %1").arg(QLatin1String(ProgramShortVersion)));
    // A fixed dialog frame with the system menu (close) button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetDialogLook(*this, 361, 255);

    QFont Credits(QStringLiteral("MS Sans Serif"));
    Credits.setPixelSize(12);
    Credits.setBold(true);
    for (QWidget* Line : {Ui->Copyright, Ui->Rights, Ui->Published, Ui->Date, Ui->Author})
        Line->setFont(Credits);
    Ui->OKButton->setFocus();
}

// Defined here, where ui_AboutBox.h is included, because the unique_ptr needs the complete form
// class to delete it.
TAboutBox::~TAboutBox() = default;
