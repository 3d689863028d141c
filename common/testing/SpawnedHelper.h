// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// Work that a test runs in a fresh process of its own, under limits that would harm the test
// process itself: the process is the test program spawned again (never a fork of it, which
// would copy its threads' locks), so a helper is a plain function registered by name.
namespace spawned {

// What a helper returns is what the test reads back.
using Helper = std::string (*)(const std::vector<std::string>& Args);
// Registers Work under Name; returns true, so that a test file can register at load time.
bool RegisterHelper(const char* Name, Helper Work);

// Call first in a test program's main(): when this process was spawned to run a helper, it runs
// the helper, prints what it returned and ends.
void RunIfSpawned(int argc, char** argv);

struct Options {
    // Files of the helper may not grow beyond this many bytes (negative: no limit). A write past
    // it fails with EFBIG, as on a full disk.
    long long FileSizeLimit = -1;
    // A command that starts the helper, such as setpriv with another user; empty: none.
    std::vector<std::string> Before;
    // Set in the helper's environment, as NAME=VALUE.
    std::vector<std::string> Environment;
    // Started without standard input, as some launchers start programs.
    bool NoStandardInput = false;
};

// Runs the helper Name in a spawned process and returns what it printed, or a line that says
// how the process ended when it did not end normally.
std::string RunHelper(const char* Name, const std::vector<std::string>& Args,
                      const Options& With = {});

} // namespace spawned
