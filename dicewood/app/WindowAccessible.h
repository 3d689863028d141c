// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that shows a score. Assistive technology reads it as text, its score name and the
// number ("Blue's score: 3"), and the number also as a value. The label has no accessible name
// of its own, so that QLabel::setText, however it is called, reports the change of name itself.
class TScoreLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString ScoreName READ ScoreName WRITE SetScoreName)

public:
    explicit TScoreLabel(QWidget* Parent = nullptr);

    // What the number is ("Blue's score").
    QString ScoreName() const { return Name; }
    void SetScoreName(const QString& Text) { Name = Text; }

private:
    QString Name;
};

// Makes the main window known to assistive technology as a frame named by its caption, its
// two panels as panes, and score labels as values. Call before the window is built; safe to call
// more than once.
void InstallWindowAccessible();
