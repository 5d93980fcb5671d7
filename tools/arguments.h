#pragma once

#include "numtext/deposittexts.h"

#include <optional>
#include <string>
#include <utility>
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
    // Each field's text with the option that set it, as it was spelled, latest last.
    std::vector<std::pair<std::string MonthTexts::*, std::string>> fieldOptions;
    // --start as typed (YYYY-MM), for a message about it.
    std::string startGiven;
    // The option that set the dated deposit's term: --term or --term-days.
    std::string termOption = "--term";
};

// The command line read in order: help and the version as soon as they are asked for, else the
// whole request; or why it is a usage error.
std::variant<Request, std::string> readArguments(const std::vector<std::string> &arguments);

// The synopsis printed with a usage error, and the help after it.
extern const char *const kUsage;
extern const char *const kHelp;
