#pragma once

#include "calc/datedtasks.h"
#include "calc/depositinsurance.h"
#include "calc/yield.h"
#include "numtext/datedtexts.h"
#include "report/report.h"

#include <array>
#include <cstddef>
#include <string>

// The dated deposit's report: its own header, then the figures under the month report's labels
// and the income tax's year lines and insurance line, each label padded to the report's column.

// The terms as understood and the saver's circumstances, closed by the dashed separator. The
// time task's term is its answer, so its header has no term.
void writeDatedHeader(ReportLines &lines, const DatedDeposit &deposit,
                      const TaxCircumstances &circumstances, char separator);

// The days interest is credited on, in the words of the capitalisation line: "в день открытия",
// "в конце месяца", "первого числа следующего месяца".
const char *creditDayText(CreditDay day);

// The figures of a solved deposit, closing with the insurance line when the insured sum of some
// day passes the limit. Raises an overflow (ArithmeticFault) as the run does.
void writeDatedFigures(ReportLines &lines, const DatedDeposit &deposit, const DatedFigures &figures,
                       char separator);

// A line of roubles under a label padded to the report's column: "Сумма налога:   1234,00 руб.".
std::string datedRoublesLine(const std::string &label, std::int64_t kopecks, char separator);

// "Сверх страхового возмещения (1400000,00 руб.): 111620,43 руб. на 31.03.2027, с 18.01.2027".
std::string uninsuredPeakLine(const UninsuredPeak &peak, char separator);

// "Досрочное закрытие 09.02.2031: выплата была бы меньше нуля (-1234,56 руб.)".
std::string payoutBelowZeroText(const PayoutBelowZero &refusal, char separator);

// Why a text was refused, for a message after its field's name or its option:
// "«2027-02-31» — такой даты нет".
std::string datedRefusalText(const DatedInputError &error, const std::string &text);

// The text the error is about.
std::string refusedText(const DatedTexts &texts, const DatedInputError &error);

// "снятие 01.09.2027 оставило бы на вкладе 50000,00 руб., меньше неснижаемого остатка
// 100000,00 руб.".
std::string belowMinimumText(const BelowMinimumBalance &refusal, std::int64_t minimumBalance,
                             char separator);

// The statement: a row per event, in the order they run.
inline constexpr std::size_t kStatementColumnCount = 5;
inline constexpr std::array<const char *, kStatementColumnCount> kStatementColumnTitles = {
    "Дата", "Операция", "Сумма, руб.", "Проценты, руб.", "Остаток, руб.",
};
// A row's fields: the date DD.MM.YYYY, the operation's word, the amount (a withdrawal's
// negative), the interest credited so far, the balance after it; amounts with two decimals.
std::array<std::string, kStatementColumnCount> statementRowTexts(const DatedEvent &event,
                                                                 char separator);
// The statement as CSV (report/csvfields.h), its titles first.
std::string statementCsv(const DatedRun &run, char separator);

// What the statement says of its balance on a date, for a chart's tooltip: "На 16.05.2027:
// остаток 1013589,04 руб., проценты 13589,04 руб." (the interest credited by then).
std::string statementStateText(const DatedRun &run, Date date, char separator);

// The name a saved statement is offered under, without its suffix: "Выписка 16.12.2026 16 %".
std::string statementFileName(const DatedDeposit &deposit, char separator);

// The name a saved dated deposit is offered under, without its suffix: "Вклад по датам с
// 16.12.2026".
std::string datedDepositFileName(Date opening);

// The maturity of a term from the opening and the days to it: "до 16.12.2027, 365 дн.".
std::string maturityText(Date opening, DatedTerm term);

// What a text of the form is called in a message: "Сумма вклада", "Пополнения и снятия, строка
// 2, сумма".
std::string datedFieldName(DatedField field, std::size_t row);
