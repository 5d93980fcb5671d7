// Prints the report that the window would show for the given field texts, or the schedule
// of the savings month by month as CSV, or the table of a saved comparison as CSV.
#include "calc/yield.h"
#include "compare/comparison.h"
#include "compare/comparisoncsv.h"
#include "compare/comparisonfileopen.h"
#include "numeric/x87mode.h"
#include "report/calculation.h"
#include "report/scheduletexts.h"
#include "tools/console.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr int kExitInvalidInput = 2;
constexpr int kExitFault = 3;
constexpr int kExitNoSchedule = 4;
constexpr int kExitFileRefused = 5;
constexpr int kExitUsage = 64;

const char *const kUsage =
    "usage: nakopus-report [--sep C] [--deposit T] [--top-up T] [--rate T]\n"
    "                      [--capitalisation none|monthly|quarterly|half-yearly|yearly]\n"
    "                      [--task time|size] [--target T] [--term T] [--tax T]\n"
    "                      [--refinancing-rate T] [--schedule | --yield]\n"
    "       nakopus-report [--sep C] --compare FILE\n"
    "       nakopus-report --help | --version\n";

const char *const kHelp =
    "\n"
    "Prints the savings report of Накопус for the given field texts; an option left out\n"
    "keeps the window's initial text. With --schedule, prints the savings month by month\n"
    "as CSV (UTF-8, fields separated by ';') instead.\n"
    "\n"
    "  --sep C               decimal separator (default: the locale's)\n"
    "  --deposit T           initial deposit, roubles\n"
    "  --top-up T            monthly top-up, roubles\n"
    "  --rate T              deposit rate, % a year\n"
    "  --capitalisation none|monthly|quarterly|half-yearly|yearly\n"
    "                        how often interest is capitalised (default: none)\n"
    "  --task time|size      when the savings pass the target, or what they are after\n"
    "                        the term\n"
    "  --target T            target, thousands of roubles (time task)\n"
    "  --term T              term, months (size task)\n"
    "  --tax T               tax rate, %\n"
    "  --refinancing-rate T  refinancing rate, %\n"
    "  --schedule            print the schedule instead of the report\n"
    "  --yield               add the effective annual yield, before and after tax, to a\n"
    "                        report with figures\n"
    "  --compare FILE        print the comparison table of a saved comparison (.nakopus)\n"
    "                        as CSV\n"
    "  --help                print this help\n"
    "  --version             print the version\n"
    "\n"
    "The earlier names are still accepted: --begin, --renewal, --profit, --refin, and\n"
    "--cap N with the list's item, 0 none to 4 yearly (-1, no item, is none).\n"
    "\n"
    "Exit status: 0 done; 2 a text does not convert; 3 a floating-point fault ended the\n"
    "task or the schedule; 4 (--schedule) the outcome has no schedule; 5 (--compare) the\n"
    "file cannot be read or is not a comparison this version opens; 64 bad usage.\n";

// The options that set a field's text, each under its name and, where it had one, the
// earlier name that scripts may still use.
struct TextOption {
    std::string_view name;
    std::string_view earlierName;
    std::string TermTexts::*field;
};

constexpr TextOption kTextOptions[] = {
    {"--deposit", "--begin", &TermTexts::initialDeposit},
    {"--top-up", "--renewal", &TermTexts::monthlyTopUp},
    {"--rate", "--profit", &TermTexts::interestRate},
    {"--target", {}, &TermTexts::targetSavings},
    {"--term", {}, &TermTexts::termMonths},
    {"--tax", {}, &TermTexts::taxRate},
    {"--refinancing-rate", "--refin", &TermTexts::refinancingRate},
};

// The capitalisation list's items in order, as --capitalisation names them.
constexpr std::string_view kCapitalisationNames[] = {"none", "monthly", "quarterly", "half-yearly",
                                                     "yearly"};

int usage()
{
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

int invalidInput()
{
    std::fprintf(stderr, "%s: %s\n", kErrorBoxCaption, kErrorBoxMessage);
    return kExitInvalidInput;
}

int fault(FaultKind kind)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", faultName(kind));
    return kExitFault;
}

