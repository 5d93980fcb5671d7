#pragma once

#include <string>
#include <vector>

// What the console tool needs of the platform, one file per platform (console_posix.cpp,
// console_win.cpp). The platform's file holds the program's entry point: it readies the
// standard streams for the report's UTF-8 bytes, takes the arguments as UTF-8 and calls
// runTool.

// The tool itself: its arguments in UTF-8 without the program's name; the exit status.
int runTool(const std::vector<std::string> &arguments);

// The decimal separator of the user's regional settings when it is a single character,
// else '.'.
char userDecimalSeparator();
