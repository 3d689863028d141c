// SPDX-License-Identifier: MIT
// Time from starting a program to its first painted frame: Dicewood against a Qt window with
// one labelled button (the goal's reference: every window with text pays the font system) and
// an empty Qt window, started in turn in the same run, on the offscreen platform and, when
// Xvfb is installed, on an X display of its own. Run it under taskset to hold it and every
// program it starts to fewer CPUs; the figures name how many it had.
//
// dicewood_startup_bench [ROUNDS] [--tricks]: with --tricks, Dicewood is also started with each
// of its start-up tricks switched off (STARTUP_TRICKS_OFF), in the same rounds, and what each
// buys is printed.

#include "Figures.h"
#include "Spawn.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// An Xvfb server on a free display of 100 to 199, stopped when this ends.
class TXvfb {
public:
    TXvfb() {
        const char* Server = "/usr/bin/Xvfb";
        if (access(Server, X_OK) != 0)
            return;
        srand(static_cast<unsigned>(getpid()));
        for (int Try = 0; Try < 20 && Pid == 0; ++Try) {
            const int Number = 100 + rand() % 100;
            char Lock[32], Socket[32], Name[8];
            std::snprintf(Lock, sizeof Lock, "/tmp/.X%d-lock", Number);
            std::snprintf(Socket, sizeof Socket, "/tmp/.X11-unix/X%d", Number);
            std::snprintf(Name, sizeof Name, ":%d", Number);
            if (access(Lock, F_OK) == 0 || access(Socket, F_OK) == 0)
                continue;
            char* Args[] = {const_cast<char*>(Server),        Name,
                            const_cast<char*>("-screen"),     const_cast<char*>("0"),
                            const_cast<char*>("1280x800x24"), const_cast<char*>("-nolisten"),
                            const_cast<char*>("tcp"),         nullptr};
            posix_spawn_file_actions_t Actions;
            posix_spawn_file_actions_init(&Actions);
            posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
            pid_t Child = 0;
            const int Failed = posix_spawn(&Child, Server, &Actions, nullptr, Args, environ);
            posix_spawn_file_actions_destroy(&Actions);
            if (Failed != 0)
                return;
            // Ready once its socket exists; gone when the display was taken after all.
            for (int Wait = 0; Wait < 100; ++Wait) {
                usleep(20000);
                if (waitpid(Child, nullptr, WNOHANG) == Child)
                    break;
                if (access(Socket, F_OK) == 0) {
                    Pid = Child;
                    Display = Name;
                    break;
                }
            }
            if (Pid == 0 && kill(Child, 0) == 0) {
                kill(Child, SIGTERM);
                waitpid(Child, nullptr, 0);
            }
        }
    }
    ~TXvfb() {
        if (Pid != 0) {
            kill(Pid, SIGTERM);
            waitpid(Pid, nullptr, 0);
        }
    }
    TXvfb(const TXvfb&) = delete;
    TXvfb& operator=(const TXvfb&) = delete;

    // Empty when no server runs.
    std::string Display;

private:
    pid_t Pid = 0;
};

struct TProgram {
    std::string Name;
    std::vector<std::string> Argv;
    std::string TricksOff; // empty: every trick on
};

// The tricks of Dicewood's start, as their switch names them (StartupTricks.h).
const char* const Tricks[] = {"fontconfig-thread", "spread-threads"};

