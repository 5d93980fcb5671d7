#include "report/scheduletexts.h"

#include "numtext/fixedfield.h"

#include <string_view>

namespace
{

std::string csvField(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

template <typename Fields> std::string csvLine(const Fields &fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ';';
        line += csvField(fields[i]);
    }
    return line + '\n';
}

} // namespace

std::array<std::string, kScheduleColumnCount> scheduleRowTexts(const ScheduleRow &row,
                                                               char separator)
{
    const TaskFigures &figures = row.figures;
    return {
        std::to_string(figures.months),
        fixedNumberText(row.paidIn, separator),
        fixedNumberText(figures.accruedInterest, separator),
        fixedNumberText(figures.taxableIncome, separator),
        fixedNumberText(figures.tax, separator),
        fixedNumberText(figures.netProfit, separator),
        fixedNumberText(figures.finalSavings, separator),
    };
}

std::string scheduleCsvHeader()
{
    return csvLine(kScheduleColumnTitles);
}

std::string scheduleCsvLine(const ScheduleRow &row, char separator)
{
    return csvLine(scheduleRowTexts(row, separator));
}

std::string scheduleCsv(Schedule &schedule, char separator)
{
    std::string csv = scheduleCsvHeader();
    for (std::int32_t m = 1; m <= schedule.months(); ++m)
        csv += scheduleCsvLine(schedule.row(m), separator);
    return csv;
}
