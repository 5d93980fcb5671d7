/*
 * Turns calendar dates into day counts and back, and reads a set of deposit texts into a
 * `DatedInput` or a `PlainRefusal`. The date functions all rest on `daysBeforeYear` and
 * `monthLength`, so a change to either shifts every conversion. Texts pass through `dateReasons`
 * and `figureReasons`, which return a set of refusal bits, zero meaning that the value was read.
 * `readDatedPlainly` works through the fields in a fixed order and stops at the first one refused,
 * so the order of its checks decides which refusal the caller sees. The opening date has to come
 * first, because the last day that bounds rate steps, operations and an early closing is worked
 * out from it. The file keeps no mutable state between calls.
 */
#include "fuzz/datedgrammar.h"

#include "fuzz/textgrammar.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace
{

// The proleptic Gregorian calendar counted from 1 January of year 0; a date is a count from
// 1 January 1970.
bool leap(std::int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// `month` must be 1 to 12, since it indexes the table unchecked; `plainDate` tests the month
// before it calls this.
std::int32_t monthLength(std::int64_t year, std::int32_t month)
{
    constexpr std::int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : lengths[month - 1];
}

// Years 0 … year - 1 hold one leap day for each multiple of 4, less those of 100, plus those
// of 400, year 0 counted in each.
std::int64_t daysBeforeYear(std::int64_t year)
{
    // Year 0 needs its own case: (0 - 1) / n truncates to 0, and the + 1 would then count a leap
    // day before the calendar starts. For year 1 each count is 1, giving 365 + 1 - 1 + 1 = 366,
    // the length of leap year 0.
    const auto multiples = [&](std::int64_t n) { return year == 0 ? 0 : (year - 1) / n + 1; };
    return 365 * year + multiples(4) - multiples(100) + multiples(400);
}

// 365 * 1970 + 493 - 20 + 5 = 719528, the shift between counting from year 0 and counting from
// 1970.
const std::int64_t kDaysTo1970 = daysBeforeYear(1970);

// Expects a date that exists; `plainDate` checks that first. The first of January 1970 gives
// 719528 + 1 - 1 - 719528 = 0, and earlier dates come out negative.
std::int64_t dayNumber(std::int64_t year, std::int32_t month, std::int32_t day)
{
    std::int64_t days = daysBeforeYear(year);
    for (std::int32_t m = 1; m < month; ++m)
        days += monthLength(year, m);
    return days + day - 1 - kDaysTo1970;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An exact decimal as the rules read it: blanks, a sign, digits with at most one
// separator, those before it at times grouped by threes, blanks; with each property a refusal
// may rest on.
struct PlainDecimal {
    bool negative = false; // signed "-" and not zero
    bool zero = true;
    bool tooFine = false; // a non-zero digit past the figure's decimals
    bool tooLarge = false;
    std::int64_t units = 0; // valid unless tooLarge; the sign applied
};

// Returns nothing when the text does not have the shape of a number. A well-formed number that is
// too fine or too large still comes back, with its flags set, so that `figureReasons` can report
// several reasons at once.
std::optional<PlainDecimal> readDecimal(const std::string &text, char separator, int decimals,
                                        std::int64_t largest)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    bool minus = false;
    // One sign is taken at most. A blank after it opens an empty first group, so "- 5" is refused
    // by the grouping check below.
    if (begin < end && (text[begin] == '+' || text[begin] == '-'))
        minus = text[begin++] == '-';

    // The whole part's groups, a new one after each mark that parts thousands.
    std::vector<std::string> groups(1);
    std::string fraction;
    bool afterSeparator = false;
    for (std::size_t i = begin; i < end; ++i) {
        const std::string_view rest(text.data() + i, end - i);
        // The separator is tested before digits and group marks, and once only: a second one falls
        // through to the refusal. Either side of it may be empty, so ".5" and "5." both read when
        // the separator is a point.
        if (text[i] == separator && !afterSeparator) {
            afterSeparator = true;
        } else if (isDigit(text[i])) {
            (afterSeparator ? fraction : groups.back()) += text[i];
        } else if (!afterSeparator && (rest.starts_with(' ') || rest.starts_with("\u00A0") ||
                                       rest.starts_with("\u202F"))) {
            groups.emplace_back();
            // Skips the remaining bytes of the mark, the loop's own step taking the last: a plain
            // space is one byte, U+00A0 two and U+202F three in UTF-8.
            i += rest.starts_with(' ') ? 0 : rest.starts_with("\u00A0") ? 1 : 2;
        } else {
            return std::nullopt;
        }
    }
    // Grouped: one to three digits first, then three in each group.
    if (groups.size() > 1) {
        // "1 000" and "12 345 678" pass, while "1000 000" fails on its first group. Two marks in a
        // row leave an empty group and fail too.
        if (groups.front().empty() || groups.front().size() > 3)
            return std::nullopt;
        for (std::size_t g = 1; g < groups.size(); ++g)
            if (groups[g].size() != 3)
                return std::nullopt;
    }
    std::string whole;
    for (const std::string &group : groups)
        whole += group;
    if (whole.empty() && fraction.empty())
        return std::nullopt;

    PlainDecimal read;
    read.zero = std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; }) &&
                std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    // "-0" and "-0,00" are not negative, so a figure that must not be negative accepts them.
    read.negative = minus && !read.zero;
    // Trailing zeros past the decimals do no harm: with two decimals "1.230" is exact, while
    // "1.234" is too fine.
    for (std::size_t i = std::size_t(decimals); i < fraction.size(); ++i)
        read.tooFine = read.tooFine || fraction[i] != '0';

    // The units' digits: the whole part without its leading zeros, then exactly `decimals`.
    std::string digits = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    for (int i = 0; i < decimals; ++i)
        digits += std::size_t(i) < fraction.size() ? fraction[std::size_t(i)] : '0';
    // Zeros can lead again once the decimals are joined: "0.05" with two decimals gives "05", then
    // "5". Without this they would count towards the 18-digit limit.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Any 18 digits fit in 64 bits, so the loop below cannot overflow. "1 234.5" with two decimals
    // becomes "123450", that is 123450 units.
    if (digits.size() > 18) {
        read.tooLarge = true;
        return read;
    }
    for (const char c : digits)
        read.units = read.units * 10 + (c - '0');
    // Compared before the sign is applied, so the limit holds for the size of negative figures as
    // well.
    read.tooLarge = read.units > largest;
    if (minus)
        read.units = -read.units;
    return read;
}

