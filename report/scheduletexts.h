#pragma once

// The schedule as texts: the cells of the schedule window's table, its CSV file and the
// console's --schedule output all come from here, so that they agree to the byte. Figures
// are written as the report writes them (two decimals, the user's decimal separator,
// exponent form from 10^18 up), without the report's padding.
#include "calc/schedule.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ScheduleColumn : std::uint8_t {
    Month,
    CalendarMonth, // where the terms say when the deposit opens
    PaidIn,
    AccruedInterest,
    TaxableIncome,
    Tax,
    NetProfit,
    Savings,
};

// Column titles, in the order of ScheduleColumn.
inline constexpr std::array<const char *, 8> kScheduleColumnTitles = {
    "Месяц",
    "Календарный месяц",
    "Внесено, руб.",
    "Начислено процентов, руб.",
    "Налогооблагаемый доход, руб.",
    "Налог, руб.",
    "Чистая прибыль, руб.",
    "Сбережения, руб.",
};

// The columns of a schedule of these terms, in order: every one, but the calendar month where
// the terms do not say when the deposit opens (calc/taxrule.h).
std::vector<ScheduleColumn> scheduleColumns(const DepositTerms &terms);

const char *scheduleColumnTitle(ScheduleColumn column);

// One field of a row of a schedule of these terms: the month in whole digits, the calendar
// month "MM.YYYY" the month ends in, the figures in the report's two-decimal form.
std::string scheduleCellText(const DepositTerms &terms, const ScheduleRow &row,
                             ScheduleColumn column, char separator);

// A row's fields, in the order of scheduleColumns.
std::vector<std::string> scheduleRowTexts(const DepositTerms &terms, const ScheduleRow &row,
                                          char separator);

// The CSV form (report/csvfields.h): UTF-8 without a byte order mark, fields separated by
// ";", every line ended by "\n". A field that holds ";", a quote or a line end (possible only
// with such a decimal separator) is quoted, its quotes doubled.
std::string scheduleCsvHeader(const DepositTerms &terms);
std::string scheduleCsvLine(const DepositTerms &terms, const ScheduleRow &row, char separator);

// The header and every row; computes the rows the schedule has not computed yet.
std::string scheduleCsv(Schedule &schedule, char separator);
