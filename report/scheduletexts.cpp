#include "report/scheduletexts.h"

#include "numtext/fixedfield.h"
#include "report/csvfields.h"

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
