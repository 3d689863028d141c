// SPDX-License-Identifier: MIT
#include "AboutDlg.h"

#include "Version.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

// Builds a modal About box of fixed size: an icon, two text lines and an OK button that accepts
// the dialog, each placed by hand instead of by a layout. Coordinates are given in dialog units
// and scaled to pixels once, from the font the dialog has at construction, so a font set later
// moves nothing.
CAboutDlg::CAboutDlg(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(QStringLiteral("About Tabrin"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // One horizontal dialog unit is a quarter of the average character width, one vertical unit
    // an eighth of the character height.
    const QFontMetrics Metrics(font());
    // Dividing by 4.0 keeps the fraction: at an average width of 7 pixels a unit is 1.75, and the
    // button's X of 178 becomes 311.5, rounded to 312.
    const double UnitX = Metrics.averageCharWidth() / 4.0;
    const double UnitY = Metrics.height() / 8.0;
    const auto Place = [&](QWidget* Control, int X, int Y, int W, int H) {
        Control->setGeometry(qRound(X * UnitX), qRound(Y * UnitY), qRound(W * UnitX),
                             qRound(H * UnitY));
    };

    auto* Icon = new QLabel(this);
    Icon->setObjectName(QStringLiteral("icon"));
    // The two units differ in pixels, so the larger result is used for both sides to keep the icon
    // square.
    const int IconSide = std::max(qRound(20 * UnitX), qRound(20 * UnitY));
    Icon->setPixmap(QIcon(QStringLiteral(":/tabrin/tabrin.png")).pixmap(IconSide, IconSide));
    Place(Icon, 11, 17, 20, 20);
    Icon->resize(IconSide, IconSide);

    auto* Version = new QLabel(
        QStringLiteral("Tabrin Version %1").arg(QLatin1String(ProgramShortVersion)), this);
    Version->setObjectName(QStringLiteral("version"));
    Version->setTextFormat(Qt::PlainText);
    Place(Version, 40, 10, 119, 8);

    auto* Rights = new QLabel(QStringLiteral("Copyright (C) 2026"), this);
    Rights->setObjectName(QStringLiteral("rights"));
    Rights->setTextFormat(Qt::PlainText);
    Place(Rights, 40, 25, 119, 8);

    auto* Ok = new QPushButton(QStringLiteral("OK"), this);
    Ok->setObjectName(QStringLiteral("ok"));
    Ok->setDefault(true);
    Ok->setAutoDefault(true);
    Place(Ok, 178, 7, 32, 14);
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    Ok->setFocus();

    setFixedSize(qRound(217 * UnitX), qRound(55 * UnitY));
}
