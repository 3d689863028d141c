// SPDX-License-Identifier: MIT
// Time from starting a program to its first painted frame: Dicewood against a Qt window with
// one labelled button (the goal's reference: every window with text pays the font system) and
// an empty Qt window, started in turn in the same run, on the offscreen platform and, when
// Xvfb is installed, on an X display of its own.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long NowNs() {
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec;
}

// Starts the program with Environment, waits for its "first-frame <ns>" line and stops it.
// Returns the time from just before the start to the frame, in nanoseconds.
std::optional<long long> TimeFirstFrame(const char* Program, const char* Argument,
                                        char* const* Environment) {
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    posix_spawn_file_actions_addclose(&Actions, Pipe[1]);
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char* Args[] = {const_cast<char*>(Program), const_cast<char*>(Argument), nullptr};
    const long long Start = NowNs();
    pid_t Child = 0;
    const int Failed = posix_spawn(&Child, Program, &Actions, nullptr, Args, Environment);
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    if (Failed != 0) {
        close(Pipe[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", Program, std::strerror(Failed));
        return std::nullopt;
    }

    std::string Output;
    std::optional<long long> Frame;
    char Buffer[256];
    while (!Frame) {
        const ssize_t Got = read(Pipe[0], Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got <= 0)
            break;
        Output.append(Buffer, static_cast<std::size_t>(Got));
        const auto At = Output.find("first-frame ");
        if (At != std::string::npos && Output.find('\n', At) != std::string::npos)
            Frame = std::atoll(Output.c_str() + At + 12);
    }
    close(Pipe[0]);
    kill(Child, SIGKILL);
    waitpid(Child, nullptr, 0);
    if (!Frame)
        return std::nullopt;
    return *Frame - Start;
}

struct TStats {
    double Median;
    double Min;
};

TStats Summarise(std::vector<long long> Ns) {
    std::sort(Ns.begin(), Ns.end());
    return {static_cast<double>(Ns[Ns.size() / 2]) / 1e6, static_cast<double>(Ns.front()) / 1e6};
}

// The process environment with some variables set.
class TEnvironment {
public:
    explicit TEnvironment(const std::vector<std::string>& Settings) {
        for (char** Entry = environ; *Entry; ++Entry) {
            const std::string Text = *Entry;
            const std::string Name = Text.substr(0, Text.find('='));
            const bool Replaced = std::any_of(Settings.begin(), Settings.end(), [&](auto& S) {
                return S.compare(0, Name.size() + 1, Name + "=") == 0;
            });
            if (!Replaced)
                Texts.push_back(Text);
        }
        Texts.insert(Texts.end(), Settings.begin(), Settings.end());
        for (std::string& Text : Texts)
            Pointers.push_back(Text.data());
        Pointers.push_back(nullptr);
    }
    char* const* Get() const { return Pointers.data(); }

private:
    std::vector<std::string> Texts;
    std::vector<char*> Pointers;
};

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
    const char* Name;
    const char* Path;
    const char* Argument;
};

const TProgram Programs[] = {
    {"dicewood", DICEWOOD_PROGRAM, nullptr},
    {"labelled-button window", EMPTY_WINDOW_PROGRAM, "button"},
    {"empty window", EMPTY_WINDOW_PROGRAM, nullptr},
};
constexpr std::size_t ProgramCount = sizeof Programs / sizeof Programs[0];

// Runs every program Runs times in turn on one platform and prints the figures. Pause: the
// time to wait before each start (an X client started right after another ended pays for
// the server's clean-up). False when a program reported no first frame.
bool Measure(const char* Platform, const TEnvironment& Environment, int Runs, useconds_t Pause) {
    std::vector<long long> Times[ProgramCount];
    // One run of each first, unmeasured, so all start from a warm page cache.
    for (const TProgram& P : Programs) {
        usleep(Pause);
        if (!TimeFirstFrame(P.Path, P.Argument, Environment.Get())) {
            std::fprintf(stderr, "%s reported no first frame (%s)\n", P.Path, Platform);
            return false;
        }
    }
    // Dicewood against the button window of the same round: a burst of load from elsewhere
    // falls on both, so the median of these ratios holds better than the ratio of medians.
    std::vector<double> RoundRatios;
    for (int Run = 0; Run < Runs; ++Run) {
        std::optional<long long> Round[ProgramCount];
        for (std::size_t I = 0; I < ProgramCount; ++I) {
            usleep(Pause);
            Round[I] = TimeFirstFrame(Programs[I].Path, Programs[I].Argument, Environment.Get());
            if (Round[I])
                Times[I].push_back(*Round[I]);
        }
        if (Round[0] && Round[1])
            RoundRatios.push_back(static_cast<double>(*Round[0]) / static_cast<double>(*Round[1]));
    }
    std::printf("start to first painted frame, %s, %d runs each\n", Platform, Runs);
    TStats Stats[ProgramCount];
    for (std::size_t I = 0; I < ProgramCount; ++I) {
        if (Times[I].empty())
            return false;
        Stats[I] = Summarise(Times[I]);
        std::printf("  %-24s median %7.2f ms   min %7.2f ms\n", Programs[I].Name, Stats[I].Median,
                    Stats[I].Min);
    }
    if (RoundRatios.empty())
        return false;
    std::sort(RoundRatios.begin(), RoundRatios.end());
    const double Ratio = RoundRatios[RoundRatios.size() / 2];
    std::printf("  dicewood / labelled-button window: %.3f x (median of the rounds' ratios, middle "
                "half %.3f-%.3f), %.3f x (medians), %.3f x (minima)\n",
                Ratio, RoundRatios[RoundRatios.size() / 4], RoundRatios[RoundRatios.size() * 3 / 4],
                Stats[0].Median / Stats[1].Median, Stats[0].Min / Stats[1].Min);
    std::printf("  dicewood / empty window: %.2f x (median)\n", Stats[0].Median / Stats[2].Median);
    std::printf("SUMMARY\tDicewood exec to first frame (%s)\t%.1f ms\tlabelled-button window "
                "%.1f ms\t%.3f x\t<= 1.1 x\t%s\n",
                Platform, Stats[0].Median, Stats[1].Median, Ratio, Ratio <= 1.1 ? "met" : "MISSED");
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const int Runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    bool Ok =
        Measure("offscreen", TEnvironment({"QT_QPA_PLATFORM=offscreen", "DICEWOOD_FIRST_FRAME=1"}),
                Runs, 0);
    const TXvfb Server;
    if (Server.Display.empty()) {
        std::printf("no Xvfb: the X figure is not measured\n");
    } else {
        Ok = Measure("Xvfb",
                     TEnvironment({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + Server.Display,
                                   "DICEWOOD_FIRST_FRAME=1"}),
                     Runs, 150000) &&
             Ok;
    }
    return Ok ? 0 : 1;
}
