// Prints the report that the window would show for the given field texts, or the schedule
// of the savings month by month as CSV, the statement of a dated deposit, or the table of a
// saved comparison as CSV.
#include "calc/yield.h"
#include "compare/comparison.h"
#include "compare/comparisoncsv.h"
#include "compare/comparisonfileopen.h"
#include "numeric/x87mode.h"
#include "numtext/realtext.h"
#include "report/datedcalculation.h"
#include "report/datedfields.h"
#include "report/datedreport.h"
#include "report/faulttexts.h"
#include "report/monthcalculation.h"
#include "report/monthfields.h"
#include "report/scheduletexts.h"
#include "tools/arguments.h"
#include "tools/console.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace
{

// Each way of failing has its own exit status beside 0: 2 for a text or terms the calculation
// turns down, 3 for an arithmetic fault, 4 when there is no schedule to print, 5 for a comparison
// file that does not open, 64 for a wrong command line.
constexpr int kExitInvalidInput = 2;
constexpr int kExitFault = 3;
constexpr int kExitNoSchedule = 4;
constexpr int kExitFileRefused = 5;
constexpr int kExitUsage = 64;

// The text's bytes, whole: an offer's name may hold a NUL, where "%s" and fputs would stop.
void write(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

void writeLine(std::FILE *stream, std::string_view text)
{
    write(stream, text);
    std::fputc('\n', stream);
}

// The view is copied into a string first, since + does not join a string_view to a string.
std::string inQuotes(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

// Both the reason and the usage go to stderr, so that a redirected stdout receives nothing from a
// wrong command line.
int usage(const std::string &reason)
{
    write(stderr, "nakopus-report: ");
    writeLine(stderr, reason);
    write(stderr, kUsage);
    return kExitUsage;
}

// Why the text readMonthTerms stopped at did not convert, as its parser sees it.
std::string unreadableReason(MonthField field, const std::string &text, char separator)
{
    // These four fields take less than any number, so their message names the accepted range
    // whatever the cause; the others go on to the number check below.
    switch (field) {
    case MonthField::DepositStart:
        return inQuotes(text) + " не является месяцем от 2021-01 до 2100-12";
    case MonthField::KeyRate:
        return inQuotes(text) + " не является ставкой от 0 до 100 %";
    case MonthField::OtherInterest:
        return inQuotes(text) + " не является суммой от 0 руб.";
    case MonthField::TermMonths:
        return inQuotes(text) + " не является целым числом от -2147483648 до 2147483647";
    default:
        break;
    }
    // Reached only for a text that has already failed to convert, so parsing it again tells the
    // two causes apart: "abc" does not parse and is no number, while a text that does parse was
    // refused for its size.
    if (!parseRealText(text, separator))
        return inQuotes(text) + " не является числом";
    return inQuotes(text) + " слишком велико по модулю";
}

// The option and text of the field that did not convert, and why: the option as it was given,
// the start as it was typed.
std::string unreadableText(const Request &request, const MonthTexts &texts, MonthField unread)
{
    const MonthFieldText &field = monthFieldText(unread);
    // The map is searched by the field's own option name and gives the spelling used on the
    // command line; with no entry, the field's own name stands in.
    const auto given = request.spelledOptions.find(std::string_view(field.option));
    const std::string name =
        given != request.spelledOptions.end() ? given->second : std::string(field.option);
    // field.text is a pointer to a member of MonthTexts, so one table serves every field; the
    // start is taken from the request instead.
    const std::string &text =
        unread == MonthField::DepositStart ? request.startGiven : texts.*field.text;
    return name + ": " + unreadableReason(unread, text, texts.separator);
}

int invalidInput(const std::string &detail)
{
    std::fprintf(stderr, "%s: %s\n", kErrorBoxCaption, kErrorBoxMessage);
    writeLine(stderr, detail);
    return kExitInvalidInput;
}

int fault(FaultKind kind)
{
    // Rows still buffered in stdout go out first, so that on a shared terminal or file the message
    // follows the output it interrupts.
    std::fflush(stdout);
    std::fprintf(stderr, "Ошибка вычисления: %s\n", faultTexts(kind).word);
    return kExitFault;
}

int printReport(const Request &request, const MonthTexts &texts)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    // The run also fills terms and circumstances, which only the yield lines below need. On
    // InvalidInput, unread names the field that stopped it.
    MonthCalculation outcome = runMonthCalculation(texts, terms, circumstances);
    if (outcome.kind == MonthCalculation::Kind::InvalidInput)
        return invalidInput(unreadableText(request, texts, *outcome.unread));
    // After the report's own lines, so that they stay byte for byte what they were.
    if (request.withYield && outcome.kind == MonthCalculation::Kind::Report) {
        // The yield needs a number of months, which only the TaskFigures alternative gives; with
        // another result the report gets no yield lines.
        if (const auto *figures = std::get_if<TaskFigures>(&*outcome.task))
            writeYieldLines(outcome.lines, effectiveYield(terms, circumstances, figures->months),
                            texts.separator);
    }
    // Lines are printed for a fault too: what was worked out before it stays on stdout, and the
    // message and status 3 follow.
    for (const std::string &line : outcome.lines)
        writeLine(stdout, line);
    if (outcome.kind == MonthCalculation::Kind::Fault)
        return fault(outcome.fault);
    return 0;
}

int printSchedule(const Request &request, const MonthTexts &texts)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    ScheduleCalculation calculation = runScheduleCalculation(texts, terms, circumstances);
    switch (calculation.kind) {
    case ScheduleCalculation::Kind::InvalidInput:
        return invalidInput(unreadableText(request, texts, *calculation.unread));
    // The notice goes to stderr, so that a file meant for the CSV stays empty.
    case ScheduleCalculation::Kind::Notice:
        writeLine(stderr, calculation.noticeLine);
        return kExitNoSchedule;
    case ScheduleCalculation::Kind::Schedule:
        break;
    }
    Schedule &schedule = *calculation.schedule;
    // After the header come months 1 to months() inclusive: 12 months make 12 calls of
    // scheduleCsvLine, and zero months leave the header alone.
    write(stdout, scheduleCsvHeader(schedule.terms()));
    // Row by row: a long schedule under monthly capitalisation takes a moment.
    for (std::int32_t m = 1; m <= schedule.months(); ++m)
        write(stdout, scheduleCsvLine(schedule.terms(), schedule.row(m), texts.separator));
    // A fault comes beside Kind::Schedule, not as a kind of its own: the rows are written first,
    // then the status tells that the calculation broke off.
    if (calculation.fault)
        return fault(*calculation.fault);
    return 0;
}

// The option a dated deposit's refused text was given with: its name, and for an operation or a
// rate step also the value as given.
std::string datedOption(const DatedTexts &texts, const DatedInputError &error)
{
    // Fields with a text of their own are found in the table; a null result leaves the
    // capitalisation and the list items to the switch below.
    if (const DatedFieldText *field = datedFieldText(error.field)) {
        // One Term field serves two options, so the unit decides which of them the message names.
        const bool inDays = error.field == DatedField::Term && texts.termUnit == TermUnit::Days;
        return inDays ? "--term-days" : field->option;
    }
    // An item of a list as it was given: "--balance-rate 100000:5".
    const auto item = [](const char *option, const std::string &first, const std::string &second) {
        // The colon appears only with a second part: "100000" and "5" give "100000:5", while
        // "100000" and an empty rate give "100000" with nothing trailing.
        return std::string(option) + " " + first + (second.empty() ? "" : ":" + second);
    };
    switch (error.field) {
    case DatedField::Capitalisation:
        return "--capitalisation";
    case DatedField::BalanceRateAmount:
    case DatedField::BalanceRateRate: {
        // error.row is an index into the list the field belongs to, here and in the cases below;
        // at() throws if it is out of range.
        const BalanceRateText &row = texts.balanceRates.at(error.row);
        return item("--balance-rate", row.amount, row.rate);
    }
    case DatedField::EarlyRateDay:
    case DatedField::EarlyRateValue: {
        const EarlyRateText &row = texts.earlyRates.at(error.row);
        return item("--early-rate", row.day, row.value);
    }
    case DatedField::RateStepDate:
    case DatedField::RateStepRate: {
        const RateStepText &step = texts.rateSteps.at(error.row);
        return "--rate-step " + step.date + (step.rate.empty() ? "" : ":" + step.rate);
    }
    case DatedField::OperationDate:
    case DatedField::OperationAmount: {
        const OperationText &operation = texts.operations.at(error.row);
        return "--operation " + operation.date +
               (operation.amount.empty() ? "" : ":" + operation.amount);
    }
    default:
        return {};
    }
}

int printDated(const Request &request, const DatedTexts &texts)
{
    // The yield is asked for only when the report is printed, as the CSV statement is written
    // without those lines.
    const DatedCalculation calculation =
        runDatedCalculation(texts, request.withYield && !request.schedule);
    switch (calculation.kind) {
    case DatedCalculation::Kind::InvalidInput: {
        const DatedInputError &error = *calculation.unread;
        return invalidInput(datedOption(texts, error) + ": " +
                            datedRefusalText(error, refusedText(texts, error)));
    }
    case DatedCalculation::Kind::Refused:
        // A refusal carries one of two details: the payout below zero is looked at first, and
        // without it refused is dereferenced, so it has to be set.
        if (calculation.payoutBelowZero)
            return invalidInput("--close-early: " +
                                payoutBelowZeroText(*calculation.payoutBelowZero, texts.separator));
        return invalidInput("--operation: " +
                            belowMinimumText(*calculation.refused,
                                             calculation.input->deposit.minimumBalance,
                                             texts.separator));
    case DatedCalculation::Kind::Fault:
        // With a schedule asked for, the report's lines are left out, so that they do not land
        // where a CSV is expected.
        if (!request.schedule)
            for (const std::string &line : calculation.lines)
                writeLine(stdout, line);
        return fault(calculation.fault);
    case DatedCalculation::Kind::Report:
        break;
    }
    if (!request.schedule) {
        for (const std::string &line : calculation.lines)
            writeLine(stdout, line);
        return 0;
    }
    // The statement is computed after the calculation itself and can still fault. Its CSV is built
    // whole before write is called, so a fault here leaves no partial table on stdout, unlike the
    // month schedule's row by row output.
    try {
        const std::optional<DatedRun> run =
            statementRun(calculation.input->deposit, *calculation.outcome);
        if (!run)
            return kExitNoSchedule;
        write(stdout, statementCsv(*run, texts.separator));
    } catch (const ArithmeticFault &error) {
        return fault(error.kind());
    }
    return 0;
}

int printComparison(const std::string &path, char separator)
{
    // Only the opening needs the converted path; the message below quotes the UTF-8 text as given.
    const ComparisonFileResult file = openComparisonFile(pathFromUtf8(path));
    if (!file.comparison) {
        writeLine(stderr, comparisonFileMessage(path, *file.refusal));
        return kExitFileRefused;
    }
    // The separator enters when the offers are compared; comparisonCsv takes the finished
    // comparison alone.
    write(stdout, comparisonCsv(compareOffers(*file.comparison, separator)));
    return 0;
}

// The run of the model the texts are of.
int printDeposit(const Request &request, const MonthTexts &texts)
{
    return request.schedule ? printSchedule(request, texts) : printReport(request, texts);
}

// The choice between report and statement is made inside printDated, because both start from the
// same calculation.
int printDeposit(const Request &request, const DatedTexts &texts)
{
    return printDated(request, texts);
}

} // namespace

int runTool(const std::vector<std::string> &arguments)
{
    // Set before the arguments are read, so that parsing and calculation alike run in this mode.
    setX87Mode();
    const std::variant<Request, std::string> read = readArguments(arguments);
    if (const auto *reason = std::get_if<std::string>(&read))
        return usage(*reason);
    const Request &request = std::get<Request>(read);
    switch (request.action) {
    // Help that was asked for is a success: it goes to stdout with status 0, whereas usage writes
    // to stderr and returns 64.
    case Request::Action::Help:
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    case Request::Action::Version:
        std::printf("nakopus-report %s\n", NAKOPUS_VERSION);
        return 0;
    case Request::Action::Run:
        break;
    }
    // A comparison file takes precedence over the deposit's terms, of which only the decimal
    // separator is then used.
    if (request.comparisonFile)
        return printComparison(*request.comparisonFile, separatorOf(request.terms));
    // The alternative held in terms picks the printDeposit overload at compile time; a further
    // alternative would not build without an overload of its own.
    return std::visit([&request](const auto &texts) { return printDeposit(request, texts); },
                      request.terms);
}
