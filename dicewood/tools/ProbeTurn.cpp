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

// Shows nothing; notes each plan that fires. A plan fires when Timer1 is enabled with no
// step of an earlier plan left; the playback disables Timer1 once for every step it applies.
class TProbeWindow : public TSilentWindow {
public:
    void ShowInformation(const std::string& Text) override {
        if (Text == "Computer has no moves!")
            NoMovesShown = true;
    }
    void SetTimer1Enabled(bool Enabled) override {
        Timer1Enabled = Enabled;
        if (!Enabled) {
            if (StepsLeft > 0)
                --StepsLeft;
            return;
        }
        if (StepsLeft > 0 || Game == nullptr)
            return;
        StepsLeft = Game->PlanCount;
        PlanPending = true;
    }

    // Notes the plan that fired last. Called before the plan's first tick: by then the chain
    // has returned, and the plan stands as it will be played.
    void NotePendingPlan() {
        if (!PlanPending)
            return;
        PlanPending = false;
        std::ostringstream Line;
        Line << "plan " << Game->PlanCount;
        for (int K = 1; K <= Game->PlanCount; ++K)
            Line << ' ' << Game->Plan[K].From << ' ' << Game->Plan[K].DieSlot << ' '
                 << Game->Plan[K].To;
        Plans.push_back(Line.str());
    }

    const TGame* Game = nullptr;
    bool Timer1Enabled = false;
    bool NoMovesShown = false;
    int StepsLeft = 0;
    bool PlanPending = false;
    std::vector<std::string> Plans;
};

// Plays one case; returns its output, or sets Error when the turn cannot be played soundly.
std::string PlayCase(const TProbeCase& Case, std::string& Error) {
    TProbeWindow Window;
    TGame Game(Window);
    LoadCase(Case, Game);
    // A turn never needs more dice than it was given: the probe rolls none of its own.
    Game.SetDieSource([] { return std::int16_t{1}; });
    Window.Game = &Game;

    Game.Computer();
    // Four steps of three ticks each, one more plan per die: far fewer ticks than this.
    constexpr int MaxTicks = 1000;
    int Ticks = 0;
    while (Window.Timer1Enabled) {
        if (++Ticks > MaxTicks) {
            Error = "the turn did not end";
            return {};
        }
        Window.NotePendingPlan();
        if (Game.BlinkStep == 2) {
            if (auto Wrong = CheckBlueStep(Game, Game.Plan[Game.PlanCount])) {
                Error = "the computer planned an illegal " + *Wrong;
                return {};
            }
        }
        Game.Timer1Timer();
        if (auto Wrong = CheckPoints(Game.Points)) {
            Error = "the position broke during the turn: " + *Wrong;
            return {};
        }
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
    for (const std::string& Plan : Window.Plans)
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
