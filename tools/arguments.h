#pragma once

#include "numtext/deposittexts.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What the console tool's command line asks for.
struct Request {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    // The deposit's texts: the month model's, the window's initial ones where no option sets
    // them, or with --open the dated deposit's.
    DepositTexts terms;
    bool schedule = false;
    bool withYield = false;
    std::optional<std::string> comparisonFile;
    // The option each field's text was last given with, as it was spelled (an earlier name,
    // say), by the option's name in the field tables (report/monthfields.h,
    // report/datedfields.h).
    std::map<std::string, std::string, std::less<>> spelledOptions;
    // --start as typed (YYYY-MM), for a message about it.
    std::string startGiven;
};

// The command line read in order: help and the version as soon as they are asked for, else the
// whole request; or why it is a usage error.
std::variant<Request, std::string> readArguments(const std::vector<std::string> &arguments);

// The synopsis printed with a usage error, and the help after it.
extern const char *const kUsage;
extern const char *const kHelp;
