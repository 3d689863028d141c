// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class QWidget;

// The printer setup of the File menu. The printer chosen is kept for the next time.
class CPrintSetup {
public:
    virtual ~CPrintSetup() = default;
    // Shows the printer dialog as the setup.
    virtual void Run(QWidget* Parent) = 0;
};

std::unique_ptr<CPrintSetup> MakePrintSetup();
