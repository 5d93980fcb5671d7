/*
 * Turns the console tool's arguments into a Request, or into a one-line Russian message saying why
 * they are refused. readArguments walks the arguments once and hands each recognised option to
 * takeValue or takeFlag, which record it in a shared Reading. No model is chosen during that walk,
 * because --open may come after options that depend on it. When the arguments run out, clash
 * refuses combinations that do not go together, and then datedTexts or monthTexts builds the
 * terms. That order matters: the builders rely on the conflicts having been ruled out. Amounts,
 * rates and dates stay texts throughout and are not converted to numbers here.
 */
#include "tools/arguments.h"

#include "calc/taxrule.h"
#include "numtext/monthtext.h"
#include "report/datedfields.h"
#include "report/monthfields.h"
#include "tools/console.h"

#include <algorithm>
#include <iterator>
#include <string_view>

// A const pointer at namespace scope has internal linkage unless it was declared extern before, so
// the declaration in the included header is what lets other sources link to it. The option names
// and value lists are written out by hand: a change to the option tables or to a setter's words
// has to be repeated here and in kHelp.
const char *const kUsage =
    "Использование:\n"
    "  nakopus-report [--sep .|,] [--deposit ТЕКСТ] [--top-up ТЕКСТ] [--rate ТЕКСТ]\n"
    "                 [--capitalisation none|monthly|quarterly|half-yearly|yearly]\n"
    "                 [--task time|size] [--target ТЕКСТ] [--term ТЕКСТ] [--tax ТЕКСТ]\n"
    "                 [--refinancing-rate ТЕКСТ] [--tax-rule refinancing|income-tax]\n"
    "                 [--start ГГГГ-ММ] [--key-rate ТЕКСТ] [--other-interest ТЕКСТ]\n"
    "                 [--schedule | --yield]\n"
    "  nakopus-report [--sep .|,] --open ГГГГ-ММ-ДД\n"
    "                 [--term ТЕКСТ | --term-days ТЕКСТ | --account [--close ГГГГ-ММ-ДД]\n"
    "                 [--partial-period paid|forfeited]]\n"
    "                 [--deposit ТЕКСТ] [--top-up ТЕКСТ] [--top-up-day N] [--rate ТЕКСТ]\n"
    "                 [--capitalisation …] [--credit-day opening|month-end|next-month-first]\n"
    "                 [--interest-to deposit|card] [--day-basis actual|365]\n"
    "                 [--accrual daily|minimum] [--balance-rate СУММА:СТАВКА]…\n"
    "                 [--balance-reading parts|whole] [--operation ГГГГ-ММ-ДД:СУММА]…\n"
    "                 [--rate-step ГГГГ-ММ-ДД:СТАВКА]… [--min-balance ТЕКСТ]\n"
    "                 [--close-early ГГГГ-ММ-ДД [--early-rate N:СТАВКА | N:ДОЛЯ%]…]\n"
    "                 [--task time|size] [--target ТЕКСТ] [--key-rate ТЕКСТ]\n"
    "                 [--other-interest ТЕКСТ] [--schedule | --yield]\n"
    "  nakopus-report [--sep .|,] --compare ФАЙЛ\n"
    "  nakopus-report -h | --help | --version\n";

