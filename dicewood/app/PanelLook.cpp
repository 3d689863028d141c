// SPDX-License-Identifier: MIT
#include "PanelLook.h"

#include "DialogLook.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QPainter>
#include <QStringList>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {

// Whether Family is installed. Qt lists a family that several foundries make once per
// foundry, as "Family [Foundry]"; a request for the bare family gets the one Qt prefers.
bool Installed(const QStringList& Families, const QString& Family) {
    const QString WithFoundry = Family + QStringLiteral(" [");
    return std::any_of(Families.begin(), Families.end(), [&](const QString& Entry) {
        return Entry.compare(Family, Qt::CaseInsensitive) == 0 ||
               Entry.startsWith(WithFoundry, Qt::CaseInsensitive);
    });
}

} // namespace

QString ArialOrStandIn(const QStringList& Families) {
    static const std::array<const char*, 7> Names = {
        "Arial",  "Liberation Sans", "Arimo",        "Albany AMT",
        "Albany", "Nimbus Sans",     "Nimbus Sans L"};
    for (const char* Name : Names)
        if (Installed(Families, QLatin1String(Name)))
            return QString::fromLatin1(Name);
    return QStringLiteral("Arial");
}

QString ArialOrStandIn() {
    // The installed families as they are: QFontDatabase::hasFamily would ask fontconfig what
    // each name stands for, the slow search this avoids.
    return ArialOrStandIn(QFontDatabase::families());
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

QColor StandingOut(std::initializer_list<QColor> Behind, const QColor& Preferred,
                   const QColor& Fallback) {
    const auto Least = [&](const QColor& Colour) {
        double Ratio = 21;
        for (const QColor& Other : Behind)
            Ratio = std::min(Ratio, ContrastRatio(Colour, Other));
        return Ratio;
    };
    if (Least(Preferred) >= 3)
        return Preferred;
    return Least(Fallback) > Least(Preferred) ? Fallback : Preferred;
}

QColor ChosenFace(const QPalette& Palette) {
    // Styles shade a button's face up to about a third lighter than the palette's colour.
    const QColor Face = Palette.color(QPalette::Button);
    return StandingOut({Face, Face.lighter(130)}, Palette.color(QPalette::Highlight),
                       Palette.color(QPalette::ButtonText));
}

QColor FocusFrameColour(const QPalette& Palette) {
    return StandingOut({Palette.color(QPalette::Window)}, Palette.color(QPalette::Highlight),
                       Palette.color(QPalette::WindowText));
}

void TChoiceButtonStyle::drawComplexControl(ComplexControl Control,
                                            const QStyleOptionComplex* Option, QPainter* Painter,
                                            const QWidget* Widget) const {
    const auto* Button = qstyleoption_cast<const QStyleOptionToolButton*>(Option);
    if (Control != CC_ToolButton || !Button || !(Button->state & State_On)) {
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        return;
    }
    // The chosen one: a plain face of the chosen colour with a frame, its picture on it.
    Painter->save();
    Painter->fillRect(Button->rect, ChosenFace(Button->palette));
    Painter->setPen(Button->palette.color(QPalette::ButtonText));
    Painter->drawRect(Button->rect.adjusted(0, 0, -1, -1));
    Painter->restore();
    QStyleOptionToolButton Label = *Button;
    Label.rect = subControlRect(Control, Option, SC_ToolButton, Widget);
    drawControl(CE_ToolButtonLabel, &Label, Painter, Widget);
    if (Button->state & State_HasFocus) {
        QStyleOptionFocusRect Focus;
        Focus.QStyleOption::operator=(*Button);
        Focus.rect = Button->rect.adjusted(3, 3, -3, -3);
        drawPrimitive(PE_FrameFocusRect, &Focus, Painter, Widget);
    }
}
