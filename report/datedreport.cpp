/*
 * Turns a dated deposit, its figures and its refusals into Russian text for the report, the
 * statement and file names. Small helpers pad labels and values to fixed columns, and the header
 * and figures writers append lines built from them, so the header has to be written first.
 * Refusals are worded in steps: one function finds the text that was typed, another says what is
 * wrong with it, and a third names the field. Nothing here keeps state; amounts arrive as whole
 * kopecks and rates as whole millionths of a percent, and they become decimals only when printed.
 */
#include "report/datedreport.h"

#include "calc/depositinsurance.h"
#include "calc/incometaxlaw.h"
#include "numtext/exactdecimal.h"
#include "numtext/fixedfield.h"
#include "report/capitalisationnames.h"
#include "report/csvfields.h"
#include "report/datedfields.h"

#include <algorithm>

namespace
{

constexpr std::size_t kLabelWidth = 30;
constexpr std::size_t kFieldWidth = 10;

// A label padded to the report's column; a longer one is followed by a blank.
std::string label(const std::string &text)
{
    // Counted in characters: the labels are Cyrillic, two bytes a letter in UTF-8.
    std::size_t characters = 0;
    // Counts the bytes that begin a character, skipping UTF-8 continuation bytes (10xxxxxx).
    // "Срок:" is 9 bytes but 5 characters, so it gets 25 blanks.
    for (const unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    // Tested before the subtraction below, which is unsigned and would wrap to a huge count for a
    // longer label.
    if (characters > kLabelWidth)
        return text + ' ';
    return text + std::string(kLabelWidth - characters, ' ');
}

// Right-aligns a value in its column. Bytes are enough here because the values are ASCII numbers:
// 80000,00 has 8 and gets two blanks. A number wider than the column is printed whole and pushes
// its unit to the right.
std::string field(const std::string &text)
{
    return text.size() < kFieldWidth ? std::string(kFieldWidth - text.size(), ' ') + text : text;
}

std::string kopeckText(std::int64_t kopecks, char separator)
{
    // The value counts hundredths and both decimals are printed: 123456 gives 1234,56 when the
    // separator is a comma.
    return exactDecimalText(kopecks, 2, 2, separator);
}

std::string roublesLine(const std::string &text, std::int64_t kopecks, char separator)
{
    return label(text) + field(kopeckText(kopecks, separator)) + " руб.";
}

// A rate with two decimals, or with all it has.
std::string rateLine(const std::string &text, RateMillionths rate, char separator)
{
    // The value counts millionths of a percent: 7500000 prints as 7,50 and 7125000 as 7,125.
    return label(text) + field(exactDecimalText(rate, 6, 2, separator)) + " %";
}

std::string termText(DatedTerm term)
{
    return field(std::to_string(term.count)) + (term.unit == TermUnit::Months ? " мес." : " дн.");
}

// Joins the mode, the crediting day and the destination with commas, as in "ежемесячная, в конце
// месяца, на карту". The day is named only when interest is capitalised; the card is named under
// either condition.
std::string capitalisationText(const DatedDeposit &deposit)
{
    std::string text = capitalisationName(deposit.capitalisation).reported;
    if (deposit.capitalisation != Capitalisation::None)
        text += std::string(", ") + creditDayText(deposit.creditDay);
    if (deposit.interestTo == InterestTo::Card)
        text += ", на карту";
    return text;
}

// The rate steps by date, one a date: of two on one date the one given last.
std::vector<RateStep> stepsByDate(const DatedDeposit &deposit)
{
    std::vector<RateStep> steps = deposit.rateSteps;
    // The sort must be stable: steps of one date keep the order they were given in, so the
    // overwriting below leaves the last one. Steps for March at 8, June at 7 and the same March
    // day at 9 come out as March at 9, June at 7.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const RateStep &a, const RateStep &b) { return a.date < b.date; });
    std::vector<RateStep> kept;
    for (const RateStep &step : steps) {
        if (!kept.empty() && kept.back().date == step.date)
            kept.back() = step;
        else
            kept.push_back(step);
    }
    return kept;
}

// A rate with two decimals, or with all it has, without the field's padding.
std::string rateText(RateMillionths rate, char separator)
{
    return exactDecimalText(rate, 6, 2, separator);
}

// The early rate that applies to the closing: "ставка 0,01 %" or "60,00 % ставки".
std::string earlyRateText(const EarlyRate &rate, char separator)
{
    if (rate.kind == EarlyRateKind::ShareOfRate)
        return rateText(rate.value, separator) + " % ставки";
    return "ставка " + rateText(rate.value, separator) + " %";
}

// How long the savings ran: the term, or the time task's months; an account's whole months
// when its closing is such a day, else its days; an early closing's days held.
DatedTerm savingsDuration(const DatedDeposit &deposit, const DatedFigures &figures)
{
    // The time task comes first, since there the duration is the answer found and not one of the
    // terms.
    if (deposit.task == Task::Time)
        return {figures.months, TermUnit::Months};
    if (accountOf(deposit) || earlyClosingOf(deposit)) {
        // A month count of zero means the closing does not fall on a whole month, so the days are
        // counted instead.
        if (figures.months > 0)
            return {figures.months, TermUnit::Months};
        // Subtracts day numbers: from 10.01.2027 to 15.02.2027 is 36 days.
        return {figures.run.maturity.days - deposit.opening.days, TermUnit::Days};
    }
    return deposit.term;
}

const char *operationWord(DatedEventKind kind)
{
    // There is no default, so a compiler that checks enumerations can point out a kind added
    // without a word here. The empty text after the switch covers a value outside the enumeration.
    switch (kind) {
    case DatedEventKind::Opening:
        return "открытие";
    case DatedEventKind::Interest:
        return "проценты";
    case DatedEventKind::InterestToCard:
        return "проценты на карту";
    case DatedEventKind::TopUp:
        return "пополнение";
    case DatedEventKind::Withdrawal:
        return "снятие";
    case DatedEventKind::InterestForfeited:
        return "проценты не выплачены";
    case DatedEventKind::ClosedEarly:
        return "досрочное закрытие";
    case DatedEventKind::InterestWithheld:
        return "удержание процентов";
    }
    return "";
}

} // namespace

// The wording continues the capitalisation mode's name after a comma, so it starts in lower case.
const char *creditDayText(CreditDay day)
{
    switch (day) {
    case CreditDay::Opening:
        return "в день открытия";
    case CreditDay::MonthEnd:
        return "в конце месяца";
    case CreditDay::NextMonthFirst:
        return "первого числа следующего месяца";
    }
    return "";
}

// Prints the terms alone and needs no result, which lets the caller write it before solving. Terms
// that are optional get a line only when they are set, so the number of lines varies with the
// deposit.
void writeDatedHeader(ReportLines &lines, const DatedDeposit &deposit,
                      const TaxCircumstances &circumstances, char separator)
{
    const SavingsAccount *account = accountOf(deposit);
    if (account)
        lines.push_back(label("Вид:") + "накопительный счёт");
    lines.push_back(label("Дата открытия:") + dateText(deposit.opening));
    // The time task prints no term or closing date here, because its duration is what is being
    // sought; it appears among the figures.
    if (deposit.task == Task::Size) {
        if (account)
            lines.push_back(label("Дата закрытия:") + dateText(account->closing));
        else
            lines.push_back(label("Срок вклада:") + termText(deposit.term));
    }
    if (account)
        lines.push_back(
            label("За неполный период:") +
            (account->partialPeriod == PartialPeriod::Paid ? "выплачиваются" : "не выплачиваются"));
    lines.push_back(roublesLine("Сумма вклада:", deposit.deposit, separator));
    lines.push_back(roublesLine("Размер ежемесячных пополнений:", deposit.monthlyTopUp, separator));
    // Zero stands for no chosen day, and then the line is left out.
    if (deposit.topUpDay != 0)
        lines.push_back(label("День пополнений:") + std::to_string(deposit.topUpDay) + "-го числа");
    lines.push_back(rateLine("Ставка по вкладу:", deposit.rate, separator));
    for (const RateStep &step : stepsByDate(deposit))
        lines.push_back(rateLine("Ставка с " + dateText(step.date) + ":", step.rate, separator));
    // Printed in the order given, with no sorting: amounts that do not increase have a refusal of
    // their own when the texts are read.
    for (const BalanceRate &row : deposit.balanceRates)
        lines.push_back(rateLine(
            "Ставка сверх " + kopeckText(row.amount, separator) + " руб.:", row.rate, separator));
    // How the rows apply to a balance is worth a line only when there are rows.
    if (!deposit.balanceRates.empty())
        lines.push_back(
            label("Ставки по остатку:") +
            (deposit.balanceReading == BalanceReading::Parts ? "по частям" : "на весь остаток"));
    lines.push_back(label("Капитализация процентов:") + capitalisationText(deposit));
    if (deposit.accrual == Accrual::MinimumBalance)
        lines.push_back(label("Начисление:") + "на минимальный остаток");
    lines.push_back(label("База начисления:") +
                    (deposit.basis == DayBasis::Actual ? "365/366 дней" : "365 дней"));
    if (deposit.minimumBalance != 0)
        lines.push_back(roublesLine("Неснижаемый остаток:", deposit.minimumBalance, separator));
    // Sorted in a copy, as the deposit is constant. Unlike rate steps, operations of one date are
    // all kept, in the order they were given.
    std::vector<Operation> operations = deposit.operations;
    std::stable_sort(operations.begin(), operations.end(),
                     [](const Operation &a, const Operation &b) { return a.date < b.date; });
    for (const Operation &operation : operations) {
        // The sign carries the direction and the label says it in words, so the amount is printed
        // without its minus: -500000 becomes a "Снятие" line of 5000,00 руб.
        const bool topUp = operation.kopecks > 0;
        lines.push_back(
            roublesLine((topUp ? "Пополнение " : "Снятие ") + dateText(operation.date) + ":",
                        topUp ? operation.kopecks : -operation.kopecks, separator));
    }
    if (const EarlyClosing *closing = earlyClosingOf(deposit)) {
        // The days held from opening to closing select the early rate, so the header shows the one
        // that applies and not the whole list.
        const EarlyRate rate = earlyRateFor(*closing, closing->date.days - deposit.opening.days);
        lines.push_back(label("Досрочное закрытие:") + dateText(closing->date) + ", " +
                        earlyRateText(rate, separator));
    }
    lines.push_back(rateLine("Ключевая ставка:", circumstances.keyRate, separator));
    lines.push_back(
        roublesLine("Проценты по другим вкладам:", circumstances.otherInterest, separator));
    // 42 is the width of a rate line: 30 for the label, 10 for the value and 2 for " %". It is not
    // tied to the width constants, so a change to them needs one here too.
    lines.push_back(std::string(42, '-'));
}

// Appends the result below a header already in lines. Withheld, forfeited and withdrawn sums are
// printed only when they are not zero.
void writeDatedFigures(ReportLines &lines, const DatedDeposit &deposit, const DatedFigures &figures,
                       char separator)
{
    const DatedRun &run = figures.run;
    lines.push_back(label("Дата окончания:") + dateText(run.maturity));
    lines.push_back(label("Продолжительность сбережений:") +
                    termText(savingsDuration(deposit, figures)));
    lines.push_back(roublesLine("Сумма начисленных процентов:", run.interest, separator));
    // Depends on where interest goes and not on the sum, so a card deposit shows this line even at
    // zero.
    if (deposit.interestTo == InterestTo::Card)
        lines.push_back(roublesLine("Выплачено на карту:", run.paidToCard, separator));
    if (run.withheldFromDeposit() != 0)
        lines.push_back(roublesLine("Удержано из вклада:", run.withheldFromDeposit(), separator));
    if (run.forfeited != 0)
        lines.push_back(roublesLine("Не выплачено за неполный период:", run.forfeited, separator));
    lines.push_back(roublesLine("Внесено:", run.paidIn, separator));
    if (run.withdrawn != 0)
        lines.push_back(roublesLine("Снято:", run.withdrawn, separator));
    lines.push_back(roublesLine("Налогооблагаемый доход:", figures.taxableIncome, separator));
    lines.push_back(roublesLine("Сумма налога:", figures.tax, separator));
    lines.push_back(roublesLine("Чистая прибыль:", figures.netProfit(), separator));
    lines.push_back(roublesLine("Сумма сбережений:", run.savings(), separator));
    for (const IncomeTaxYear &year : figures.years)
        lines.push_back(incomeTaxYearLine(year, separator));
    // The insurer pays back what is on the deposit on the day the bank fails, whichever day
    // that is: the interest accrued by then counts, what was paid to the card does not.
    if (const std::optional<UninsuredPeak> peak = uninsuredPeak(deposit, run))
        lines.push_back(uninsuredPeakLine(*peak, separator));
}

// Gives other files the report's own column layout, so the lines that compare an early closing
// with a deposit kept to maturity align with the figures.
std::string datedRoublesLine(const std::string &label, std::int64_t kopecks, char separator)
{
    return roublesLine(label, kopecks, separator);
}

std::string uninsuredPeakLine(const UninsuredPeak &peak, char separator)
{
    // The limit is held in roubles and the rest in kopecks, hence the factor of 100 before
    // printing.
    return "Сверх страхового возмещения (" +
           kopeckText(kDepositInsuranceLimitRoubles * 100, separator) +
           " руб.): " + kopeckText(peak.above, separator) + " руб. на " + dateText(peak.reached) +
           ", с " + dateText(peak.since);
}

std::string payoutBelowZeroText(const PayoutBelowZero &refusal, char separator)
{
    return "Досрочное закрытие " + dateText(refusal.closing) + ": выплата была бы меньше нуля (" +
           kopeckText(refusal.payout, separator) + " руб.)";
}

// Finds the typed text that a refusal quotes; datedRefusalText then words it. The texts must be
// the ones the error came from: the row is looked up with at(), which throws std::out_of_range if
// that list has no such row.
std::string refusedText(const DatedTexts &texts, const DatedInputError &error)
{
    if (const DatedFieldText *row = datedFieldText(error.field))
        return texts.*row->text;
    switch (error.field) {
    // The mode is a choice and has no typed text, so its printed name is quoted instead.
    case DatedField::Capitalisation:
        return capitalisationName(texts.capitalisation).reported;
    case DatedField::BalanceRateAmount:
        return texts.balanceRates.at(error.row).amount;
    case DatedField::BalanceRateRate:
        return texts.balanceRates.at(error.row).rate;
    case DatedField::RateStepDate:
        return texts.rateSteps.at(error.row).date;
    case DatedField::RateStepRate:
        return texts.rateSteps.at(error.row).rate;
    case DatedField::OperationDate:
        return texts.operations.at(error.row).date;
    case DatedField::OperationAmount:
        return texts.operations.at(error.row).amount;
    case DatedField::EarlyRateDay:
        return texts.earlyRates.at(error.row).day;
    case DatedField::EarlyRateValue:
        return texts.earlyRates.at(error.row).value;
    default:
        return {};
    }
}

// Words a refusal around the quoted text. The same refusal can concern a sum, a rate or a share of
// the rate, so the field and the text together choose the wording.
std::string datedRefusalText(const DatedInputError &error, const std::string &text)
{
    const std::string quoted = "«" + text + "»";
    // Null for fields that come in rows, which is why the flag below lists the three row rates by
    // name and checks the pointer before reading steps.
    const DatedFieldText *row = datedFieldText(error.field);
    const bool share = error.field == DatedField::EarlyRateValue && isShareOfRate(text);
    const bool rate =
        error.field == DatedField::RateStepRate || error.field == DatedField::BalanceRateRate ||
        error.field == DatedField::EarlyRateValue || (row && row->steps == StepQuantity::Rate);
    switch (error.refusal) {
    case DatedRefusal::NotADate:
        // The closing days are typed only when they are wanted: one left empty is said so.
        if (text.empty() &&
            (error.field == DatedField::Closing || error.field == DatedField::EarlyClosing))
            return "дата не указана";
        return quoted + " не является датой ГГГГ-ММ-ДД";
    case DatedRefusal::NoSuchDate:
        return quoted + " — такой даты нет";
    case DatedRefusal::OpeningOutside:
        return quoted + " — вклад открывается от 2021-01-01 до 2100-12-31";
    case DatedRefusal::OutsideTerm:
        return quoted + " — дата должна быть позже открытия и раньше окончания вклада";
    case DatedRefusal::ClosingRange:
        return quoted + " — дата закрытия должна быть позже открытия, не дальше " +
               std::to_string(kMaxDatedDays) + " дн. от него";
    case DatedRefusal::NotANumber:
        // Nothing typed is reported as missing and not as a bad number. A share one character long
        // is only its mark, with no number, and counts as missing too.
        if (text.empty() || (share && text.size() == 1))
            return share  ? "доля ставки не указана"
                   : rate ? "ставка не указана"
                          : "сумма не указана";
        return quoted + " не является числом";
    case DatedRefusal::NotAWholeNumber:
        return quoted + " не является целым числом";
    case DatedRefusal::TooFine:
        if (rate)
            return quoted + " — ставка точнее миллионной доли процента";
        return quoted + " — сумма точнее копейки";
    case DatedRefusal::Negative:
        return quoted + " меньше нуля";
    case DatedRefusal::TooLarge:
        // Checked before the rate, because an early rate given as a share sets both flags.
        if (share)
            return quoted + " — доля ставки больше 100 %";
        return rate ? quoted + " — ставка больше 100 %"
                    : quoted + " — сумма от 10000000000000 руб. слишком велика";
    case DatedRefusal::Zero:
        return quoted + " — сумма пополнения или снятия не может быть нулевой";
    case DatedRefusal::TermRange:
        return quoted + " — срок от 1 до " + std::to_string(kMaxDatedMonths) +
               " мес. или от 1 до " + std::to_string(kMaxDatedDays) + " дн.";
    case DatedRefusal::NotIncreasing:
        return quoted + " — суммы ставок по остатку должны возрастать";
    // Concerns the number of rows and not one text, so nothing is quoted.
    case DatedRefusal::TooManyRows:
        return "ставок по остатку не больше " + std::to_string(kMaxBalanceRates);
    case DatedRefusal::NoCapitalisation:
        return quoted + " — у накопительного счёта проценты зачисляются каждый период";
    case DatedRefusal::DayOfMonthRange:
        return quoted + " — день месяца от 1 до 31";
    case DatedRefusal::DayHeldBelowOne:
        return quoted + " — дни хранения считаются от 1";
    case DatedRefusal::EarlyClosingForTime:
        return quoted + " — досрочное закрытие считается только в задаче «Сумма через срок»";
    }
    return quoted;
}

// Starts in lower case because refusalLine puts "Снятие не пройдёт: " in front of it.
std::string belowMinimumText(const BelowMinimumBalance &refusal, std::int64_t minimumBalance,
                             char separator)
{
    return "снятие " + dateText(refusal.date) + " оставило бы на вкладе " +
           kopeckText(refusal.balanceLeft, separator) + " руб., меньше неснижаемого остатка " +
           kopeckText(minimumBalance, separator) + " руб.";
}

std::array<std::string, kStatementColumnCount> statementRowTexts(const DatedEvent &event,
                                                                 char separator)
{
    // The order has to match kStatementColumnTitles, which heads these columns in the CSV. Amounts
    // carry no unit.
    return {dateText(event.date), operationWord(event.kind), kopeckText(event.amount, separator),
            kopeckText(event.interestSoFar, separator), kopeckText(event.balance, separator)};
}

std::string statementCsv(const DatedRun &run, char separator)
{
    // The separator passed in is the decimal one; fields are always parted by ";", so an amount
    // such as 1234,56 needs no quotes.
    std::string csv = csvLine(kStatementColumnTitles);
    for (const DatedEvent &event : run.statement)
        csv += csvLine(statementRowTexts(event, separator));
    return csv;
}

std::string statementStateText(const DatedRun &run, Date date, char separator)
{
    std::int64_t balance = 0;
    std::int64_t interest = 0;
    // Relies on the statement being in date order. The last event on or before the date wins, so
    // everything on that day counts. With balances of 500000,00 from 10 January and 503000,00 from
    // 10 February, 1 February gives 500000,00; a date before the first event gives zeros.
    for (const DatedEvent &event : run.statement) {
        if (event.date > date)
            break;
        balance = event.balance;
        interest = event.interestSoFar;
    }
    return "На " + dateText(date) + ": остаток " + kopeckText(balance, separator) +
           " руб., проценты " + kopeckText(interest, separator) + " руб.";
}

std::string statementFileName(const DatedDeposit &deposit, char separator)
{
    // With a minimum of 0 decimals the rate stays short: 7500000 gives 7,5 and 8000000 gives 8.
    // Deposits with the same opening and rate share a name.
    return "Выписка " + dateText(deposit.opening) + " " +
           exactDecimalText(deposit.rate, 6, 0, separator) + " %";
}

std::string maturityText(Date opening, DatedTerm term)
{
    const Date maturity = maturityOf(opening, term);
    // Counts calendar days even for a term in months: from 10.01.2027 to a maturity on 10.04.2027
    // is 90 days.
    return "до " + dateText(maturity) + ", " + std::to_string(maturity.days - opening.days) +
           " дн.";
}

std::string datedFieldName(DatedField field, std::size_t row)
{
    // A field from the table occurs once, so its name ignores row.
    if (const DatedFieldText *text = datedFieldText(field))
        return text->name;
    // Rows are counted from 0 in the code and from 1 for the reader: row 0 becomes ", строка 1".
    const std::string line = ", строка " + std::to_string(row + 1);
    switch (field) {
    case DatedField::Capitalisation:
        return "Капитализация процентов";
    case DatedField::BalanceRateAmount:
        return "Ставки по остатку" + line + ", сумма";
    case DatedField::BalanceRateRate:
        return "Ставки по остатку" + line + ", ставка";
    case DatedField::RateStepDate:
        return "Ставки" + line + ", дата";
    case DatedField::RateStepRate:
        return "Ставки" + line + ", ставка";
    case DatedField::OperationDate:
        return "Пополнения и снятия" + line + ", дата";
    case DatedField::OperationAmount:
        return "Пополнения и снятия" + line + ", сумма";
    case DatedField::EarlyRateDay:
        return "Ставки досрочного закрытия" + line + ", день";
    case DatedField::EarlyRateValue:
        return "Ставки досрочного закрытия" + line + ", ставка";
    default:
        return {};
    }
}

// Built from the opening date alone, so two deposits opened on one day get the same name.
std::string datedDepositFileName(Date opening)
{
    return "Вклад по датам с " + dateText(opening);
}
