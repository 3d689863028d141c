// SPDX-License-Identifier: MIT
#include "HelpWindow.h"

#include "DialogLook.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <functional>

namespace {
constexpr char HelpFileProperty[] = "dicewoodHelpFile";

// Colour moved by steps toward Towards until Reads accepts it; Towards if no step short of it
// is accepted.
QColor ShadeUntil(const QColor& Colour, const QColor& Towards,
                  const std::function<bool(const QColor&)>& Reads) {
    constexpr int Steps = 20;
    for (int Step = 0; Step < Steps; ++Step) {
        const double T = static_cast<double>(Step) / Steps;
        const QColor Mixed = QColor::fromRgbF(
            static_cast<float>(Colour.redF() + T * (Towards.redF() - Colour.redF())),
            static_cast<float>(Colour.greenF() + T * (Towards.greenF() - Colour.greenF())),
            static_cast<float>(Colour.blueF() + T * (Towards.blueF() - Colour.blueF())));
        if (Reads(Mixed))
            return Mixed;
    }
    return Towards;
}

// The colours of the help pages, from the palette the browser draws them on: the pages' own
// style sheet fixes none, so a page reads on a light and on a dark theme alike. Navy headings,
// the palette's link colour and a light cyan navigation bar are kept wherever they read, and
// otherwise shaded toward the text colour until they do.
QString HelpColours(const QPalette& Palette) {
    const QColor Base = Palette.color(QPalette::Base);
    const QColor Text = ReadableAgainst(Base, {Palette.color(QPalette::Text)});
    QColor NavBar = Base;
    for (const QColor& Choice : {QColor(0xe0, 0xff, 0xff), Palette.color(QPalette::AlternateBase)})
        if (ContrastRatio(Text, Choice) >= ReadableContrast) {
            NavBar = Choice;
            break;
        }
    const auto OnPage = [&](const QColor& Ink) {
        return ContrastRatio(Ink, Base) >= ReadableContrast;
    };
    const auto OnPageAndBar = [&](const QColor& Ink) {
        return OnPage(Ink) && ContrastRatio(Ink, NavBar) >= ReadableContrast;
    };
    const QColor Link = ShadeUntil(Palette.color(QPalette::Link), Text, OnPageAndBar);
    const QColor Heading = ShadeUntil(QColor(0x00, 0x00, 0x80), Text, OnPage);
    return QStringLiteral("body { color: %1; } a { color: %2; } h1, h2 { color: %3; } "
                          "p.nav { background-color: %4; }")
        .arg(Text.name(), Link.name(), Heading.name(), NavBar.name());
}
} // namespace

THelpWindow::THelpWindow(const QUrl& ContentsPage, QWidget* Parent)
    : QWidget(Parent, Qt::Window), Contents(ContentsPage), View(new QTextBrowser(this)) {
    setWindowTitle(tr("Backgammon Help"));
    setObjectName(QStringLiteral("HelpWindow"));
    View->setObjectName(QStringLiteral("HelpBrowser"));
    View->setOpenExternalLinks(true);
    View->document()->setDefaultStyleSheet(HelpColours(View->palette()));
    View->installEventFilter(this);

    auto* ContentsBtn = new QPushButton(tr("&Contents"), this);
    auto* BackBtn = new QPushButton(tr("&Back"), this);
    auto* ForwardBtn = new QPushButton(tr("&Forward"), this);
    BackBtn->setEnabled(false);
    ForwardBtn->setEnabled(false);
    connect(ContentsBtn, &QPushButton::clicked, this, &THelpWindow::ShowContents);
    connect(BackBtn, &QPushButton::clicked, View, &QTextBrowser::backward);
    connect(ForwardBtn, &QPushButton::clicked, View, &QTextBrowser::forward);
    connect(View, &QTextBrowser::backwardAvailable, BackBtn, &QPushButton::setEnabled);
    connect(View, &QTextBrowser::forwardAvailable, ForwardBtn, &QPushButton::setEnabled);

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(ContentsBtn);
    Buttons->addWidget(BackBtn);
    Buttons->addWidget(ForwardBtn);
    Buttons->addStretch();
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Buttons);
    Layout->addWidget(View);
    resize(620, 560);
}

void THelpWindow::ShowContents() {
    if (View->source() == Contents)
        View->reload();
    else
        View->setSource(Contents);
    if (!isVisible() && !Placed) {
        Placed = true;
        CentreOnScreen(*this);
    }
    show();
    raise();
    activateWindow();
}

bool THelpWindow::eventFilter(QObject* Watched, QEvent* Event) {
    // A new palette for the browser (a theme change) recolours the page shown.
    if (Watched == View && Event->type() == QEvent::PaletteChange) {
        View->document()->setDefaultStyleSheet(HelpColours(View->palette()));
        if (!View->source().isEmpty())
            View->reload();
    }
    return QWidget::eventFilter(Watched, Event);
}

void SetHelpFile(const QString& FileName) {
    qApp->setProperty(HelpFileProperty, FileName);
}

QString HelpFile() {
    const QString Name = qApp->property(HelpFileProperty).toString();
    return Name.isEmpty() ? QStringLiteral("Dicewood.html") : Name;
}
