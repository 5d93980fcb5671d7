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

enum class ScheduleColumn : std::uint8_t {
    Month,
    PaidIn,
    AccruedInterest,
    TaxableIncome,
    Tax,
    NetProfit,
    Savings,
};

inline constexpr std::size_t kScheduleColumnCount = 7;

// Column titles, in the order of ScheduleColumn.
inline constexpr std::array<const char *, kScheduleColumnCount> kScheduleColumnTitles = {
    "Месяц",
    "Внесено, руб.",
    "Начислено процентов, руб.",
    "Налогооблагаемый доход, руб.",
    "Налог, руб.",
    "Чистая прибыль, руб.",
    "Сбережения, руб.",
};

// One field of a row, as scheduleRowTexts writes it.
std::string scheduleCellText(const ScheduleRow &row, ScheduleColumn column, char separator);

// A row's fields, in the order of ScheduleColumn: the month in whole digits, the rest in
// the report's two-decimal form.
std::array<std::string, kScheduleColumnCount> scheduleRowTexts(const ScheduleRow &row,
                                                               char separator);

// The CSV form (report/csvfields.h): UTF-8 without a byte order mark, fields separated by
// ";", every line ended by "\n". A field that holds ";", a quote or a line end (possible only
// with such a decimal separator) is quoted, its quotes doubled.
std::string scheduleCsvHeader();
std::string scheduleCsvLine(const ScheduleRow &row, char separator);

// The header and every row; computes the rows the schedule has not computed yet.
std::string scheduleCsv(Schedule &schedule, char separator);
