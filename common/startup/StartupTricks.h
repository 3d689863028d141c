// SPDX-License-Identifier: MIT
#pragma once

namespace startup {

// Whether the start-up trick `Name` is on. Each trick that makes a program's first frame come
// sooner is switched by one name, and all are on unless STARTUP_TRICKS_OFF lists the name
// (names separated by commas): the start-up benchmarks switch them off in turn to measure what
// each buys. The README's map lists them, where each lives and what it buys.
bool TrickOn(const char* Name);

} // namespace startup
