#pragma once

#include "calc/tasks.h"
#include "calc/terms.h"

#include <string>
#include <vector>

// The report is a list of UTF-8 lines, appended in order to the result memo.
using TReportLines = std::vector<std::string>;

inline constexpr const char *kErrorBoxCaption = "Ошибка";
inline constexpr const char *kErrorBoxMessage = "Неверно указаны исходные данные";

// Seven lines restating the terms, closed by a dashed separator.
void WriteReportHeader(TReportLines &lines, const TDepositTerms &terms, char separator);

// Six lines of figures.
void WriteTaskResult(TReportLines &lines, const TSavingsResult &result, char separator);

void WriteNoGrowthNotice(TReportLines &lines);

// The one line that stands in place of the figures for any notice outcome.
void WriteTaskNotice(TReportLines &lines, TTaskNotice notice);
