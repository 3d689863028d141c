// SPDX-License-Identifier: MIT
#include "WinnerDialog.h"

#include "DialogLook.h"
#include "ui_Winner.h"

#include <QColor>
#include <QPalette>

TWinner::TWinner(QWidget* Parent) : QDialog(Parent), Ui(std::make_unique<Ui::TWinner>()) {
    Ui->setupUi(this);
    // A fixed dialog frame with a title and no title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetDialogLook(*this, 364, 107);
}

TWinner::~TWinner() = default;

void TWinner::SetTexts(const TWinnerTexts& Texts) {
    Ui->Salutation->setText(QString::fromStdString(Texts.Salutation));
    Ui->Player->setText(QString::fromStdString(Texts.Player));
    const QColor Colour(Texts.PlayerColor.Red, Texts.PlayerColor.Green, Texts.PlayerColor.Blue);
    QPalette Palette = Ui->Player->palette();
    Palette.setColor(QPalette::WindowText, Colour);
    // The winner's colour is fixed, so where the dialog's background does not let it read
    // (magenta on any light grey, blue on a dark theme), the line brings its own background.
    const QColor Behind = ReadableAgainst(Colour, {Palette.color(QPalette::Window)});
    Palette.setColor(QPalette::Window, Behind);
    Ui->Player->setPalette(Palette);
    Ui->Player->setAutoFillBackground(Behind != palette().color(QPalette::Window));
}

QString TWinner::SalutationText() const {
    return Ui->Salutation->text();
}
QString TWinner::PlayerText() const {
    return Ui->Player->text();
}
QColor TWinner::PlayerColor() const {
    return Ui->Player->palette().color(QPalette::WindowText);
}
