// SPDX-License-Identifier: MIT
// The probe's "press" verb: a person's press on the board in each case, through the game's
// real BoardMouseDown, and what came of it: nothing, a message, or the drop targets per slot.
#include "Probe.h"
#include "ProbeInput.h"

#include "Game.h"
#include "GameWindow.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// Shows nothing; keeps the messages.
class TPressWindow : public TSilentWindow {
public:
    void ShowInformation(const std::string& Text) override { Messages.push_back(Text); }

    std::vector<std::string> Messages;
};

std::string PressCase(const TProbeCase& Case) {
    TPressWindow Window;
    TGame Game(Window);
    LoadCase(Case, Game);
    // As the turn cycle leaves the game: the computer owns Blue's turns in computer mode,
    // a full tray has ended the game, and the last CanMove has set AllHome for the mover.
    Game.ComputerBusy = Game.BlueTurn && Game.ComputerMode;
    Game.GameOver =
        Game.Points[RedTray].Count == StonesPerSide || Game.Points[BlueTray].Count == StonesPerSide;
    Game.CkAllHome();

    const bool Lifted = Game.BoardMouseDown(Case.At->first, Case.At->second);
    std::ostringstream Out;
    Out << "case " << Case.Id << '\n';
    if (Lifted) {
        Out << "targets";
        for (int Slot = 1; Slot <= 4; ++Slot)
            Out << ' ' << Game.DropTargets[Slot].To;
        Out << '\n';
    } else if (!Window.Messages.empty()) {
        Out << "message " << Window.Messages.front() << '\n';
    } else {
        Out << "ignore\n";
    }
    Out << "end\n";
    return Out.str();
}

} // namespace

int RunPress(std::istream& In, std::ostream& Out, std::ostream& Err) {
    TProbeReader Reader(In, {"blue", "mode", "at"});
    TProbeCase Case;
    std::string Error;
    bool AnyError = false;
    while (Reader.Next(Case, Error)) {
        if (Error.empty() && (!Case.Blue || !Case.Mode || !Case.At))
            Error = "a press case needs blue, mode and at lines";
        if (!Error.empty()) {
            Err << "error " << Case.Id << ' ' << Error << '\n';
            AnyError = true;
            continue;
        }
        Out << PressCase(Case);
    }
    return AnyError ? 1 : 0;
}
