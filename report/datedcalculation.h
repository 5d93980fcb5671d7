#pragma once

#include "calc/datedtasks.h"
#include "numeric/numeric.h"
#include "numtext/datedtexts.h"
#include "report/report.h"

#include <optional>

// The whole dated calculation without widgets: texts in, report lines out.
struct DatedCalculation {
    enum class Kind {
        Report,       // lines is the complete report (figures or a notice)
        InvalidInput, // a text did not read: unread says which and why
        Refused,      // a withdrawal below the minimum balance: refused says which
        Fault,        // lines holds the header only; fault names what stopped the task
    };
    Kind kind = Kind::Report;
    ReportLines lines;
    std::optional<DatedInputError> unread;
    std::optional<BelowMinimumBalance> refused;
    FaultKind fault = FaultKind::Overflow;
    std::optional<DatedInput> input;     // as read, unless a text did not read
    std::optional<DatedOutcome> outcome; // Kind::Report
};

// Reads the texts and solves the deposit's task. With the yield, its two lines follow a report
// with figures.
DatedCalculation runDatedCalculation(const DatedTexts &texts, bool withYield = false);
