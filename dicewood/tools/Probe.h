// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The probe's verbs. Each reads its cases from In, prints results on Out and problems on
// Err, and returns the process exit status.
int RunTurn(std::istream& In, std::ostream& Out, std::ostream& Err);
int RunDraw(const std::vector<std::string>& Args, std::istream& In, std::ostream& Out,
            std::ostream& Err);
int RunPress(std::istream& In, std::ostream& Out, std::ostream& Err);
