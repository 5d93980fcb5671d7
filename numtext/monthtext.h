#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A calendar month as a count from January of year 0: year * 12 + month - 1, the form of
// DepositTerms::startMonth. Its year is month / 12, its month of the year month % 12 + 1.
inline constexpr std::int32_t calendarMonth(std::int32_t year, std::int32_t monthOfYear)
{
    return year * 12 + monthOfYear - 1;
}

// The months the deposit may open in under the income-tax rule: the law's table begins with the
// 2021 tax year, and the calendar of the tool and the window ends with 2100.
inline constexpr std::int32_t kEarliestDepositStart = calendarMonth(2021, 1);
inline constexpr std::int32_t kLatestDepositStart = calendarMonth(2100, 12);

// "MM.YYYY": the month in one or two digits, a point, the year in four digits; blanks around
// them are allowed. Nothing for any other text or a month outside 1 … 12.
std::optional<std::int32_t> parseMonthText(const std::string &text);

// "MM.YYYY" of a month in years 0 … 9999: "12.2026".
std::string monthText(std::int32_t month);

// The calendar month the computer's clock is in.
std::int32_t currentCalendarMonth();
