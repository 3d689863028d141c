// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// A window that shows the program's help pages, with Contents, Back and Forward.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    // Contents: the help's contents page; the pages are loaded only once it is shown.
    explicit THelpWindow(const QUrl& Contents, QWidget* Parent = nullptr);

    // Shows the window at the contents page and brings it to the front.
    void ShowContents();
    QTextBrowser& Browser() const { return *View; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QUrl Contents;
    QTextBrowser* View;
    bool Placed = false;
};

// The application's help file, a page of the program's help resources ("Dicewood.html"
// unless the program sets another one).
void SetHelpFile(const QString& FileName);
QString HelpFile();
