// Prints the report that the window would show for the given field texts, or the schedule
// of the savings month by month as CSV, the statement of a dated deposit, or the table of a
// saved comparison as CSV.
#include "calc/yield.h"
#include "compare/comparison.h"
#include "compare/comparisoncsv.h"
#include "compare/comparisonfileopen.h"
#include "numeric/x87mode.h"
#include "numtext/realtext.h"
#include "report/calculation.h"
#include "report/datedcalculation.h"
#include "report/datedreport.h"
#include "report/faulttexts.h"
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

constexpr int kExitInvalidInput = 2;
constexpr int kExitFault = 3;
constexpr int kExitNoSchedule = 4;
constexpr int kExitFileRefused = 5;
constexpr int kExitUsage = 64;

// The kinds of text a field holds, for the message that says why one did not convert.
enum class TextKind { Real, Whole, Month, KeyRate, OtherInterest };

// Each field's text, its kind and the option that sets it.
struct FieldText {
    TermField field;
    std::string TermTexts::*text;
    TextKind kind;
    std::string_view option;
};

constexpr FieldText kFieldTexts[] = {
    {TermField::InitialDeposit, &TermTexts::initialDeposit, TextKind::Real, "--deposit"},
    {TermField::MonthlyTopUp, &TermTexts::monthlyTopUp, TextKind::Real, "--top-up"},
    {TermField::InterestRate, &TermTexts::interestRate, TextKind::Real, "--rate"},
    {TermField::TaxRate, &TermTexts::taxRate, TextKind::Real, "--tax"},
    {TermField::RefinancingRate, &TermTexts::refinancingRate, TextKind::Real, "--refinancing-rate"},
    {TermField::DepositStart, &TermTexts::depositStart, TextKind::Month, "--start"},
    {TermField::KeyRate, &TermTexts::keyRate, TextKind::KeyRate, "--key-rate"},
    {TermField::OtherInterest, &TermTexts::otherInterest, TextKind::OtherInterest,
     "--other-interest"},
    {TermField::TargetSavings, &TermTexts::targetSavings, TextKind::Real, "--target"},
    {TermField::TermMonths, &TermTexts::termMonths, TextKind::Whole, "--term"},
};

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

