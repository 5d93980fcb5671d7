#include "report/datedcalculation.h"

#include "numeric/x87mode.h"
#include "report/datedreport.h"

DatedCalculation runDatedCalculation(const DatedTexts &texts, bool withYield)
{
    ensureX87Mode();
    DatedCalculation calculation;
    std::variant<DatedInput, DatedInputError> read = readDatedInput(texts);
    if (const auto *error = std::get_if<DatedInputError>(&read)) {
        calculation.kind = DatedCalculation::Kind::InvalidInput;
        calculation.unread = *error;
        return calculation;
    }
    const DatedInput &input = calculation.input.emplace(std::get<DatedInput>(read));
    const DatedDeposit &deposit = input.deposit;
    writeDatedHeader(calculation.lines, deposit, input.circumstances, texts.separator);
    try {
        DatedOutcome outcome = solveDated(deposit, input.circumstances);
        if (const auto *refused = std::get_if<BelowMinimumBalance>(&outcome)) {
            calculation.kind = DatedCalculation::Kind::Refused;
            calculation.refused = *refused;
            calculation.lines.clear();
            return calculation;
        }
        if (const auto *figures = std::get_if<DatedFigures>(&outcome)) {
            writeDatedFigures(calculation.lines, deposit, *figures, texts.separator);
            if (withYield)
                writeYieldLines(calculation.lines, datedYield(deposit, *figures), texts.separator);
        } else {
            writeTaskNotice(calculation.lines, std::get<TaskNotice>(outcome));
        }
        calculation.outcome = std::move(outcome);
    } catch (const ArithmeticFault &fault) {
        calculation.kind = DatedCalculation::Kind::Fault;
        calculation.fault = fault.kind();
    }
    return calculation;
}