// Starts with an empty line so that it can follow kUsage directly. The ranges and numbers of
// decimals described here are not checked by readArguments, which passes those texts on as typed;
// the word lists and the forbidden combinations are.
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
    "  --account             накопительный счёт: без срока, закрывается в день --close\n"
    "                        (с --task time — через найденное число месяцев)\n"
    "  --close ГГГГ-ММ-ДД    дата закрытия счёта, позже открытия и не дальше 36525 дн.\n"
    "  --partial-period paid|forfeited\n"
    "                        проценты за неполный период при закрытии счёта\n"
    "                        выплачиваются (по умолчанию) или не выплачиваются\n"
    "  --credit-day opening|month-end|next-month-first\n"
    "                        день начисления процентов: в день открытия (по умолчанию),\n"
    "                        в конце месяца или первого числа следующего месяца\n"
    "  --top-up-day N        день месяца для ежемесячных пополнений, от 1 до 31 (в коротком\n"
    "                        месяце — последний день; по умолчанию — день открытия)\n"
    "  --accrual daily|minimum\n"
    "                        проценты на ежедневный остаток (по умолчанию) или на\n"
    "                        минимальный остаток за период начисления\n"
    "  --balance-rate СУММА:СТАВКА\n"
    "                        ставка на остаток сверх суммы; до трёх строк, суммы по\n"
    "                        возрастанию; ниже первой суммы — ставка по вкладу\n"
    "  --balance-reading parts|whole\n"
    "                        ставки по остатку: каждая часть остатка по своей ставке\n"
    "                        (по умолчанию) или весь остаток по ставке старшей строки\n"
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
    "  --close-early ГГГГ-ММ-ДД\n"
    "                        досрочное закрытие вклада между открытием и окончанием:\n"
    "                        проценты за время хранения пересчитываются по ставке\n"
    "                        досрочного закрытия, выплаченные ранее удерживаются\n"
    "  --early-rate N:СТАВКА или N:ДОЛЯ%\n"
    "                        ставка досрочного закрытия с N-го дня хранения: % годовых\n"
    "                        или, со знаком %, доля ставки по вкладу; можно повторять\n"
    "                        (по умолчанию 1:0,01)\n"
    "С --open и сроком (--term, --term-days, --close, --close-early), но без --task и\n"
    "--target, задача — сколько накопится за срок (size).\n"
    "С --open не указываются --tax-rule refinancing, --tax, --refinancing-rate и --start.\n"
    "\n"
    "Прежние имена параметров тоже принимаются: --begin, --renewal, --profit, --refin, а также\n"
    "--cap N с номером пункта списка, от 0 (без капитализации) до 4 (ежегодная); -1, пункт\n"
    "не выбран, — без капитализации.\n"
    "\n"
    "Код завершения: 0 — готово; 2 — текст не преобразуется в число или дату, значение вне\n"
    "допустимых пределов, снятие меньше неснижаемого остатка или выплата при досрочном\n"
    "закрытии меньше нуля; 3 — вычисление прервано ошибкой с плавающей точкой или\n"
    "переполнением; 4 (--schedule) — у результата нет графика;\n"
    "5 (--compare) — файл не прочитан или это не сравнение, которое открывает эта версия;\n"
    "64 — неверные параметры: неизвестный параметр, значение не из списка (--tax-rule,\n"
    "--capitalisation, --task, --credit-day, --interest-to, --day-basis, --partial-period,\n"
    "--accrual, --balance-reading), параметр, который не действует с выбранными (--start\n"
    "без --tax-rule income-tax, --term-days без --open, --close без --account, --account с\n"
    "--term, --close-early с --account, --early-rate без --close-early).\n";

namespace
{

// A choice's values in the order of its enumeration.
constexpr std::string_view kCapitalisationNames[] = {"none", "monthly", "quarterly", "half-yearly",
                                                     "yearly"};

// The dated deposit's settings besides its texts.
struct DatedSettings {
    bool account = false;
    // Empty means that --term-days was not given. When set, it replaces the term text and switches
    // the unit to days in datedTexts.
    std::optional<std::string> termDays;
    PartialPeriod partialPeriod = PartialPeriod::Paid;
    CreditDay creditDay = CreditDay::Opening;
    InterestTo interestTo = InterestTo::Deposit;
    DayBasis basis = DayBasis::Actual;
    Accrual accrual = Accrual::DailyBalance;
    // Repeating --balance-rate appends a row, and the rows keep the order of the command line;
    // nothing here sorts them. Operations, rate steps and early rates are gathered the same way,
    // while the single settings are overwritten by a repeated option.
    std::vector<BalanceRateText> balanceRates;
    BalanceReading balanceReading = BalanceReading::Parts;
    std::vector<OperationText> operations;
    std::vector<RateStepText> rateSteps;
    std::vector<EarlyRateText> earlyRates;
};

// The command line as it is read, until the end decides the model.
struct Reading {
    Request request;
    // A placeholder until readArguments puts the user's decimal separator here, before the first
    // argument is read; --sep then overrides it.
    char separator = ',';
    // Each field's text as last given, by its option's name in the field tables; --start's
    // already in the window's MM.YYYY.
    std::map<std::string_view, std::string> texts;
    // Either -1, no item chosen, or a position from 0 to 4 in kCapitalisationNames. Both
    // --capitalisation and --cap write it, so the later of the two wins.
    int capitalisationIndex = -1;
    bool timeTaskChosen = true;
    bool taskGiven = false; // --task or --target
    TaxRule taxRule = TaxRule::Refinancing;
    DatedSettings dated;
    // Stays empty for --sep and --compare, and for the flags other than --account. clash quotes it
    // when a comparison file is combined with terms of a deposit.
    std::string firstTermOption;    // the first option that sets a term: not with --compare
    std::vector<std::string> given; // every option given, as spelled
    // taxRule alone cannot tell a typed "refinancing" from the default. With --open the default
    // has to pass and the typed value is refused, hence a flag of its own.
    bool taxRuleRefinancingGiven = false;

