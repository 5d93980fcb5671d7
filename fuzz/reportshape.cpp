/*
 * Checks the form of a deposit report line by line, without recomputing its figures. The tax rule
 * fixes the header's length through headerLines, and the result checks and resultMonths count
 * their line positions from there. The error functions return an empty string when the form holds
 * and otherwise a description of the first mismatch. Labels and units are compared as bytes, with
 * the number between them left to isFixedField. resultMonths checks nothing itself, so it belongs
 * after resultShapeError has found no error.
 */
#include "fuzz/reportshape.h"

#include "calc/incometaxlaw.h"
#include "calc/tasks.h"
#include "numtext/fixedfield.h"
#include "numtext/monthtext.h"

#include <array>
#include <cstdint>
#include <optional>

namespace
{

constexpr std::string_view kRoubles = " руб.";
constexpr std::string_view kPercent = " %";
constexpr std::string_view kMonths = " мес.";

// The number of characters (code points) of well-formed UTF-8.
std::size_t codePoints(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits from pos on; returns how many.
std::size_t digitRun(std::string_view text, std::size_t &pos)
{
    // Moves the caller's pos past the digits, so the next test starts at the first character that
    // is not one; at the end of the text it returns 0.
    const std::size_t begin = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos - begin;
}

// A number field: blanks on the left up to 10 characters, none when longer; then either
// digits, the separator and two decimals, or the exponent form d[,ddd]E±dd with at least
// two digits of power.
bool isFixedField(std::string_view field, char separator, bool whole)
{
    if (field.size() < 10)
        return false;
    std::size_t pos = field.find_first_not_of(' ');
    // A ten-byte field may start with blanks, as "   1234,56" does; a longer one must start with
    // its number at once. A field of blanks alone is refused.
    if (pos == std::string_view::npos || (field.size() > 10 && pos != 0))
        return false;
    if (field[pos] == '-')
        ++pos;
    const std::size_t integerDigits = digitRun(field, pos);
    if (integerDigits == 0)
        return false;
    if (whole)
        return pos == field.size();
    if (pos < field.size() && field[pos] == separator) {
        ++pos;
        const std::size_t decimals = digitRun(field, pos);
        // A text ending after the decimals must have exactly two of them: "1234,50" passes once
        // padded, "1234,5" does not.
        if (pos == field.size())
            return decimals == 2;
        if (integerDigits != 1 || decimals == 0)
            return false;
    }
    if (integerDigits != 1 || pos >= field.size() || field[pos] != 'E')
        return false;
    ++pos;
    return digitRun(field, pos) >= 2 && pos == field.size();
}

// The same number without the padding, as the lines of the years write it.
bool isUnpaddedNumber(std::string_view text, char separator, bool whole)
{
    // A leading blank has to be refused here, since it would blend into the padding added below
    // and pass.
    if (text.empty() || text.front() == ' ')
        return false;
    // Padding to ten lets isFixedField judge the number by the same rules: "130" gets seven blanks
    // in front.
    const std::string padded =
        std::string(text.size() < 10 ? 10 - text.size() : 0, ' ') + std::string(text);
    return isFixedField(padded, separator, whole);
}

// "MM.YYYY", a month of the calendar.
bool isCalendarMonth(std::string_view text)
{
    if (text.size() != 7 || text[2] != '.')
        return false;
    for (const std::size_t i : {0, 1, 3, 4, 5, 6})
        if (text[i] < '0' || text[i] > '9')
            return false;
    // The digits are checked first, so this is between 0 and 99; "00.2027" and "13.2027" are
    // refused.
    const int month = (text[0] - '0') * 10 + (text[1] - '0');
    return month >= 1 && month <= 12;
}

// Expects the label, the number field and the unit with nothing between or after them. `whole`
// asks for an integer, as the number of months needs.
std::string valueLineError(const std::string &line, std::string_view label, std::string_view unit,
                           char separator, bool whole = false)
{
    if (!line.starts_with(label))
        return "label of \"" + line + "\"";
    // The length test keeps label and unit from sharing bytes in a short line, which would make
    // the subtraction below wrap.
    if (!line.ends_with(unit) || line.size() < label.size() + unit.size())
        return "unit of \"" + line + "\"";
    const std::string_view field =
        std::string_view(line).substr(label.size(), line.size() - label.size() - unit.size());
    if (!isFixedField(field, separator, whole))
        return "number field of \"" + line + "\"";
    return {};
}

// Indexed by the Capitalisation value, so the order must follow the enumerators; at() throws on a
// value past the table.
const std::array<const char *, 5> kCapitalisationLines = {
    "Капитализация процентов: без капитализации", "Капитализация процентов: ежемесячная",
    "Капитализация процентов: ежеквартальная",    "Капитализация процентов: полугодавая",
    "Капитализация процентов: ежегодная",
};

} // namespace

// Decodes each character and tests the code point, because the bytes' form alone would let
// overlong encodings and surrogates through. The bytes D1 80 give 0x11 << 6 | 0 = 0x440, the
// letter "р".
bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80)
            length = 1, point = lead;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, point = lead & 0x1F;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, point = lead & 0x0F;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, point = lead & 0x07;
        else
            return false;
        // Has to come before the continuation bytes are read, so a character cut off at the end of
        // the text is refused and not read past.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = point << 6 | (next & 0x3F);
        }
        // Indexed by length: the lowest code point that needs that many bytes. E0 80 80 decodes to
        // 0, below 0x800, and is refused; F4 90 80 80 gives 0x110000 and fails the upper bound.
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Four lines are common to both rules and the dashes close the header. Income tax puts three lines
// between them, making 8, and the other rule two, making 7.
std::size_t headerLines(const DepositTerms &terms)
{
    return terms.taxRule == TaxRule::IncomeTax ? 8 : 7;
}

