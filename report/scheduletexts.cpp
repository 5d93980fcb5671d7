#include "report/scheduletexts.h"

#include "numtext/fixedfield.h"
#include "report/csvfields.h"

std::string scheduleCellText(const ScheduleRow &row, ScheduleColumn column, char separator)
{
    const TaskFigures &figures = row.figures;
    switch (column) {
    case ScheduleColumn::Month:
        return std::to_string(figures.months);
    case ScheduleColumn::PaidIn:
        return fixedNumberText(row.paidIn, separator);
    case ScheduleColumn::AccruedInterest:
        return fixedNumberText(figures.accruedInterest, separator);
    case ScheduleColumn::TaxableIncome:
        return fixedNumberText(figures.taxableIncome, separator);
    case ScheduleColumn::Tax:
        return fixedNumberText(figures.tax, separator);
    case ScheduleColumn::NetProfit:
        return fixedNumberText(figures.netProfit, separator);
    case ScheduleColumn::Savings:
        return fixedNumberText(figures.finalSavings, separator);
    }
    return {};
}

std::array<std::string, kScheduleColumnCount> scheduleRowTexts(const ScheduleRow &row,
                                                               char separator)
{
    std::array<std::string, kScheduleColumnCount> texts;
    for (std::size_t column = 0; column < kScheduleColumnCount; ++column)
        texts[column] = scheduleCellText(row, ScheduleColumn(column), separator);
    return texts;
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
