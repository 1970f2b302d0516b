#pragma once

#include <string>

// The stamp before every timed line of a command's report: the game time in seconds
// with two decimals, right-aligned ("   17.78 s"), so reports of all commands line up
// and compare alike.
std::string ReportTimestamp();

// A coordinate for a one-decimal print: values that would print as "-0.0" print as 0.0.
double Tidy(double aValue);
