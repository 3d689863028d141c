// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>
#include <QString>
#include <QStringList>

#include <initializer_list>

// "Arial" when it is installed, else the first installed of its stand-ins (Liberation Sans,
// Arimo, Albany, Nimbus Sans: the families fontconfig's own aliases give it, in their order),
// else "Arial". A font asking for the stand-in by name gets it at once, where asking for a
// missing Arial makes Qt ask fontconfig for the family it stands for: a slow search at start
// that ends at the same family. Qt lists a family that several foundries make once per
// foundry, as "Family [Foundry]": such entries count as the family.
QString ArialOrStandIn();
// The same among Families, as QFontDatabase::families() lists them.
QString ArialOrStandIn(const QStringList& Families);

// The first of Preferred and Fallback that stands out by 3:1 from every colour Behind, else
// whichever of the two stands out more.
QColor StandingOut(std::initializer_list<QColor> Behind, const QColor& Preferred,
                   const QColor& Fallback);

// The frame around a focused control: the highlight colour where it stands out from the
// window's background, else the text colour.
QColor FocusFrameColour(const QPalette& Palette);

// The face of the chosen button of a pair: the highlight colour where it stands out from a
// button's face (as styles shade it) by 3:1 at least, else whichever of it and the button's
// text colour stands out more.
QColor ChosenFace(const QPalette& Palette);

// The application's style, but the chosen (checked) tool button filled with ChosenFace, so
// that it stands out from its unchosen partner in any colour scheme.
class TChoiceButtonStyle : public QProxyStyle {
public:
    explicit TChoiceButtonStyle(QObject* Parent) { setParent(Parent); }
    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                            QPainter* Painter, const QWidget* Widget = nullptr) const override;
};

// The application's style, but group-box frames drawn with lines: some styles paint them from
// a PNG, and reading the first PNG loads every image-format plugin.
class TGroupFrameStyle : public QProxyStyle {
public:
    explicit TGroupFrameStyle(QObject* Parent) { setParent(Parent); }
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget = nullptr) const override;
};
