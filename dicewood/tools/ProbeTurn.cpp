// SPDX-License-Identifier: MIT
// The probe's "turn" verb: plays the rest of the computer's turn from each case through the
// real chain and playback, and prints every plan that fired, how the turn ended and the
// final position.
#include "Probe.h"
#include "ProbeInput.h"

#include "Game.h"
#include "GameWindow.h"
#include "PositionText.h"
#include "StepCheck.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Shows nothing; notes whether the computer said that it cannot move.
class TProbeWindow : public TSilentWindow {
public:
    void ShowInformation(const std::string& Text) override {
        if (Text == "Computer has no moves!")
            NoMovesShown = true;
    }

    bool NoMovesShown = false;
};

// The plan as it stands chosen: "plan <count>" and each step's source, die slot and
// destination, Plan[1] first.
std::string PlanLine(const TGame& Game) {
    std::ostringstream Line;
    Line << "plan " << Game.PlanCount;
    for (int K = 1; K <= Game.PlanCount; ++K)
        Line << ' ' << Game.Plan[K].From << ' ' << Game.Plan[K].DieSlot << ' ' << Game.Plan[K].To;
    return Line.str();
}

// Plays one case; returns its output, or sets Error when the turn cannot be played soundly.
std::string PlayCase(const TProbeCase& Case, std::string& Error) {
    TProbeWindow Window;
    TGame Game(Window);
    LoadCase(Case, Game);
    // A turn never needs more dice than it was given: the probe rolls none of its own.
    Game.SetDieSource([] { return std::int16_t{1}; });

    std::vector<std::string> Plans;
    Game.Computer();
    if (Game.Timer1Enabled)
        Plans.push_back(PlanLine(Game));
    const TPlayedOut Played = PlayOutPlans(Game, [&] { Plans.push_back(PlanLine(Game)); });
    if (Played.Fault) {
        Error = *Played.Fault;
        return {};
    }

    std::string End;
    if (Game.GameOver)
        End = "gameover";
    else if (Window.NoMovesShown)
        End = "nomoves";
    else if (!Game.BlueTurn)
        End = "nextturn";
    else {
        Error = "the computer chose no move although it could move";
        return {};
    }

    std::ostringstream Out;
    Out << "case " << Case.Id << '\n';
    for (const std::string& Plan : Plans)
        Out << Plan << '\n';
    Out << "end " << End << '\n' << "points " << FormatPoints(Game.Points) << '\n';
    return Out.str();
}

} // namespace

int RunTurn(std::istream& In, std::ostream& Out, std::ostream& Err) {
    TProbeReader Reader(In, {});
    TProbeCase Case;
    std::string Error;
    bool AnyError = false;
    while (Reader.Next(Case, Error)) {
        if (Error.empty())
            Out << PlayCase(Case, Error);
        if (!Error.empty()) {
            Err << "error " << Case.Id << ' ' << Error << '\n';
            AnyError = true;
        }
    }
    return AnyError ? 1 : 0;
}
