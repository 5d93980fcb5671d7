#include "report/monthcalculation.h"

#include "calc/depositinsurance.h"
#include "calc/tasks.h"
#include "numeric/x87mode.h"

namespace
{

// What both calculations start from: the terms read from the texts, and the chosen task
// solved on them, or the fault that stopped it; or the field whose text did not convert.
struct SolvedTask {
    std::optional<TaskOutcome> outcome;
    std::optional<FaultKind> fault;
    std::optional<MonthField> unread;
};

SolvedTask readAndSolve(const MonthTexts &texts, DepositTerms &terms,
                        MonthCircumstances &circumstances)
{
    // Reading the texts and writing the figures depend on the mode as much as the tasks do.
    ensureX87Mode();
    if (const std::optional<MonthField> unread = readMonthTerms(texts, terms, circumstances))
        return SolvedTask{std::nullopt, std::nullopt, unread};
    try {
        return SolvedTask{terms.task == Task::Time ? solveTimeTask(terms, circumstances)
                                                   : solveSizeTask(terms, circumstances),
                          std::nullopt, std::nullopt};
    } catch (const ArithmeticFault &fault) {
        return SolvedTask{std::nullopt, fault.kind(), std::nullopt};
    }
}

// Either calculation's outcome when a text does not convert.
template <typename Calculation> Calculation invalidInput(MonthField unread)
{
    Calculation calculation;
    calculation.kind = Calculation::Kind::InvalidInput;
    calculation.unread = unread;
    return calculation;
}

// The last month of the schedule when the task faults: the rows end at the month that
// faults, which the schedule finds on its own below this bound.
std::int32_t lastMonthBeforeFault(const DepositTerms &terms,
                                  const MonthCircumstances &circumstances)
{
    if (terms.task == Task::Size)
        return terms.termMonths;
    // The search faulted at its first faulting month count; month 0 has no row.
    try {
        savingsFigures(terms, circumstances, 0);
    } catch (const ArithmeticFault &) {
        return 0;
    }
    return kMaxTermMonths;
}

} // namespace

MonthCalculation runMonthCalculation(const MonthTexts &texts, DepositTerms &terms,
                                     MonthCircumstances &circumstances)
{
    const SolvedTask solved = readAndSolve(texts, terms, circumstances);
    if (solved.unread)
        return invalidInput<MonthCalculation>(*solved.unread);
    MonthCalculation outcome;
    writeReportHeader(outcome.lines, terms, circumstances, texts.separator);
    if (solved.fault) {
        // The header stays; nothing of the task reaches the report.
        outcome.kind = MonthCalculation::Kind::Fault;
        outcome.fault = *solved.fault;
        return outcome;
    }
    const TaskOutcome &task = *solved.outcome;
    outcome.task = task;
    if (const auto *figures = std::get_if<TaskFigures>(&task))
        writeTaskFigures(outcome.lines, *figures, uninsuredSavings(terms, *figures),
                         texts.separator);
    else
        writeTaskNotice(outcome.lines, std::get<TaskNotice>(task));
    return outcome;
}

ScheduleCalculation runScheduleCalculation(const MonthTexts &texts, DepositTerms &terms,
                                           MonthCircumstances &circumstances)
{
    const SolvedTask solved = readAndSolve(texts, terms, circumstances);
    if (solved.unread)
        return invalidInput<ScheduleCalculation>(*solved.unread);
    ScheduleCalculation calculation;
    std::int32_t lastMonth = 0;
    if (solved.fault) {
        lastMonth = lastMonthBeforeFault(terms, circumstances);
    } else if (const std::optional<std::int32_t> months = scheduleMonths(*solved.outcome)) {
        lastMonth = *months;
    } else {
        ReportLines notice;
        writeTaskNotice(notice, std::get<TaskNotice>(*solved.outcome));
        calculation.kind = ScheduleCalculation::Kind::Notice;
        calculation.noticeLine = notice.front();
        return calculation;
    }
    calculation.schedule.emplace(terms, circumstances, lastMonth);
    calculation.fault = calculation.schedule->fault();
    if (!calculation.fault)
        calculation.fault = solved.fault;
    return calculation;
}
