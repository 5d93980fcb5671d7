/*
 * Turns the texts typed for a dated deposit into exact figures and dates, or into the first
 * refusal with its field and row. Small readers for an amount, a rate, a target or a date give a
 * value or a reason; DatedReader stores the value or keeps the reason, and after a first refusal
 * its later stores change nothing. readDatedInput sets the order: the opening, the task and the
 * term or closing come first, because the last day that bounds rate steps, operations and an early
 * closing is worked out from them. Amounts and rates are read digit by digit into integers,
 * without floating point.
 */
#include "numtext/datedtexts.h"

#include "numeric/kopecks.h"
#include "numtext/exactdecimal.h"
#include "numtext/wholetext.h"

#include <cstdio>

namespace
{

// The number of decimals fixes the unit of the integer read: with 2, "12,5" becomes 1250 kopecks.
constexpr int kKopeckDecimals = 2;
constexpr int kRateDecimals = 6;   // millionths of a percent
// "100" reads as 10 000 000 kopecks, that is 100 000 roubles.
constexpr int kTargetDecimals = 5; // thousands of roubles to the kopeck
// A rate of at most 100 %: the limit is one millionth past it.
constexpr std::int64_t kRateLimit = 100 * kOnePercent + 1;

std::string twoDigits(std::int32_t value)
{
    // The braces make a string of these two characters, not a count and a fill character. 7 gives
    // "07"; the value must not be negative.
    return {char('0' + value / 10 % 10), char('0' + value % 10)};
}

// What reads a text, or why it does not.
using Reading = std::variant<std::int64_t, DatedRefusal>;

DatedRefusal refusalOf(DecimalRefusal refusal)
{
    switch (refusal) {
    case DecimalRefusal::NotANumber:
        return DatedRefusal::NotANumber;
    case DecimalRefusal::TooFine:
        return DatedRefusal::TooFine;
    case DecimalRefusal::TooLarge:
        return DatedRefusal::TooLarge;
    }
    // Reached only by a value that no case names; without a default, the compiler can warn when an
    // enumerator has no case.
    return DatedRefusal::NotANumber;
}

// The limit is exclusive and is compared with the magnitude before the sign is applied, so a huge
// negative text is TooLarge here, not Negative.
Reading readDecimal(const std::string &text, char separator, int decimals, std::int64_t limit)
{
    const auto read = parseExactDecimal(text, separator, decimals, limit);
    if (const auto *refusal = std::get_if<DecimalRefusal>(&read))
        return refusalOf(*refusal);
    return std::get<std::int64_t>(read);
}

// An amount of kopecks; not negative unless signed amounts are allowed.
Reading readAmount(const std::string &text, char separator, bool signedAmount = false)
{
    const Reading read = readDecimal(text, separator, kKopeckDecimals, kKopeckLimit);
    // "-0" reads as 0 and so passes even where signed amounts are not allowed.
    if (const auto *kopecks = std::get_if<std::int64_t>(&read);
        kopecks && *kopecks < 0 && !signedAmount)
        return DatedRefusal::Negative;
    return read;
}

Reading readRate(const std::string &text, char separator)
{
    // "10,5" becomes 10 500 000 millionths of a percent; "100" is one below the limit and still
    // passes.
    const Reading read = readDecimal(text, separator, kRateDecimals, kRateLimit);
    if (const auto *rate = std::get_if<std::int64_t>(&read); rate && *rate < 0)
        return DatedRefusal::Negative;
    return read;
}

// Thousands of roubles to whole kopecks.
Reading readTarget(const std::string &text, char separator)
{
    const Reading read = readDecimal(text, separator, kTargetDecimals, kKopeckLimit);
    if (const auto *kopecks = std::get_if<std::int64_t>(&read); kopecks && *kopecks < 0)
        return DatedRefusal::Negative;
    return read;
}

std::variant<Date, DatedRefusal> readDate(const std::string &text)
{
    // The form first, so that 2027-02-31 says the day does not exist.
    const bool form = text.size() == 10 && text[4] == '-' && text[7] == '-';
    // Positions 4 and 7 hold the hyphens already checked. With the wrong form the loop does not
    // run, so text[i] is not touched.
    for (std::size_t i = 0; form && i < text.size(); ++i) {
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9'))
            return DatedRefusal::NotADate;
    }
    if (!form)
        return DatedRefusal::NotADate;
    // The text is digits and hyphens in their places by now, so a failure here is about the day
    // itself, not how it was written.
    if (const std::optional<Date> date = parseIsoDate(text))
        return *date;
    return DatedRefusal::NoSuchDate;
}

// Reads texts into a deposit field by field, keeping the first refusal.
class DatedReader
{
public:
    explicit DatedReader(char separator) : m_separator(separator) {}

