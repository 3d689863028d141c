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
    QPalette Palette = Ui->Player->palette();
    Palette.setColor(QPalette::WindowText, QColor(Texts.PlayerColor.Red, Texts.PlayerColor.Green,
                                                  Texts.PlayerColor.Blue));
    Ui->Player->setPalette(Palette);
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