int printReport(const TermTexts &texts, bool withYield)
{
    DepositTerms terms;
    CalculationOutcome outcome = runCalculation(texts, terms);
    if (outcome.kind == CalculationOutcome::Kind::InvalidInput)
        return invalidInput();
    // After the report's own lines, so that they stay byte for byte what they were.
    if (withYield && outcome.kind == CalculationOutcome::Kind::Report) {
        if (const auto *figures = std::get_if<TaskFigures>(&*outcome.task))
            writeYieldLines(outcome.lines, effectiveYield(terms, figures->months), texts.separator);
    }
    for (const std::string &line : outcome.lines)
        std::printf("%s\n", line.c_str());
    if (outcome.kind == CalculationOutcome::Kind::Fault)
        return fault(outcome.fault);
    return 0;
}

int printSchedule(const TermTexts &texts)
{
    DepositTerms terms;
    ScheduleCalculation calculation = runScheduleCalculation(texts, terms);
    switch (calculation.kind) {
    case ScheduleCalculation::Kind::InvalidInput:
        return invalidInput();
    case ScheduleCalculation::Kind::Notice:
        std::fprintf(stderr, "%s\n", calculation.noticeLine.c_str());
        return kExitNoSchedule;
    case ScheduleCalculation::Kind::Schedule:
        break;
    }
    Schedule &schedule = *calculation.schedule;
    std::fputs(scheduleCsvHeader().c_str(), stdout);
    // Row by row: a long schedule under monthly capitalisation takes a moment.
    for (std::int32_t m = 1; m <= schedule.months(); ++m)
        std::fputs(scheduleCsvLine(schedule.row(m), texts.separator).c_str(), stdout);
    if (calculation.fault)
        return fault(*calculation.fault);
    return 0;
}

int printComparison(const std::string &path, char separator)
{
    const ComparisonFileResult file = openComparisonFile(pathFromUtf8(path));
    if (!file.comparison) {
        std::fprintf(stderr, "%s\n", comparisonFileMessage(path, *file.refusal).c_str());
        return kExitFileRefused;
    }
    std::fputs(comparisonCsv(compareOffers(*file.comparison, separator)).c_str(), stdout);
    return 0;
}

} // namespace

int runTool(const std::vector<std::string> &arguments)
{
    setX87Mode();
    TermTexts texts;
    // As the window takes it.
    texts.separator = userDecimalSeparator();
    bool schedule = false;
    bool withYield = false;
    std::optional<std::string> comparisonFile;
    bool termsGiven = false;

    const std::size_t count = arguments.size();
    for (std::size_t i = 0; i < count;) {
        const std::string_view option = arguments[i++];
        if (option == "--help") {
            std::printf("%s%s", kUsage, kHelp);
            return 0;
        }
        if (option == "--version") {
            std::printf("nakopus-report %s\n", NAKOPUS_VERSION);
            return 0;
        }
        if (option == "--schedule") {
            schedule = true;
            continue;
        }
        if (option == "--yield") {
            withYield = true;
            continue;
        }
        if (i >= count)
            return usage();
        const std::string &value = arguments[i++];
        termsGiven = termsGiven || (option != "--sep" && option != "--compare");
        const auto textOption = std::find_if(
            std::begin(kTextOptions), std::end(kTextOptions), [option](const TextOption &o) {
                return option == o.name || (!o.earlierName.empty() && option == o.earlierName);
            });
        if (textOption != std::end(kTextOptions)) {
            texts.*textOption->field = value;
        } else if (option == "--sep") {
            if (value.size() != 1)
                return usage();
            texts.separator = value[0];
        } else if (option == "--compare") {
            comparisonFile = value;
        } else if (option == "--capitalisation") {
            const auto name =
                std::find(std::begin(kCapitalisationNames), std::end(kCapitalisationNames), value);
            if (name == std::end(kCapitalisationNames))
                return usage();
            texts.capitalisationIndex = int(name - std::begin(kCapitalisationNames));
        } else if (option == "--cap") {
            if (value.size() == 2 && value == "-1")
                texts.capitalisationIndex = -1;
            else if (value.size() == 1 && value[0] >= '0' && value[0] <= '4')
                texts.capitalisationIndex = value[0] - '0';
            else
                return usage();
        } else if (option == "--task") {
            if (value != "time" && value != "size")
                return usage();
            texts.timeTaskChosen = value == "time";
        } else {
            return usage();
        }
    }
    // A comparison file brings its own terms; the schedule has no report to add to.
    if (comparisonFile && (termsGiven || schedule || withYield))
        return usage();
    if (schedule && withYield)
        return usage();
    if (comparisonFile)
        return printComparison(*comparisonFile, texts.separator);
    return schedule ? printSchedule(texts) : printReport(texts, withYield);
}
