// Prints the report that the window would show for the given field texts, or the schedule
// of the savings month by month as CSV, or the table of a saved comparison as CSV.
#include "calc/yield.h"
#include "compare/comparison.h"
#include "compare/comparisoncsv.h"
#include "compare/comparisonfileopen.h"
#include "numeric/x87mode.h"
#include "numtext/monthtext.h"
#include "numtext/realtext.h"
#include "report/calculation.h"
#include "report/faulttexts.h"
#include "report/scheduletexts.h"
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

const char *const kUsage =
    "Использование:\n"
    "  nakopus-report [--sep .|,] [--deposit ТЕКСТ] [--top-up ТЕКСТ] [--rate ТЕКСТ]\n"
    "                 [--capitalisation none|monthly|quarterly|half-yearly|yearly]\n"
    "                 [--task time|size] [--target ТЕКСТ] [--term ТЕКСТ] [--tax ТЕКСТ]\n"
    "                 [--refinancing-rate ТЕКСТ] [--tax-rule refinancing|income-tax]\n"
    "                 [--start ГГГГ-ММ] [--key-rate ТЕКСТ] [--other-interest ТЕКСТ]\n"
    "                 [--schedule | --yield]\n"
    "  nakopus-report [--sep .|,] --compare ФАЙЛ\n"
    "  nakopus-report -h | --help | --version\n";

const char *const kHelp =
    "\n"
    "Печатает отчёт Накопуса о накоплениях для заданных текстов полей; поле, для которого\n"
    "параметр не указан, сохраняет начальный текст окна. С --schedule вместо отчёта\n"
    "печатает накопления по месяцам в виде CSV (UTF-8, поля разделены «;»).\n"
    "Значение можно указать и через «=»: --deposit=100000.\n"
    "\n"
    "  --sep .|,             десятичный разделитель (по умолчанию — из региональных настроек)\n"
    "  --deposit ТЕКСТ       сумма вклада, руб.\n"
    "  --top-up ТЕКСТ        размер ежемесячных пополнений, руб.\n"
    "  --rate ТЕКСТ          ставка по вкладу, % годовых\n"
    "  --capitalisation none|monthly|quarterly|half-yearly|yearly\n"
    "                        капитализация процентов: без капитализации (по умолчанию),\n"
    "                        ежемесячная, ежеквартальная, полугодовая, ежегодная\n"
    "  --task time|size      когда накопления превысят цель, или сколько накопится за срок\n"
    "  --target ТЕКСТ        размер сбережений, т.руб. (для time)\n"
    "  --term ТЕКСТ          срок, мес. (для size)\n"
    "  --tax ТЕКСТ           ставка налогообложения, %\n"
    "  --refinancing-rate ТЕКСТ\n"
    "                        ставка рефинансирования, % годовых\n"
    "  --tax-rule refinancing|income-tax\n"
    "                        правило налога: налог с процентов сверх ставки рефинансирования,\n"
    "                        удерживаемый из вклада (по умолчанию), или НДФЛ с процентов\n"
    "                        за год сверх необлагаемой суммы (с 2023 года)\n"
    "  --start ГГГГ-ММ       месяц открытия вклада, от 2021-01 до 2100-12 (для income-tax;\n"
    "                        по умолчанию — текущий месяц)\n"
    "  --key-rate ТЕКСТ      ключевая ставка для необлагаемой суммы с 2026 года, %\n"
    "                        (для income-tax; по умолчанию 16)\n"
    "  --other-interest ТЕКСТ\n"
    "                        проценты по другим вкладам за год, руб. (для income-tax;\n"
    "                        по умолчанию 0)\n"
    "  --schedule            печатать график накоплений вместо отчёта\n"
    "  --yield               добавить к отчёту с результатами эффективную годовую\n"
    "                        доходность до и после налога\n"
    "  --compare ФАЙЛ        напечатать таблицу сохранённого сравнения вкладов (.nakopus)\n"
    "                        в виде CSV\n"
    "  -h, --help            показать эту справку\n"
    "  --version             показать версию\n"
    "\n"
    "Прежние имена параметров тоже принимаются: --begin, --renewal, --profit, --refin, а также\n"
    "--cap N с номером пункта списка, от 0 (без капитализации) до 4 (ежегодная); -1, пункт\n"
    "не выбран, — без капитализации.\n"
    "\n"
    "Код завершения: 0 — готово; 2 — текст не преобразуется в число или значение вне\n"
    "допустимых пределов; 3 — вычисление прервано\n"
    "ошибкой с плавающей точкой; 4 (--schedule) — у результата нет графика; 5 (--compare) —\n"
    "файл не прочитан или это не сравнение, которое открывает эта версия; 64 — неверные\n"
    "параметры.\n";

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