    // Giving the option is what counts, not its content: "--open=" stores an empty text and still
    // selects the dated deposit.
    bool opened() const { return texts.contains("--open"); }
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
    // The match is exact and case-sensitive: "Monthly" or an empty value is refused.
    const auto found = std::find(std::begin(values), std::end(values), value);
    if (found != std::end(values))
        return std::size_t(found - std::begin(values));
    // Builds the list of accepted values in prose, with a comma between items and "или" before the
    // last. Two values give "time или size"; five give "none, monthly, quarterly, half-yearly или
    // yearly".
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
    // On a refusal the setting keeps the value it had, since the assignment comes only after the
    // check.
    const auto read = choice(option, values, value);
    if (const auto *refusal = std::get_if<std::string>(&read))
        return *refusal;
    // The position is cast straight to the enumeration, so each caller's list must follow the
    // enumerators' order, counted from 0. Inserting or reordering words without doing the same in
    // the enumeration would silently pick another setting.
    setting = Enum(std::get<std::size_t>(read));
    return std::nullopt;
}

Refusal takeSeparator(Reading &reading, const std::string &value)
{
    // Any other byte would turn up inside the report's numbers.
    if (value != "." && value != ",")
        return "--sep принимает только «.» или «,», а не " + inQuotes(value);
    // The check above leaves only one-character texts, so the first character is the whole value.
    reading.separator = value[0];
    return std::nullopt;
}

Refusal takeComparisonFile(Reading &reading, const std::string &value)
{
    reading.request.comparisonFile = value;
    return std::nullopt;
}

Refusal takeCapitalisation(Reading &reading, const std::string &value)
{
    // Uses choice rather than takeChoice because the result is kept as an index, which can also
    // say "not chosen" with -1; the enumeration value is made later, in datedTexts.
    const auto read = choice("--capitalisation", kCapitalisationNames, value);
    if (const auto *refusal = std::get_if<std::string>(&read))
        return *refusal;
    reading.capitalisationIndex = int(std::get<std::size_t>(read));
    return std::nullopt;
}

Refusal takeListItem(Reading &reading, const std::string &value)
{
    int &index = reading.capitalisationIndex;
    // Accepts the literal "-1" or a single digit: "3" gives '3' - '0' = 3, while "5", "03" and
    // "+1" are refused. Checking the size first also keeps an empty value from being indexed.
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
    const Refusal refusal = takeChoice("--tax-rule", rules, value, reading.taxRule);
    // Recomputed at each --tax-rule, so the last one decides: "refinancing" followed by
    // "income-tax" leaves the flag false.
    reading.taxRuleRefinancingGiven = !refusal && reading.taxRule == TaxRule::Refinancing;
    return refusal;
}

Refusal takeTask(Reading &reading, const std::string &value)
{
    constexpr std::string_view tasks[] = {"time", "size"};
    // The enumeration lives only in this function; Reading keeps the answer as a bool because the
    // model's texts take timeTaskChosen.
    Task task = Task::Time;
    const Refusal refusal = takeChoice("--task", tasks, value, task);
    reading.timeTaskChosen = task == Task::Time;
    // Recorded even when "time", the default, is typed: datedTexts must know that the task was
    // asked for, or a given term would turn it into the size task.
    reading.taskGiven = true;
    return refusal;
}

Refusal takeTermDays(Reading &reading, const std::string &value)
{
    reading.dated.termDays = value;
    return std::nullopt;
}

// Here and in the setters below, the local words must stand in the order of the enumeration they
// set, because takeChoice casts the position found.
Refusal takeCreditDay(Reading &reading, const std::string &value)
{
    constexpr std::string_view days[] = {"opening", "month-end", "next-month-first"};
    return takeChoice("--credit-day", days, value, reading.dated.creditDay);
}

Refusal takePartialPeriod(Reading &reading, const std::string &value)
{
    constexpr std::string_view words[] = {"paid", "forfeited"};
    return takeChoice("--partial-period", words, value, reading.dated.partialPeriod);
}

Refusal takeAccrual(Reading &reading, const std::string &value)
{
    constexpr std::string_view words[] = {"daily", "minimum"};
    return takeChoice("--accrual", words, value, reading.dated.accrual);
}

Refusal takeBalanceReading(Reading &reading, const std::string &value)
{
    constexpr std::string_view words[] = {"parts", "whole"};
    return takeChoice("--balance-reading", words, value, reading.dated.balanceReading);
}

Refusal takeInterestTo(Reading &reading, const std::string &value)
{
    constexpr std::string_view places[] = {"deposit", "card"};
    return takeChoice("--interest-to", places, value, reading.dated.interestTo);
}

// "365" is matched as a word, not read as a number, so "365.0" is refused.
Refusal takeDayBasis(Reading &reading, const std::string &value)
{
    constexpr std::string_view bases[] = {"actual", "365"};
    return takeChoice("--day-basis", bases, value, reading.dated.basis);
}

// DATE:VALUE, split at the first colon; without one the whole text is taken for the date.
std::pair<std::string, std::string> dateAndValue(const std::string &value)
{
    // "2025-03-01:-500" gives "2025-03-01" and "-500". Later colons stay in the second half:
    // "1:2:3" gives "1" and "2:3". An absent colon is not refused here; it yields an empty second
    // half.
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos)
        return {value, ""};
    return {value.substr(0, colon), value.substr(colon + 1)};
}

