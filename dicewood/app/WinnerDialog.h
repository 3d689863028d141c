// SPDX-License-Identifier: MIT
#pragma once

#include "GameWindow.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TWinner;
}

// The modal dialog that announces a won game: the salutation and the award in its colour.
class TWinner : public QDialog {
    Q_OBJECT

public:
    explicit TWinner(QWidget* Parent = nullptr);
    ~TWinner() override;

    void SetTexts(const TWinnerTexts& Texts);
    QString SalutationText() const;
    QString PlayerText() const;
    QColor PlayerColor() const;

private:
    std::unique_ptr<Ui::TWinner> Ui;
};
