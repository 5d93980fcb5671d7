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
#include "report/datedreport.h"
#include "report/faulttexts.h"
#include "report/monthcalculation.h"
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
    MonthField field;
    std::string MonthTexts::*text;
    TextKind kind;
    std::string_view option;
};

constexpr FieldText kFieldTexts[] = {
    {MonthField::InitialDeposit, &MonthTexts::initialDeposit, TextKind::Real, "--deposit"},
    {MonthField::MonthlyTopUp, &MonthTexts::monthlyTopUp, TextKind::Real, "--top-up"},
    {MonthField::InterestRate, &MonthTexts::interestRate, TextKind::Real, "--rate"},
    {MonthField::TaxRate, &MonthTexts::taxRate, TextKind::Real, "--tax"},
    {MonthField::RefinancingRate, &MonthTexts::refinancingRate, TextKind::Real,
     "--refinancing-rate"},
    {MonthField::DepositStart, &MonthTexts::depositStart, TextKind::Month, "--start"},
    {MonthField::KeyRate, &MonthTexts::keyRate, TextKind::KeyRate, "--key-rate"},
    {MonthField::OtherInterest, &MonthTexts::otherInterest, TextKind::OtherInterest,
     "--other-interest"},
    {MonthField::TargetSavings, &MonthTexts::targetSavings, TextKind::Real, "--target"},
    {MonthField::TermMonths, &MonthTexts::termMonths, TextKind::Whole, "--term"},
};

std::string inQuotes(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

int usage(const std::string &reason)
{
    std::fprintf(stderr, "nakopus-report: %s\n%s", reason.c_str(), kUsage);
    return kExitUsage;
}

// Why the text readMonthTerms stopped at did not convert, as its parser sees it.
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
std::string unreadableText(const Request &request, const MonthTexts &texts, MonthField unread)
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
        unread == MonthField::DepositStart ? request.startGiven : texts.*field.text;
    return name + ": " + unreadableReason(text, field.kind, texts.separator);
}

int invalidInput(const std::string &detail)
{
    std::fprintf(stderr, "%s: %s\n%s\n", kErrorBoxCaption, kErrorBoxMessage, detail.c_str());
    return kExitInvalidInput;
}

int fault(FaultKind kind)
{
    std::fflush(stdout);
    std::fprintf(stderr, "Ошибка вычисления: %s\n", faultTexts(kind).word);
    return kExitFault;
}

int printReport(const Request &request, const MonthTexts &texts)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    MonthCalculation outcome = runMonthCalculation(texts, terms, circumstances);
    if (outcome.kind == MonthCalculation::Kind::InvalidInput)
        return invalidInput(unreadableText(request, texts, *outcome.unread));
    // After the report's own lines, so that they stay byte for byte what they were.
    if (request.withYield && outcome.kind == MonthCalculation::Kind::Report) {
        if (const auto *figures = std::get_if<TaskFigures>(&*outcome.task))
            writeYieldLines(outcome.lines, effectiveYield(terms, circumstances, figures->months),
                            texts.separator);
    }
    for (const std::string &line : outcome.lines)
        std::printf("%s\n", line.c_str());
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
    case ScheduleCalculation::Kind::Notice:
        std::fprintf(stderr, "%s\n", calculation.noticeLine.c_str());
        return kExitNoSchedule;
    case ScheduleCalculation::Kind::Schedule:
        break;
    }
    Schedule &schedule = *calculation.schedule;
    std::fputs(scheduleCsvHeader(schedule.terms()).c_str(), stdout);
    // Row by row: a long schedule under monthly capitalisation takes a moment.
    for (std::int32_t m = 1; m <= schedule.months(); ++m)
        std::fputs(scheduleCsvLine(schedule.terms(), schedule.row(m), texts.separator).c_str(),
                   stdout);
    if (calculation.fault)
        return fault(*calculation.fault);
    return 0;
}

// The option a dated deposit's refused text was given with: its name, and for an operation or a
// rate step also the value as given.
std::string datedOption(const Request &request, const DatedTexts &texts,
                        const DatedInputError &error)
{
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

int printDated(const Request &request, const DatedTexts &texts)
{
    const DatedCalculation calculation =
        runDatedCalculation(texts, request.withYield && !request.schedule);
    switch (calculation.kind) {
    case DatedCalculation::Kind::InvalidInput: {
        const DatedInputError &error = *calculation.unread;
        return invalidInput(datedOption(request, texts, error) + ": " +
                            datedRefusalText(error, refusedText(texts, error)));
    }
    case DatedCalculation::Kind::Refused:
        return invalidInput("--operation: " +
                            belowMinimumText(*calculation.refused,
                                             calculation.input->deposit.minimumBalance,
                                             texts.separator));
    case DatedCalculation::Kind::Fault:
        if (!request.schedule)
            for (const std::string &line : calculation.lines)
                std::printf("%s\n", line.c_str());
        return fault(calculation.fault);
    case DatedCalculation::Kind::Report:
        break;
    }
    if (!request.schedule) {
        for (const std::string &line : calculation.lines)
            std::printf("%s\n", line.c_str());
        return 0;
    }
    try {
        const std::optional<DatedRun> run =
            statementRun(calculation.input->deposit, *calculation.outcome);
        if (!run)
            return kExitNoSchedule;
        std::fputs(statementCsv(*run, texts.separator).c_str(), stdout);
    } catch (const ArithmeticFault &error) {
        return fault(error.kind());
    }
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

// The run of the model the texts are of.
int printDeposit(const Request &request, const MonthTexts &texts)
{
    return request.schedule ? printSchedule(request, texts) : printReport(request, texts);
}

int printDeposit(const Request &request, const DatedTexts &texts)
{
    return printDated(request, texts);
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
        return printComparison(*request.comparisonFile, separatorOf(request.terms));
    return std::visit([&request](const auto &texts) { return printDeposit(request, texts); },
                      request.terms);
}
