#pragma once

#include <cstdint>
#include <optional>

// A calendar day of the Gregorian calendar, as a count of days from 1 January 1970, so that
// a day's successor is one more and a span of days is a difference.
struct Date {
    std::int32_t days = 0;

    // Spelled out rather than <=>: moc reads this header, and not <compare>.
    friend bool operator==(Date a, Date b) { return a.days == b.days; }
    friend bool operator!=(Date a, Date b) { return a.days != b.days; }
    friend bool operator<(Date a, Date b) { return a.days < b.days; }
    friend bool operator<=(Date a, Date b) { return a.days <= b.days; }
    friend bool operator>(Date a, Date b) { return a.days > b.days; }
    friend bool operator>=(Date a, Date b) { return a.days >= b.days; }
};

struct YearMonthDay {
    std::int32_t year = 1970;
    std::int32_t month = 1; // 1 … 12
    std::int32_t day = 1;   // 1 … the month's length
};

// The day, when it exists: 31.02 and 29.02 of a common year do not.
std::optional<Date> calendarDate(std::int32_t year, std::int32_t month, std::int32_t day);
YearMonthDay yearMonthDay(Date date);
std::int32_t yearOf(Date date);

bool isLeapYear(std::int32_t year);
std::int32_t daysInYear(std::int32_t year);
std::int32_t daysInMonth(std::int32_t year, std::int32_t month);

Date lastDayOfMonth(std::int32_t year, std::int32_t month);

inline Date addDays(Date date, std::int32_t days)
{
    return {date.days + days};
}

// The day `months` months after the given one, its day of the month kept, or the month's last
// day where the month is shorter: 31.01 + 1 month is 28.02 (29.02 in a leap year), 31.01 + 2
// months is 31.03.
Date addMonths(Date date, std::int32_t months);

// How many months lie from one day to a later one, as a chart's month axis counts them: the
// whole months by addMonths, then the share of the next month's days.
double monthsBetween(Date from, Date to);
