#include "report/calculation.h"

#include "calc/tasks.h"

TCalculationOutcome RunCalculation(const TTermTexts &texts, TDepositTerms &terms)
{
    TCalculationOutcome outcome;
    if (!ReadTerms(texts, terms)) {
        outcome.kind = TCalculationOutcome::okErrorBox;
        return outcome;
    }
    WriteReportHeader(outcome.Lines, terms, texts.Separator);
    try {
        const TTaskOutcome task =
            terms.Task == tkTime ? SolveTaskTime(terms) : SolveTaskSize(terms);
        if (const auto *figures = std::get_if<TSavingsResult>(&task))
            WriteTaskResult(outcome.Lines, *figures, texts.Separator);
        else
            WriteTaskNotice(outcome.Lines, std::get<TTaskNotice>(task));
    } catch (const ArithmeticFault &fault) {
        // The header is already written and stays; nothing of the task reaches the report.
        outcome.kind = TCalculationOutcome::okFault;
        outcome.Fault = fault.kind();
    }
    return outcome;
}
