// SPDX-License-Identifier: MIT
// dicewood-probe: runs the game's real code headless on positions read from standard input.
#include "Probe.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Status 2 keeps a wrong command line apart from the 1 that RunTurn and RunPress return for a bad
// case.
int Usage() {
    std::cerr << "usage: dicewood-probe turn < cases\n"
                 "       dicewood-probe draw <out.png> < case\n"
                 "       dicewood-probe press < cases\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        return Usage();
    const std::string Verb = argv[1];
    // The argc test above must come first: it keeps argv + 2 from lying beyond argv + argc. Only
    // draw takes arguments, and RunDraw gets them as given.
    const std::vector<std::string> Args(argv + 2, argv + argc);
    if (Verb == "turn" && Args.empty())
        return RunTurn(std::cin, std::cout, std::cerr);
    if (Verb == "draw")
        return RunDraw(Args, std::cin, std::cout, std::cerr);
    if (Verb == "press" && Args.empty())
        return RunPress(std::cin, std::cout, std::cerr);
    return Usage();
}