    bool failed() const { return m_error.has_value(); }
    // Call only when failed() is true: there is no error to refer to before that.
    const DatedInputError &error() const { return *m_error; }

    // The first refusal stays and later ones are dropped, so the order of the calls decides which
    // field is reported.
    void refuse(DatedField field, DatedRefusal refusal, std::size_t row = 0)
    {
        if (!m_error)
            m_error = DatedInputError{field, row, refusal};
    }

    // Stores a reading into the field's figure; false after a refusal.
    bool store(DatedField field, const Reading &read, std::int64_t &figure, std::size_t row = 0)
    {
        // The caller has already made the reading as an argument; after an earlier refusal it is
        // discarded and the figure keeps its old value.
        if (failed())
            return false;
        if (const auto *refusal = std::get_if<DatedRefusal>(&read)) {
            refuse(field, *refusal, row);
            return false;
        }
        figure = std::get<std::int64_t>(read);
        return true;
    }

    // Unlike store, it reads the text itself, and only while nothing has been refused.
    bool storeDate(DatedField field, const std::string &text, Date &date, std::size_t row = 0)
    {
        if (failed())
            return false;
        const auto read = readDate(text);
        if (const auto *refusal = std::get_if<DatedRefusal>(&read)) {
            refuse(field, *refusal, row);
            return false;
        }
        date = std::get<Date>(read);
        return true;
    }