std::string headerShapeError(const ReportLines &lines, const DepositTerms &terms, char separator)
{
    const std::size_t header = headerLines(terms);
    if (lines.size() < header)
        return "fewer header lines than the rule has";
    // Goes over the whole report, not just the header, so result lines that are not UTF-8 are
    // reported here as well.
    for (const std::string &line : lines)
        if (!isValidUtf8(line))
            return "a line that is not UTF-8";
    // Tests the literals used below, not the report: lines are matched against them byte for byte,
    // so a label mistyped here with a blank too few would set the wrong width.
    for (const std::string_view label :
         {"Сумма вклада:                 ", "Размер ежемесячных пополнений:",
          "Ставка по вкладу:             ", "Ставка рефинансирования:      ",
          "Ставка налогооблажения:       ", "Начало вклада:                ",
          "Ключевая ставка:              ", "Проценты по другим вкладам:   "})
        if (codePoints(label) != 30)
            return "a label that is not 30 characters";

    std::string error;
    // Every check still runs, but only the first mismatch is kept. The size test above has to come
    // first, as the lines are then indexed directly.
    const auto check = [&](std::string found) {
        if (error.empty())
            error = std::move(found);
    };
    check(valueLineError(lines[0], "Сумма вклада:                 ", kRoubles, separator));
    check(valueLineError(lines[1], "Размер ежемесячных пополнений:", kRoubles, separator));
    check(valueLineError(lines[2], "Ставка по вкладу:             ", kPercent, separator));
    if (lines[3] != kCapitalisationLines.at(std::size_t(terms.capitalisation)))
        check("capitalisation line \"" + lines[3] + "\"");
    if (terms.taxRule == TaxRule::IncomeTax) {
        if (lines[4] != "Начало вклада:                   " + monthText(terms.startMonth))
            check("start line \"" + lines[4] + "\"");
        check(valueLineError(lines[5], "Ключевая ставка:              ", kPercent, separator));
        check(valueLineError(lines[6], "Проценты по другим вкладам:   ", kRoubles, separator));
    } else {
        check(valueLineError(lines[4], "Ставка рефинансирования:      ", kPercent, separator));
        check(valueLineError(lines[5], "Ставка налогооблажения:       ", kPercent, separator));
    }
    if (lines[header - 1] != std::string(42, '-'))
        check("separator line \"" + lines[header - 1] + "\"");
    return error;
}

