// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// For the tests of code that must stop cleanly when memory runs out: the test program's operator
// new counts what it is asked for and, once armed, fails every allocation after the next `Count`
// with std::bad_alloc, as a machine whose memory is used up does.
void FailAllocationsAfter(long Count);
// Lets every allocation succeed again.
void AllowAllocations();
// How many allocations operator new has been asked for since the program started.
long AllocationsAskedFor();
