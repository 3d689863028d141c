// SPDX-License-Identifier: MIT
#pragma once

#include "IndexedArray.h"

#include <cstdint>
#include <vector>

// Colour codes of a point's stones.
using TColor = std::uint8_t;
constexpr TColor NoColor = 0;
constexpr TColor RedColor = 1;
constexpr TColor BlueColor = 2;

// Indices of the bars and trays in Points.
constexpr std::int16_t RedTray = -1;
constexpr std::int16_t BlueBar = 0;
constexpr std::int16_t RedBar = 25;
constexpr std::int16_t BlueTray = 26;

constexpr std::int16_t StonesPerSide = 15;

struct TPointRec {
    TColor Color = NoColor;
    std::int16_t Count = 0;
    bool operator==(const TPointRec&) const = default;
};

struct TRollRec {
    std::int16_t Value = 0;
    bool Used = true;
    bool operator==(const TRollRec&) const = default;
};

// One move of one stone with the die of one slot; also an entry of the computer's plan.
struct TPlanStep {
    std::int16_t From = 0;
    std::int16_t DieSlot = 0;
    std::int16_t To = 0;
    bool operator==(const TPlanStep&) const = default;
};

// Where a stone lands with the die of one slot.
constexpr std::int16_t NoTarget = -27;
struct TDropTarget {
    // The landing index (1..24 or the mover's tray), or NoTarget when the slot's die is used
    // or the move is refused. NoTarget never equals an index a pixel maps to.
    std::int16_t To = NoTarget;
    // The slot itself (1..4); written only with a real destination.
    std::int16_t DieSlot = 0;
    bool operator==(const TDropTarget&) const = default;
};

using TPoints = TIndexedArray<TPointRec, -1, 26>;
using TRolls = TIndexedArray<TRollRec, 1, 4>;
using TDropTargets = TIndexedArray<TDropTarget, 1, 4>;

// A position of the game: the stones, the dice and the side to move, with the one set of
// movement rules that the person's moves, the computer's choice and the turn cycle all ask.
struct TPosition {
    TPoints Points;
    TRolls Rolls;
    std::int16_t MovesLeft = 0;
    bool BlueTurn = false;
    // Every stone of the side to move is home: as the last CkAllHome found it. Bearing off
    // reads it without looking again.
    bool AllHome = false;

    // --- Index clamps ---
    static std::int16_t CkBar(std::int16_t P);
    static std::int16_t CkHome(std::int16_t P);

    // The colour of the side to move.
    TColor MoverColor() const { return BlueTurn ? BlueColor : RedColor; }

    // --- Position predicates ---
    bool BlueBlot(std::int16_t P) const;
    bool RedBlot(std::int16_t P) const;
    bool BluePoint(std::int16_t P) const;
    bool RedPoint(std::int16_t P) const;
    bool DirectShot(std::int16_t P, std::int16_t N) const;
    bool LeaveDirectShot(std::int16_t P, std::int16_t X) const;
    bool RunGame() const;
    bool CanBearBlue(std::int16_t P, std::int16_t D) const;
    bool CanBearRed(std::int16_t P, std::int16_t D) const;

    // --- The rules of movement ---
    // Two or more stones of the other colour than Color hold point P.
    bool Blocked(TColor Color, std::int16_t P) const;
    // The point (1..24) that a stone of Color on From (0..25) reaches with a die of Die pips
    // when that point is open to it; NoTarget past the end of the board or on a held point.
    std::int16_t PointStep(TColor Color, std::int16_t From, std::int16_t Die) const;
    // The index a stone of Color would move from to reach To with a die of Die pips, when a
    // stone of Color stands there (its bar included); NoTarget otherwise.
    std::int16_t StepSource(TColor Color, std::int16_t To, std::int16_t Die) const;
    // Where a stone of Color on From (0..25) lands with a die of Die pips: an open point or,
    // bearing off, the mover's tray (which reads AllHome). NoTarget when the move is refused.
    // The bar rule is not asked here: see MayLeave.
    std::int16_t Destination(TColor Color, std::int16_t From, std::int16_t Die) const;
    // The bar rule: a stone of the side to move may leave From, which is its own bar or any
    // point while its bar is empty.
    bool MayLeave(std::int16_t From) const;
    // The destinations of the top stone of From for each dice slot under the current dice, as
    // a person's press finds them: all NoTarget unless From (0..25) holds a stone of the side
    // to move that the bar rule lets go. Bearing off reads AllHome, as the last CanMove left it.
    TDropTargets DestinationsFrom(std::int16_t From) const;
    // The legal single steps of the side to move, by source (0 to 25) and then by slot.
    std::vector<TPlanStep> LegalSteps() const;
    // The side to move has at least one legal single step.
    bool HasLegalStep() const;
    // The side to move has a stone on its bar and no free die brings it in.
    bool StuckOnBar() const;
    // Sets AllHome for the side to move.
    void CkAllHome();
    // Moves the top stone of From to To and uses up the die of DieSlot. A single opposing
    // stone on To is hit and goes to its own bar. Checks nothing: the move is legal.
    void MoveStone(std::int16_t From, std::int16_t DieSlot, std::int16_t To);
};