// What the arguments ask for.
struct Request {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    TermTexts texts;
    bool schedule = false;
    bool withYield = false;
    std::optional<std::string> comparisonFile;
    // The first option that sets a term, which a comparison file does not take.
    std::string firstTermOption;
    // Each field's text with the option that set it, as it was spelled, latest last.
    std::vector<std::pair<std::string TermTexts::*, std::string>> fieldOptions;
    // --start as typed (YYYY-MM), for a message about it.
    std::string startGiven;
    // A value that no rule takes, found while reading the arguments.
    std::optional<std::string> invalidValue;
};

// Why an argument is refused, in one line; nothing when it is taken.
using Refusal = std::optional<std::string>;

std::string inQuotes(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

Refusal takeSeparator(Request &request, const std::string &value)
{
    // Any other byte would turn up inside the report's numbers.
    if (value != "." && value != ",")
        return "--sep принимает только «.» или «,», а не " + inQuotes(value);
    request.texts.separator = value[0];
    return std::nullopt;
}

Refusal takeComparisonFile(Request &request, const std::string &value)
{
    request.comparisonFile = value;
    return std::nullopt;
}

Refusal takeCapitalisation(Request &request, const std::string &value)
{
    const auto name =
        std::find(std::begin(kCapitalisationNames), std::end(kCapitalisationNames), value);
    if (name == std::end(kCapitalisationNames))
        return "--capitalisation принимает none, monthly, quarterly, half-yearly или yearly, "
               "а не " +
               inQuotes(value);
    request.texts.capitalisationIndex = int(name - std::begin(kCapitalisationNames));
    return std::nullopt;
}

Refusal takeListItem(Request &request, const std::string &value)
{
    if (value == "-1")
        request.texts.capitalisationIndex = -1;
    else if (value.size() == 1 && value[0] >= '0' && value[0] <= '4')
        request.texts.capitalisationIndex = value[0] - '0';
    else
        return "--cap принимает номер пункта от -1 до 4, а не " + inQuotes(value);
    return std::nullopt;
}

// An unknown rule is an input error, as a value out of range is, not a usage error.
Refusal takeTaxRule(Request &request, const std::string &value)
{
    if (value != "refinancing" && value != "income-tax")
        request.invalidValue = "--tax-rule: " + inQuotes(value) +
                               " не является правилом налога (refinancing или income-tax)";
    request.texts.taxRule = value == "income-tax" ? TaxRule::IncomeTax : TaxRule::Refinancing;
    return std::nullopt;
}

// YYYY-MM becomes the window's MM.YYYY; any other form none, which readTerms refuses.
Refusal takeStart(Request &request, const std::string &value)
{
    const bool yearFirst = value.size() == 7 && value[4] == '-' &&
                           std::all_of(value.begin(), value.end(),
                                       [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    request.texts.depositStart = yearFirst ? value.substr(5) + "." + value.substr(0, 4) : "";
    request.fieldOptions.emplace_back(&TermTexts::depositStart, "--start");
    request.startGiven = value;
    return std::nullopt;
}

Refusal takeTask(Request &request, const std::string &value)
{
    if (value != "time" && value != "size")
        return "--task принимает time или size, а не " + inQuotes(value);
    request.texts.timeTaskChosen = value == "time";
    return std::nullopt;
}

// The options with a value that is not a field's text.
struct ValueOption {
    std::string_view name;
    Refusal (*take)(Request &, const std::string &);
};

constexpr ValueOption kValueOptions[] = {
    {"--sep", takeSeparator},
    {"--compare", takeComparisonFile},
    {"--capitalisation", takeCapitalisation},
    {"--cap", takeListItem},
    {"--task", takeTask},
    {"--tax-rule", takeTaxRule},
    {"--start", takeStart},
};

const TextOption *findTextOption(std::string_view name)
{
    const auto option =
        std::find_if(std::begin(kTextOptions), std::end(kTextOptions), [name](const TextOption &o) {
            return name == o.name || (!o.earlierName.empty() && name == o.earlierName);
        });
    return option == std::end(kTextOptions) ? nullptr : option;
}

const ValueOption *findValueOption(std::string_view name)
{
    const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                     [name](const ValueOption &o) { return name == o.name; });
    return option == std::end(kValueOptions) ? nullptr : option;
}

// Sets what a value option says; the value is the option's whether or not it looks like one.
Refusal takeValue(Request &request, std::string_view name, const std::string &value)
{
    const bool setsTerms = name != "--sep" && name != "--compare";
    if (setsTerms && request.firstTermOption.empty())
        request.firstTermOption = name;
    if (const TextOption *option = findTextOption(name)) {
        request.texts.*option->field = value;
        request.fieldOptions.emplace_back(option->field, name);
        return std::nullopt;
    }
    return findValueOption(name)->take(request, value);
}

// The options that stand alone.
constexpr std::string_view kFlags[] = {"--help", "--version", "--schedule", "--yield"};

void takeFlag(Request &request, std::string_view name)
{
    if (name == "--help")
        request.action = Request::Action::Help;
    else if (name == "--version")
        request.action = Request::Action::Version;
    else if (name == "--schedule")
        request.schedule = true;
    else
        request.withYield = true;
}

// A request that asks for two things that do not go together.
Refusal clash(const Request &request)
{
    if (request.comparisonFile) {
        if (!request.firstTermOption.empty())
            return "--compare нельзя указать вместе с " + request.firstTermOption;
        if (request.schedule || request.withYield)
            return std::string("--compare и ") + (request.schedule ? "--schedule" : "--yield") +
                   " нельзя указать вместе";
    }
    if (request.schedule && request.withYield)
        return "--schedule и --yield нельзя указать вместе";
    return std::nullopt;
}

// An argument as GNU tools take it: "--name=value" is "--name" with its value attached, and
// "-h" is "--help".
struct Argument {
    std::string_view name;
    std::optional<std::string> attached;
};

Argument splitArgument(const std::string &argument)
{
    if (argument == "-h")
        return {"--help", std::nullopt};
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string::npos)
        return {argument, std::nullopt};
    return {std::string_view(argument).substr(0, equals), argument.substr(equals + 1)};
}

// Reads the arguments in order. Help and the version are given as soon as they are asked for.
std::variant<Request, std::string> readArguments(const std::vector<std::string> &arguments)
{
    Request request;
    // As the window takes it.
    request.texts.separator = userDecimalSeparator();
    request.texts.depositStart = monthText(currentCalendarMonth());
    for (std::size_t i = 0; i < arguments.size();) {
        const auto [name, attached] = splitArgument(arguments[i++]);
        const std::string spelled(name);
        if (findTextOption(name) || findValueOption(name)) {
            if (!attached && i == arguments.size())
                return "у " + spelled + " нет значения";
            if (Refusal refusal = takeValue(request, name, attached ? *attached : arguments[i++]))
                return *refusal;
        } else if (std::find(std::begin(kFlags), std::end(kFlags), name) != std::end(kFlags)) {
            if (attached)
                return spelled + " не принимает значения";
            takeFlag(request, name);
            if (request.action != Request::Action::Run)
                return request;
        } else {
            return name.starts_with("-") ? "неизвестный параметр " + spelled
                                         : "лишний аргумент " + inQuotes(name);
        }
    }
    if (Refusal refusal = clash(request))
        return *refusal;
    return request;
}

int usage(const std::string &reason)
{
    std::fprintf(stderr, "nakopus-report: %s\n%s", reason.c_str(), kUsage);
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
    std::fprintf(stderr, "%s: %s\n%s\n", kErrorBoxCaption, kErrorBoxMessage, detail.c_str());
    return kExitInvalidInput;
}

// The income-tax rule's texts given under the existing rule, which does not read them: a value
// that rule would refuse is still an error, so that a mistyped option is not passed over.
std::optional<std::string> unusedTextError(const Request &request)
{
    if (request.invalidValue)
        return request.invalidValue;
    const TermTexts &texts = request.texts;
    if (texts.taxRule == TaxRule::IncomeTax)
        return std::nullopt;
    if (!request.startGiven.empty() && !readDepositStart(texts.depositStart))
        return "--start: " + unreadableReason(request.startGiven, TextKind::Month, texts.separator);
    if (!readKeyRate(texts.keyRate, texts.separator))
        return "--key-rate: " + unreadableReason(texts.keyRate, TextKind::KeyRate, texts.separator);
    if (!readOtherInterest(texts.otherInterest, texts.separator))
        return "--other-interest: " +
               unreadableReason(texts.otherInterest, TextKind::OtherInterest, texts.separator);
    return std::nullopt;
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
        std::printf("%s\n", line.c_str());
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
    if (std::optional<std::string> error = unusedTextError(request))
        return invalidInput(*error);
    return request.schedule ? printSchedule(request) : printReport(request);
}
