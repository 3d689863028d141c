// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace bench {

double Median(std::vector<double> Values);

// The middle half of a figure's rounds, "low-high": the spread the median is taken from.
std::string MiddleHalf(std::vector<double> Values);

// printf into a string.
std::string Format(const char* Pattern, double Value);

// One goal of the summary table of scripts/bench.sh: its figure, and whether it is met (a value
// at most Goal times the reference, or at most Goal itself; Ratio below 0 when there is none).
void Summary(const std::string& Figure, const std::string& Value, const std::string& Reference,
             double Ratio, const std::string& Goal, bool Met);

// How many CPUs this process may run on (taskset holds a benchmark and every program it starts
// to the same ones), as the figures' names tell it: "on 2 CPUs".
std::string OnCpus();

} // namespace bench
