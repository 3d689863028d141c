// SPDX-License-Identifier: MIT
#include "Spawn.h"

#include "ProcessFigures.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program with a changed environment, collects its standard output through a pipe and
// times it. Environment must outlive the Run call that uses its pointers; Figure and FirstFrameMs
// then read numbers out of the RunOutput that Run filled.
extern char** environ;

namespace bench {

Environment::Environment(const std::vector<std::string>& Changes) {
    // Without "=" find gives npos and substr keeps the whole text, so "NAME" alone is its own
    // name.
    const auto NameOf = [](const std::string& Text) { return Text.substr(0, Text.find('=')); };
    for (char** Entry = environ; *Entry != nullptr; ++Entry) {
        const std::string Text = *Entry;
        const std::string Name = NameOf(Text);
        if (std::none_of(Changes.begin(), Changes.end(),
                         [&](const std::string& Change) { return NameOf(Change) == Name; }))
            m_Texts.push_back(Text);
    }
    for (const std::string& Change : Changes)
        if (Change.find('=') != std::string::npos)
            m_Texts.push_back(Change);
    // Pointers are taken only once m_Texts is complete, as a further push_back could move the
    // strings.
    for (std::string& Text : m_Texts)
        m_Pointers.push_back(Text.data());
    m_Pointers.push_back(nullptr);
}

std::optional<RunOutput> Run(const std::vector<std::string>& Argv, const Environment& Env,
                             const std::string& StopAt) {
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    posix_spawn_file_actions_addclose(&Actions, Pipe[1]);
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> Args;
    for (const std::string& Arg : Argv)
        Args.push_back(const_cast<char*>(Arg.c_str()));
    Args.push_back(nullptr);

    RunOutput Result;
    Result.StartNs = startup::MonotonicNs();
    pid_t Child = 0;
    const int Failed = posix_spawn(&Child, Args[0], &Actions, nullptr, Args.data(), Env.Get());
    posix_spawn_file_actions_destroy(&Actions);
    // The parent's copy of the write end must go, or read would never see the end of the output.
    close(Pipe[1]);
    if (Failed != 0) {
        close(Pipe[0]);
        return std::nullopt;
    }
    char Buffer[512];
    bool Stopped = false;
    while (!Stopped) {
        const ssize_t Got = read(Pipe[0], Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got <= 0)
            break;
        Result.Out.append(Buffer, static_cast<std::size_t>(Got));
        if (!StopAt.empty()) {
            // The whole output is searched again, since the text may have come split over two
            // reads.
            const std::size_t At = Result.Out.find(StopAt);
            Stopped = At != std::string::npos && Result.Out.find('\n', At) != std::string::npos;
        }
    }
    close(Pipe[0]);
    if (Stopped)
        kill(Child, SIGKILL);
    int Status = 0;
    // Waiting also reaps a killed child, so no zombie is left.
    waitpid(Child, &Status, 0);
    Result.EndNs = startup::MonotonicNs();
    if (!Stopped && WIFEXITED(Status))
        Result.Status = WEXITSTATUS(Status);
    return Result;
}

long long Figure(const std::string& Out, const std::string& Key) {
    // The space keeps a key from matching a longer word that begins with it; the check of the
    // character before does the same at the front, so "ns" is not found in "first-frame-ns 5".
    const std::string Word = Key + " ";
    for (std::size_t At = Out.find(Word); At != std::string::npos; At = Out.find(Word, At + 1))
        if (At == 0 || Out[At - 1] == ' ' || Out[At - 1] == '\n')
            return std::atoll(Out.c_str() + At + Word.size());
    return -1;
}

double FirstFrameMs(const RunOutput& Run) {
    const long long Frame = Figure(Run.Out, "first-frame-ns");
    // Both times must come from the same clock; 3500000 ns between them gives 3.5.
    return Frame > 0 ? static_cast<double>(Frame - Run.StartNs) / 1e6 : -1;
}

} // namespace bench
