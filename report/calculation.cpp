#include "report/calculation.h"

#include "calc/schedule.h"
#include "calc/tasks.h"

CalculationOutcome runCalculation(const TermTexts &texts, DepositTerms &terms)
{
    CalculationOutcome outcome;
    if (!readTerms(texts, terms)) {
        outcome.kind = CalculationOutcome::Kind::ErrorBox;
        return outcome;
    }
    writeReportHeader(outcome.lines, terms, texts.separator);
    try {
        const TaskOutcome task =
            terms.task == Task::Time ? solveTimeTask(terms) : solveSizeTask(terms);
        if (const auto *figures = std::get_if<TaskFigures>(&task)) {
            writeTaskFigures(outcome.lines, *figures, texts.separator);
            if (terms.task == Task::Time)
                outcome.targetMonth = figures->months;
        } else {
            writeTaskNotice(outcome.lines, std::get<TaskNotice>(task));
        }
        outcome.scheduleMonths = scheduleMonths(task);
    } catch (const ArithmeticFault &fault) {
        // The header is already written and stays; nothing of the task reaches the report.
        outcome.kind = CalculationOutcome::Kind::Fault;
        outcome.fault = fault.kind();
    }
    return outcome;
}
