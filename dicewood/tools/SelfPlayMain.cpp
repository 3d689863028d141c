// SPDX-License-Identifier: MIT
// dicewood-selfplay: plays games of the computer against a random Red mover and reports
// how fast they run, who won how, and every broken rule.
#include "SelfPlay.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

// The sign needs its own test, because from_chars reads "-5" into a signed type without an error.
std::optional<long long> ParseCount(const std::string& Text) {
    long long Value = 0;
    const char* End = Text.data() + Text.size();
    auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
    if (Ec != std::errc{} || Ptr != End || Value < 0)
        return std::nullopt;
    return Value;
}

// Takes the digits as the report prints them, without a prefix: "0x1f" stops at the x and is
// refused. More than 64 bits fails through Ec.
std::optional<std::uint64_t> ParseSignature(const std::string& Text) {
    std::uint64_t Value = 0;
    const char* End = Text.data() + Text.size();
    auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value, 16);
    if (Ec != std::errc{} || Ptr != End || Text.empty())
        return std::nullopt;
    return Value;
}

int Usage() {
    std::cerr << "usage: dicewood-selfplay [--games N] [--positions N] [--seed S]\n"
                 "                         [--expect-signature HEX]\n"
                 "  --games N      play N games from the start (default 1000)\n"
                 "  --positions N  also play one computer turn from each of N random positions\n"
                 "  --seed S       seed of the dice and of Red's choices (default 1)\n"
                 "  --expect-signature HEX\n"
                 "                 fail unless the run's signature (a hash of every plan the\n"
                 "                 computer chose and every Red move) is HEX\n";
    return 2;
}

} // namespace

// Reads the options, plays the games and then the random positions into one TSelfPlayStats, and
// reports. The figures go to standard output, the faults and positions without a plan to standard
// error. The exit status is 0 only if there were none of either and the signature is the expected
// one, 1 otherwise, and 2 for a wrong command line.
int main(int argc, char* argv[]) {
    long long Games = 1000;
    long long Positions = 0;
    long long Seed = 1;
    std::optional<std::uint64_t> Expected;
    for (int I = 1; I < argc; ++I) {
        const std::string Arg = argv[I];
        // An option that stands last without its value fails the I + 1 test here and below, and so
        // ends in Usage.
        if (Arg == "--expect-signature" && I + 1 < argc) {
            Expected = ParseSignature(argv[++I]);
            if (!Expected)
                return Usage();
        } else if ((Arg == "--games" || Arg == "--positions" || Arg == "--seed") && I + 1 < argc) {
            const auto Value = ParseCount(argv[++I]);
            // The generator takes a 32-bit seed. Without this limit 4294967296 would be cut to 0
            // and play the same games as seed 0.
            if (!Value || (Arg == "--seed" && *Value > 0xFFFFFFFFLL))
                return Usage();
            (Arg == "--games" ? Games : Arg == "--positions" ? Positions : Seed) = *Value;
        } else {
            return Usage();
        }
    }

    // One player serves both loops, so the random positions depend on the draws the games used up:
    // seed 1 with no games gives other positions than seed 1 after 1000. An expected signature
    // therefore holds only for the same seed, games and positions.
    TSelfPlay Play(static_cast<std::uint32_t>(Seed));
    TSelfPlayStats Stats;
    const auto Start = std::chrono::steady_clock::now();
    for (long long G = 0; G < Games; ++G)
        Play.PlayGame(Stats);
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    // Timed apart from the games, so that the games per second are not skewed by the single turns.
    const auto PositionsStart = std::chrono::steady_clock::now();
    for (long long P = 0; P < Positions; ++P)
        Play.PlayRandomTurn(Stats);
    const double PositionSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - PositionsStart).count();

    // The test of Seconds avoids a division by zero when the clock shows no time passed, as can
    // happen with --games 0.
    std::printf("games %d seed %lld in %.3f s: %.0f games/s\n", Stats.Games, Seed, Seconds,
                Seconds > 0 ? Stats.Games / Seconds : 0.0);
    std::printf("blue (computer) wins: single %d gammon %d backgammon %d\n", Stats.BlueWins[1],
                Stats.BlueWins[2], Stats.BlueWins[3]);
    std::printf("red (random) wins:    single %d gammon %d backgammon %d\n", Stats.RedWins[1],
                Stats.RedWins[2], Stats.RedWins[3]);
    if (Positions > 0)
        std::printf("random positions %d, each a computer turn played out, in %.3f s\n",
                    Stats.RandomTurns, PositionSeconds);
    std::printf("computer choices %lld, blue steps %lld, red moves %lld\n", Stats.ComputerChoices,
                Stats.BlueSteps, Stats.RedMovesPlayed);
    // Padded to 16 digits, in the form that --expect-signature takes.
    std::printf("signature %016llx\n", static_cast<unsigned long long>(Stats.Signature));
    std::printf("faults %zu, positions without a plan %zu\n", Stats.Faults.size(),
                Stats.Quirks.size());
    for (const std::string& Fault : Stats.Faults)
        std::cerr << "fault: " << Fault << "\n";
    // Each text ends with its own line break and is a whole case, so it can be fed to
    // dicewood-probe turn as it stands.
    for (const std::string& Quirk : Stats.Quirks)
        std::cerr << "no plan although the computer could move:\n" << Quirk;
    // Without --expect-signature the signature is only printed and cannot fail the run.
    const bool SignatureAgrees = !Expected || *Expected == Stats.Signature;
    if (!SignatureAgrees)
        std::fprintf(stderr,
                     "signature %016llx differs from the expected %016llx: the computer or the "
                     "Red mover now plays differently\n",
                     static_cast<unsigned long long>(Stats.Signature),
                     static_cast<unsigned long long>(*Expected));
    return Stats.Faults.empty() && Stats.Quirks.empty() && SignatureAgrees ? 0 : 1;
}
