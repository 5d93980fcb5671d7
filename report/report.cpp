#include "report/report.h"

#include "calc/capitalisationnames.h"
#include "numtext/fixedfield.h"

namespace
{

// Each label is exactly 30 characters, so the number fields stand in one column.
std::string roublesLine(const char *label, Extended value, char separator)
{
    return label + formatFixedField(value, separator) + " руб.";
}

std::string percentLine(const char *label, Extended value, char separator)
{
    return label + formatFixedField(value, separator) + " %";
}

std::string capitalisationLine(Capitalisation mode)
{
    return std::string("Капитализация процентов: ") + capitalisationName(mode).reported;
}

} // namespace

void writeReportHeader(ReportLines &lines, const DepositTerms &terms, char separator)
{
    // The percentages are written from the extended product, not rounded to double first.
    lines.push_back(roublesLine("Сумма вклада:                 ", terms.initialDeposit, separator));
    lines.push_back(roublesLine("Размер ежемесячных пополнений:", terms.monthlyTopUp, separator));
    lines.push_back(percentLine(
        "Ставка по вкладу:             ", Extended(terms.interestRate) * 100, separator));
    lines.push_back(capitalisationLine(terms.capitalisation));
    lines.push_back(percentLine(
        "Ставка рефинансирования:      ", Extended(terms.refinancingRate) * 100, separator));
    lines.push_back(
        percentLine("Ставка налогооблажения:       ", Extended(terms.taxRate) * 100, separator));
    lines.push_back(std::string(42, '-'));
}

void writeTaskFigures(ReportLines &lines, const TaskFigures &figures, char separator)
{
    lines.push_back("Продолжительность сбережений: " + formatIntegerField(figures.months) +
                    " мес.");
    lines.push_back(
        roublesLine("Сумма начисленных процентов:  ", figures.accruedInterest, separator));
    lines.push_back(
        roublesLine("Налогооблагаемый доход:       ", figures.taxableIncome, separator));
    lines.push_back(roublesLine("Сумма налога:                 ", figures.tax, separator));
    lines.push_back(roublesLine("Чистая прибыль:               ", figures.netProfit, separator));
    lines.push_back(roublesLine("Сумма сбережений:             ", figures.finalSavings, separator));
}

void writeTaskNotice(ReportLines &lines, TaskNotice notice)
{
    const std::string bound = std::to_string(kMaxTermMonths);
    switch (notice) {
    case TaskNotice::NoGrowth:
        lines.push_back("Отсутствует источник увеличения сбережений.");
        break;
    case TaskNotice::TargetNotReached:
        lines.push_back("Заданный объем сбережений не достигается за " + bound + " мес.");
        break;
    case TaskNotice::TermTooLong:
        lines.push_back("Срок сбережений не должен превышать " + bound + " мес.");
        break;
    }
}

void writeYieldLines(ReportLines &lines, const EffectiveYield &yield, char separator)
{
    const auto line = [&](const char *label, const std::optional<Extended> &value) {
        return value ? label + formatFixedField(*value * 100, separator) + " % годовых"
                     : std::string(label) + "не определена";
    };
    lines.push_back(line("Доходность до налога:         ", yield.beforeTax));
    lines.push_back(line("Доходность после налога:      ", yield.afterTax));
}