constexpr std::int64_t kLargestKopecks = 999'999'999'999'999; // below 10^13 roubles
// Rates are read with six decimals of a percent, so "100" becomes 100'000'000 and "7.5" becomes
// 7'500'000.
constexpr std::int64_t kLargestRate = 100'000'000;            // 100 % in millionths

// `NotNegative` lets zero through; `NonZero` lets either sign through.
enum class Sign { NotNegative, NonZero };

// The reasons a figure is refused for (none: it reads, into `value`).
RefusalSet figureReasons(const std::string &text, char separator, int decimals,
                         std::int64_t largest, Sign sign, std::int64_t &value)
{
    const std::optional<PlainDecimal> read = readDecimal(text, separator, decimals, largest);
    if (!read)
        return refusalBit(DatedRefusal::NotANumber);
    RefusalSet reasons = 0;
    if (read->tooFine)
        reasons |= refusalBit(DatedRefusal::TooFine);
    if (read->tooLarge)
        reasons |= refusalBit(DatedRefusal::TooLarge);
    if (sign == Sign::NotNegative && read->negative)
        reasons |= refusalBit(DatedRefusal::Negative);
    if (sign == Sign::NonZero && read->zero)
        reasons |= refusalBit(DatedRefusal::Zero);
    value = read->units;
    return reasons;
}

// The reasons a date text is refused for, before its range is looked at.
RefusalSet dateReasons(const std::string &text, Date &date)
{
    // The length is tested first, which keeps the fixed positions 4 and 7 inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return refusalBit(DatedRefusal::NotADate);
    // With digits everywhere else, `std::stoi` below can neither throw nor meet a sign or a blank.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && !isDigit(text[i]))
            return refusalBit(DatedRefusal::NotADate);
    const auto number = [&](std::size_t at, std::size_t length) {
        return std::stoi(text.substr(at, length));
    };
    // The shape alone does not make a date: "2023-02-29" gets this far and is refused as
    // NoSuchDate. `date` is written only on success.
    const std::optional<Date> day = plainDate({number(0, 4), number(5, 2), number(8, 2)});
    if (!day)
        return refusalBit(DatedRefusal::NoSuchDate);
    date = *day;
    return 0;
}

} // namespace

// The one checked way from year, month and day to a `Date`; empty when the month or day does not
// exist. Years are expected from 0 up, where the leap-day count holds.
std::optional<Date> plainDate(PlainDay day)
{
    if (day.month < 1 || day.month > 12 || day.day < 1 ||
        day.day > monthLength(day.year, day.month))
        return std::nullopt;
    return Date{std::int32_t(dayNumber(day.year, day.month, day.day))};
}

