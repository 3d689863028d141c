// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that shows a score. Assistive technology reads its accessible name ("Blue's score")
// with the number as its value.
class TScoreLabel : public QLabel {
    Q_OBJECT

public:
    explicit TScoreLabel(QWidget* Parent = nullptr);

    // Shows the text and reports the new value. QLabel's own is not virtual: the window sets
    // the scores through this class, so its calls come here.
    void setText(const QString& Text);
};

// Makes the main window known to assistive technology as a frame named by its caption, its
// two panels as panes, and score labels as values. Call before the window is built; safe to call
// more than once.
void InstallWindowAccessible();
