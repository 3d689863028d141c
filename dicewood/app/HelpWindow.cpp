#include "HelpWindow.h"

#include "DialogLook.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
constexpr char HelpFileProperty[] = "dicewoodHelpFile";
}

THelpWindow::THelpWindow(const QUrl& ContentsPage, QWidget* Parent)
    : QWidget(Parent, Qt::Window), Contents(ContentsPage), View(new QTextBrowser(this)) {
    setWindowTitle(tr("Backgammon Help"));
    setObjectName(QStringLiteral("HelpWindow"));
    View->setObjectName(QStringLiteral("HelpBrowser"));
    View->setOpenExternalLinks(true);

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

void SetHelpFile(const QString& FileName) {
    qApp->setProperty(HelpFileProperty, FileName);
}

QString HelpFile() {
    const QString Name = qApp->property(HelpFileProperty).toString();
    return Name.isEmpty() ? QStringLiteral("Dicewood.html") : Name;
}
