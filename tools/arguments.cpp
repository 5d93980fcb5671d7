#include "tools/arguments.h"

#include "numtext/monthtext.h"
#include "tools/console.h"

#include <algorithm>
#include <iterator>
#include <string_view>

const char *const kUsage =
    "Использование:\n"
    "  nakopus-report [--sep .|,] [--deposit ТЕКСТ] [--top-up ТЕКСТ] [--rate ТЕКСТ]\n"
    "                 [--capitalisation none|monthly|quarterly|half-yearly|yearly]\n"
    "                 [--task time|size] [--target ТЕКСТ] [--term ТЕКСТ] [--tax ТЕКСТ]\n"
    "                 [--refinancing-rate ТЕКСТ] [--tax-rule refinancing|income-tax]\n"
    "                 [--start ГГГГ-ММ] [--key-rate ТЕКСТ] [--other-interest ТЕКСТ]\n"
    "                 [--schedule | --yield]\n"
    "  nakopus-report [--sep .|,] --open ГГГГ-ММ-ДД [--term ТЕКСТ | --term-days ТЕКСТ]\n"
    "                 [--deposit ТЕКСТ] [--top-up ТЕКСТ] [--rate ТЕКСТ] [--capitalisation …]\n"
    "                 [--credit-day opening|month-end] [--interest-to deposit|card]\n"
    "                 [--day-basis actual|365] [--operation ГГГГ-ММ-ДД:СУММА]…\n"
    "                 [--rate-step ГГГГ-ММ-ДД:СТАВКА]… [--min-balance ТЕКСТ]\n"
    "                 [--task time|size] [--target ТЕКСТ] [--key-rate ТЕКСТ]\n"
    "                 [--other-interest ТЕКСТ] [--schedule | --yield]\n"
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
    "                        за календарный год сверх необлагаемой суммы\n"
    "  --start ГГГГ-ММ       месяц открытия вклада, от 2021-01 до 2100-12 (только с\n"
    "                        --tax-rule income-tax; по умолчанию — текущий месяц)\n"
    "  --key-rate ТЕКСТ      ключевая ставка для необлагаемой суммы с 2026 года, %\n"
    "                        (с --tax-rule income-tax или --open; по умолчанию 16)\n"
    "  --other-interest ТЕКСТ\n"
    "                        проценты по другим вкладам за год, руб. (с --tax-rule\n"
    "                        income-tax или --open; по умолчанию 0)\n"
    "  --schedule            печатать график накоплений вместо отчёта (с --open — выписку\n"
    "                        по вкладу)\n"
    "  --yield               добавить к отчёту с результатами эффективную годовую\n"
    "                        доходность до и после налога\n"
    "  --compare ФАЙЛ        напечатать таблицу сохранённого сравнения вкладов (.nakopus)\n"
    "                        в виде CSV\n"
    "  -h, --help            показать эту справку\n"
    "  --version             показать версию\n"
    "\n"
    "Вклад по датам, как считает банк: проценты за каждый день, НДФЛ по году зачисления.\n"
    "Суммы — в рублях с копейками (не больше двух знаков после запятой), ставки — не больше\n"
    "шести знаков после запятой.\n"
    "  --open ГГГГ-ММ-ДД     дата открытия, от 2021-01-01 до 2100-12-31: выбирает вклад по датам\n"
    "  --term ТЕКСТ          срок, мес., от 1 до 1200 (по умолчанию 12)\n"
    "  --term-days ТЕКСТ     срок, дн., от 1 до 36525 (вместо --term)\n"
    "  --credit-day opening|month-end\n"
    "                        день начисления процентов: в день открытия (по умолчанию)\n"
    "                        или в конце месяца\n"
    "  --interest-to deposit|card\n"
    "                        проценты присоединяются к вкладу (по умолчанию) или\n"
    "                        выплачиваются на карту\n"
    "  --day-basis actual|365\n"
    "                        база начисления: 365 или 366 дней в году (по умолчанию) или\n"
    "                        всегда 365\n"
    "  --operation ГГГГ-ММ-ДД:СУММА\n"
    "                        пополнение (сумма больше нуля) или снятие (меньше нуля) в день\n"
    "                        между открытием и окончанием; можно повторять\n"
    "  --rate-step ГГГГ-ММ-ДД:СТАВКА\n"
    "                        новая ставка с этого дня; можно повторять\n"
    "  --min-balance ТЕКСТ   неснижаемый остаток, руб. (по умолчанию 0)\n"
    "С --open не указываются --tax-rule refinancing, --tax, --refinancing-rate и --start.\n"
    "\n"
    "Прежние имена параметров тоже принимаются: --begin, --renewal, --profit, --refin, а также\n"
    "--cap N с номером пункта списка, от 0 (без капитализации) до 4 (ежегодная); -1, пункт\n"
    "не выбран, — без капитализации.\n"
    "\n"
    "Код завершения: 0 — готово; 2 — текст не преобразуется в число или дату, значение вне\n"
    "допустимых пределов или снятие меньше неснижаемого остатка; 3 — вычисление прервано\n"
    "ошибкой с плавающей точкой или переполнением; 4 (--schedule) — у результата нет графика;\n"
    "5 (--compare) — файл не прочитан или это не сравнение, которое открывает эта версия;\n"
    "64 — неверные параметры: неизвестный параметр, значение не из списка (--tax-rule,\n"
    "--capitalisation, --task, --credit-day, --interest-to, --day-basis), параметр, который\n"
    "не действует с выбранными (--start без --tax-rule income-tax, --term-days без --open).\n";