std::string inQuotes(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

int usage(const std::string &reason)
{
    write(stderr, "nakopus-report: ");
    writeLine(stderr, reason);
    write(stderr, kUsage);
    return kExitUsage;
}

// Why the text readTerms stopped at did not convert, as its parser sees it.
std::string unreadableReason(const std::string &text, TextKind kind, char separator)
{
    switch (kind) {
    case TextKind::Month:
        return inQuotes(text) + " не является месяцем от 2021-01 до 2100-12";
    case TextKind::KeyRate:
        return inQuotes(text) + " не является ставкой от 0 до 100 %";
    case TextKind::OtherInterest:
        return inQuotes(text) + " не является суммой от 0 руб.";
    case TextKind::Real:
    case TextKind::Whole:
        break;
    }
    if (kind == TextKind::Whole)
        return inQuotes(text) + " не является целым числом от -2147483648 до 2147483647";
    if (!parseRealText(text, separator))
        return inQuotes(text) + " не является числом";
    return inQuotes(text) + " слишком велико по модулю";
}

// The option and text of the field that did not convert, and why.
std::string unreadableText(const Request &request, TermField unread)
{
    const FieldText &field =
        *std::find_if(std::begin(kFieldTexts), std::end(kFieldTexts),
                      [unread](const FieldText &f) { return f.field == unread; });
    const auto given =
        std::find_if(request.fieldOptions.rbegin(), request.fieldOptions.rend(),
                     [&field](const auto &fieldOption) { return fieldOption.first == field.text; });
    const std::string name =
        given != request.fieldOptions.rend() ? given->second : std::string(field.option);
    const std::string &text =
        unread == TermField::DepositStart ? request.startGiven : request.texts.*field.text;
    return name + ": " + unreadableReason(text, field.kind, request.texts.separator);
}

int invalidInput(const std::string &detail)
{
    std::fprintf(stderr, "%s: %s\n", kErrorBoxCaption, kErrorBoxMessage);
    writeLine(stderr, detail);
    return kExitInvalidInput;
}

int fault(FaultKind kind)
{
    std::fflush(stdout);
    std::fprintf(stderr, "Ошибка вычисления: %s\n", faultTexts(kind).word);
    return kExitFault;
}

int printReport(const Request &request)
{
    const TermTexts &texts = request.texts;
    DepositTerms terms;
    CalculationOutcome outcome = runCalculation(texts, terms);
    if (outcome.kind == CalculationOutcome::Kind::InvalidInput)
        return invalidInput(unreadableText(request, *outcome.unread));
    // After the report's own lines, so that they stay byte for byte what they were.
    if (request.withYield && outcome.kind == CalculationOutcome::Kind::Report) {
        if (const auto *figures = std::get_if<TaskFigures>(&*outcome.task))
            writeYieldLines(outcome.lines, effectiveYield(terms, figures->months), texts.separator);
    }
    for (const std::string &line : outcome.lines)
        writeLine(stdout, line);
    if (outcome.kind == CalculationOutcome::Kind::Fault)
        return fault(outcome.fault);
    return 0;
}

int printSchedule(const Request &request)
{
    const TermTexts &texts = request.texts;
    DepositTerms terms;
    ScheduleCalculation calculation = runScheduleCalculation(texts, terms);
    switch (calculation.kind) {
    case ScheduleCalculation::Kind::InvalidInput:
        return invalidInput(unreadableText(request, *calculation.unread));
    case ScheduleCalculation::Kind::Notice:
        writeLine(stderr, calculation.noticeLine);
        return kExitNoSchedule;
    case ScheduleCalculation::Kind::Schedule:
        break;
    }
    Schedule &schedule = *calculation.schedule;
    write(stdout, scheduleCsvHeader(schedule.terms()));
    // Row by row: a long schedule under monthly capitalisation takes a moment.
    for (std::int32_t m = 1; m <= schedule.months(); ++m)
        write(stdout, scheduleCsvLine(schedule.terms(), schedule.row(m), texts.separator));
    if (calculation.fault)
        return fault(*calculation.fault);
    return 0;
}

// The option a dated deposit's refused text was given with: its name, and for an operation or a
// rate step also the value as given.
std::string datedOption(const Request &request, const DatedInputError &error)
{
    const DatedTexts &texts = *request.dated;
    switch (error.field) {
    case DatedField::Opening:
        return "--open";
    case DatedField::Term:
        return request.termOption;
    case DatedField::Deposit:
        return "--deposit";
    case DatedField::MonthlyTopUp:
        return "--top-up";
    case DatedField::Rate:
        return "--rate";
    case DatedField::MinimumBalance:
        return "--min-balance";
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
    case DatedField::KeyRate:
        return "--key-rate";
    case DatedField::OtherInterest:
        return "--other-interest";
    case DatedField::Target:
        return "--target";
    }
    return {};
}

int printDated(const Request &request)
{
    const DatedTexts &texts = *request.dated;
    const DatedCalculation calculation =
        runDatedCalculation(texts, request.withYield && !request.schedule);
    switch (calculation.kind) {
    case DatedCalculation::Kind::InvalidInput: {
        const DatedInputError &error = *calculation.unread;
        return invalidInput(datedOption(request, error) + ": " +
                            datedRefusalText(error, refusedText(texts, error)));
    }
    case DatedCalculation::Kind::Refused:
        return invalidInput("--operation: " + belowMinimumText(*calculation.refused,
                                                               calculation.deposit->minimumBalance,
                                                               texts.separator));
    case DatedCalculation::Kind::Fault:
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
    try {
        const std::optional<DatedRun> run =
            statementRun(*calculation.deposit, *calculation.outcome);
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
    const ComparisonFileResult file = openComparisonFile(pathFromUtf8(path));
    if (!file.comparison) {
        writeLine(stderr, comparisonFileMessage(path, *file.refusal));
        return kExitFileRefused;
    }
    write(stdout, comparisonCsv(compareOffers(*file.comparison, separator)));
    return 0;
}

} // namespace

int runTool(const std::vector<std::string> &arguments)
{
    setX87Mode();
    const std::variant<Request, std::string> read = readArguments(arguments);
    if (const auto *reason = std::get_if<std::string>(&read))
        return usage(*reason);
    const Request &request = std::get<Request>(read);
    switch (request.action) {
    case Request::Action::Help:
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    case Request::Action::Version:
        std::printf("nakopus-report %s\n", NAKOPUS_VERSION);
        return 0;
    case Request::Action::Run:
        break;
    }
    if (request.comparisonFile)
        return printComparison(*request.comparisonFile, request.texts.separator);
    if (request.dated)
        return printDated(request);
    return request.schedule ? printSchedule(request) : printReport(request);
}