// The sign of the amount tells a top-up from a withdrawal and travels inside the text. Both halves
// are stored unparsed.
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

// Shares the splitter with the dated options although its first half is an amount: "100000:5"
// becomes the amount "100000" and the rate "5".
Refusal takeBalanceRate(Reading &reading, const std::string &value)
{
    const auto [amount, rate] = dateAndValue(value);
    reading.dated.balanceRates.push_back({amount, rate});
    return std::nullopt;
}

// The first half is a day count, not a date. A percent sign stays in the second half, so "91:50%"
// keeps "50%" and remains distinguishable from a plain rate "50".
Refusal takeEarlyRate(Reading &reading, const std::string &value)
{
    const auto [day, rate] = dateAndValue(value);
    reading.dated.earlyRates.push_back({day, rate});
    return std::nullopt;
}

// The options with a value that is not a field's text.
struct ValueOption {
    std::string_view name;
    // Called with the value alone, not the option's name, so a setter that refuses spells its
    // option in its own message; a renamed option has to be changed there too.
    Refusal (*take)(Reading &, const std::string &);
};

// An option that sets a field's text does not belong here, since takeValue looks in the field
// tables first and would not reach the entry. An option meant for the dated deposit alone must
// also be listed in kDatedSettings; otherwise it would be accepted without --open and have no
// effect.
constexpr ValueOption kValueOptions[] = {
    {"--sep", takeSeparator},
    {"--compare", takeComparisonFile},
    {"--capitalisation", takeCapitalisation},
    {"--cap", takeListItem},
    {"--task", takeTask},
    {"--tax-rule", takeTaxRule},
    {"--term-days", takeTermDays},
    {"--credit-day", takeCreditDay},
    {"--interest-to", takeInterestTo},
    {"--day-basis", takeDayBasis},
    {"--operation", takeOperation},
    {"--rate-step", takeRateStep},
    {"--partial-period", takePartialPeriod},
    {"--accrual", takeAccrual},
    {"--balance-rate", takeBalanceRate},
    {"--balance-reading", takeBalanceReading},
    {"--early-rate", takeEarlyRate},
};

