/*
 * Turns schedule rows into cell texts and CSV. One function picks the columns from the terms, and
 * the header and the rows both follow its list, so titles and cells agree in number and order as
 * long as the same terms are passed to both. Cell numbers are unpadded, unlike those in the
 * report's column.
 */
#include "report/scheduletexts.h"

#include "calc/taxrule.h"
#include "numtext/fixedfield.h"
#include "numtext/monthtext.h"
#include "report/csvfields.h"

std::vector<ScheduleColumn> scheduleColumns(const DepositTerms &terms)
{
    std::vector<ScheduleColumn> columns;
    for (std::size_t c = 0; c < kScheduleColumnTitles.size(); ++c) {
        const auto column = ScheduleColumn(c);
        // The first month answers for the whole schedule: if the terms give it no calendar month,
        // the column is left out.
        if (column != ScheduleColumn::CalendarMonth || calendarMonthOf(terms, 1))
            columns.push_back(column);
    }
    return columns;
}

const char *scheduleColumnTitle(ScheduleColumn column)
{
    // The enumerators must keep the order of the titles, as the column's value is the index.
    return kScheduleColumnTitles[std::size_t(column)];
}

std::string scheduleCellText(const DepositTerms &terms, const ScheduleRow &row,
                             ScheduleColumn column, char separator)
{
    const TaskFigures &figures = row.figures;
    switch (column) {
    case ScheduleColumn::Month:
        return std::to_string(figures.months);
    case ScheduleColumn::CalendarMonth: {
        const std::optional<std::int32_t> month = calendarMonthOf(terms, figures.months);
        // An empty text still fills its place in the row, so the cells after it stay under their
        // titles.
        return month ? monthText(*month) : std::string();
    }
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

std::vector<std::string> scheduleRowTexts(const DepositTerms &terms, const ScheduleRow &row,
                                          char separator)
{
    std::vector<std::string> texts;
    for (const ScheduleColumn column : scheduleColumns(terms))
        texts.push_back(scheduleCellText(terms, row, column, separator));
    return texts;
}

std::string scheduleCsvHeader(const DepositTerms &terms)
{
    std::vector<const char *> titles;
    for (const ScheduleColumn column : scheduleColumns(terms))
        titles.push_back(scheduleColumnTitle(column));
    return csvLine(titles);
}

std::string scheduleCsvLine(const DepositTerms &terms, const ScheduleRow &row, char separator)
{
    return csvLine(scheduleRowTexts(terms, row, separator));
}

std::string scheduleCsv(Schedule &schedule, char separator)
{
    std::string csv = scheduleCsvHeader(schedule.terms());
    // Rows are numbered from 1, since month 0 has none. A schedule without months gives the header
    // alone, and months() is asked again before each row.
    for (std::int32_t m = 1; m <= schedule.months(); ++m)
        csv += scheduleCsvLine(schedule.terms(), schedule.row(m), separator);
    return csv;
}
