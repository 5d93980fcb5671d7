#pragma once

#include <cstdint>
#include <string>

enum TCapitalization : std::uint8_t { capNone, capMonthly, capQuarterly, capHalfYearly, capYearly };

enum TTaskKind : std::uint8_t { tkTime, tkSize };

// The terms of one calculation. Amounts in roubles, rates as annual fractions, the term
// in months. The window owns one, created all zero, and only ReadTerms writes it.
struct TDepositTerms {
    double BeginSavingsSize = 0;
    double RenewalSize = 0;
    double Profit = 0;
    double EndSavingSize = 0;
    std::int32_t DepositTime = 0;
    TCapitalization Capitalization = capNone;
    double TaxRate = 0;
    double RefinRate = 0;
    TTaskKind Task = tkTime;
};

// What the window holds when a calculation starts: the seven field texts (UTF-8), the
// selected item of the capitalisation list (-1 for none), the task choice and the
// user's decimal separator.
struct TTermTexts {
    std::string BeginSavingsSize = "50000";
    std::string RenewalSize = "0";
    std::string Profit = "10";
    std::string EndSavingSize = "100";
    std::string DepositTime = "12";
    std::string TaxRate = "35";
    std::string RefinRate = "11";
    int CapIndex = -1;
    bool TaskTimeChecked = true;
    char Separator = ',';
};

// Converts the texts into the terms, field by field in a fixed order. Stops at the first
// text that does not convert or value that does not fit a double, and returns false; the
// fields read before it keep their new values.
bool ReadTerms(const TTermTexts &texts, TDepositTerms &terms);
