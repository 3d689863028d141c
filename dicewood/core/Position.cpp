// SPDX-License-Identifier: MIT
#include "Position.h"

#include <cassert>

// Turns a stone and a die into a landing index, then applies a chosen step to stones and dice.
// Destination sends overshoots to the bearing-off tests and everything else to PointStep;
// DestinationsFrom adds the bar rule and skips used slots, and LegalSteps and HasLegalStep scan it
// over every source. Bearing off reads the stored AllHome, so CkAllHome must run again after
// stones or the turn change and before these queries.
std::int16_t TPosition::CkBar(std::int16_t P) {
    if (P <= 0)
        return 0;
    if (P >= 25)
        return 25;
    return P;
}

// Any overshoot becomes the tray: Blue on 22 with a 6 reaches 28, which gives 26.
std::int16_t TPosition::CkHome(std::int16_t P) {
    if (P <= 0)
        return RedTray;
    if (P >= 25)
        return BlueTray;
    return P;
}

bool TPosition::Blocked(TColor Color, std::int16_t P) const {
    return Color == RedColor ? BluePoint(P) : RedPoint(P);
}

namespace {

// The index a die of Die pips takes a stone of Color to from From, on or off the board.
int Ahead(TColor Color, int From, int Die) {
    return Color == RedColor ? From - Die : From + Die;
}

} // namespace

std::int16_t TPosition::PointStep(TColor Color, std::int16_t From, std::int16_t Die) const {
    const int T = Ahead(Color, From, Die);
    // The range test comes first because Blocked indexes Points: Red on 1 with a 6 gives -5,
    // outside the array.
    if (T < 1 || T > 24 || Blocked(Color, static_cast<std::int16_t>(T)))
        return NoTarget;
    return static_cast<std::int16_t>(T);
}

std::int16_t TPosition::StepSource(TColor Color, std::int16_t To, std::int16_t Die) const {
    // A negated die walks backwards: to reach 18 with a 4, Blue starts from 14 and Red from 22.
    const int F = Ahead(Color, To, -Die);
    if (F < 0 || F > 25 || Points[F].Color != Color)
        return NoTarget;
    return static_cast<std::int16_t>(F);
}

std::int16_t TPosition::Destination(TColor Color, std::int16_t From, std::int16_t Die) const {
    const std::int16_t T = CkHome(static_cast<std::int16_t>(Ahead(Color, From, Die)));
    if (T == RedTray)
        return CanBearRed(From, Die) ? T : NoTarget;
    if (T == BlueTray)
        return CanBearBlue(From, Die) ? T : NoTarget;
    return PointStep(Color, From, Die);
}

bool TPosition::MayLeave(std::int16_t From) const {
    const std::int16_t OwnBar = BlueTurn ? BlueBar : RedBar;
    return From == OwnBar || Points[OwnBar].Count == 0;
}

TDropTargets TPosition::DestinationsFrom(std::int16_t From) const {
    TDropTargets Targets;
    const TColor Mover = MoverColor();
    if (From < 0 || From > 25 || Points[From].Color != Mover || !MayLeave(From))
        return Targets;
    for (std::int16_t Slot = 1; Slot <= 4; ++Slot) {
        if (Rolls[Slot].Used)
            continue;
        const std::int16_t T = Destination(Mover, From, Rolls[Slot].Value);
        // After a double several slots can hold the same landing index; each keeps its own entry,
        // so a caller can choose which die to spend.
        if (T != NoTarget)
            Targets[Slot] = TDropTarget{T, Slot};
    }
    return Targets;
}

std::vector<TPlanStep> TPosition::LegalSteps() const {
    std::vector<TPlanStep> Steps;
    for (std::int16_t From = 0; From <= 25; ++From)
        for (const TDropTarget& Target : DestinationsFrom(From))
            if (Target.To != NoTarget)
                Steps.push_back({From, Target.DieSlot, Target.To});
    return Steps;
}

bool TPosition::HasLegalStep() const {
    for (std::int16_t From = 0; From <= 25; ++From)
        for (const TDropTarget& Target : DestinationsFrom(From))
            if (Target.To != NoTarget)
                return true;
    return false;
}

bool TPosition::StuckOnBar() const {
    const std::int16_t OwnBar = BlueTurn ? BlueBar : RedBar;
    if (Points[OwnBar].Count == 0)
        return false;
    // PointStep is enough here, since a stone entering from the bar cannot reach a tray.
    for (int Slot = 1; Slot <= 4; ++Slot)
        if (!Rolls[Slot].Used && PointStep(MoverColor(), OwnBar, Rolls[Slot].Value) != NoTarget)
            return false;
    return true;
}

void TPosition::CkAllHome() {
    AllHome = true;
    const TColor Mover = MoverColor();
    // The scan covers everything outside the mover's home, its own bar included: 0 to 18 for Blue,
    // 7 to 25 for Red.
    const int From = BlueTurn ? 0 : 7;
    const int To = BlueTurn ? 18 : 25;
    for (int P = From; P <= To; ++P) {
        if (Points[P].Color == Mover && Points[P].Count > 0) {
            AllHome = false;
            return;
        }
    }
}

void TPosition::MoveStone(std::int16_t From, std::int16_t DieSlot, std::int16_t To) {
    TPointRec& Source = Points[From];
    const TColor Color = Source.Color;
    assert(Color != NoColor && Source.Count > 0);
    TPointRec& Onto = Points[To];
    if (Onto.Color != NoColor && Onto.Color != Color) {
        TPointRec& Bar = Points[Color == RedColor ? BlueBar : RedBar];
        Bar.Color = Onto.Color;
        ++Bar.Count;
        // The point is now empty; its old colour is overwritten below, after the bar has taken it.
        --Onto.Count;
    }
    // An emptied index must lose its colour, because tests such as DirectShot and RunGame look at
    // the colour alone.
    if (--Source.Count == 0)
        Source.Color = NoColor;
    Onto.Color = Color;
    ++Onto.Count;
    Rolls[DieSlot].Used = true;
    --MovesLeft;
}
