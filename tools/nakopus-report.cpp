// Prints the report that the window would show for the given field texts, or the schedule
// of the savings month by month as CSV, or the table of a saved comparison as CSV.
#include "calc/yield.h"
#include "compare/comparison.h"
#include "compare/comparisoncsv.h"
#include "compare/comparisonfile.h"
#include "numeric/x87mode.h"
#include "numtext/monthtext.h"
#include "report/calculation.h"
#include "report/scheduletexts.h"
#include "tools/console.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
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
    "                      [--refinancing-rate T] [--tax-rule refinancing|income-tax]\n"
    "                      [--start YYYY-MM] [--key-rate T] [--other-interest T]\n"
    "                      [--schedule | --yield]\n"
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
    "  --tax-rule refinancing|income-tax\n"
    "                        the tax on interest above the refinancing rate, taken from\n"
    "                        the deposit (default), or income tax on each year's interest\n"
    "                        above the tax-free amount, from 2023\n"
    "  --start YYYY-MM       the month the deposit opens, 2023-01 to 2100-12 (income tax;\n"
    "                        default: the current month)\n"
    "  --key-rate T          key rate for the tax-free amount from 2026, % (income tax;\n"
    "                        default 16)\n"
    "  --other-interest T    the saver's other deposits' interest a year, roubles (income\n"
    "                        tax; default 0)\n"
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
    {"--key-rate", {}, &TermTexts::keyRate},
    {"--other-interest", {}, &TermTexts::otherInterest},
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

// --tax-rule and --start, which take values of their own form; nothing for another option.
// A value out of its form or range gives kExitInvalidInput with a message that names it.
std::optional<int> readIncomeTaxOption(std::string_view option, const std::string &value,
                                       TermTexts &texts)
{
    if (option == "--tax-rule") {
        if (value != "refinancing" && value != "income-tax") {
            std::fprintf(stderr, "--tax-rule: refinancing or income-tax, not «%s»\n",
                         value.c_str());
            return kExitInvalidInput;
        }
        texts.taxRule = value == "refinancing" ? TaxRule::Refinancing : TaxRule::IncomeTax;
        return 0;
    }
    if (option != "--start")
        return std::nullopt;
    // YYYY-MM to the field's MM.YYYY.
    const bool form = value.size() == 7 && value[4] == '-' &&
                      std::all_of(value.begin(), value.end(),
                                  [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    const std::string fieldText = form ? value.substr(5) + "." + value.substr(0, 4) : "";
    if (!readDepositStart(fieldText)) {
        std::fprintf(stderr, "--start: a month YYYY-MM from 2023-01 to 2100-12, not «%s»\n",
                     value.c_str());
        return kExitInvalidInput;
    }
    texts.depositStart = fieldText;
    return 0;
}

// The income-tax rule's field texts, checked once the separator is known: a value the rule
// would refuse is an error whichever rule is chosen.
int checkIncomeTaxTexts(const TermTexts &texts)
{
    if (!readKeyRate(texts.keyRate, texts.separator)) {
        std::fprintf(stderr, "--key-rate: a percentage from 0 to 100, not «%s»\n",
                     texts.keyRate.c_str());
        return kExitInvalidInput;
    }
    if (!readOtherInterest(texts.otherInterest, texts.separator)) {
        std::fprintf(stderr, "--other-interest: an amount of 0 or more, not «%s»\n",
                     texts.otherInterest.c_str());
        return kExitInvalidInput;
    }
    return 0;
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

// The file's bytes up to one past the limit, which the reader then refuses; none when it
// cannot be read. The path is UTF-8 on every platform.
std::optional<std::string> readFileBytes(const std::string &path, std::size_t limit)
{
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())),
                     std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    while (bytes.size() <= limit) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, std::size_t(in.gcount()));
        if (!in)
            break;
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

int printComparison(const std::string &path, char separator)
{
    const std::optional<std::string> bytes = readFileBytes(path, kMaxComparisonFileBytes);
    if (!bytes) {
        std::fprintf(stderr, "Не удалось прочитать файл «%s».\n", path.c_str());
        return kExitFileRefused;
    }
    const ComparisonFileResult file = readComparisonFile(*bytes);
    if (!file.comparison) {
        std::fprintf(stderr, "%s\n", file.error.c_str());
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
        } else if (const std::optional<int> status = readIncomeTaxOption(option, value, texts)) {
            if (*status != 0)
                return *status;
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
    if (const int status = checkIncomeTaxTexts(texts); status != 0)
        return status;
    // As the window opens: in the current month.
    if (texts.depositStart.empty())
        texts.depositStart = monthText(currentCalendarMonth());
    return schedule ? printSchedule(texts) : printReport(texts, withYield);
}