// The dated deposit's options that set no text of a field.
constexpr std::string_view kDatedSettings[] = {
    "--term-days", "--credit-day",   "--interest-to",     "--day-basis",
    "--operation", "--rate-step",    "--account",         "--partial-period",
    "--accrual",   "--balance-rate", "--balance-reading", "--early-rate"};

// Matches the current name or the earlier one, if the field has one. The result points into the
// static table, or is null when the name belongs to no month field.
const MonthFieldText *monthFieldOf(std::string_view name)
{
    for (const MonthFieldText &field : kMonthFieldTexts) {
        if (name == field.option || (field.earlierOption && name == field.earlierOption))
            return &field;
    }
    return nullptr;
}

// Compares only current names, so callers that may hold an earlier name have to resolve it through
// monthFieldOf first.
const DatedFieldText *datedFieldOf(std::string_view name)
{
    for (const DatedFieldText &field : kDatedFieldTexts) {
        if (name == field.option)
            return &field;
    }
    return nullptr;
}

// The name in the field tables of an option that sets a field's text: its own, for an earlier
// name the option's; none for any other option.
std::optional<std::string_view> textOptionOf(std::string_view name)
{
    // The month table comes first because it knows the earlier names. A field that both models
    // have must carry the same option name in both tables: the text is stored under the name
    // returned here and looked up again by either table's own name.
    if (const MonthFieldText *field = monthFieldOf(name))
        return field->option;
    if (const DatedFieldText *field = datedFieldOf(name))
        return field->option;
    return std::nullopt;
}

const ValueOption *findValueOption(std::string_view name)
{
    const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                     [name](const ValueOption &o) { return name == o.name; });
    return option == std::end(kValueOptions) ? nullptr : option;
}

