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

struct DatedTexts {
    std::string opening; // the window and the console tool start it at today
    std::string term = "12";
    TermUnit termUnit = TermUnit::Months;
    std::string deposit = "50000";
    std::string monthlyTopUp = "0";
    std::string rate = "10";
    std::string minimumBalance = "0";
    Capitalisation capitalisation = Capitalisation::None;
    CreditDay creditDay = CreditDay::Opening;
    InterestTo interestTo = InterestTo::Deposit;
    DayBasis basis = DayBasis::Actual;
    std::vector<OperationText> operations;
    std::vector<RateStepText> rateSteps;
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
    Deposit,
    MonthlyTopUp,
    Rate,
    MinimumBalance,
    RateStepDate,
    RateStepRate,
    OperationDate,
    OperationAmount,
    KeyRate,
    OtherInterest,
    Target,
};

// Why a text was refused.
enum class DatedRefusal : std::uint8_t {
    NotADate,       // not YYYY-MM-DD
    NoSuchDate,     // 2027-02-31
    OpeningOutside, // before 01.01.2021 or after 31.12.2100
    OutsideTerm,    // not strictly between the opening and the maturity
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
// task's two fields only the chosen task's is read; operations and rate steps are checked
// against the term's maturity, or for the time task the longest term's, 1200 months.
std::variant<DatedInput, DatedInputError> readDatedInput(const DatedTexts &texts);

// "YYYY-MM-DD" with a day that exists; nothing for any other text.
std::optional<Date> parseIsoDate(const std::string &text);
std::string isoDateText(Date date);
// "DD.MM.YYYY", as the report and the statement write a date.
std::string dateText(Date date);
