/*
 * Holds the text of a dated deposit's report and statement to a second reading of its own.
 * expectedDatedHeader goes the writing way, from the deposit's values to the exact header lines;
 * readReportedFigures and readStatement go the other way, from text back to kopecks and dates, and
 * return a string naming the first thing that does not read. Both ways share the label width, the
 * field width and the separator passed in, and they leave date arithmetic to the plain functions
 * of datedgrammar. The figure lines are read through one cursor that moves forward only, so the
 * order of the reads is the order the lines must have.
 */
#include "fuzz/datedshape.h"

#include "calc/incometaxlaw.h"
#include "fuzz/datedgrammar.h"

#include <map>

namespace
{

// Writing and reading both use these two widths, so a change here moves the expected header and
// the accepted figure lines together.
constexpr std::size_t kLabelWidth = 30;
constexpr std::size_t kFieldWidth = 10;
constexpr std::string_view kRoubles = " руб.";

// Counts the bytes that start a character, since a UTF-8 continuation byte has the top bits 10.
// Cyrillic letters take two bytes each, so size() would misplace the columns: "Снято:" is 11 bytes
// but 6 characters.
std::size_t codePoints(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// A label of exactly 30 characters gets no blank, and a longer one gets a single blank: "Не
// выплачено за неполный период:" has 32 characters, so its field starts at the 34th.
std::string padded(std::string_view label)
{
    const std::size_t width = codePoints(label);
    return std::string(label) + std::string(width <= kLabelWidth ? kLabelWidth - width : 1, ' ');
}

// Counting bytes is enough here, because the numbers passed in are made of ASCII digits, a sign
// and the separator. A text of ten or more is left as it is.
std::string rightAligned(const std::string &text)
{
    return std::string(text.size() < kFieldWidth ? kFieldWidth - text.size() : 0, ' ') + text;
}

// Units of 10^-decimals written with at least two decimals and no trailing zero past them.
std::string unitsText(std::int64_t units, int decimals, char separator)
{
    std::string whole = units < 0 ? "-" : "";
    // The negation is done on the unsigned value, because the lowest 64-bit number has no positive
    // counterpart and negating it signed would overflow.
    std::uint64_t magnitude = units < 0 ? 0 - std::uint64_t(units) : std::uint64_t(units);
    std::string fraction;
    // Digits come off the low end and go in at the front, which keeps leading zeros of the
    // fraction. 10'000 with six decimals gives "010000" and leaves 0 as the whole part, so the
    // text becomes "0,01".
    for (int i = 0; i < decimals; ++i, magnitude /= 10)
        fraction.insert(fraction.begin(), char('0' + magnitude % 10));
    // Two decimals stay even when they are zeros: a rate of 7'000'000 is written "7,00", while
    // 7'125'000 keeps "7,125".
    while (fraction.size() > 2 && fraction.back() == '0')
        fraction.pop_back();
    return whole + std::to_string(magnitude) + separator + fraction;
}

std::string moneyLine(std::string_view label, std::int64_t kopecks, char separator)
{
    return padded(label) + rightAligned(unitsText(kopecks, 2, separator)) + std::string(kRoubles);
}

std::string rateLine(std::string_view label, RateMillionths rate, char separator)
{
    return padded(label) + rightAligned(unitsText(rate, 6, separator)) + " %";
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "-1234,56": a sign, digits without a needless leading zero, the separator and two decimals.
std::optional<std::int64_t> kopecksOf(std::string_view text, char separator)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // The separator must stand third from the end. The 0 for a short text only keeps the
    // subtraction from wrapping; the size test that follows refuses such a text before any
    // character is looked at.
    const std::size_t point = text.size() >= 3 ? text.size() - 3 : 0;
    // Sixteen characters hold at most 15 digits, so the sum below cannot overflow. A leading zero
    // is allowed only as the whole integer part: "0,05" reads as 5, "05,00" is refused.
    if (text.size() < 4 || text.size() > 16 || text[point] != separator ||
        (text[0] == '0' && point > 1))
        return std::nullopt;
    std::int64_t kopecks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        if (!isDigit(text[i]))
            return std::nullopt;
        kopecks = kopecks * 10 + (text[i] - '0');
    }
    return negative ? -kopecks : kopecks;
}

// A field right-aligned in ten characters, or longer without blanks; its text.
std::optional<std::string_view> unpadded(std::string_view field)
{
    if (field.size() < kFieldWidth)
        return std::nullopt;
    const std::size_t first = field.find_first_not_of(' ');
    // A field of nothing but blanks is refused too, so the text given back has at least one
    // character.
    if (first == std::string_view::npos || (field.size() > kFieldWidth && first != 0))
        return std::nullopt;
    return field.substr(first);
}

// The shape is checked before any conversion, so std::stoi sees only short runs of digits and
// cannot throw. A well-shaped day that does not exist, such as 31.02.2027, is then refused by
// plainDate.
std::optional<Date> dotDate(std::string_view text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 2 && i != 5 && !isDigit(text[i]))
            return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length) {
        return std::stoi(std::string(text.substr(at, length)));
    };
    return plainDate({number(6, 4), number(3, 2), number(0, 2)});
}

