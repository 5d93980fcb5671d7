#include "report/report.h"

#include "numtext/fixedfield.h"

namespace
{

// Each label is exactly 30 characters, so the number fields stand in one column.
std::string roublesLine(const char *label, Extended value, char separator)
{
    return label + FormatFixedField(value, separator) + " руб.";
}

std::string percentLine(const char *label, Extended value, char separator)
{
    return label + FormatFixedField(value, separator) + " %";
}

const char *capitalisationLine(TCapitalization mode)
{
    switch (mode) {
    case capNone:
        return "Капитализация процентов: без капитализации";
    case capMonthly:
        return "Капитализация процентов: ежемесячная";
    case capQuarterly:
        return "Капитализация процентов: ежеквартальная";
    case capHalfYearly:
        return "Капитализация процентов: полугодавая";
    case capYearly:
        return "Капитализация процентов: ежегодная";
    }
    return "";
}

} // namespace

void WriteReportHeader(TReportLines &lines, const TDepositTerms &terms, char separator)
{
    // The percentages are written from the extended product, not rounded to double first.
    lines.push_back(
        roublesLine("Сумма вклада:                 ", terms.BeginSavingsSize, separator));
    lines.push_back(roublesLine("Размер ежемесячных пополнений:", terms.RenewalSize, separator));
    lines.push_back(
        percentLine("Ставка по вкладу:             ", Extended(terms.Profit) * 100, separator));
    lines.push_back(capitalisationLine(terms.Capitalization));
    lines.push_back(
        percentLine("Ставка рефинансирования:      ", Extended(terms.RefinRate) * 100, separator));
    lines.push_back(
        percentLine("Ставка налогооблажения:       ", Extended(terms.TaxRate) * 100, separator));
    lines.push_back(std::string(42, '-'));
}

void WriteTaskResult(TReportLines &lines, const TSavingsResult &result, char separator)
{
    lines.push_back("Продолжительность сбережений: " + FormatIntegerField(result.Months) + " мес.");
    lines.push_back(
        roublesLine("Сумма начисленных процентов:  ", result.AccruedInterest, separator));
    lines.push_back(roublesLine("Налогооблагаемый доход:       ", result.TaxableIncome, separator));
    lines.push_back(roublesLine("Сумма налога:                 ", result.Tax, separator));
    lines.push_back(roublesLine("Чистая прибыль:               ", result.NetProfit, separator));
    lines.push_back(roublesLine("Сумма сбережений:             ", result.FinalSum, separator));
}

void WriteNoGrowthNotice(TReportLines &lines)
{
    lines.push_back("Отсутствует источник увеличения сбережений.");
}

void WriteTaskNotice(TReportLines &lines, TTaskNotice notice)
{
    const std::string bound = std::to_string(kMaxTermMonths);
    switch (notice) {
    case TTaskNotice::NoGrowth:
        WriteNoGrowthNotice(lines);
        break;
    case TTaskNotice::TargetNotReached:
        lines.push_back("Заданный объем сбережений не достигается за " + bound + " мес.");
        break;
    case TTaskNotice::TermTooLong:
        lines.push_back("Срок сбережений не должен превышать " + bound + " мес.");
        break;
    }
}
