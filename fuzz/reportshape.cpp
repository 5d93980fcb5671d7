#include "fuzz/reportshape.h"

#include <array>
#include <cstdint>

namespace
{

constexpr std::string_view kRoubles = " руб.";
constexpr std::string_view kPercent = " %";
constexpr std::string_view kMonths = " мес.";
constexpr std::size_t kHeaderLines = 7;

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

std::string valueLineError(const std::string &line, std::string_view label, std::string_view unit,
                           char separator, bool whole = false)
{
    if (!line.starts_with(label))
        return "label of \"" + line + "\"";
    if (!line.ends_with(unit) || line.size() < label.size() + unit.size())
        return "unit of \"" + line + "\"";
    const std::string_view field =
        std::string_view(line).substr(label.size(), line.size() - label.size() - unit.size());
    if (!isFixedField(field, separator, whole))
        return "number field of \"" + line + "\"";
    return {};
}

const std::array<const char *, 5> kCapitalisationLines = {
    "Капитализация процентов: без капитализации", "Капитализация процентов: ежемесячная",
    "Капитализация процентов: ежеквартальная",    "Капитализация процентов: полугодавая",
    "Капитализация процентов: ежегодная",
};

} // namespace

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
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = point << 6 | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string headerShapeError(const ReportLines &lines, const DepositTerms &terms, char separator)
{
    if (lines.size() < kHeaderLines)
        return "fewer than seven header lines";
    for (const std::string &line : lines)
        if (!isValidUtf8(line))
            return "a line that is not UTF-8";
    for (const std::string_view label :
         {"Сумма вклада:                 ", "Размер ежемесячных пополнений:",
          "Ставка по вкладу:             ", "Ставка рефинансирования:      ",
          "Ставка налогооблажения:       "})
        if (codePoints(label) != 30)
            return "a label that is not 30 characters";

    std::string error;
    const auto check = [&](std::string found) {
        if (error.empty())
            error = std::move(found);
    };
    check(valueLineError(lines[0], "Сумма вклада:                 ", kRoubles, separator));
    check(valueLineError(lines[1], "Размер ежемесячных пополнений:", kRoubles, separator));
    check(valueLineError(lines[2], "Ставка по вкладу:             ", kPercent, separator));
    if (lines[3] != kCapitalisationLines.at(std::size_t(terms.capitalisation)))
        check("capitalisation line \"" + lines[3] + "\"");
    check(valueLineError(lines[4], "Ставка рефинансирования:      ", kPercent, separator));
    check(valueLineError(lines[5], "Ставка налогооблажения:       ", kPercent, separator));
    if (lines[6] != std::string(42, '-'))
        check("separator line \"" + lines[6] + "\"");
    return error;
}

std::string resultShapeError(const ReportLines &lines, char separator)
{
    if (lines.size() != kHeaderLines + 6)
        return "not six result lines";
    std::string error =
        valueLineError(lines[7], "Продолжительность сбережений: ", kMonths, separator, true);
    const char *const labels[] = {
        "Сумма начисленных процентов:  ", "Налогооблагаемый доход:       ",
        "Сумма налога:                 ", "Чистая прибыль:               ",
        "Сумма сбережений:             ",
    };
    for (std::size_t i = 0; i < 5 && error.empty(); ++i)
        error = valueLineError(lines[8 + i], labels[i], kRoubles, separator);
    return error;
}

long long resultMonths(const ReportLines &lines)
{
    const std::string &line = lines.at(kHeaderLines);
    const std::size_t label = std::string_view("Продолжительность сбережений: ").size();
    return std::stoll(line.substr(label, line.size() - label - kMonths.size()));
}
