// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The About box: the icon, the version, the rights notice and an OK button. Laid out in dialog
// units of its font, so it keeps its proportions whatever that font is.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* Parent = nullptr);
};