// The inverse of `plainDate`, for dates from year 0 on.
PlainDay plainDay(Date date)
{
    const std::int64_t days = date.days + kDaysTo1970;
    // No year is longer than 366 days, so this guess is never past the right year and the loop
    // need only step forward. For 1 January 1970, 719528 / 366 gives 1965, and five steps reach
    // 1970.
    std::int64_t year = days / 366;
    while (daysBeforeYear(year + 1) <= days)
        ++year;
    // Days since 1 January, counted from 0. In a common year 59 loses 31 and then 28, leaving 0 in
    // month 3: 1 March. What is left is below the year's length, so the loop stops by December.
    std::int64_t left = days - daysBeforeYear(year);
    std::int32_t month = 1;
    while (left >= monthLength(year, month))
        left -= monthLength(year, month++);
    return {std::int32_t(year), month, std::int32_t(left + 1)};
}

// Keeps the day of the month where it can and otherwise takes the month's last day: 31 January
// 2023 plus 1 month is 28 February 2023.
Date plainAddMonths(Date date, std::int32_t months)
{
    const PlainDay from = plainDay(date);
    // Months counted from 0, so that division carries the year: December plus 1 gives 11 + 1 = 12,
    // which is January of the next year. The sum must not be negative, as the remainder could then
    // give a month below 1.
    const std::int32_t count = from.month - 1 + months;
    const std::int32_t year = from.year + count / 12;
    const std::int32_t month = count % 12 + 1;
    // The day is capped at the month's length, so `plainDate` has a value to dereference.
    return *plainDate({year, month, std::min(from.day, monthLength(year, month))});
}

// `month` must be 1 to 12; it goes to `monthLength` before anything checks it.
Date plainLastDayOfMonth(std::int32_t year, std::int32_t month)
{
    return *plainDate({year, month, monthLength(year, month)});
}