namespace
{

// The text of `line` from `at` up to `until`, moving `at` past `until`; nothing when
// `until` does not follow.
std::optional<std::string_view> takeUntil(std::string_view line, std::size_t &at,
                                          std::string_view until)
{
    const std::size_t end = line.find(until, at);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view taken = line.substr(at, end - at);
    at = end + until.size();
    return taken;
}

// "2027: проценты X руб., необлагаемый доход Y руб., налог Z руб.", its year after the one
// before and within the term.
std::string yearLineError(const std::string &line, const DepositTerms &terms, char separator,
                          long long &lastYear)
{
    std::size_t at = 0;
    const std::optional<std::string_view> year = takeUntil(line, at, ": проценты ");
    const std::optional<std::string_view> interest =
        takeUntil(line, at, " руб., необлагаемый доход ");
    const std::optional<std::string_view> taxFree = takeUntil(line, at, " руб., налог ");
    const std::optional<std::string_view> tax = takeUntil(line, at, " руб.");
    if (!year || !interest || !taxFree || !tax || at != line.size() || year->size() != 4 ||
        !isUnpaddedNumber(*interest, separator, false) ||
        !isUnpaddedNumber(*taxFree, separator, false) || !isUnpaddedNumber(*tax, separator, true))
        return "year line \"" + line + "\"";
    // The years must rise strictly, with gaps allowed. Dividing a month number by 12 gives its
    // year, and the earliest year is that of the month after the start: startMonth 24335 allows
    // 2028 onwards, 24334 already 2027.
    const long long value = std::stoll(std::string(*year));
    if (value <= lastYear || value < (terms.startMonth + 1) / 12 ||
        value > (terms.startMonth + kMaxTermMonths) / 12)
        return "year out of order or of the term in \"" + line + "\"";
    lastYear = value;
    return {};
}

} // namespace

std::string resultShapeError(const ReportLines &lines, const DepositTerms &terms, char separator)
{
    const std::size_t header = headerLines(terms);
    const bool incomeTax = terms.taxRule == TaxRule::IncomeTax;
    // Only the income tax rule may have lines after the six results, for the years and the
    // insurance; under the other rule the count must be exact.
    if (incomeTax ? lines.size() < header + 6 : lines.size() != header + 6)
        return "not six result lines";
    std::string error =
        valueLineError(lines[header], "Продолжительность сбережений: ", kMonths, separator, true);
    const char *const labels[] = {
        "Сумма начисленных процентов:  ", "Налогооблагаемый доход:       ",
        "Сумма налога:                 ", "Чистая прибыль:               ",
        "Сумма сбережений:             ",
    };
    for (std::size_t i = 0; i < 5 && error.empty(); ++i)
        error = valueLineError(lines[header + 1 + i], labels[i], kRoubles, separator);
    // From here on the lines are the ones only income tax has.
    if (!incomeTax || !error.empty())
        return error;

    std::size_t end = lines.size();
    const std::string insured =
        "Сверх страхового возмещения (" +
        fixedNumberText(Extended(kDepositInsuranceLimitRoubles), separator) + " руб.): ";
    // The insurance line can only be the last one. Once recognised it is taken off the end, which
    // leaves the years between header + 6 and `end`; without this prefix the line is checked as a
    // year and reported as such. The size test keeps the sixth result line out of it.
    if (end > header + 6 && lines[end - 1].starts_with(insured)) {
        --end;
        const std::string_view line = lines[end];
        // "X руб., с MM.YYYY": the amount above the limit and the month it is first passed.
        const std::string_view above = line.substr(insured.size());
        const std::string since = std::string(kRoubles) + ", с ";
        const std::size_t at = above.rfind(since);
        if (at == std::string_view::npos ||
            !isUnpaddedNumber(above.substr(0, at), separator, false) ||
            !isCalendarMonth(above.substr(at + since.size())))
            error = "insurance line \"" + lines[end] + "\"";
    }
    // Starts below any real year, and yearLineError moves it on after each line it accepts.
    long long lastYear = 0;
    for (std::size_t i = header + 6; i < end && error.empty(); ++i)
        error = yearLineError(lines[i], terms, separator, lastYear);
    return error;
}

// Cuts the label and the unit off the first result line; std::stoll skips the blanks of the
// padding. The lengths and the conversion rely on the line already having the form
// resultShapeError asks for.
long long resultMonths(const ReportLines &lines, const DepositTerms &terms)
{
    const std::string &line = lines.at(headerLines(terms));
    const std::size_t label = std::string_view("Продолжительность сбережений: ").size();
    return std::stoll(line.substr(label, line.size() - label - kMonths.size()));
}