// The report's figure lines in their order, each read after its label.
class FigureLines
{
public:
    // Keeps a reference to the lines, and take() returns views into them, so the lines must
    // outlive both this object and whatever it hands out.
    FigureLines(const ReportLines &lines, std::size_t from, char separator)
        : m_lines(lines), m_at(from), m_separator(separator)
    {
    }

    const std::string &error() const { return m_error; }
    std::size_t at() const { return m_at; }

    // The text after the label on the next line, when it has it.
    std::optional<std::string_view> take(std::string_view label, bool optional = false)
    {
        // Once something has failed nothing more is read, so a caller can ask for all the figures
        // in a row and look at error() once at the end.
        if (!m_error.empty())
            return std::nullopt;
        const std::string prefix = padded(label);
        // The blanks after the label are part of the comparison. The cursor moves only on a match,
        // so when an optional line is absent the same line is offered to the next label.
        if (m_at < m_lines.size() && m_lines[m_at].starts_with(prefix))
            return std::string_view(m_lines[m_at++]).substr(prefix.size());
        if (!optional)
            fail(std::string("no line \"") + std::string(label) + "\"");
        return std::nullopt;
    }

    // An empty result means either an absent optional line, which sets no error, or a failure,
    // which does; callers tell them apart through error().
    std::optional<std::int64_t> money(std::string_view label, bool optional = false)
    {
        const std::optional<std::string_view> rest = take(label, optional);
        if (!rest)
            return std::nullopt;
        std::optional<std::int64_t> kopecks;
        if (rest->ends_with(kRoubles))
            if (const auto field = unpadded(rest->substr(0, rest->size() - kRoubles.size())))
                kopecks = kopecksOf(*field, m_separator);
        // take() has already moved past the line, hence the index one back.
        if (!kopecks)
            fail("money field of \"" + m_lines[m_at - 1] + "\"");
        return kopecks;
    }

    // Looks at the next line without moving, unlike take(); the caller calls skip() once it has
    // accepted the line. It does not look at the error either.
    std::optional<std::string> next()
    {
        if (m_at < m_lines.size())
            return m_lines[m_at];
        return std::nullopt;
    }
    void skip() { ++m_at; }

    // Keeps the first reason only, as later ones would mostly follow from it.
    void fail(std::string why)
    {
        if (m_error.empty())
            m_error = std::move(why);
    }

private:
    const ReportLines &m_lines;
    std::size_t m_at;
    char m_separator;
    std::string m_error;
};

// The text between `at` and `until`, moving past `until`.
std::optional<std::string_view> cut(std::string_view line, std::size_t &at, std::string_view until)
{
    // When `until` is not found, `at` stays where it was.
    const std::size_t end = line.find(until, at);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view taken = line.substr(at, end - at);
    at = end + until.size();
    return taken;
}

