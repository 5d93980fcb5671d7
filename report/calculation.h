#pragma once

#include "calc/numeric.h"
#include "calc/terms.h"
#include "report/report.h"

// The whole calculation without widgets: texts in, memo lines (or the error box) out.
struct TCalculationOutcome {
    enum Kind {
        okReport,   // Lines is the complete report (figures or a notice)
        okErrorBox, // a text did not convert: Lines is empty, the memo keeps its text
        okFault,    // Lines holds the header only; Fault names what stopped the task
    };
    Kind kind = okReport;
    TReportLines Lines;
    FaultKind Fault = FaultKind::InvalidOperation;
};

// Reads the texts into terms (the window's own record, kept between calculations), then
// solves the chosen task and writes the report.
TCalculationOutcome RunCalculation(const TTermTexts &texts, TDepositTerms &terms);
