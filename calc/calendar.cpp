/*
 * Converts between day numbers and calendar dates through std::chrono, and does month arithmetic
 * on top. Dates are split into year, month and day, changed there and turned back into a day
 * number. The month functions rely on each other: counting months between dates repeats the same
 * month addition, so both treat short months alike.
 */
#include "calc/calendar.h"

#include <algorithm>
#include <chrono>

namespace
{

std::chrono::sys_days sysDays(Date date)
{
    return std::chrono::sys_days(std::chrono::days(date.days));
}

Date fromSysDays(std::chrono::sys_days days)
{
    return {std::int32_t(days.time_since_epoch().count())};
}

std::chrono::year_month_day ymd(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return {std::chrono::year(year), std::chrono::month(unsigned(month)),
            std::chrono::day(unsigned(day))};
}

} // namespace

std::optional<Date> calendarDate(std::int32_t year, std::int32_t month, std::int32_t day)
{
    // Checked before the conversion because chrono's month and day hold only small values; ok()
    // then rejects dates such as 29 February 2026.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const std::chrono::year_month_day date = ymd(year, month, day);
    if (!date.ok())
        return std::nullopt;
    return fromSysDays(std::chrono::sys_days(date));
}

YearMonthDay yearMonthDay(Date date)
{
    const std::chrono::year_month_day ymd(sysDays(date));
    return {int(ymd.year()), std::int32_t(unsigned(ymd.month())),
            std::int32_t(unsigned(ymd.day()))};
}

std::int32_t yearOf(Date date)
{
    return yearMonthDay(date).year;
}

bool isLeapYear(std::int32_t year)
{
    return std::chrono::year(year).is_leap();
}

std::int32_t daysInYear(std::int32_t year)
{
    return isLeapYear(year) ? 366 : 365;
}

std::int32_t daysInMonth(std::int32_t year, std::int32_t month)
{
    const std::chrono::year_month_day_last last{
        std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month{unsigned(month)}}};
    return std::int32_t(unsigned(last.day()));
}

Date lastDayOfMonth(std::int32_t year, std::int32_t month)
{
    return fromSysDays(std::chrono::sys_days(ymd(year, month, daysInMonth(year, month))));
}

Date addMonths(Date date, std::int32_t months)
{
    const YearMonthDay from = yearMonthDay(date);
    // Months are counted from year 0: December 2026 plus one gives 24324, which is month 0 of
    // 2027, January. The index must not be negative.
    const std::int32_t index = from.year * 12 + (from.month - 1) + months;
    const std::int32_t year = index / 12;
    const std::int32_t month = index % 12 + 1;
    // 31 January 2026 plus one month becomes 28 February.
    const std::int32_t day = std::min(from.day, daysInMonth(year, month));
    return fromSysDays(std::chrono::sys_days(ymd(year, month, day)));
}

double monthsBetween(Date from, Date to)
{
    std::int32_t whole = 0;
    // A month is at least 28 days: start near the answer.
    if (to > from)
        whole = std::max(0, (to.days - from.days) / 31 - 1);
    // The loop only counts up, so the starting guess must not be too high; dividing by the longest
    // month ensures that.
    while (addMonths(from, whole + 1) <= to)
        ++whole;
    const Date start = addMonths(from, whole);
    const Date next = addMonths(from, whole + 1);
    // From 31 January to 14 March 2026 is one whole month, to 28 February, plus 14 of the 31 days
    // to 31 March: about 1.45.
    return whole + double(to.days - start.days) / double(next.days - start.days);
}