    char separator() const { return m_separator; }

private:
    char m_separator;
    std::optional<DatedInputError> m_error;
};

// Expects that nothing has been refused yet; false means that reader.error() now holds the reason.
bool readTerm(const DatedTexts &texts, DatedDeposit &deposit, DatedReader &reader)
{
    const std::optional<std::int32_t> count = parseWholeText(texts.term);
    if (!count) {
        reader.refuse(DatedField::Term, DatedRefusal::NotAWholeNumber);
        return false;
    }
    const std::int32_t longest =
        texts.termUnit == TermUnit::Months ? kMaxDatedMonths : kMaxDatedDays;
    // Checked before the term is stored, so maturityOf is later given only a term within range.
    if (*count < 1 || *count > longest) {
        reader.refuse(DatedField::Term, DatedRefusal::TermRange);
        return false;
    }
    deposit.term = {*count, texts.termUnit};
    return true;
}

// An account's closing day: after the opening, at most 36 525 days later.
bool readClosing(const DatedTexts &texts, DatedDeposit &deposit, DatedReader &reader)
{
    SavingsAccount account;
    account.partialPeriod = texts.partialPeriod;
    if (!reader.storeDate(DatedField::Closing, texts.closing, account.closing))
        return false;
    // The opening must already be in the deposit. A closing one day after it is the shortest
    // accepted.
    if (account.closing <= deposit.opening ||
        account.closing.days - deposit.opening.days > kMaxDatedDays) {
        reader.refuse(DatedField::Closing, DatedRefusal::ClosingRange);
        return false;
    }
    // Stored only once in range; readDatedInput takes the closing back from here as the last day
    // for dated events.
    deposit.kind = account;
    return true;
}

// The top-ups' day of the month: none typed is the opening's day.
void readTopUpDay(const DatedTexts &texts, DatedDeposit &deposit, DatedReader &reader)
{
    // An empty text leaves deposit.topUpDay untouched, and it is not an error.
    if (reader.failed() || texts.topUpDay.empty())
        return;
    const std::optional<std::int32_t> day = parseWholeText(texts.topUpDay);
    // refuse returns void, so returning its call records the refusal and leaves the function in
    // one statement.
    if (!day)
        return reader.refuse(DatedField::TopUpDay, DatedRefusal::NotAWholeNumber);
    // No particular month is considered here, so 31 passes although some months are shorter.
    if (*day < 1 || *day > 31)
        return reader.refuse(DatedField::TopUpDay, DatedRefusal::DayOfMonthRange);
    deposit.topUpDay = *day;
}

// The rows of rates by balance: at most three, their amounts strictly increasing.
void readBalanceRates(const DatedTexts &texts, DatedDeposit &deposit, DatedReader &reader)
{
    for (std::size_t row = 0; row < texts.balanceRates.size() && !reader.failed(); ++row) {
        // Tested before the row's texts are read, so a row too many is refused as such whatever it
        // contains.
        if (row == kMaxBalanceRates)
            return reader.refuse(DatedField::BalanceRateAmount, DatedRefusal::TooManyRows, row);
        const BalanceRateText &text = texts.balanceRates[row];
        BalanceRate rate;
        if (!reader.store(DatedField::BalanceRateAmount,
                          readAmount(text.amount, reader.separator()), rate.amount, row))
            return;
        // The last stored rate is the row just above, since a refused row ends the reading.
        // Amounts of 100 000 and again 100 000 are refused at row 1, rows counting from 0.
        if (!deposit.balanceRates.empty() && rate.amount <= deposit.balanceRates.back().amount)
            return reader.refuse(DatedField::BalanceRateAmount, DatedRefusal::NotIncreasing, row);
        if (!reader.store(DatedField::BalanceRateRate, readRate(text.rate, reader.separator()),
                          rate.rate, row))
            return;
        deposit.balanceRates.push_back(rate);
    }
}

// The operations and rate steps, each strictly between the opening and the last day.
void readDatedEvents(const DatedTexts &texts, Date last, DatedDeposit &deposit, DatedReader &reader)
{
    if (reader.failed())
        return;
    // Both ends are excluded: with an opening of 2027-01-01 and a last day of 2028-01-01,
    // 2027-01-02 to 2027-12-31 pass.
    const auto within = [&](Date date) { return deposit.opening < date && date < last; };
    // Rate steps come before operations, as in DatedField, so a bad step is reported ahead of a
    // bad operation. Rows keep the order they were typed in; this function neither sorts them nor
    // compares their dates with one another.
    for (std::size_t row = 0; row < texts.rateSteps.size(); ++row) {
        RateStep step;
        if (!reader.storeDate(DatedField::RateStepDate, texts.rateSteps[row].date, step.date, row))
            return;
        if (!within(step.date))
            return reader.refuse(DatedField::RateStepDate, DatedRefusal::OutsideTerm, row);
        if (!reader.store(DatedField::RateStepRate,
                          readRate(texts.rateSteps[row].rate, reader.separator()), step.rate, row))
            return;
        deposit.rateSteps.push_back(step);
    }
    for (std::size_t row = 0; row < texts.operations.size(); ++row) {
        Operation operation;
        if (!reader.storeDate(DatedField::OperationDate, texts.operations[row].date, operation.date,
                              row))
            return;
        if (!within(operation.date))
            return reader.refuse(DatedField::OperationDate, DatedRefusal::OutsideTerm, row);
        // The sign is allowed here because a minus marks a withdrawal: "-500" is stored as -50 000
        // kopecks.
        if (!reader.store(DatedField::OperationAmount,
                          readAmount(texts.operations[row].amount, reader.separator(), true),
                          operation.kopecks, row))
            return;
        // Tested on the figure rather than the text, so "0", "0,00" and "-0" are refused alike.
        if (operation.kopecks == 0)
            return reader.refuse(DatedField::OperationAmount, DatedRefusal::Zero, row);
        deposit.operations.push_back(operation);
    }
}

// A row of the early rates: the day held from which it applies, and its rate a year or, ending
// in "%", its share of the deposit's rate.
bool readEarlyRate(const EarlyRateText &text, std::size_t row, DatedReader &reader, EarlyRate &rate)
{
    const std::optional<std::int32_t> day = parseWholeText(text.day);
    if (!day) {
        reader.refuse(DatedField::EarlyRateDay, DatedRefusal::NotAWholeNumber, row);
        return false;
    }
    // Only the lower bound is checked: the day is not compared with the length of the term or with
    // the other rows.
    if (*day < 1) {
        reader.refuse(DatedField::EarlyRateDay, DatedRefusal::DayHeldBelowOne, row);
        return false;
    }
    // The rate may be left partly filled when the value is refused; the caller then drops the
    // whole closing.
    rate.fromDay = *day;
    const bool share = isShareOfRate(text.value);
    rate.kind = share ? EarlyRateKind::ShareOfRate : EarlyRateKind::AYear;
    // "60%" loses its sign and reads as 60 000 000 millionths, while "0,01" reads as 10 000 a
    // year. Both kinds keep to the same 0 to 100 range. A lone "%" leaves an empty text, which is
    // refused as not a number.
    const std::string value = share ? text.value.substr(0, text.value.size() - 1) : text.value;
    return reader.store(DatedField::EarlyRateValue, readRate(value, reader.separator()), rate.value,
                        row);
}

// A term deposit's early closing, when one is typed: the size task's only, strictly between the
// opening and the maturity.
void readEarlyClosing(const DatedTexts &texts, Date maturity, DatedDeposit &deposit,
                      DatedReader &reader)
{
    if (reader.failed() || texts.earlyClosing.empty())
        return;
    // Comes before the date is read, so with the time task even a badly written date gets this
    // refusal.
    if (deposit.task != Task::Size)
        return reader.refuse(DatedField::EarlyClosing, DatedRefusal::EarlyClosingForTime);
    EarlyClosing closing;
    if (!reader.storeDate(DatedField::EarlyClosing, texts.earlyClosing, closing.date))
        return;
    if (closing.date <= deposit.opening || closing.date >= maturity)
        return reader.refuse(DatedField::EarlyClosing, DatedRefusal::OutsideTerm);
    for (std::size_t row = 0; row < texts.earlyRates.size(); ++row) {
        // The new row is filled in place. On a refusal the local closing is discarded and
        // deposit.kind stays as it was.
        if (!readEarlyRate(texts.earlyRates[row], row, reader, closing.rates.emplace_back()))
            return;
    }
    deposit.kind = TermDeposit{std::move(closing)};
}

} // namespace