// "2027: проценты X руб., необлагаемый доход Y руб., налог Z руб.".
std::optional<ReportedYear> yearLine(std::string_view line, char separator)
{
    std::size_t at = 0;
    const auto year = cut(line, at, ": проценты ");
    const auto interest = cut(line, at, " руб., необлагаемый доход ");
    const auto taxFree = cut(line, at, " руб., налог ");
    const auto tax = cut(line, at, " руб.");
    // The cuts above all run whatever the earlier ones gave, so they are judged together here.
    // Comparing `at` with the size refuses anything after the last " руб.", and 15 digits of tax
    // fit in 64 bits.
    if (!year || !interest || !taxFree || !tax || at != line.size() || year->size() != 4 ||
        tax->empty() || tax->size() > 15)
        return std::nullopt;
    ReportedYear read;
    for (const char c : *year) {
        if (!isDigit(c))
            return std::nullopt;
        read.year = read.year * 10 + (c - '0');
    }
    for (const char c : *tax) {
        if (!isDigit(c))
            return std::nullopt;
        read.taxRoubles = read.taxRoubles * 10 + (c - '0');
    }
    // The tax is in whole roubles without padding: "0" reads, "013" does not.
    if (tax->size() > 1 && tax->front() == '0')
        return std::nullopt;
    const auto interestKopecks = kopecksOf(*interest, separator);
    const auto taxFreeKopecks = kopecksOf(*taxFree, separator);
    if (!interestKopecks || !taxFreeKopecks)
        return std::nullopt;
    read.interest = *interestKopecks;
    read.taxFree = *taxFreeKopecks;
    return read;
}

} // namespace

