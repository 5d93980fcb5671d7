#pragma once

#include "calc/terms.h"

#include <cstdint>
#include <optional>
#include <string>

// What the window holds when a calculation starts: the seven field texts (UTF-8), the
// selected item of the capitalisation list (-1 for none), the task choice and the
// user's decimal separator. The defaults are the texts the window starts with.
struct MonthTexts {
    std::string initialDeposit = "50000";
    std::string monthlyTopUp = "0";
    std::string interestRate = "10";
    std::string targetSavings = "100";
    std::string termMonths = "12";
    std::string taxRate = "35";
    std::string refinancingRate = "11";
    int capitalisationIndex = -1;
    bool timeTaskChosen = true;
    char separator = ',';

    TaxRule taxRule = TaxRule::Refinancing;
    // The income-tax rule's texts. The month the deposit opens as "MM.YYYY"; empty here,
    // since the window and the console tool start it at the current month.
    std::string depositStart;
    std::string keyRate = "16";
    std::string otherInterest = "0";

    friend bool operator==(const MonthTexts &, const MonthTexts &) = default;
};

// The texts readMonthTerms reads, in the order it reads them.
enum class MonthField : std::uint8_t {
    InitialDeposit,
    MonthlyTopUp,
    InterestRate,
    TaxRate,
    RefinancingRate,
    DepositStart,
    KeyRate,
    OtherInterest,
    TargetSavings,
    TermMonths,
};

// Converts the texts into the terms and the saver's circumstances beside them, field by field
// in the order of MonthField. Stops at the first text that does not convert or value that does
// not fit a double, and returns its field; the fields read before it keep their new values.
// Nothing when every text converted.
//
// Of the tax rule's own texts only those the chosen rule reads are read (calc/taxrule.h): the
// tax rate and the refinancing rate, or the start "MM.YYYY" within 01.2021 … 12.2100, the key
// rate as a percentage within 0 … 100 and the other deposits' interest, not negative, which
// are the circumstances. Of the task's two fields only the chosen task's is read.
std::optional<MonthField> readMonthTerms(const MonthTexts &texts, DepositTerms &terms,
                                         MonthCircumstances &circumstances);

// The income-tax rule's texts as readMonthTerms reads them; nothing for a text it refuses. The key
// rate is a percentage within 0 … 100 (a fraction when read), the other deposits' interest
// an amount not below 0, the start a month "MM.YYYY" within 01.2021 … 12.2100 (a calendar
// month as in numtext/monthtext.h).
std::optional<double> readKeyRate(const std::string &text, char separator);
std::optional<double> readOtherInterest(const std::string &text, char separator);
std::optional<std::int32_t> readDepositStart(const std::string &text);
