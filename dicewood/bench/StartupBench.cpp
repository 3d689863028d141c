// Time from starting a program to its first painted frame: Dicewood against a program that
// shows an empty Qt window, measured alternately in the same run on the offscreen platform.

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

// Starts the program, waits for its "first-frame <ns>" line and stops it. Returns the time
// from just before the start to the frame, in nanoseconds.
std::optional<long long> TimeFirstFrame(const char* Program, const char* Argument) {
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
    const int Failed = posix_spawn(&Child, Program, &Actions, nullptr, Args, environ);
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

} // namespace

int main(int argc, char* argv[]) {
    const int Runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("DICEWOOD_FIRST_FRAME", "1", 1);

    struct TProgram {
        const char* Name;
        const char* Path;
        const char* Argument;
        std::vector<long long> Times;
    };
    TProgram Programs[] = {
        {"dicewood", DICEWOOD_PROGRAM, nullptr, {}},
        {"empty window", EMPTY_WINDOW_PROGRAM, nullptr, {}},
        {"window with one button", EMPTY_WINDOW_PROGRAM, "button", {}},
    };
    // One run of each first, unmeasured, so all start from a warm page cache.
    for (const TProgram& P : Programs)
        if (!TimeFirstFrame(P.Path, P.Argument)) {
            std::fprintf(stderr, "%s reported no first frame\n", P.Path);
            return 1;
        }
    for (int Run = 0; Run < Runs; ++Run)
        for (TProgram& P : Programs)
            if (const auto Ns = TimeFirstFrame(P.Path, P.Argument))
                P.Times.push_back(*Ns);

    std::printf("start to first painted frame, offscreen, %d runs each\n", Runs);
    TStats Stats[3];
    for (int I = 0; I < 3; ++I) {
        Stats[I] = Summarise(Programs[I].Times);
        std::printf("  %-24s median %7.2f ms   min %7.2f ms\n", Programs[I].Name, Stats[I].Median,
                    Stats[I].Min);
    }
    std::printf(
        "  ratio dicewood / empty window: %.2f x (median), %.2f x (min); goal within 1.3 x\n",
        Stats[0].Median / Stats[1].Median, Stats[0].Min / Stats[1].Min);
    std::printf("  ratio dicewood / window with one button: %.2f x (median), %.2f x (min)\n",
                Stats[0].Median / Stats[2].Median, Stats[0].Min / Stats[2].Min);
    return 0;
}
