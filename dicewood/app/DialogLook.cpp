#include "DialogLook.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

void SetDialogLook(QDialog& Dialog, int Width, int Height) {
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(13);
    Font.setBold(true);
    Dialog.setFont(Font);
    QPalette Palette = Dialog.palette();
    Palette.setColor(QPalette::WindowText, Qt::black);
    Palette.setColor(QPalette::ButtonText, Qt::black);
    Dialog.setPalette(Palette);
    Dialog.setFixedSize(Width, Height);
    CentreOnScreen(Dialog);
}

void CentreOnScreen(QWidget& Window) {
    const QScreen* Screen = Window.screen() ? Window.screen() : QGuiApplication::primaryScreen();
    if (!Screen)
        return;
    QRect Frame = Window.frameGeometry();
    Frame.moveCenter(Screen->availableGeometry().center());
    Window.move(Frame.topLeft());
}
