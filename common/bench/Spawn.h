// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

// This process's environment with some variables set ("NAME=value") or, given as "NAME" alone,
// removed; what the benchmarks start their programs with.
class Environment {
public:
    explicit Environment(const std::vector<std::string>& Changes = {});
    char* const* Get() const { return m_Pointers.data(); }

private:
    std::vector<std::string> m_Texts;
    std::vector<char*> m_Pointers;
};

struct RunOutput {
    std::string Out;       // what it wrote on standard output
    long long StartNs = 0; // CLOCK_MONOTONIC just before it was started
    long long EndNs = 0;   // when it had ended
    int Status = -1;       // its exit status, -1 when it did not end by itself
};

// Starts `Argv` (the program's path first) with `Env`, its standard error sent nowhere, and
// reads its standard output to its end; with `StopAt`, only until a whole line holding that
// text has come, and then stops the program. Nothing when it cannot be started.
std::optional<RunOutput> Run(const std::vector<std::string>& Argv, const Environment& Env,
                             const std::string& StopAt = {});

// The number after `Key` (a word followed by a space) in `Out`; -1 when it is not there.
long long Figure(const std::string& Out, const std::string& Key);

// Exec to the first painted frame, in milliseconds, from the line of the first-frame report;
// -1 when there is none.
double FirstFrameMs(const RunOutput& Run);

} // namespace bench
