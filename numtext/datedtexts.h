#pragma once

#include "calc/dateddeposit.h"
#include "calc/taxcircumstances.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a dated deposit is typed as: dates as "YYYY-MM-DD", amounts and rates as the user typed
// them with the decimal separator. The defaults are the month model's initial texts.

struct OperationText {
    std::string date;
    std::string amount; // positive: a top-up; negative: a withdrawal

    friend bool operator==(const OperationText &, const OperationText &) = default;
};

struct RateStepText {
    std::string date;
    std::string rate;

    friend bool operator==(const RateStepText &, const RateStepText &) = default;
};

// A row of rates by balance: "сверх СУММА — СТАВКА %".
struct BalanceRateText {
    std::string amount;
    std::string rate;

    friend bool operator==(const BalanceRateText &, const BalanceRateText &) = default;
};

// A row of an early closing's rates: from the N-th day held, a rate a year ("0,01") or, with
// "%" at its end, a share of the deposit's rate ("60%").
struct EarlyRateText {
    std::string day;
    std::string value;

    friend bool operator==(const EarlyRateText &, const EarlyRateText &) = default;
};

// Whether an early rate's value is a share of the deposit's rate: it ends in "%".
inline bool isShareOfRate(const std::string &value)
{
    return !value.empty() && value.back() == '%';
}

// What the saver opens: a term deposit, or a savings account with no term.
enum class DepositKind : std::uint8_t { TermDeposit, SavingsAccount };

struct DatedTexts {
    DepositKind kind = DepositKind::TermDeposit;
    std::string opening; // the window and the console tool start it at today
    std::string term = "12";
    TermUnit termUnit = TermUnit::Months;
    std::string closing; // an account's closing day, "YYYY-MM-DD"
    PartialPeriod partialPeriod = PartialPeriod::Paid;
    std::string deposit = "50000";
    std::string monthlyTopUp = "0";
    std::string topUpDay; // a day 1 … 31 of the month; empty: the opening's day
    std::string rate = "10";
    std::string minimumBalance = "0";
    Capitalisation capitalisation = Capitalisation::None;
    CreditDay creditDay = CreditDay::Opening;
    InterestTo interestTo = InterestTo::Deposit;
    DayBasis basis = DayBasis::Actual;
    Accrual accrual = Accrual::DailyBalance;
    std::vector<BalanceRateText> balanceRates;
    BalanceReading balanceReading = BalanceReading::Parts;
    std::vector<OperationText> operations;
    std::vector<RateStepText> rateSteps;
    // A term deposit's early closing day, "YYYY-MM-DD"; empty: none. Its rows of rates, none
    // for the demand rate, 0,01 % a year.
    std::string earlyClosing;
    std::vector<EarlyRateText> earlyRates;
    std::string keyRate = "16";
    std::string otherInterest = "0";
    bool timeTaskChosen = true;
    std::string target = "100"; // thousands of roubles
    char separator = ',';

    friend bool operator==(const DatedTexts &, const DatedTexts &) = default;
};

// The texts in the order they are read.
enum class DatedField : std::uint8_t {
    Opening,
    Term,
    Closing,
    Deposit,
    MonthlyTopUp,
    TopUpDay,
    Rate,
    MinimumBalance,
    Capitalisation, // not a text: the choice, which an account refuses without capitalisation
    BalanceRateAmount,
    BalanceRateRate,
    RateStepDate,
    RateStepRate,
    OperationDate,
    OperationAmount,
    EarlyClosing,
    EarlyRateDay,
    EarlyRateValue,
    KeyRate,
    OtherInterest,
    Target,
};

// Why a text was refused.
enum class DatedRefusal : std::uint8_t {
    NotADate,       // not YYYY-MM-DD
    NoSuchDate,     // 2027-02-31
    OpeningOutside, // before 01.01.2021 or after 31.12.2100
    OutsideTerm,    // not strictly between the opening and the maturity (or the closing)
    // An account's closing not after the opening, or more than 36 525 days after it.
    ClosingRange,
    NotIncreasing,    // a row of rates by balance whose amount is not above the one before
    TooManyRows,      // a fourth row of rates by balance
    NoCapitalisation, // an account "без капитализации": an account always credits
    DayOfMonthRange,  // a top-up day outside 1 … 31
    DayHeldBelowOne,  // an early rate from a day held below 1
    EarlyClosingForTime, // an early closing with the time task, which looks for a term
    NotANumber,
    NotAWholeNumber,
    TooFine,   // a fraction of a kopeck, or a rate past millionths of a percent
    Negative,  // an amount or a rate below 0
    TooLarge,  // an amount of 10^13 roubles or more, a rate above 100 %
    Zero,      // an operation of 0
    TermRange, // a term outside 1 … 1200 months or 1 … 36 525 days
};

// A text that did not read: its field, the row of an operation or a rate step, and why.
struct DatedInputError {
    DatedField field = DatedField::Opening;
    std::size_t row = 0;
    DatedRefusal refusal = DatedRefusal::NotANumber;

    friend bool operator==(const DatedInputError &, const DatedInputError &) = default;
};

// What the texts say: the deposit, and the saver's tax circumstances typed beside it (the key
// rate and the other deposits' interest).
struct DatedInput {
    DatedDeposit deposit;
    TaxCircumstances circumstances;

    friend bool operator==(const DatedInput &, const DatedInput &) = default;
};

// Reads the texts in the order of DatedField and stops at the first that does not read. Of the
// task's two fields only the chosen task's is read (for an account, its closing day in place of
// the term); operations and rate steps are checked against the term's maturity or the
// account's closing, or for the time task the longest term's, 1200 months. An account has no
// early closing: its texts are not read, as the term's are not. At most three rows of rates by
// balance are read.
std::variant<DatedInput, DatedInputError> readDatedInput(const DatedTexts &texts);

// "YYYY-MM-DD" with a day that exists; nothing for any other text.
std::optional<Date> parseIsoDate(const std::string &text);
std::string isoDateText(Date date);
// "DD.MM.YYYY", as the report and the statement write a date.
std::string dateText(Date date);
