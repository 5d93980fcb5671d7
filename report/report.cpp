/*
 * Builds the month report by appending finished lines to the caller's list, so the order of calls
 * is the order of the report: the header, then the figures or a notice, then the yields. Labelled
 * numbers go through a fixed-width field and line up in a column, while the sentences take their
 * numbers unpadded. Nothing is kept between calls, and lines already in the list are neither read
 * nor changed.
 */
#include "report/report.h"

#include "calc/taxrule.h"
#include "numtext/exactdecimal.h"
#include "numtext/fixedfield.h"
#include "numtext/monthtext.h"
#include "report/capitalisationnames.h"

#include <cstdint>

namespace
{

// Each label is exactly 30 characters, so the number fields stand in one column.
std::string roublesLine(const char *label, Extended value, char separator)
{
    // The 30 counts characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, so a
    // label's byte length is not its width. The padding spaces are part of each literal and have
    // to be recounted when a label is reworded.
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

std::string ruleInputLine(RuleInput input, const DepositTerms &terms,
                          const MonthCircumstances &circumstances, char separator)
{
    switch (input) {
    case RuleInput::RefinancingRate:
        return percentLine("Ставка рефинансирования:      ", Extended(terms.refinancingRate) * 100,
                           separator);
    case RuleInput::TaxRate:
        return percentLine("Ставка налогооблажения:       ", Extended(terms.taxRate) * 100,
                           separator);
    case RuleInput::DepositStart: {
        // The month stands in the number column, right-aligned in its 10 characters.
        const std::string start = monthText(terms.startMonth);
        // A month such as 01.2027 has 7 characters and gets 3 spaces before it. Digits and a dot
        // take one byte each, so size() is the width here; it must not exceed 10, as the
        // subtraction is unsigned.
        return "Начало вклада:                " + std::string(10 - start.size(), ' ') + start;
    }
    case RuleInput::KeyRate:
        return percentLine("Ключевая ставка:              ", Extended(circumstances.keyRate) * 100,
                           separator);
    case RuleInput::OtherInterest:
        return roublesLine("Проценты по другим вкладам:   ", circumstances.otherInterest,
                           separator);
    }
    return {};
}

} // namespace

void writeReportHeader(ReportLines &lines, const DepositTerms &terms,
                       const MonthCircumstances &circumstances, char separator)
{
    // The percentages are written from the extended product, not rounded to double first.
    lines.push_back(roublesLine("Сумма вклада:                 ", terms.initialDeposit, separator));
    lines.push_back(roublesLine("Размер ежемесячных пополнений:", terms.monthlyTopUp, separator));
    // Rates are held as fractions, so 0.16 becomes 16 here. The cast comes before the
    // multiplication to make the product itself extended.
    lines.push_back(percentLine(
        "Ставка по вкладу:             ", Extended(terms.interestRate) * 100, separator));
    lines.push_back(capitalisationLine(terms.capitalisation));
    // Then the inputs the tax rule reads, in this order.
    for (const RuleInput input :
         {RuleInput::RefinancingRate, RuleInput::TaxRate, RuleInput::DepositStart,
          RuleInput::KeyRate, RuleInput::OtherInterest}) {
        if (readsInput(terms.taxRule, input))
            lines.push_back(ruleInputLine(input, terms, circumstances, separator));
    }
    // As wide as a percentage line: the 30-character label, the 10-character field and the two
    // characters of " %".
    lines.push_back(std::string(42, '-'));
}

// The tax is held in hundredths of a rouble, so 65000 is written as 650; the integer division
// drops a remainder instead of rounding it.
std::string incomeTaxYearLine(const IncomeTaxYear &year, char separator)
{
    return std::to_string(year.year) + ": проценты " +
           exactDecimalText(year.interest, 2, 2, separator) + " руб., необлагаемый доход " +
           exactDecimalText(year.taxFree, 2, 2, separator) + " руб., налог " +
           std::to_string(year.tax / 100) + " руб.";
}

std::string uninsuredSavingsLine(const UninsuredSavings &uninsured, char separator)
{
    std::string line = "Сверх страхового возмещения (" +
                       fixedNumberText(uninsured.limit, separator) +
                       " руб.): " + fixedNumberText(uninsured.above, separator) + " руб.";
    if (uninsured.sinceMonth)
        line += ", с " + monthText(*uninsured.sinceMonth);
    return line;
}

void writeTaskFigures(ReportLines &lines, const TaskFigures &figures,
                      const std::optional<UninsuredSavings> &uninsured, char separator)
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
    // Absent years and an empty list both add nothing, leaving the six lines above as they are.
    if (figures.incomeTaxYears) {
        for (const IncomeTaxYear &year : *figures.incomeTaxYears)
            lines.push_back(incomeTaxYearLine(year, separator));
    }
    if (uninsured)
        lines.push_back(uninsuredSavingsLine(*uninsured, separator));
}

std::string roublesText(Extended value, char separator)
{
    return fixedNumberText(value, separator) + " руб.";
}

// Each notice has to append a line: runScheduleCalculation passes an empty list and takes its
// front() straight afterwards, which is undefined if nothing was added.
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
    // A yield is a fraction, so 0.125 is formatted as 12.5. One without a value gets words right
    // after the label, with no field and no percent sign; the label is made a std::string there
    // because two character pointers cannot be added.
    const auto line = [&](const char *label, const std::optional<Extended> &value) {
        return value ? label + formatFixedField(*value * 100, separator) + " % годовых"
                     : std::string(label) + "не определена";
    };
    lines.push_back(line("Доходность до налога:         ", yield.beforeTax));
    lines.push_back(line("Доходность после налога:      ", yield.afterTax));
}
