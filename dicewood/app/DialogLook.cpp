// SPDX-License-Identifier: MIT
#include "DialogLook.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

// Gives dialogs one font, size and position, and picks their text colours by measured contrast.
// SetDialogLook passes each background to ReadableAgainst, which tests candidates with
// ContrastRatio; centring comes last because it needs the fixed size.
void SetDialogLook(QDialog& Dialog, int Width, int Height) {
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(13);
    Font.setBold(true);
    Dialog.setFont(Font);
    QPalette Palette = Dialog.palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> TextOnBackground[] = {
        {QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button}};
    // Black comes first, so it wins on backgrounds of luminance 0.175 or more: (0.175 + 0.05) /
    // 0.05 = 4.5.
    for (const auto& [Text, Background] : TextOnBackground)
        Palette.setColor(
            Text, ReadableAgainst(Palette.color(Background), {Qt::black, Palette.color(Text)}));
    Dialog.setPalette(Palette);
    Dialog.setFixedSize(Width, Height);
    CentreOnScreen(Dialog);
}

void CentreOnScreen(QWidget& Window) {
    const QScreen* Screen = Window.screen() ? Window.screen() : QGuiApplication::primaryScreen();
    if (!Screen)
        return;
    // move() places the frame's corner, not the client area's, so the frame is what gets centred.
    QRect Frame = Window.frameGeometry();
    Frame.moveCenter(Screen->availableGeometry().center());
    Window.move(Frame.topLeft());
}

namespace {
double RelativeLuminance(const QColor& Colour) {
    // Undoes the sRGB gamma, because the weights below apply to linear light.
    const auto Linear = [](double Channel) {
        return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    const QColor Rgb = Colour.toRgb();
    return 0.2126 * Linear(Rgb.redF()) + 0.7152 * Linear(Rgb.greenF()) +
           0.0722 * Linear(Rgb.blueF());
}
} // namespace

double ContrastRatio(const QColor& A, const QColor& B) {
    const double La = RelativeLuminance(A);
    const double Lb = RelativeLuminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QColor ReadableAgainst(const QColor& Other, std::initializer_list<QColor> Choices) {
    for (const QColor& Choice : Choices)
        if (ContrastRatio(Choice, Other) >= ReadableContrast)
            return Choice;
    // The two ratios multiply to 1.05 / 0.05 = 21, so the larger is at least sqrt(21), about 4.58,
    // which exceeds ReadableContrast.
    const QColor Black(Qt::black);
    const QColor White(Qt::white);
    return ContrastRatio(Black, Other) >= ContrastRatio(White, Other) ? Black : White;
}
