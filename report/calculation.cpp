#include "report/calculation.h"

#include "calc/tasks.h"
#include "numeric/x87mode.h"

namespace
{

TaskOutcome solveTask(const DepositTerms &terms)
{
    return terms.task == Task::Time ? solveTimeTask(terms) : solveSizeTask(terms);
}

// The last month of the schedule when the task faults: the rows end at the month that
// faults, which the schedule finds on its own below this bound.
std::int32_t lastMonthBeforeFault(const DepositTerms &terms)
{
    if (terms.task == Task::Size)
        return terms.termMonths;
    // The search faulted at its first faulting month count; month 0 has no row.
    try {
        savingsFigures(terms, 0);
    } catch (const ArithmeticFault &) {
        return 0;
    }
    return kMaxTermMonths;
}

} // namespace

CalculationOutcome runCalculation(const TermTexts &texts, DepositTerms &terms)
{
    // Reading the texts and writing the figures depend on the mode as much as the tasks do.
    ensureX87Mode();
    CalculationOutcome outcome;
    if (!readTerms(texts, terms)) {
        outcome.kind = CalculationOutcome::Kind::ErrorBox;
        return outcome;
    }
    writeReportHeader(outcome.lines, terms, texts.separator);
    try {
        const TaskOutcome task = solveTask(terms);
        outcome.task = task;
        if (const auto *figures = std::get_if<TaskFigures>(&task))
            writeTaskFigures(outcome.lines, *figures, texts.separator);
        else
            writeTaskNotice(outcome.lines, std::get<TaskNotice>(task));
    } catch (const ArithmeticFault &fault) {
        // The header is already written and stays; nothing of the task reaches the report.
        outcome.kind = CalculationOutcome::Kind::Fault;
        outcome.fault = fault.kind();
    }
    return outcome;
}

ScheduleCalculation runScheduleCalculation(const TermTexts &texts, DepositTerms &terms)
{
    ensureX87Mode();
    ScheduleCalculation calculation;
    if (!readTerms(texts, terms)) {
        calculation.kind = ScheduleCalculation::Kind::ErrorBox;
        return calculation;
    }
    std::optional<FaultKind> taskFault;
    std::optional<std::int32_t> lastMonth;
    try {
        const TaskOutcome task = solveTask(terms);
        lastMonth = scheduleMonths(task);
        if (!lastMonth) {
            ReportLines notice;
            writeTaskNotice(notice, std::get<TaskNotice>(task));
            calculation.kind = ScheduleCalculation::Kind::Notice;
            calculation.noticeLine = notice.front();
            return calculation;
        }
    } catch (const ArithmeticFault &fault) {
        taskFault = fault.kind();
        lastMonth = lastMonthBeforeFault(terms);
    }
    calculation.schedule.emplace(terms, *lastMonth);
    calculation.fault = calculation.schedule->fault();
    if (!calculation.fault)
        calculation.fault = taskFault;
    return calculation;
}
