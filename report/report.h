#pragma once

#include "calc/tasks.h"
#include "calc/terms.h"
#include "calc/yield.h"

#include <optional>
#include <string>
#include <vector>

// The report is a list of UTF-8 lines, appended in order to the window's report.
using ReportLines = std::vector<std::string>;

inline constexpr const char *kErrorBoxCaption = "Ошибка";
inline constexpr const char *kErrorBoxMessage = "Неверно указаны исходные данные";

// Seven lines restating the terms, closed by a dashed separator. Under the income-tax rule
// the refinancing rate and the tax rate give way to the month the deposit opens, the key
// rate and the other deposits' interest.
void writeReportHeader(ReportLines &lines, const DepositTerms &terms, char separator);

// Six lines of figures. Under the income-tax rule, then a line for each year that receives
// interest and, when the savings pass the deposit-insurance limit, the line of what lies
// above it.
void writeTaskFigures(ReportLines &lines, const TaskFigures &figures, char separator);

// "2027: проценты 5000,00 руб., необлагаемый доход 160000,00 руб., налог 0 руб.": the
// figures unpadded, the tax in whole roubles.
std::string incomeTaxYearLine(const IncomeTaxYear &year, char separator);

// "Сверх страхового возмещения (1400000,00 руб.): X руб." with the savings above the
// deposit-insurance limit; nothing for savings within it.
std::optional<std::string> uninsuredSavingsLine(double finalSavings, char separator);

// The one line that stands in place of the figures for any notice outcome.
void writeTaskNotice(ReportLines &lines, TaskNotice notice);

// Two lines after the figures: the effective annual yield before and after tax, as
// percentages in the report's field, or "не определена" where a yield has none.
void writeYieldLines(ReportLines &lines, const EffectiveYield &yield, char separator);
