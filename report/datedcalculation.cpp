/*
 * Takes a dated deposit from its texts to report lines, then answers follow-up questions about the
 * result. The header is written before the task is solved, so an arithmetic fault still leaves it
 * to show, while a refusal empties the lines. The kind and the optional members record how far the
 * run got, and the two later functions read them to decide whether they have anything to say.
 */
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
    // emplace returns the copy kept in the result, so the header, the solver and the later
    // functions all work from the same input.
    const DatedInput &input = calculation.input.emplace(std::get<DatedInput>(read));
    const DatedDeposit &deposit = input.deposit;
    writeDatedHeader(calculation.lines, deposit, input.circumstances, texts.separator);
    try {
        DatedOutcome outcome = solveDated(deposit, input.circumstances);
        if (const auto *refused = std::get_if<BelowMinimumBalance>(&outcome))
            calculation.refused = *refused;
        if (const auto *refused = std::get_if<PayoutBelowZero>(&outcome))
            calculation.payoutBelowZero = *refused;
        if (calculation.refused || calculation.payoutBelowZero) {
            calculation.kind = DatedCalculation::Kind::Refused;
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
        // Moved last, because figures points into the local outcome until its lines are written.
        calculation.outcome = std::move(outcome);
    } catch (const ArithmeticFault &fault) {
        calculation.kind = DatedCalculation::Kind::Fault;
        calculation.fault = fault.kind();
    }
    return calculation;
}

std::string refusalLine(const DatedCalculation &calculation, char separator)
{
    if (calculation.payoutBelowZero)
        return payoutBelowZeroText(*calculation.payoutBelowZero, separator);
    // The minimum balance is taken from the input, so both must be present for this wording.
    if (calculation.refused && calculation.input)
        return "Снятие не пройдёт: " + belowMinimumText(*calculation.refused,
                                                        calculation.input->deposit.minimumBalance,
                                                        separator);
    return {};
}

std::optional<ReportLines> withoutEarlyClosingLines(const DatedCalculation &calculation,
                                                    char separator)
{
    if (!calculation.input || !calculation.outcome || !earlyClosingOf(calculation.input->deposit))
        return std::nullopt;
    const auto *early = std::get_if<DatedFigures>(&*calculation.outcome);
    if (!early)
        return std::nullopt;
    // A copy is changed, so early still points at the closed deposit's figures; only the kind
    // differs between the two runs.
    DatedDeposit kept = calculation.input->deposit;
    kept.kind = TermDeposit{};
    try {
        const DatedOutcome outcome = solveDated(kept, calculation.input->circumstances);
        const auto *figures = std::get_if<DatedFigures>(&outcome);
        if (!figures)
            return std::nullopt;
        // Kept minus closed early, in kopecks: 8000000 - 13699 = 7986301, printed as 79863,01.
        const std::int64_t given = figures->netProfit() - early->netProfit();
        return ReportLines{
            "Без досрочного закрытия (до " + dateText(figures->run.maturity) + "):",
            datedRoublesLine("Сумма начисленных процентов:", figures->run.interest, separator),
            datedRoublesLine("Сумма налога:", figures->tax, separator),
            datedRoublesLine("Чистая прибыль:", figures->netProfit(), separator),
            datedRoublesLine("Сумма сбережений:", figures->run.savings(), separator),
            datedRoublesLine("Досрочное закрытие стоит:", given, separator),
        };
    } catch (const ArithmeticFault &) {
        return std::nullopt;
    }
}