// The order of the push_backs is the order of the printed lines, and lines that depend on a choice
// are left out entirely, not printed empty. A reader therefore has to take the header's length
// from the result's size.
ReportLines expectedDatedHeader(const DatedInput &input, char separator)
{
    const DatedDeposit &deposit = input.deposit;
    const auto *account = std::get_if<SavingsAccount>(&deposit.kind);
    const auto *term = std::get_if<TermDeposit>(&deposit.kind);
    ReportLines lines;
    if (account)
        lines.push_back(padded("Вид:") + "накопительный счёт");
    lines.push_back(padded("Дата открытия:") + plainDotText(deposit.opening));
    // Only the size task states its end in the header: an account by its closing date, a term
    // deposit by its term. For other tasks neither line is written.
    if (deposit.task == Task::Size && account)
        lines.push_back(padded("Дата закрытия:") + plainDotText(account->closing));
    else if (deposit.task == Task::Size)
        lines.push_back(padded("Срок вклада:") + rightAligned(std::to_string(deposit.term.count)) +
                        (deposit.term.unit == TermUnit::Months ? " мес." : " дн."));
    if (account)
        lines.push_back(
            padded("За неполный период:") +
            (account->partialPeriod == PartialPeriod::Paid ? "выплачиваются" : "не выплачиваются"));
    lines.push_back(moneyLine("Сумма вклада:", deposit.deposit, separator));
    lines.push_back(moneyLine("Размер ежемесячных пополнений:", deposit.monthlyTopUp, separator));
    if (deposit.topUpDay != 0)
        lines.push_back(padded("День пополнений:") + std::to_string(deposit.topUpDay) +
                        "-го числа");
    lines.push_back(rateLine("Ставка по вкладу:", deposit.rate, separator));
    std::map<Date, RateMillionths> steps; // the step given last on a date holds
    for (const RateStep &step : deposit.rateSteps)
        steps[step.date] = step.rate;
    for (const auto &[date, rate] : steps)
        lines.push_back(rateLine("Ставка с " + plainDotText(date) + ":", rate, separator));
    for (const BalanceRate &row : deposit.balanceRates)
        lines.push_back(rateLine(
            "Ставка сверх " + unitsText(row.amount, 2, separator) + " руб.:", row.rate, separator));
    if (!deposit.balanceRates.empty())
        lines.push_back(
            padded("Ставки по остатку:") +
            (deposit.balanceReading == BalanceReading::Parts ? "по частям" : "на весь остаток"));

    // Both tables are indexed by the enumerators' values, so their order must follow
    // Capitalisation and CreditDay; a new enumerator needs an entry here or the index runs past
    // the end.
    const char *const modes[] = {"без капитализации", "ежемесячная", "ежеквартальная",
                                 "полугодавая", "ежегодная"};
    const char *const days[] = {", в день открытия", ", в конце месяца",
                                ", первого числа следующего месяца"};
    std::string capitalisation = modes[std::size_t(deposit.capitalisation)];
    // The credit day is named only when interest is capitalised, while the card note below is
    // added in either case.
    if (deposit.capitalisation != Capitalisation::None)
        capitalisation += days[std::size_t(deposit.creditDay)];
    if (deposit.interestTo == InterestTo::Card)
        capitalisation += ", на карту";
    lines.push_back(padded("Капитализация процентов:") + capitalisation);
    if (deposit.accrual == Accrual::MinimumBalance)
        lines.push_back(padded("Начисление:") + "на минимальный остаток");
    lines.push_back(padded("База начисления:") +
                    (deposit.basis == DayBasis::Actual ? "365/366 дней" : "365 дней"));
    if (deposit.minimumBalance != 0)
        lines.push_back(moneyLine("Неснижаемый остаток:", deposit.minimumBalance, separator));
    std::multimap<Date, std::int64_t> operations; // equal dates keep the order given
    for (const Operation &operation : deposit.operations)
        operations.emplace(operation.date, operation.kopecks);
    // The label carries the direction, so the amount is written without a sign: -150000 kopecks
    // becomes a "Снятие" line with 1500,00.
    for (const auto &[date, kopecks] : operations)
        lines.push_back(
            moneyLine((kopecks > 0 ? "Пополнение " : "Снятие ") + plainDotText(date) + ":",
                      kopecks > 0 ? kopecks : -kopecks, separator));
    if (term && term->earlyClosing) {
        // The row with the largest day held at most the closing's, the last given of equals;
        // none, 0,01 % a year.
        const EarlyClosing &closing = *term->earlyClosing;
        const std::int32_t held = closing.date.days - deposit.opening.days;
        // The value is in millionths of a per cent, so 10'000 is the 0,01 % used when no row
        // applies.
        EarlyRate rate{1, EarlyRateKind::AYear, 10'000};
        std::int32_t from = 0;
        for (const EarlyRate &row : closing.rates) {
            // With rows from days 0, 91 and 181 and a closing after 100 days, the row of day 91 is
            // taken. The rows need not be sorted.
            if (row.fromDay <= held && row.fromDay >= from) {
                rate = row;
                from = row.fromDay;
            }
        }
        const std::string value = unitsText(rate.value, 6, separator);
        lines.push_back(padded("Досрочное закрытие:") + plainDotText(closing.date) + ", " +
                        (rate.kind == EarlyRateKind::ShareOfRate ? value + " % ставки"
                                                                 : "ставка " + value + " %"));
    }
    lines.push_back(rateLine("Ключевая ставка:", input.circumstances.keyRate, separator));
    lines.push_back(
        moneyLine("Проценты по другим вкладам:", input.circumstances.otherInterest, separator));
    lines.push_back(std::string(42, '-'));
    return lines;
}

// The reads below follow the printed order, and a required line out of place is reported as
// missing. Figures whose optional line is absent keep their 0.
std::variant<ReportedFigures, std::string>
readReportedFigures(const ReportLines &lines, std::size_t from, bool toCard, char separator)
{
    ReportedFigures figures;
    FigureLines read(lines, from, separator);
    if (const auto maturity = read.take("Дата окончания:")) {
        if (const std::optional<Date> date = dotDate(*maturity))
            figures.maturity = *date;
        else
            read.fail("maturity date \"" + std::string(*maturity) + "\"");
    }
    if (const auto term = read.take("Продолжительность сбережений:")) {
        const bool months = term->ends_with(" мес.");
        // The unit's length is taken in bytes, to match substr: " мес." is 8 bytes and " дн." is
        // 6.
        const std::size_t unit = std::string_view(months ? " мес." : " дн.").size();
        // The size is compared first so that the subtraction cannot wrap. At most five digits
        // without a leading zero then keep std::stoi within range and the count above 0.
        const auto count =
            term->size() > unit ? unpadded(term->substr(0, term->size() - unit)) : std::nullopt;
        if (!count || (!months && !term->ends_with(" дн.")) || count->empty() ||
            count->size() > 5 || count->front() == '0' ||
            count->find_first_not_of("0123456789") != std::string_view::npos)
            read.fail("term \"" + std::string(*term) + "\"");
        else
            figures.term = {std::stoi(std::string(*count)),
                            months ? TermUnit::Months : TermUnit::Days};
    }
    const auto store = [](std::int64_t &figure, std::optional<std::int64_t> value) {
        if (value)
            figure = *value;
    };
    store(figures.interest, read.money("Сумма начисленных процентов:"));
    // Without toCard this label is not asked for, so a card line in the report stops the reading
    // at "Внесено:".
    if (toCard)
        store(figures.paidToCard, read.money("Выплачено на карту:"));
    store(figures.withheld, read.money("Удержано из вклада:", true));
    store(figures.forfeited, read.money("Не выплачено за неполный период:", true));
    store(figures.paidIn, read.money("Внесено:"));
    store(figures.withdrawn, read.money("Снято:", true));
    store(figures.taxable, read.money("Налогооблагаемый доход:"));
    store(figures.tax, read.money("Сумма налога:"));
    store(figures.netProfit, read.money("Чистая прибыль:"));
    store(figures.savings, read.money("Сумма сбережений:"));
    if (!read.error().empty())
        return read.error();

    // A line that is not a year ends the list without an error. It is then tried as the insurance
    // line, and otherwise `end` points at it for the caller.
    while (const std::optional<std::string> line = read.next()) {
        const std::optional<ReportedYear> year = yearLine(*line, separator);
        if (!year)
            break;
        figures.years.push_back(*year);
        read.skip();
    }
    const std::string insured = "Сверх страхового возмещения (" +
                                std::to_string(kDepositInsuranceLimitRoubles) + separator +
                                "00 руб.): ";
    if (const std::optional<std::string> line = read.next(); line && line->starts_with(insured)) {
        // "X руб. на DD.MM.YYYY, с DD.MM.YYYY".
        const std::string_view rest = std::string_view(*line).substr(insured.size());
        std::size_t at = 0;
        const auto above = cut(rest, at, " руб. на ");
        const auto peak = cut(rest, at, ", с ");
        const std::optional<Date> peakDay = peak ? dotDate(*peak) : std::nullopt;
        const std::optional<Date> since = dotDate(rest.substr(std::min(at, rest.size())));
        // The amount is stored only when both dates read, so the single test of aboveInsurance
        // below covers all three parts.
        if (above && peakDay && since) {
            figures.aboveInsurance = kopecksOf(*above, separator);
            figures.insuredPeak = *peakDay;
            figures.insuredSince = *since;
        }
        if (!figures.aboveInsurance)
            return "insurance line \"" + *line + "\"";
        read.skip();
    }
    figures.end = read.at();
    return figures;
}

// The titles must match byte for byte, and every row must end in a line feed, the last one
// included. Titles alone give an empty list, while an empty line counts as one field and is
// refused.
std::variant<std::vector<StatementRow>, std::string> readStatement(std::string_view csv,
                                                                   char separator)
{
    constexpr std::string_view titles = "Дата;Операция;Сумма, руб.;Проценты, руб.;Остаток, руб.\n";
    if (!csv.starts_with(titles))
        return "the statement's titles";
    csv.remove_prefix(titles.size());
    std::vector<StatementRow> rows;
    while (!csv.empty()) {
        const std::size_t end = csv.find('\n');
        if (end == std::string_view::npos)
            return "a statement line without its end";
        const std::string_view line = csv.substr(0, end);
        csv.remove_prefix(end + 1);

        std::vector<std::string_view> fields;
        for (std::size_t at = 0;;) {
            const std::size_t next = line.find(';', at);
            // On the last field `next` is npos, and substr cuts the oversized length to the end of
            // the line. Empty fields are kept, so n semicolons always give n + 1 fields.
            fields.push_back(line.substr(at, next - at));
            if (next == std::string_view::npos)
                break;
            at = next + 1;
        }
        const std::string shown(line);
        if (fields.size() != 5)
            return "not five fields in \"" + shown + "\"";
        const std::optional<Date> date = dotDate(fields[0]);
        const auto amount = kopecksOf(fields[2], separator);
        const auto interest = kopecksOf(fields[3], separator);
        const auto balance = kopecksOf(fields[4], separator);
        if (!date || !amount || !interest || !balance)
            return "a field of \"" + shown + "\"";
        // The operation's name is copied as it stands, with no check of its wording; only the date
        // and the three amounts are held to a form.
        rows.push_back({*date, std::string(fields[1]), *amount, *interest, *balance});
    }
    return rows;
}
