#pragma once

#include "calc/terms.h"
#include "numeric/numeric.h"
#include "numtext/termtexts.h"
#include "report/report.h"

#include <cstdint>
#include <optional>

// The whole calculation without widgets: texts in, memo lines (or the error box) out.
struct CalculationOutcome {
    enum class Kind {
        Report,   // lines is the complete report (figures or a notice)
        ErrorBox, // a text did not convert: lines is empty, the memo keeps its text
        Fault,    // lines holds the header only; fault names what stopped the task
    };
    Kind kind = Kind::Report;
    ReportLines lines;
    FaultKind fault = FaultKind::InvalidOperation;
    // With a report: the last month of its month-by-month schedule, none for a notice that
    // has no schedule; and the month the time task found.
    std::optional<std::int32_t> scheduleMonths;
    std::optional<std::int32_t> targetMonth;
};

// Reads the texts into terms (the window's own record, kept between calculations), then
// solves the chosen task and writes the report.
CalculationOutcome runCalculation(const TermTexts &texts, DepositTerms &terms);
