// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Print Setup lives in a module of its own, tabrin-print, that the program loads the first time
// the command is used: linked into the program, the print support library would be loaded, and
// paid for, at every start.
class CPrintSetup {
public:
    virtual ~CPrintSetup() = default;
    // Shows the printer dialog as the setup; the printer chosen is kept for the next time.
    virtual void Run(QWidget* Parent) = 0;
};

// The module's entry point, found by this name.
extern "C" CPrintSetup* TabrinMakePrintSetup();
