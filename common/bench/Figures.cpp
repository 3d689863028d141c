// SPDX-License-Identifier: MIT
#include "Figures.h"

#include "ProcessFigures.h"

#include <algorithm>
#include <cstdio>

namespace bench {

// Reduces a benchmark's rounds to a median and a spread and prints tab-separated summary lines.
// Median and MiddleHalf take their values by copy, so sorting leaves the caller's order alone.
double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    // For an even count this is the upper middle value: 1, 2, 3, 4 gives index 2, so 3.
    return Values.empty() ? -1 : Values[Values.size() / 2];
}

std::string MiddleHalf(std::vector<double> Values) {
    if (Values.empty())
        return "-";
    std::sort(Values.begin(), Values.end());
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.2f-%.2f", Values[Values.size() / 4],
                  Values[Values.size() * 3 / 4]);
    return Buffer;
}

std::string Format(const char* Pattern, double Value) {
    char Buffer[128];
    std::snprintf(Buffer, sizeof Buffer, Pattern, Value);
    return Buffer;
}

void Summary(const std::string& Figure, const std::string& Value, const std::string& Reference,
             double Ratio, const std::string& Goal, bool Met) {
    // The string made by Format lives until printf returns, so its c_str() stays valid.
    std::printf("SUMMARY\t%s\t%s\t%s\t%s\t%s\t%s\n", Figure.c_str(), Value.c_str(),
                Reference.c_str(), Ratio >= 0 ? Format("%.3f x", Ratio).c_str() : "-", Goal.c_str(),
                Met ? "met" : "MISSED");
    std::fflush(stdout);
}

std::string OnCpus() {
    const int Count = startup::AllowedCpus();
    return "on " + std::to_string(Count) + (Count == 1 ? " CPU" : " CPUs");
}

} // namespace bench
