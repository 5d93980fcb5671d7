#include "numtext/datedtexts.h"

#include "numeric/kopecks.h"
#include "numtext/exactdecimal.h"
#include "numtext/wholetext.h"

#include <cstdio>

namespace
{

constexpr int kKopeckDecimals = 2;
constexpr int kRateDecimals = 6;   // millionths of a percent
constexpr int kTargetDecimals = 5; // thousands of roubles to the kopeck
// A rate of at most 100 %: the limit is one millionth past it.
constexpr std::int64_t kRateLimit = 100 * kOnePercent + 1;

std::string twoDigits(std::int32_t value)
{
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
    return DatedRefusal::NotANumber;
}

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
    if (const auto *kopecks = std::get_if<std::int64_t>(&read);
        kopecks && *kopecks < 0 && !signedAmount)
        return DatedRefusal::Negative;
    return read;
}

Reading readRate(const std::string &text, char separator)
{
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
    for (std::size_t i = 0; form && i < text.size(); ++i) {
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9'))
            return DatedRefusal::NotADate;
    }
    if (!form)
        return DatedRefusal::NotADate;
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
    const DatedInputError &error() const { return *m_error; }

    void refuse(DatedField field, DatedRefusal refusal, std::size_t row = 0)
    {
        if (!m_error)
            m_error = DatedInputError{field, row, refusal};
    }

    // Stores a reading into the field's figure; false after a refusal.
    bool store(DatedField field, const Reading &read, std::int64_t &figure, std::size_t row = 0)
    {
        if (failed())
            return false;
        if (const auto *refusal = std::get_if<DatedRefusal>(&read)) {
            refuse(field, *refusal, row);
            return false;
        }
        figure = std::get<std::int64_t>(read);
        return true;
    }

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

bool readTerm(const DatedTexts &texts, DatedDeposit &deposit, DatedReader &reader)
{
    const std::optional<std::int32_t> count = parseWholeText(texts.term);
    if (!count) {
        reader.refuse(DatedField::Term, DatedRefusal::NotAWholeNumber);
        return false;
    }
    const std::int32_t longest =
        texts.termUnit == TermUnit::Months ? kMaxDatedMonths : kMaxDatedDays;
    if (*count < 1 || *count > longest) {
        reader.refuse(DatedField::Term, DatedRefusal::TermRange);
        return false;
    }
    deposit.term = {*count, texts.termUnit};
    return true;
}

// The operations and rate steps, each strictly between the opening and the maturity.
void readDatedEvents(const DatedTexts &texts, Date maturity, DatedDeposit &deposit,
                     DatedReader &reader)
{
    const auto within = [&](Date date) { return deposit.opening < date && date < maturity; };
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
        if (!reader.store(DatedField::OperationAmount,
                          readAmount(texts.operations[row].amount, reader.separator(), true),
                          operation.kopecks, row))
            return;
        if (operation.kopecks == 0)
            return reader.refuse(DatedField::OperationAmount, DatedRefusal::Zero, row);
        deposit.operations.push_back(operation);
    }
}

} // namespace

std::optional<Date> parseIsoDate(const std::string &text)
{
    int year = 0, month = 0, day = 0;
    char end = 0;
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3)
        return std::nullopt;
    return calendarDate(year, month, day);
}

std::string isoDateText(Date date)
{
    const YearMonthDay ymd = yearMonthDay(date);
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

    if (!reader.storeDate(DatedField::Opening, texts.opening, deposit.opening))
        return reader.error();
    if (deposit.opening < kFirstOpening || deposit.opening > kLastOpening)
        return DatedInputError{DatedField::Opening, 0, DatedRefusal::OpeningOutside};
    deposit.task = texts.timeTaskChosen ? Task::Time : Task::Size;
    if (deposit.task == Task::Size && !readTerm(texts, deposit, reader))
        return reader.error();

    reader.store(DatedField::Deposit, readAmount(texts.deposit, sep), deposit.deposit);
    reader.store(DatedField::MonthlyTopUp, readAmount(texts.monthlyTopUp, sep),
                 deposit.monthlyTopUp);
    reader.store(DatedField::Rate, readRate(texts.rate, sep), deposit.rate);
    reader.store(DatedField::MinimumBalance, readAmount(texts.minimumBalance, sep),
                 deposit.minimumBalance);
    if (reader.failed())
        return reader.error();

    deposit.capitalisation = texts.capitalisation;
    deposit.creditDay = texts.creditDay;
    deposit.interestTo = texts.interestTo;
    deposit.basis = texts.basis;
    const Date maturity = deposit.task == Task::Size
                              ? maturityOf(deposit.opening, deposit.term)
                              : maturityOf(deposit.opening, {kMaxDatedMonths, TermUnit::Months});
    readDatedEvents(texts, maturity, deposit, reader);

    reader.store(DatedField::KeyRate, readRate(texts.keyRate, sep), input.circumstances.keyRate);
    reader.store(DatedField::OtherInterest, readAmount(texts.otherInterest, sep),
                 input.circumstances.otherInterest);
    if (deposit.task == Task::Time)
        reader.store(DatedField::Target, readTarget(texts.target, sep), deposit.target);
    if (reader.failed())
        return reader.error();
    return input;
}
