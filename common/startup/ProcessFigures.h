// SPDX-License-Identifier: MIT
#pragma once

namespace startup {

// CLOCK_MONOTONIC in nanoseconds: the clock the first-frame report prints and the benchmarks
// start their programs by.
long long MonotonicNs();

// A memory figure of this process from the kernel, in KiB: "VmHWM" the most resident memory it
// has had (its own, not what the process that started it had before the exec), "VmRSS" now; -1
// where it cannot be read.
long long ProcessKiB(const char* Field);

// How many CPUs this process may run on (taskset and cgroups may allow fewer than the machine
// has, which std::thread::hardware_concurrency counts): what threads of its own can share.
int AllowedCpus();

} // namespace startup