std::optional<Date> parseIsoDate(const std::string &text)
{
    int year = 0, month = 0, day = 0;
    char end = 0;
    // The final %c catches a character left over after the day and makes the count 4: "2027-1-015"
    // is ten characters long but is refused.
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3)
        return std::nullopt;
    return calendarDate(year, month, day);
}

std::string isoDateText(Date date)
{
    const YearMonthDay ymd = yearMonthDay(date);
    // The year is not padded, so the text has the ten characters parseIsoDate needs for years 1000
    // to 9999.
    return std::to_string(ymd.year) + "-" + twoDigits(ymd.month) + "-" + twoDigits(ymd.day);
}

std::string dateText(Date date)
{
    const YearMonthDay ymd = yearMonthDay(date);
    return twoDigits(ymd.day) + "." + twoDigits(ymd.month) + "." + std::to_string(ymd.year);
}

std::variant<DatedInput, DatedInputError> readDatedInput(const DatedTexts &texts)
{
    DatedInput input;
    DatedDeposit &deposit = input.deposit;
    DatedReader reader(texts.separator);
    const char sep = texts.separator;
    const bool account = texts.kind == DepositKind::SavingsAccount;

    // Read first because the closing, the term's maturity and the event dates are all measured
    // from the opening.
    if (!reader.storeDate(DatedField::Opening, texts.opening, deposit.opening))
        return reader.error();
    if (deposit.opening < kFirstOpening || deposit.opening > kLastOpening)
        return DatedInputError{DatedField::Opening, 0, DatedRefusal::OpeningOutside};
    deposit.task = texts.timeTaskChosen ? Task::Time : Task::Size;
    // The conditions do the reading: readClosing and readTerm fill the deposit, and only a failure
    // enters their branch. An account with the time task gets an empty closing date, which this
    // function does not use again; a term deposit with the time task passes through with neither
    // text read.
    if (account && deposit.task == Task::Time)
        deposit.kind = SavingsAccount{Date{}, texts.partialPeriod};
    else if (account && !readClosing(texts, deposit, reader))
        return reader.error();
    else if (!account && deposit.task == Task::Size && !readTerm(texts, deposit, reader))
        return reader.error();

    // These results are not tested one by one: after a refusal the later stores do nothing, and
    // the check after the balance rates reports the first.
    reader.store(DatedField::Deposit, readAmount(texts.deposit, sep), deposit.deposit);
    reader.store(DatedField::MonthlyTopUp, readAmount(texts.monthlyTopUp, sep),
                 deposit.monthlyTopUp);
    readTopUpDay(texts, deposit, reader);
    reader.store(DatedField::Rate, readRate(texts.rate, sep), deposit.rate);
    reader.store(DatedField::MinimumBalance, readAmount(texts.minimumBalance, sep),
                 deposit.minimumBalance);
    // Placed here to keep the order of DatedField, between the minimum balance and the balance
    // rates.
    if (!reader.failed() && account && texts.capitalisation == Capitalisation::None)
        reader.refuse(DatedField::Capitalisation, DatedRefusal::NoCapitalisation);
    readBalanceRates(texts, deposit, reader);
    if (reader.failed())
        return reader.error();

    // These choices arrive as enumerators, not texts, so they are copied without any reading.
    deposit.capitalisation = texts.capitalisation;
    deposit.creditDay = texts.creditDay;
    deposit.interestTo = texts.interestTo;
    deposit.basis = texts.basis;
    deposit.accrual = texts.accrual;
    deposit.balanceReading = texts.balanceReading;
    // The last day the events must fall before; for the time task the longest term's.
    const Date last = deposit.task == Task::Time
                          ? maturityOf(deposit.opening, {kMaxDatedMonths, TermUnit::Months})
                      : account ? std::get<SavingsAccount>(deposit.kind).closing
                                : maturityOf(deposit.opening, deposit.term);
    readDatedEvents(texts, last, deposit, reader);
    // For a term deposit with the size task, last is the maturity that the early closing must
    // precede.
    if (!account)
        readEarlyClosing(texts, last, deposit, reader);

    reader.store(DatedField::KeyRate, readRate(texts.keyRate, sep), input.circumstances.keyRate);
    reader.store(DatedField::OtherInterest, readAmount(texts.otherInterest, sep),
                 input.circumstances.otherInterest);
    // With the size task the target's text is not read, so whatever it holds cannot be refused.
    if (deposit.task == Task::Time)
        reader.store(DatedField::Target, readTarget(texts.target, sep), deposit.target);
    // Covers what was read since the previous check: dated events, early closing, tax
    // circumstances and target.
    if (reader.failed())
        return reader.error();
    return input;
}
