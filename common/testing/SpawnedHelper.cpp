// SPDX-License-Identifier: MIT
#include "SpawnedHelper.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a registered function in a new process made from this same executable and brings its text
// back through a pipe. RunHelper builds the command line and environment, spawns the process and
// reads until the pipe closes; in the new process RunIfSpawned recognises the switch, finds the
// function, sets the file size limit and prints the result. Both sides depend on the same order of
// arguments, and a helper has to be registered before RunIfSpawned looks for it.
extern char** environ;

namespace spawned {

namespace {

constexpr const char* HelperSwitch = "--spawned-helper";

std::map<std::string, Helper>& Helpers() {
    // Made at first use, so that registrations at load time find it whatever order the files are
    // initialised in.
    static std::map<std::string, Helper> Registered;
    return Registered;
}

std::string ThisProgram() {
    char Path[PATH_MAX];
    const ssize_t Length = ::readlink("/proc/self/exe", Path, sizeof Path - 1);
    return Length > 0 ? std::string(Path, static_cast<std::size_t>(Length)) : std::string();
}

} // namespace

bool RegisterHelper(const char* Name, Helper Work) {
    Helpers()[Name] = Work;
    return true;
}

void RunIfSpawned(int argc, char** argv) {
    // argv: program, switch, name, file size limit, the helper's arguments.
    if (argc < 4 || std::strcmp(argv[1], HelperSwitch) != 0)
        return;
    const auto Found = Helpers().find(argv[2]);
    if (Found == Helpers().end()) {
        std::fprintf(stderr, "no helper %s\n", argv[2]);
        std::_Exit(127);
    }
    const long long Limit = std::atoll(argv[3]);
    if (Limit >= 0) {
        // By default this signal would end the process at the first write past the limit; ignored,
        // it lets the write fail with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit Small{static_cast<rlim_t>(Limit), static_cast<rlim_t>(Limit)};
        if (setrlimit(RLIMIT_FSIZE, &Small) != 0)
            std::_Exit(126);
    }
    const std::string Said = Found->second(std::vector<std::string>(argv + 4, argv + argc));
    std::fwrite(Said.data(), 1, Said.size(), stdout);
    std::fflush(stdout);
    // No exit handlers: they belong to the test program, not to this helper.
    std::_Exit(0);
}

std::string RunHelper(const char* Name, const std::vector<std::string>& Args, const Options& With) {
    std::vector<std::string> Command = With.Before;
    Command.insert(Command.end(),
                   {ThisProgram(), HelperSwitch, Name, std::to_string(With.FileSizeLimit)});
    Command.insert(Command.end(), Args.begin(), Args.end());
    // These pointers lead into Command's strings, so Command must stay unchanged until the spawn.
    std::vector<char*> Argv;
    for (std::string& Word : Command)
        Argv.push_back(Word.data());
    Argv.push_back(nullptr);
    // The test's own variables come first because getenv takes the first match.
    std::vector<std::string> Environment = With.Environment;
    for (char** Variable = environ; *Variable != nullptr; ++Variable)
        Environment.emplace_back(*Variable);
    std::vector<char*> Envp;
    for (std::string& Variable : Environment)
        Envp.push_back(Variable.data());
    Envp.push_back(nullptr);

    int Pipe[2];
    // Both ends close at exec; the child keeps only the copy made on its standard output.
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        return "no pipe";
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    if (With.NoStandardInput)
        posix_spawn_file_actions_addclose(&Actions, STDIN_FILENO);
    pid_t Child = -1;
    const int Error = posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), Envp.data());
    posix_spawn_file_actions_destroy(&Actions);
    ::close(Pipe[1]);
    if (Error != 0) {
        ::close(Pipe[0]);
        return std::string("not spawned: ") + std::strerror(Error);
    }
    std::string Said;
    char Buffer[512];
    // Reading to the end comes before waitpid: a helper that prints more than the pipe holds would
    // otherwise block, and the wait with it.
    for (ssize_t Got; (Got = ::read(Pipe[0], Buffer, sizeof Buffer)) != 0;) {
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got < 0)
            break;
        Said.append(Buffer, static_cast<std::size_t>(Got));
    }
    ::close(Pipe[0]);
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(Status) && WEXITSTATUS(Status) == 0)
        return Said;
    // The raw wait status, not the exit code: exit code 127 shows as 32512 (127 * 256).
    return Said + "[helper ended with status " + std::to_string(Status) + "]";
}

} // namespace spawned
