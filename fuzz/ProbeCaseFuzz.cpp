// SPDX-License-Identifier: MIT
// The probe's case reader on any input: it ends, and every case it accepts is a state the game
// can be in (a sound position, dice a roll can leave, MovesLeft that agrees with them), which
// the computer's choice for Blue then takes without fault.
#include "FuzzCheck.h"
#include "ProbeInput.h"

#include "Game.h"
#include "GameWindow.h"
#include "PositionText.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::istringstream In(std::string(reinterpret_cast<const char*>(Data), Size));
    TProbeReader Reader(In, {"highlight", "blue", "mode", "at"});
    TProbeCase Case;
    std::string Error;
    std::size_t Cases = 0;
    while (Reader.Next(Case, Error)) {
        // Each call consumes at least one line.
        FUZZ_CHECK(++Cases <= Size);
        if (!Error.empty())
            continue;
        FUZZ_CHECK(!CheckPoints(Case.Points));
        int Free = 0;
        for (int Slot = 1; Slot <= 4; ++Slot) {
            const TRollRec& Roll = Case.Rolls[Slot];
            FUZZ_CHECK((Roll.Value >= 1 && Roll.Value <= 6) || (Roll.Used && Roll.Value == 0));
            Free += Roll.Used ? 0 : 1;
        }
        const TRolls& R = Case.Rolls;
        if (!R[3].Used || !R[4].Used)
            FUZZ_CHECK(R[1].Value == R[2].Value && R[2].Value == R[3].Value &&
                       R[3].Value == R[4].Value);
        FUZZ_CHECK(Case.MovesLeft == 0 || Case.MovesLeft == Free);
        for (const std::int16_t Index : Case.Highlights)
            FUZZ_CHECK(Index >= -1 && Index <= 26);

        TSilentWindow Window;
        TGame Game(Window);
        LoadCase(Case, Game);
        Game.SetDieSource([] { return std::int16_t{1}; });
        // The computer plays Blue only, as the probe's turn verb asks it to.
        if (Game.BlueTurn)
            Game.Computer();
        FUZZ_CHECK(!CheckPoints(Game.Points));
    }
    return 0;
}
