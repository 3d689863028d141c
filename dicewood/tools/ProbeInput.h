// SPDX-License-Identifier: MIT
#pragma once

#include "Game.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <set>
#include <string>
#include <vector>

// One case of the probe's input:
//   case <id>
//   points <28 colour:count pairs for the indices -1 to 26>
//   dice <value:used> x 4
//   moves <MovesLeft>
//   first <0|1>
//   ... lines of the verb's own (highlight, blue, scale, mode, at) ...
//   end
struct TProbeCase {
    std::string Id;
    TPoints Points;
    TRolls Rolls;
    std::int16_t MovesLeft = 0;
    bool FirstMove = false;
    std::vector<std::int16_t> Highlights;
    std::optional<bool> Blue;
    // The device pixel ratio of a drawn picture, 1 to 4.
    std::optional<double> Scale;
    std::optional<bool> Mode;
    std::optional<std::pair<std::int16_t, std::int16_t>> At;
};

// Reads cases one at a time. Blank lines are ignored.
class TProbeReader {
public:
    // Extra: the verb's own line keys that may appear before "end".
    TProbeReader(std::istream& In, std::set<std::string> Extra);

    // Reads the next case. Returns false at the end of the input. A malformed case sets Error
    // (and Id, as far as it was read); the reader then resumes after that case's "end".
    bool Next(TProbeCase& Case, std::string& Error);

private:
    bool ReadLine(std::string& Line);
    void SkipToEnd();

    std::istream& In;
    std::set<std::string> Extra;
};

// Puts the case's position and dice into a game: Blue to move in computer mode unless the
// case says otherwise.
void LoadCase(const TProbeCase& Case, TGame& Game);
