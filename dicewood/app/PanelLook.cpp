// SPDX-License-Identifier: MIT
#include "PanelLook.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QPainter>
#include <QStringList>
#include <QStyleOption>

#include <algorithm>
#include <array>

QString ArialOrStandIn() {
    // The installed families as they are: QFontDatabase::hasFamily would ask fontconfig what
    // each name stands for, the slow search this avoids.
    const QStringList Installed = QFontDatabase::families();
    const QString Arial = QStringLiteral("Arial");
    if (Installed.contains(Arial, Qt::CaseInsensitive))
        return Arial;
    static const std::array<const char*, 6> StandIns = {
        "Liberation Sans", "Arimo", "Albany AMT", "Albany", "Nimbus Sans", "Nimbus Sans L"};
    for (const char* Name : StandIns)
        if (Installed.contains(QLatin1String(Name), Qt::CaseInsensitive))
            return QString::fromLatin1(Name);
    return Arial;
}

void TGroupFrameStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option,
                                     QPainter* Painter, const QWidget* Widget) const {
    if (Element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
        return;
    }
    // The frame starts below the title, as the style's own does.
    const auto* Box = qobject_cast<const QGroupBox*>(Widget);
    const bool Titled = !Box || Box->isCheckable() || !Box->title().isEmpty();
    const int Top = Titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight, Option, Widget),
                                      Option->fontMetrics.height()) +
                                 3
                           : 3;
    const QRectF Frame = QRectF(Option->rect.adjusted(0, Top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor Window = Option->palette.color(QPalette::Window);
    Painter->setPen(Window.darker(125));
    Painter->setBrush(Window.darker(104));
    Painter->drawRoundedRect(Frame, 2, 2);
    Painter->restore();
}
