#pragma once

#include "calc/tasks.h"
#include "calc/terms.h"
#include "calc/yield.h"

#include <string>
#include <vector>

// The report is a list of UTF-8 lines, appended in order to the result memo.
using ReportLines = std::vector<std::string>;

inline constexpr const char *kErrorBoxCaption = "Ошибка";
inline constexpr const char *kErrorBoxMessage = "Неверно указаны исходные данные";

// Seven lines restating the terms, closed by a dashed separator.
void writeReportHeader(ReportLines &lines, const DepositTerms &terms, char separator);

// Six lines of figures.
void writeTaskFigures(ReportLines &lines, const TaskFigures &figures, char separator);

// The one line that stands in place of the figures for any notice outcome.
void writeTaskNotice(ReportLines &lines, TaskNotice notice);

// Two lines after the figures: the effective annual yield before and after tax, as
// percentages in the report's field, or "не определена" where a yield has none.
void writeYieldLines(ReportLines &lines, const EffectiveYield &yield, char separator);
