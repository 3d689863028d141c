// SPDX-License-Identifier: MIT
#include "PrintSetup.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

class CDialogPrintSetup : public CPrintSetup {
public:
    // The printer dialog serves as the setup: it chooses the printer and its properties, and
    // works without a print server too (Qt's page setup dialog needs a native printer).
    void Run(QWidget* Parent) override {
        QPrintDialog Dialog(&m_Printer, Parent);
        Dialog.setWindowTitle(QStringLiteral("Print Setup"));
        Dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintShowPageSize);
        // It only sets the printer up: its accepting button prints nothing.
        for (QPushButton* Button : Dialog.findChildren<QPushButton*>())
            if (Button->text().remove(QLatin1Char('&')) == QStringLiteral("Print"))
                Button->setText(QStringLiteral("OK"));
        Dialog.exec();
    }

private:
    QPrinter m_Printer;
};

} // namespace

std::unique_ptr<CPrintSetup> MakePrintSetup() {
    return std::make_unique<CDialogPrintSetup>();
}