namespace
{

// Pads with zeros on the left up to `width`; a longer number is kept whole, not cut.
std::string digits(std::int32_t value, std::size_t width)
{
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

} // namespace

std::string plainIsoText(Date date)
{
    const PlainDay day = plainDay(date);
    return digits(day.year, 4) + "-" + digits(day.month, 2) + "-" + digits(day.day, 2);
}

std::string plainDotText(Date date)
{
    const PlainDay day = plainDay(date);
    return digits(day.day, 2) + "." + digits(day.month, 2) + "." + digits(day.year, 4);
}

// Folds all reasons for refusal into an empty result, for callers that need no explanation.
std::optional<Date> plainIsoDate(const std::string &text)
{
    Date date;
    if (dateReasons(text, date) != 0)
        return std::nullopt;
    return date;
}

// Returns at the first field refused, with all the reasons found for that field and, for repeated
// rows, the row's index from 0.
std::variant<DatedInput, PlainRefusal> readDatedPlainly(const DatedTexts &texts)
{
    DatedInput input;
    DatedDeposit &deposit = input.deposit;
    const char separator = texts.separator;
    const auto refused = [](DatedField field, RefusalSet reasons, std::size_t row = 0) {
        return PlainRefusal{field, row, reasons};
    };

    if (const RefusalSet reasons = dateReasons(texts.opening, deposit.opening))
        return refused(DatedField::Opening, reasons);
    const PlainDay opening = plainDay(deposit.opening);
    // Checked apart from `dateReasons`, because the other dates are bounded by the term and not by
    // fixed years.
    if (opening.year < 2021 || opening.year > 2100)
        return refused(DatedField::Opening, refusalBit(DatedRefusal::OpeningOutside));

    deposit.task = texts.timeTaskChosen ? Task::Time : Task::Size;
    const bool account = texts.kind == DepositKind::SavingsAccount;
    // The last day the events fall before: the maturity, an account's closing, or for the time
    // task the longest term's.
    Date last = plainAddMonths(deposit.opening, 1200);
    if (account && deposit.task == Task::Time) {
        // The closing text is not read for the time task: the date stays a default `Date`, and
        // `last` stays 1200 months after the opening.
        deposit.kind = SavingsAccount{Date{}, texts.partialPeriod};
    } else if (account) {
        Date closing;
        if (const RefusalSet reasons = dateReasons(texts.closing, closing))
            return refused(DatedField::Closing, reasons);
        // An account must close 1 to 36'525 days after it opens; closing on the opening day is
        // refused.
        if (closing.days <= deposit.opening.days || closing.days - deposit.opening.days > 36'525)
            return refused(DatedField::Closing, refusalBit(DatedRefusal::ClosingRange));
        deposit.kind = SavingsAccount{closing, texts.partialPeriod};
        last = closing;
    } else if (deposit.task == Task::Size) {
        const std::optional<std::int32_t> count = readWholeTextPlainly(texts.term);
        if (!count)
            return refused(DatedField::Term, refusalBit(DatedRefusal::NotAWholeNumber));
        const bool months = texts.termUnit == TermUnit::Months;
        // The limit depends on the unit: 1200 months or 36'525 days, about a hundred years either
        // way.
        if (*count < 1 || *count > (months ? 1200 : 36'525))
            return refused(DatedField::Term, refusalBit(DatedRefusal::TermRange));
        deposit.term = {*count, texts.termUnit};
        last =
            months ? plainAddMonths(deposit.opening, *count) : Date{deposit.opening.days + *count};
    }

    // The figures in their order, the first refusal kept.
    std::optional<PlainRefusal> refusal;
    // Once a refusal is held, later calls do nothing, so the five checks can be written in a row
    // and the earliest still wins.
    const auto figure = [&](DatedField field, const std::string &text, std::int64_t &value,
                            int decimals, std::int64_t largest) {
        if (refusal)
            return;
        if (const RefusalSet reasons =
                figureReasons(text, separator, decimals, largest, Sign::NotNegative, value))
            refusal = refused(field, reasons);
    };
    figure(DatedField::Deposit, texts.deposit, deposit.deposit, 2, kLargestKopecks);
    figure(DatedField::MonthlyTopUp, texts.monthlyTopUp, deposit.monthlyTopUp, 2, kLargestKopecks);
    // An empty text leaves `topUpDay` at its default. The check stands between the top-up and the
    // rate so that refusals keep this order.
    if (!refusal && !texts.topUpDay.empty()) {
        const std::optional<std::int32_t> day = readWholeTextPlainly(texts.topUpDay);
        if (!day)
            refusal = refused(DatedField::TopUpDay, refusalBit(DatedRefusal::NotAWholeNumber));
        else if (*day < 1 || *day > 31)
            refusal = refused(DatedField::TopUpDay, refusalBit(DatedRefusal::DayOfMonthRange));
        else
            deposit.topUpDay = *day;
    }
    figure(DatedField::Rate, texts.rate, deposit.rate, 6, kLargestRate);
    figure(DatedField::MinimumBalance, texts.minimumBalance, deposit.minimumBalance, 2,
           kLargestKopecks);
    if (refusal)
        return *refusal;
    if (account && texts.capitalisation == Capitalisation::None)
        return refused(DatedField::Capitalisation, refusalBit(DatedRefusal::NoCapitalisation));
    for (std::size_t row = 0; row < texts.balanceRates.size(); ++row) {
        // A fourth row is refused without being read, but a fault in one of the first three is
        // reported before it.
        if (row == 3)
            return refused(DatedField::BalanceRateAmount, refusalBit(DatedRefusal::TooManyRows),
                           row);
        BalanceRate rate;
        if (const RefusalSet reasons =
                figureReasons(texts.balanceRates[row].amount, separator, 2, kLargestKopecks,
                              Sign::NotNegative, rate.amount))
            return refused(DatedField::BalanceRateAmount, reasons, row);
        // Amounts must rise strictly, so an equal one is refused too. Earlier rows were all
        // stored, hence `back()` exists from row 1 on. This comes before the row's rate is read,
        // and so wins over a bad rate.
        if (row > 0 && rate.amount <= deposit.balanceRates.back().amount)
            return refused(DatedField::BalanceRateAmount, refusalBit(DatedRefusal::NotIncreasing),
                           row);
        if (const RefusalSet reasons = figureReasons(texts.balanceRates[row].rate, separator, 6,
                                                     kLargestRate, Sign::NotNegative, rate.rate))
            return refused(DatedField::BalanceRateRate, reasons, row);
        deposit.balanceRates.push_back(rate);
    }

    deposit.capitalisation = texts.capitalisation;
    deposit.creditDay = texts.creditDay;
    deposit.interestTo = texts.interestTo;
    deposit.basis = texts.basis;
    deposit.accrual = texts.accrual;
    deposit.balanceReading = texts.balanceReading;

    // Both ends are excluded: an event on the opening day or on the last day is outside. `last`
    // must have its final value before this is used.
    const auto withinTerm = [&](Date date) { return deposit.opening < date && date < last; };
    // Steps are kept in the order given; neither sorting nor repeated dates are checked here.
    for (std::size_t row = 0; row < texts.rateSteps.size(); ++row) {
        RateStep step;
        if (const RefusalSet reasons = dateReasons(texts.rateSteps[row].date, step.date))
            return refused(DatedField::RateStepDate, reasons, row);
        if (!withinTerm(step.date))
            return refused(DatedField::RateStepDate, refusalBit(DatedRefusal::OutsideTerm), row);
        if (const RefusalSet reasons = figureReasons(texts.rateSteps[row].rate, separator, 6,
                                                     kLargestRate, Sign::NotNegative, step.rate))
            return refused(DatedField::RateStepRate, reasons, row);
        deposit.rateSteps.push_back(step);
    }
    for (std::size_t row = 0; row < texts.operations.size(); ++row) {
        Operation operation;
        if (const RefusalSet reasons = dateReasons(texts.operations[row].date, operation.date))
            return refused(DatedField::OperationDate, reasons, row);
        if (!withinTerm(operation.date))
            return refused(DatedField::OperationDate, refusalBit(DatedRefusal::OutsideTerm), row);
        // Operations may be negative but not zero, and the kopeck limit applies to their size in
        // both directions.
        if (const RefusalSet reasons =
                figureReasons(texts.operations[row].amount, separator, 2, kLargestKopecks,
                              Sign::NonZero, operation.kopecks))
            return refused(DatedField::OperationAmount, reasons, row);
        deposit.operations.push_back(operation);
    }

    // A term deposit's early closing: the size task's, strictly inside the term.
    if (!account && !texts.earlyClosing.empty()) {
        // For the time task any non-empty text is refused, even one that is no date.
        if (deposit.task == Task::Time)
            return refused(DatedField::EarlyClosing, refusalBit(DatedRefusal::EarlyClosingForTime));
        EarlyClosing closing;
        if (const RefusalSet reasons = dateReasons(texts.earlyClosing, closing.date))
            return refused(DatedField::EarlyClosing, reasons);
        if (!withinTerm(closing.date))
            return refused(DatedField::EarlyClosing, refusalBit(DatedRefusal::OutsideTerm));
        // The early rates are read only when an early closing is given; without one their texts
        // are ignored, whatever they hold.
        for (std::size_t row = 0; row < texts.earlyRates.size(); ++row) {
            const EarlyRateText &text = texts.earlyRates[row];
            const std::optional<std::int32_t> day = readWholeTextPlainly(text.day);
            if (!day)
                return refused(DatedField::EarlyRateDay, refusalBit(DatedRefusal::NotAWholeNumber),
                               row);
            if (*day < 1)
                return refused(DatedField::EarlyRateDay, refusalBit(DatedRefusal::DayHeldBelowOne),
                               row);
            // A final "%" marks a share of the rate; without it the value is a yearly rate. "50%"
            // is cut to "50" and read as 50'000'000, and in "50 %" the blank left behind is
            // trimmed by `readDecimal`.
            const bool share = !text.value.empty() && text.value.back() == '%';
            EarlyRate rate{*day, share ? EarlyRateKind::ShareOfRate : EarlyRateKind::AYear, 0};
            const std::string value =
                share ? text.value.substr(0, text.value.size() - 1) : text.value;
            if (const RefusalSet reasons =
                    figureReasons(value, separator, 6, kLargestRate, Sign::NotNegative, rate.value))
                return refused(DatedField::EarlyRateValue, reasons, row);
            closing.rates.push_back(rate);
        }
        // Without an early closing a term deposit keeps the `kind` that `DatedDeposit` starts
        // with.
        deposit.kind = TermDeposit{std::move(closing)};
    }

    // The key rate and other interest are read for both tasks and both kinds of deposit, after all
    // the deposit's own rows.
    if (const RefusalSet reasons = figureReasons(texts.keyRate, separator, 6, kLargestRate,
                                                 Sign::NotNegative, input.circumstances.keyRate))
        return refused(DatedField::KeyRate, reasons);
    if (const RefusalSet reasons =
            figureReasons(texts.otherInterest, separator, 2, kLargestKopecks, Sign::NotNegative,
                          input.circumstances.otherInterest))
        return refused(DatedField::OtherInterest, reasons);
    if (deposit.task == Task::Time) {
        // Thousands of roubles with five decimals: whole kopecks.
        if (const RefusalSet reasons = figureReasons(texts.target, separator, 5, kLargestKopecks,
                                                     Sign::NotNegative, deposit.target))
            return refused(DatedField::Target, reasons);
    }
    return input;
}