// Runs every program Runs times in turn on one platform and prints the figures. Pause: the
// time to wait before each start (an X client started right after another ended pays for
// the server's clean-up). False when a program reported no first frame.
bool Measure(const std::string& Platform, const std::vector<std::string>& Settings,
             const std::vector<TProgram>& Programs, int Runs, useconds_t Pause) {
    const auto Start = [&](const TProgram& P) {
        std::vector<std::string> Changes = Settings;
        Changes.push_back("FIRST_FRAME_REPORT=1");
        Changes.push_back(P.TricksOff.empty() ? "STARTUP_TRICKS_OFF"
                                              : "STARTUP_TRICKS_OFF=" + P.TricksOff);
        const std::optional<bench::RunOutput> Run =
            bench::Run(P.Argv, bench::Environment(Changes), "first-frame-ns");
        return Run ? bench::FirstFrameMs(*Run) : -1.0;
    };
    // One run of each first, unmeasured, so all start from a warm page cache.
    for (const TProgram& P : Programs) {
        usleep(Pause);
        if (Start(P) < 0) {
            std::fprintf(stderr, "%s reported no first frame (%s)\n", P.Argv[0].c_str(),
                         Platform.c_str());
            return false;
        }
    }
    // Each program against the button window (the second) of the same round: a burst of load
    // from elsewhere falls on both, so the median of these ratios holds better than the ratio
    // of medians.
    std::vector<std::vector<double>> Times(Programs.size()), Ratios(Programs.size());
    for (int Run = 0; Run < Runs; ++Run) {
        std::vector<double> Round(Programs.size());
        for (std::size_t I = 0; I < Programs.size(); ++I) {
            usleep(Pause);
            Round[I] = Start(Programs[I]);
            if (Round[I] > 0)
                Times[I].push_back(Round[I]);
        }
        for (std::size_t I = 0; I < Programs.size(); ++I)
            if (Round[I] > 0 && Round[1] > 0)
                Ratios[I].push_back(Round[I] / Round[1]);
    }
    const std::string Where = Platform + ", " + bench::OnCpus();
    std::printf("start to first painted frame, %s, %d runs each\n", Where.c_str(), Runs);
    for (std::size_t I = 0; I < Programs.size(); ++I) {
        if (Times[I].empty())
            return false;
        std::printf("  %-44s median %7.2f ms  (middle half %s ms)  / button window %.3f x "
                    "(middle half %s)\n",
                    Programs[I].Name.c_str(), bench::Median(Times[I]),
                    bench::MiddleHalf(Times[I]).c_str(), bench::Median(Ratios[I]),
                    bench::MiddleHalf(Ratios[I]).c_str());
    }
    // What each trick buys: Dicewood without it against Dicewood of the same round.
    for (std::size_t I = 3; I < Programs.size(); ++I) {
        std::vector<double> Gain;
        for (std::size_t R = 0; R < Ratios[I].size() && R < Ratios[0].size(); ++R)
            Gain.push_back(Ratios[I][R] / Ratios[0][R]);
        std::printf("  trick %-22s without / with: %.3f x (middle half %s), %s\n",
                    Programs[I].TricksOff.c_str(), bench::Median(Gain),
                    bench::MiddleHalf(Gain).c_str(), Where.c_str());
    }
    const double Ratio = bench::Median(Ratios[0]);
    bench::Summary("Dicewood exec to first frame (" + Where + ")",
                   bench::Format("%.1f ms", bench::Median(Times[0])),
                   bench::Format("labelled-button window %.1f ms", bench::Median(Times[1])), Ratio,
                   "<= 1.1 x", Ratio <= 1.1);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    int Runs = 41;
    bool WithTricks = false;
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--tricks") == 0)
            WithTricks = true;
        else
            Runs = std::max(1, std::atoi(argv[I]));
    }
    std::vector<TProgram> Programs = {
        {"dicewood", {DICEWOOD_PROGRAM}, {}},
        {"labelled-button window", {REFERENCE_WINDOW_PROGRAM, "button"}, {}},
        {"empty window", {REFERENCE_WINDOW_PROGRAM, "empty"}, {}},
    };
    if (WithTricks) {
        for (const char* Trick : Tricks)
            Programs.push_back(
                {std::string("dicewood without ") + Trick, {DICEWOOD_PROGRAM}, Trick});
        if (std::size(Tricks) > 1) {
            std::string All;
            for (const char* Trick : Tricks)
                All += All.empty() ? Trick : std::string(",") + Trick;
            Programs.push_back({"dicewood without any trick", {DICEWOOD_PROGRAM}, All});
        }
    }
    bool Ok = Measure("offscreen", {"QT_QPA_PLATFORM=offscreen"}, Programs, Runs, 0);
    if (std::getenv("STARTUP_BENCH_NO_X") != nullptr)
        return Ok ? 0 : 1;
    const TXvfb Server;
    if (Server.Display.empty()) {
        std::printf("no Xvfb: the X figure is not measured\n");
    } else {
        Ok = Measure("Xvfb", {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + Server.Display}, Programs, Runs,
                     150000) &&
             Ok;
    }
    return Ok ? 0 : 1;
}
