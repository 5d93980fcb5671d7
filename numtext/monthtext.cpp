/*
 * Converts between the text of a month and its running count of months, and takes the current
 * month from the system clock. Parsing first settles the shape of the text by its length and the
 * place of the point, then reads the digits, and forms the count only once the month is known to
 * be within 1 to 12.
 */
#include "numtext/monthtext.h"

#include <chrono>
#include <cstdio>

namespace
{

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int32_t> parseMonthText(const std::string &text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string::npos)
        return std::nullopt;
    const std::string body = text.substr(begin, end - begin + 1);
    const std::size_t point = body.find('.');
    // Exactly four characters must follow the point, so 5.2026 passes and 5.26 does not.
    if (point == std::string::npos || point < 1 || point > 2 || body.size() != point + 5)
        return std::nullopt;
    std::int32_t monthOfYear = 0;
    std::int32_t year = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i == point)
            continue;
        // This also turns away a second point or a blank inside the text.
        if (!isDigit(body[i]))
            return std::nullopt;
        std::int32_t &part = i < point ? monthOfYear : year;
        part = part * 10 + (body[i] - '0');
    }
    if (monthOfYear < 1 || monthOfYear > 12)
        return std::nullopt;
    return calendarMonth(year, monthOfYear);
}

std::string monthText(std::int32_t month)
{
    char text[16];
    // For 24323 the remainder 11 gives month 12 and the quotient gives 2026.
    std::snprintf(text, sizeof text, "%02d.%04d", int(month % 12 + 1), int(month / 12));
    return text;
}

std::int32_t currentCalendarMonth()
{
    // By the UTC date: C++'s local time zones are not in every library we build with, and
    // the two differ only for hours at a month's turn.
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return calendarMonth(int(today.year()), std::int32_t(unsigned(today.month())));
}
