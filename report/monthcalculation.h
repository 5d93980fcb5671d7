#pragma once

#include "calc/schedule.h"
#include "calc/tasks.h"
#include "calc/terms.h"
#include "numeric/numeric.h"
#include "numtext/monthtexts.h"
#include "report/report.h"

#include <optional>
#include <string>

// The whole calculation without widgets: texts in, report lines (or the input error) out.
struct MonthCalculation {
    enum class Kind {
        Report,       // lines is the complete report (figures or a notice)
        InvalidInput, // a text did not convert: lines is empty, the shown report stays
        Fault,        // lines holds the header only; fault names what stopped the task
    };
    Kind kind = Kind::Report;
    ReportLines lines;
    FaultKind fault = FaultKind::InvalidOperation;
    std::optional<TaskOutcome> task;  // Kind::Report: the outcome the report shows
    std::optional<MonthField> unread; // Kind::InvalidInput: the field whose text did not convert
};

// Reads the texts into the terms and the saver's circumstances (the window's own record, kept
// between calculations), then solves the chosen task and writes the report.
MonthCalculation runMonthCalculation(const MonthTexts &texts, DepositTerms &terms,
                                     MonthCircumstances &circumstances);

// The schedule that goes with a calculation: the same reading of the texts and the same
// task, then the rows for months 1 … scheduleMonths of the task's outcome.
struct ScheduleCalculation {
    enum class Kind {
        Schedule,     // schedule holds the rows; fault, when set, ended them
        InvalidInput, // a text did not convert
        Notice,       // an outcome without a schedule: noticeLine is the report's line for it
    };
    Kind kind = Kind::Schedule;
    std::optional<Schedule> schedule;
    // The fault that ended the schedule. When the task itself faults, the rows stop before
    // the month it faults in: the time task's search faults in the first month count that
    // does, and the size task's term has a faulting month at or before it. A fault in a
    // month with no row (month 0, or a term of 0 or less) leaves the schedule empty.
    std::optional<FaultKind> fault;
    std::string noticeLine;
    std::optional<MonthField> unread; // Kind::InvalidInput: the field whose text did not convert
};

ScheduleCalculation runScheduleCalculation(const MonthTexts &texts, DepositTerms &terms,
                                           MonthCircumstances &circumstances);
