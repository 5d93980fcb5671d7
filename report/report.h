#pragma once

#include "calc/depositinsurance.h"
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

// Seven lines restating the terms, closed by a dashed separator: the deposit's own terms,
// then the inputs its tax rule reads (calc/taxrule.h), the saver's circumstances among them.
void writeReportHeader(ReportLines &lines, const DepositTerms &terms,
                       const MonthCircumstances &circumstances, char separator);

// Six lines of figures, then a line for each calendar year whose tax they carry, and the line
// of the savings above the deposit-insurance limit when there is one (calc/depositinsurance.h).
void writeTaskFigures(ReportLines &lines, const TaskFigures &figures,
                      const std::optional<UninsuredSavings> &uninsured, char separator);

// "2027: проценты 5000,00 руб., необлагаемый доход 160000,00 руб., налог 0 руб.": the
// figures unpadded, the tax in whole roubles; the same for both models.
std::string incomeTaxYearLine(const IncomeTaxYear &year, char separator);

// "Сверх страхового возмещения (1400000,00 руб.): X руб., с MM.YYYY": the savings above the
// limit, and the month they first passed it where it is known.
std::string uninsuredSavingsLine(const UninsuredSavings &uninsured, char separator);

// An amount as the report's sentences write it: "1234,50 руб.".
std::string roublesText(Extended value, char separator);

// The one line that stands in place of the figures for any notice outcome.
void writeTaskNotice(ReportLines &lines, TaskNotice notice);

// Two lines after the figures: the effective annual yield before and after tax, as
// percentages in the report's field, or "не определена" where a yield has none.
void writeYieldLines(ReportLines &lines, const EffectiveYield &yield, char separator);
