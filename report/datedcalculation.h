#pragma once

#include "calc/datedtasks.h"
#include "numeric/numeric.h"
#include "numtext/datedtexts.h"
#include "report/report.h"

#include <optional>
#include <string>

// The whole dated calculation without widgets: texts in, report lines out.
struct DatedCalculation {
    enum class Kind {
        Report,       // lines is the complete report (figures or a notice)
        InvalidInput, // a text did not read: unread says which and why
        // Refused: a withdrawal below the minimum balance (refused says which), or an early
        // closing whose payout would be below zero (payoutBelowZero)
        Refused,
        Fault, // lines holds the header only; fault names what stopped the task
    };
    Kind kind = Kind::Report;
    ReportLines lines;
    std::optional<DatedInputError> unread;
    std::optional<BelowMinimumBalance> refused;
    std::optional<PayoutBelowZero> payoutBelowZero;
    FaultKind fault = FaultKind::Overflow;
    std::optional<DatedInput> input;     // as read, unless a text did not read
    std::optional<DatedOutcome> outcome; // Kind::Report
};

// Reads the texts and solves the deposit's task. With the yield, its two lines follow a report
// with figures.
DatedCalculation runDatedCalculation(const DatedTexts &texts, bool withYield = false);

// Why a calculation of Kind::Refused was refused, in one line: "Снятие не пройдёт: снятие
// 01.09.2027 оставило бы …" or "Досрочное закрытие 29.03.2027: выплата была бы меньше нуля
// (-1234,56 руб.)".
std::string refusalLine(const DatedCalculation &calculation, char separator);

// Beside an early closing's report, what the same deposit brings kept to its maturity and what
// closing it early costs:
//   Без досрочного закрытия (до 19.12.2027):
//   Сумма начисленных процентов:    80000,00 руб.
//   Сумма налога:                       0,00 руб.
//   Чистая прибыль:                 80000,00 руб.
//   Сумма сбережений:              580000,00 руб.
//   Досрочное закрытие стоит:       79863,01 руб.
// the last the net profit given up. None for a calculation that is not an early closing's
// report with figures, or whose deposit kept to its maturity is refused or faults.
std::optional<ReportLines> withoutEarlyClosingLines(const DatedCalculation &calculation,
                                                    char separator);