namespace
{

// The options that set a field's text, each under its name and, where it had one, the
// earlier name that scripts may still use.
struct TextOption {
    std::string_view name;
    std::string_view earlierName;
    std::string MonthTexts::*field;
};

constexpr TextOption kTextOptions[] = {
    {"--deposit", "--begin", &MonthTexts::initialDeposit},
    {"--top-up", "--renewal", &MonthTexts::monthlyTopUp},
    {"--rate", "--profit", &MonthTexts::interestRate},
    {"--target", {}, &MonthTexts::targetSavings},
    {"--term", {}, &MonthTexts::termMonths},
    {"--tax", {}, &MonthTexts::taxRate},
    {"--refinancing-rate", "--refin", &MonthTexts::refinancingRate},
    {"--key-rate", {}, &MonthTexts::keyRate},
    {"--other-interest", {}, &MonthTexts::otherInterest},
};

// A choice's values in the order of its enumeration.
constexpr std::string_view kCapitalisationNames[] = {"none", "monthly", "quarterly", "half-yearly",
                                                     "yearly"};

// The dated deposit's own settings, gathered until the end decides the model.
struct DatedSettings {
    std::optional<std::string> opening;
    std::optional<std::string> termDays;
    CreditDay creditDay = CreditDay::Opening;
    InterestTo interestTo = InterestTo::Deposit;
    DayBasis basis = DayBasis::Actual;
    std::vector<OperationText> operations;
    std::vector<RateStepText> rateSteps;
    std::string minimumBalance = "0";
};

// The command line as it is read.
struct Reading {
    Request request;
    MonthTexts texts; // the month model's, and what the dated deposit's share with them
    DatedSettings dated;
    std::string firstTermOption;    // the first option that sets a term: not with --compare
    std::vector<std::string> given; // every option given, as spelled
    bool taxRuleRefinancingGiven = false;
};

// Why an argument is refused, in one line; nothing when it is taken.
using Refusal = std::optional<std::string>;

std::string inQuotes(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

// The value's place in the list, or a refusal that names the option and the values it takes.
template <std::size_t N>
std::variant<std::size_t, std::string>
choice(std::string_view option, const std::string_view (&values)[N], const std::string &value)
{
    const auto found = std::find(std::begin(values), std::end(values), value);
    if (found != std::end(values))
        return std::size_t(found - std::begin(values));
    std::string list;
    for (std::size_t i = 0; i < N; ++i)
        list += std::string(i == 0 ? "" : i + 1 == N ? " или " : ", ") + std::string(values[i]);
    return std::string(option) + " принимает " + list + ", а не " + inQuotes(value);
}

// Sets a choice's enumeration from its value, or refuses it.
template <typename Enum, std::size_t N>
Refusal takeChoice(std::string_view option, const std::string_view (&values)[N],
                   const std::string &value, Enum &setting)
{
    const auto read = choice(option, values, value);
    if (const auto *refusal = std::get_if<std::string>(&read))
        return *refusal;
    setting = Enum(std::get<std::size_t>(read));
    return std::nullopt;
}

Refusal takeSeparator(Reading &reading, const std::string &value)
{
    // Any other byte would turn up inside the report's numbers.
    if (value != "." && value != ",")
        return "--sep принимает только «.» или «,», а не " + inQuotes(value);
    reading.texts.separator = value[0];
    return std::nullopt;
}

Refusal takeComparisonFile(Reading &reading, const std::string &value)
{
    reading.request.comparisonFile = value;
    return std::nullopt;
}

Refusal takeCapitalisation(Reading &reading, const std::string &value)
{
    const auto read = choice("--capitalisation", kCapitalisationNames, value);
    if (const auto *refusal = std::get_if<std::string>(&read))
        return *refusal;
    reading.texts.capitalisationIndex = int(std::get<std::size_t>(read));
    return std::nullopt;
}

Refusal takeListItem(Reading &reading, const std::string &value)
{
    int &index = reading.texts.capitalisationIndex;
    if (value == "-1")
        index = -1;
    else if (value.size() == 1 && value[0] >= '0' && value[0] <= '4')
        index = value[0] - '0';
    else
        return "--cap принимает номер пункта от -1 до 4, а не " + inQuotes(value);
    return std::nullopt;
}

Refusal takeTaxRule(Reading &reading, const std::string &value)
{
    constexpr std::string_view rules[] = {"refinancing", "income-tax"};
    const Refusal refusal = takeChoice("--tax-rule", rules, value, reading.texts.taxRule);
    reading.taxRuleRefinancingGiven = !refusal && reading.texts.taxRule == TaxRule::Refinancing;
    return refusal;
}

// YYYY-MM becomes the window's MM.YYYY; any other form none, which readMonthTerms refuses.
Refusal takeStart(Reading &reading, const std::string &value)
{
    const bool yearFirst = value.size() == 7 && value[4] == '-' &&
                           std::all_of(value.begin(), value.end(),
                                       [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    Request &request = reading.request;
    reading.texts.depositStart = yearFirst ? value.substr(5) + "." + value.substr(0, 4) : "";
    request.fieldOptions.emplace_back(&MonthTexts::depositStart, "--start");
    request.startGiven = value;
    return std::nullopt;
}

Refusal takeTask(Reading &reading, const std::string &value)
{
    constexpr std::string_view tasks[] = {"time", "size"};
    Task task = Task::Time;
    const Refusal refusal = takeChoice("--task", tasks, value, task);
    reading.texts.timeTaskChosen = task == Task::Time;
    return refusal;
}

Refusal takeOpening(Reading &reading, const std::string &value)
{
    reading.dated.opening = value;
    return std::nullopt;
}

Refusal takeTermDays(Reading &reading, const std::string &value)
{
    reading.dated.termDays = value;
    return std::nullopt;
}

Refusal takeCreditDay(Reading &reading, const std::string &value)
{
    constexpr std::string_view days[] = {"opening", "month-end"};
    return takeChoice("--credit-day", days, value, reading.dated.creditDay);
}

Refusal takeInterestTo(Reading &reading, const std::string &value)
{
    constexpr std::string_view places[] = {"deposit", "card"};
    return takeChoice("--interest-to", places, value, reading.dated.interestTo);
}

Refusal takeDayBasis(Reading &reading, const std::string &value)
{
    constexpr std::string_view bases[] = {"actual", "365"};
    return takeChoice("--day-basis", bases, value, reading.dated.basis);
}

// DATE:VALUE, split at the first colon; without one the whole text is taken for the date.
std::pair<std::string, std::string> dateAndValue(const std::string &value)
{
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos)
        return {value, ""};
    return {value.substr(0, colon), value.substr(colon + 1)};
}

Refusal takeOperation(Reading &reading, const std::string &value)
{
    const auto [date, amount] = dateAndValue(value);
    reading.dated.operations.push_back({date, amount});
    return std::nullopt;
}

Refusal takeRateStep(Reading &reading, const std::string &value)
{
    const auto [date, rate] = dateAndValue(value);
    reading.dated.rateSteps.push_back({date, rate});
    return std::nullopt;
}

Refusal takeMinimumBalance(Reading &reading, const std::string &value)
{
    reading.dated.minimumBalance = value;
    return std::nullopt;
}

// The options with a value that is not a month-model field's text.
struct ValueOption {
    std::string_view name;
    Refusal (*take)(Reading &, const std::string &);
};

constexpr ValueOption kValueOptions[] = {
    {"--sep", takeSeparator},
    {"--compare", takeComparisonFile},
    {"--capitalisation", takeCapitalisation},
    {"--cap", takeListItem},
    {"--task", takeTask},
    {"--tax-rule", takeTaxRule},
    {"--start", takeStart},
    {"--open", takeOpening},
    {"--term-days", takeTermDays},
    {"--credit-day", takeCreditDay},
    {"--interest-to", takeInterestTo},
    {"--day-basis", takeDayBasis},
    {"--operation", takeOperation},
    {"--rate-step", takeRateStep},
    {"--min-balance", takeMinimumBalance},
};

// The options of one model only.
constexpr std::string_view kDatedOnly[] = {"--term-days",  "--credit-day", "--interest-to",
                                           "--day-basis",  "--operation",  "--rate-step",
                                           "--min-balance"};
constexpr std::string_view kMonthOnly[] = {"--tax", "--refinancing-rate", "--refin", "--start"};
// The month model's options that only its income-tax rule reads.
constexpr std::string_view kIncomeTaxOnly[] = {"--start", "--key-rate", "--other-interest"};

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
Refusal takeValue(Reading &reading, std::string_view name, const std::string &value)
{
    const bool setsTerms = name != "--sep" && name != "--compare";
    if (setsTerms && reading.firstTermOption.empty())
        reading.firstTermOption = name;
    reading.given.emplace_back(name);
    if (const TextOption *option = findTextOption(name)) {
        reading.texts.*option->field = value;
        reading.request.fieldOptions.emplace_back(option->field, name);
        return std::nullopt;
    }
    return findValueOption(name)->take(reading, value);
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

template <std::size_t N>
std::optional<std::string> firstGiven(const Reading &reading, const std::string_view (&options)[N])
{
    for (const std::string &given : reading.given)
        if (std::find(std::begin(options), std::end(options), given) != std::end(options))
            return given;
    return std::nullopt;
}

// Options that do not go with the model or the rule chosen.
Refusal misplaced(const Reading &reading)
{
    if (reading.dated.opening) {
        if (const std::optional<std::string> option = firstGiven(reading, kMonthOnly))
            return *option + " нельзя указать вместе с --open";
        if (reading.taxRuleRefinancingGiven)
            return "--tax-rule refinancing нельзя указать вместе с --open: у вклада по датам "
                   "только НДФЛ";
        if (reading.dated.termDays &&
            std::count(reading.given.begin(), reading.given.end(), "--term") != 0)
            return "--term и --term-days нельзя указать вместе";
        return std::nullopt;
    }
    if (const std::optional<std::string> option = firstGiven(reading, kDatedOnly))
        return *option + " действует только вместе с --open";
    if (reading.texts.taxRule != TaxRule::IncomeTax) {
        if (const std::optional<std::string> option = firstGiven(reading, kIncomeTaxOnly))
            return *option + " действует только вместе с --tax-rule income-tax";
    }
    return std::nullopt;
}

// A request that asks for two things that do not go together.
Refusal clash(const Reading &reading)
{
    const Request &request = reading.request;
    if (request.comparisonFile) {
        if (!reading.firstTermOption.empty())
            return "--compare нельзя указать вместе с " + reading.firstTermOption;
        if (request.schedule || request.withYield)
            return std::string("--compare и ") + (request.schedule ? "--schedule" : "--yield") +
                   " нельзя указать вместе";
    }
    if (request.schedule && request.withYield)
        return "--schedule и --yield нельзя указать вместе";
    return misplaced(reading);
}

// The dated deposit's texts: the settings, and the texts its options share with the month model.
DatedTexts datedTexts(const Reading &reading)
{
    const MonthTexts &texts = reading.texts;
    const DatedSettings &settings = reading.dated;
    DatedTexts dated;
    dated.opening = *settings.opening;
    dated.term = settings.termDays ? *settings.termDays : texts.termMonths;
    dated.termUnit = settings.termDays ? TermUnit::Days : TermUnit::Months;
    dated.deposit = texts.initialDeposit;
    dated.monthlyTopUp = texts.monthlyTopUp;
    dated.rate = texts.interestRate;
    dated.minimumBalance = settings.minimumBalance;
    dated.capitalisation = texts.capitalisationIndex < 0
                               ? Capitalisation::None
                               : Capitalisation(texts.capitalisationIndex);
    dated.creditDay = settings.creditDay;
    dated.interestTo = settings.interestTo;
    dated.basis = settings.basis;
    dated.operations = settings.operations;
    dated.rateSteps = settings.rateSteps;
    dated.keyRate = texts.keyRate;
    dated.otherInterest = texts.otherInterest;
    dated.timeTaskChosen = texts.timeTaskChosen;
    dated.target = texts.targetSavings;
    dated.separator = texts.separator;
    return dated;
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

} // namespace

std::variant<Request, std::string> readArguments(const std::vector<std::string> &arguments)
{
    Reading reading;
    Request &request = reading.request;
    // As the window takes it.
    reading.texts.separator = userDecimalSeparator();
    reading.texts.depositStart = monthText(currentCalendarMonth());
    for (std::size_t i = 0; i < arguments.size();) {
        const auto [name, attached] = splitArgument(arguments[i++]);
        const std::string spelled(name);
        if (findTextOption(name) || findValueOption(name)) {
            if (!attached && i == arguments.size())
                return "у " + spelled + " нет значения";
            if (Refusal refusal = takeValue(reading, name, attached ? *attached : arguments[i++]))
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
    if (Refusal refusal = clash(reading))
        return *refusal;
    if (reading.dated.opening) {
        request.terms = datedTexts(reading);
        request.termOption = reading.dated.termDays ? "--term-days" : "--term";
    } else {
        request.terms = reading.texts;
    }
    return request;
}