// YYYY-MM becomes the window's MM.YYYY; any other form none, which readMonthTerms refuses.
std::string windowMonthText(const std::string &value)
{
    // The length is tested before value[4] is read, so a short value is never indexed past its
    // end.
    const bool yearFirst = value.size() == 7 && value[4] == '-' &&
                           std::all_of(value.begin(), value.end(),
                                       [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    // "2025-03" becomes "03" + "." + "2025", that is "03.2025". The range of the month is not
    // looked at: "2025-13" gives "13.2025".
    return yearFirst ? value.substr(5) + "." + value.substr(0, 4) : "";
}

// Sets what a value option says; the value is the option's whether or not it looks like one.
Refusal takeValue(Reading &reading, std::string_view name, const std::string &value)
{
    // --sep and --compare say nothing about a deposit's terms, so they may stand together, and
    // neither may end up as the option that --compare is said to clash with.
    const bool setsTerms = name != "--sep" && name != "--compare";
    if (setsTerms && reading.firstTermOption.empty())
        reading.firstTermOption = name;
    // Kept exactly as typed, including an earlier name, so that a message can quote what the user
    // wrote. The checks that depend on the field therefore look the name up again.
    reading.given.emplace_back(name);
    if (const std::optional<std::string_view> option = textOptionOf(name)) {
        // Keyed by the table's name, so an earlier and a current spelling of one field share an
        // entry. Text and spelling are overwritten together, which keeps the spelling matched to
        // the text that wins.
        reading.request.spelledOptions.insert_or_assign(std::string(*option), std::string(name));
        // A target implies the time task, so naming one counts as choosing a task even without
        // --task.
        if (*option == "--target")
            reading.taskGiven = true;
        if (*option == "--start") {
            reading.request.startGiven = value;
            // A wrongly formed month stores an empty text rather than nothing. The empty text then
            // replaces the current month in monthTexts, so a mistyped --start cannot quietly turn
            // into the default.
            reading.texts.insert_or_assign(*option, windowMonthText(value));
        } else {
            reading.texts.insert_or_assign(*option, value);
        }
        return std::nullopt;
    }
    // Never null here: readArguments calls this function only for names found in the field tables
    // or in kValueOptions, and the field names have returned above.
    return findValueOption(name)->take(reading, value);
}

// The options that stand alone.
constexpr std::string_view kFlags[] = {"--help", "--version", "--schedule", "--yield", "--account"};

// The last branch takes whatever is left as --yield, so a flag added to kFlags needs its own
// branch before it.
void takeFlag(Reading &reading, std::string_view name)
{
    Request &request = reading.request;
    if (name == "--account") {
        // It says what the terms are, as a value option does.
        if (reading.firstTermOption.empty())
            reading.firstTermOption = name;
        reading.given.emplace_back(name);
        reading.dated.account = true;
    } else if (name == "--help")
        request.action = Request::Action::Help;
    else if (name == "--version")
        request.action = Request::Action::Version;
    else if (name == "--schedule")
        request.schedule = true;
    else
        request.withYield = true;
}

// Walks the options in command-line order and returns the first one that satisfies the predicate,
// as it was spelled, so a refusal names the earliest offending option.
template <typename Holds>
std::optional<std::string> firstGiven(const Reading &reading, const Holds &holds)
{
    for (const std::string &given : reading.given)
        if (holds(given))
            return given;
    return std::nullopt;
}

// The month model's options that the dated deposit has no field for.
bool monthOnly(std::string_view name)
{
    // Resolves an earlier name to its field and then asks the dated table for the field's current
    // name. Asking with the spelled name would make a field that both models share look like one
    // of the month model only.
    const MonthFieldText *field = monthFieldOf(name);
    return field && !datedFieldOf(field->option);
}

// The dated deposit's options that the month model has no field for, --open aside.
bool datedOnly(std::string_view name)
{
    // These options have no entry in the field tables, so the test below could not recognise them.
    if (std::find(std::begin(kDatedSettings), std::end(kDatedSettings), name) !=
        std::end(kDatedSettings))
        return true;
    return datedFieldOf(name) && !monthFieldOf(name) && name != "--open";
}

// The month model's options that only the income-tax rule reads.
bool incomeTaxOnly(std::string_view name)
{
    const MonthFieldText *field = monthFieldOf(name);
    // A field with no ruleInput is not tied to a tax rule and passes. One whose input the
    // refinancing rule does not read is useful under income-tax only.
    return field && field->ruleInput && !readsInput(TaxRule::Refinancing, *field->ruleInput);
}

// Compares the spelling typed, not the field, so it suits options asked for by the very name they
// were given.
bool given(const Reading &reading, std::string_view option)
{
    return std::find(reading.given.begin(), reading.given.end(), option) != reading.given.end();
}

// The dated deposit's options that do not go with the kind of deposit or with one another: an
// account has a closing day and no term, and is never closed early; a term deposit has no
// closing day and no partial period; an early rate needs an early closing.
Refusal misplacedDated(const Reading &reading)
{
    if (reading.dated.account) {
        // Looks for either term option in one pass so that the message quotes the one that was
        // typed first.
        if (const std::optional<std::string> term = firstGiven(reading, [](std::string_view name) {
                return name == "--term" || name == "--term-days";
            }))
            return "--account и " + *term +
                   " нельзя указать вместе: у накопительного счёта нет "
                   "срока, есть дата закрытия (--close)";
        if (given(reading, "--close-early"))
            return std::string("--close-early нельзя указать вместе с --account: досрочно "
                               "закрывается только вклад");
    } else {
        for (const char *option : {"--close", "--partial-period"}) {
            if (given(reading, option))
                return std::string(option) + " действует только вместе с --account";
        }
    }
    // Stands outside the branches because it holds for both kinds. For an account it catches a
    // lone --early-rate, as the branch above refuses only --close-early.
    if (given(reading, "--early-rate") && !given(reading, "--close-early"))
        return "--early-rate действует только вместе с --close-early";
    return std::nullopt;
}

// Options that do not go with the model or the rule chosen.
Refusal misplaced(const Reading &reading)
{
    if (reading.opened()) {
        // With --open the checks end inside this block, so the income-tax condition below is not
        // applied: a key rate, for example, is accepted without --tax-rule.
        if (const std::optional<std::string> option = firstGiven(reading, monthOnly))
            return *option + " нельзя указать вместе с --open";
        // "--open … --tax-rule income-tax" passes, being what the dated deposit uses anyway; only
        // the other rule, when typed, contradicts it.
        if (reading.taxRuleRefinancingGiven)
            return "--tax-rule refinancing нельзя указать вместе с --open: у вклада по датам "
                   "только НДФЛ";
        // Checked before the kind of deposit, so when both terms and --account are given, the
        // message is about the two terms. datedTexts relies on this check, as it would otherwise
        // let the days overwrite the months.
        if (reading.dated.termDays && given(reading, "--term"))
            return "--term и --term-days нельзя указать вместе";
        return misplacedDated(reading);
    }
    if (const std::optional<std::string> option = firstGiven(reading, datedOnly))
        return *option + " действует только вместе с --open";
    // Looks at the rule in force at the end of the command line, so --start may come before
    // --tax-rule income-tax.
    if (reading.taxRule != TaxRule::IncomeTax) {
        if (const std::optional<std::string> option = firstGiven(reading, incomeTaxOnly))
            return *option + " действует только вместе с --tax-rule income-tax";
    }
    return std::nullopt;
}

// A request that asks for two things that do not go together.
Refusal clash(const Reading &reading)
{
    const Request &request = reading.request;
    if (request.comparisonFile) {
        // --sep is still allowed with --compare, because it does not fill firstTermOption.
        if (!reading.firstTermOption.empty())
            return "--compare нельзя указать вместе с " + reading.firstTermOption;
        // These two flags are not recorded among the given options, so they need a test of their
        // own here.
        if (request.schedule || request.withYield)
            return std::string("--compare и ") + (request.schedule ? "--schedule" : "--yield") +
                   " нельзя указать вместе";
    }
    if (request.schedule && request.withYield)
        return "--schedule и --yield нельзя указать вместе";
    // For a comparison that got this far, the given options hold nothing but --sep and --compare,
    // and the checks on deposits find nothing to refuse.
    return misplaced(reading);
}

// Each field's text given, into the model's texts by the model's table.
template <typename Texts, typename Table>
void setGivenTexts(const Reading &reading, const Table &table, Texts &texts)
{
    // Each table entry holds a pointer to the member it fills, so one loop serves both models. A
    // field whose option was not given keeps the initial text already in the structure; one given
    // an empty value becomes empty.
    for (const auto &field : table) {
        if (const auto given = reading.texts.find(field.option); given != reading.texts.end())
            texts.*field.text = given->second;
    }
}

// The month model's texts: the window's initial ones, as the window takes them, and what the
// options set.
MonthTexts monthTexts(const Reading &reading)
{
    MonthTexts texts;
    texts.separator = reading.separator;
    // Must come before setGivenTexts, which replaces it when --start was given; the other way
    // round the current month would overwrite the user's.
    texts.depositStart = monthText(currentCalendarMonth());
    setGivenTexts(reading, kMonthFieldTexts, texts);
    // Passed on as the index, -1 included, unlike in datedTexts, which has to turn it into an
    // enumeration value.
    texts.capitalisationIndex = reading.capitalisationIndex;
    texts.timeTaskChosen = reading.timeTaskChosen;
    texts.taxRule = reading.taxRule;
    return texts;
}

// The dated deposit's texts: its initial ones, the month model's, and what the options set.
DatedTexts datedTexts(const Reading &reading)
{
    DatedTexts texts;
    texts.separator = reading.separator;
    setGivenTexts(reading, kDatedFieldTexts, texts);
    // Overrides the initial term in months. A --term text cannot be lost here, because misplaced
    // has already refused the two options together.
    if (reading.dated.termDays) {
        texts.term = *reading.dated.termDays;
        texts.termUnit = TermUnit::Days;
    }
    // -1 has no enumerator and means no capitalisation, the same as 0. The others are cast by
    // position, so --cap 2 and --capitalisation quarterly give the same value.
    texts.capitalisation = reading.capitalisationIndex < 0
                               ? Capitalisation::None
                               : Capitalisation(reading.capitalisationIndex);
    texts.kind = reading.dated.account ? DepositKind::SavingsAccount : DepositKind::TermDeposit;
    texts.partialPeriod = reading.dated.partialPeriod;
    texts.creditDay = reading.dated.creditDay;
    texts.interestTo = reading.dated.interestTo;
    texts.basis = reading.dated.basis;
    texts.accrual = reading.dated.accrual;
    texts.balanceRates = reading.dated.balanceRates;
    texts.balanceReading = reading.dated.balanceReading;
    texts.operations = reading.dated.operations;
    texts.rateSteps = reading.dated.rateSteps;
    texts.earlyRates = reading.dated.earlyRates;
    // A term, a closing day or an early closing given, and neither a task nor a target: the
    // size task, as the window takes such a deposit.
    const bool termGiven =
        std::any_of(reading.given.begin(), reading.given.end(), [](const std::string &name) {
            return name == "--term" || name == "--term-days" || name == "--close" ||
                   name == "--close-early";
        });
    // The condition reads as (task given or no term given). "--open … --term 6" gives false, the
    // size task. Adding --target sets taskGiven and keeps the default true, the time task; --task
    // size gives false with or without a term.
    texts.timeTaskChosen = reading.taskGiven || !termGiven ? reading.timeTaskChosen : false;
    return texts;
}

// An argument as GNU tools take it: "--name=value" is "--name" with its value attached, and
// "-h" is "--help".
struct Argument {
    // A view into the argument it was split from, or into a literal for "-h". It must not outlive
    // that argument, so splitArgument must not be given a temporary string.
    std::string_view name;
    // Empty when there was no "=". "--deposit=" attaches an empty text instead, which counts as a
    // value and keeps the next argument from being consumed.
    std::optional<std::string> attached;
};

Argument splitArgument(const std::string &argument)
{
    if (argument == "-h")
        return {"--help", std::nullopt};
    const std::size_t equals = argument.find('=');
    // Only arguments with two leading dashes are split; "-x=1" stays whole and is reported as it
    // stands.
    if (!argument.starts_with("--") || equals == std::string::npos)
        return {argument, std::nullopt};
    // Cuts at the first "=", so "--compare=a=b.nakopus" names the file "a=b.nakopus".
    return {std::string_view(argument).substr(0, equals), argument.substr(equals + 1)};
}

} // namespace

// Stops at the first problem and returns its message. Conflicts between options are judged only
// after each argument has been accepted by itself, so an unknown option is reported before a
// conflict, wherever it stands.
std::variant<Request, std::string> readArguments(const std::vector<std::string> &arguments)
{
    Reading reading;
    Request &request = reading.request;
    // As the window takes it.
    reading.separator = userDecimalSeparator();
    // The header has no increment because an option may take one argument or two: the index
    // advances once for the option and once more when its value is a separate argument.
    for (std::size_t i = 0; i < arguments.size();) {
        const auto [name, attached] = splitArgument(arguments[i++]);
        const std::string spelled(name);
        if (textOptionOf(name) || findValueOption(name)) {
            // The index is already past the option here, so reaching the end means that no value
            // follows. This check is what allows arguments[i++] below to be read.
            if (!attached && i == arguments.size())
                return "у " + spelled + " нет значения";
            // A separate value is consumed whatever it looks like: in "--deposit --schedule" the
            // text of the deposit is "--schedule" and no flag is set. Negative values such as
            // "--cap -1" depend on this.
            if (Refusal refusal = takeValue(reading, name, attached ? *attached : arguments[i++]))
                return *refusal;
        } else if (std::find(std::begin(kFlags), std::end(kFlags), name) != std::end(kFlags)) {
            if (attached)
                return spelled + " не принимает значения";
            takeFlag(reading, name);
            // Help and version end the reading at once: later arguments are not looked at, clash
            // is not run and the terms stay at their defaults. A bad argument before them is still
            // refused first.
            if (request.action != Request::Action::Run)
                return request;
        } else {
            // A leading dash means a mistyped option; anything else is a stray word, quoted so
            // that its limits are visible.
            return name.starts_with("-") ? "неизвестный параметр " + spelled
                                         : "лишний аргумент " + inQuotes(name);
        }
    }
    if (Refusal refusal = clash(reading))
        return *refusal;
    // The type assigned tells the reader of the request which model was chosen: dated texts with
    // --open, month texts otherwise. For a comparison file the month texts are filled in as well,
    // from their initial values.
    if (reading.opened())
        request.terms = datedTexts(reading);
    else
        request.terms = monthTexts(reading);
    return request;
}
