#pragma once

#include <cstdint>

// How often interest joins the balance. The values are the items' positions in the
// window's capitalisation list.
enum class Capitalisation : std::uint8_t {
    None = 0,
    Monthly = 1,
    Quarterly = 2,
    HalfYearly = 3,
    Yearly = 4
};

// Which question the calculation answers: when the savings pass the target, or what they
// amount to after the term.
enum class Task : std::uint8_t { Time, Size };

// Which law the report's tax follows.
enum class TaxRule : std::uint8_t {
    // The tax rate on the interest above what the refinancing rate would earn, taken from
    // the balance at the end of every capitalisation period.
    Refinancing,
    // Personal income tax on a calendar year's interest above that year's tax-free amount
    // (the 2021 tax year on, 2021 and 2022 exempt): the bank withholds nothing, the saver pays
    // the next year.
    IncomeTax,
};

// The terms of one calculation. Amounts in roubles, rates as annual fractions, the term
// in months. The window owns one, created all zero, and only readMonthTerms writes it.
struct DepositTerms {
    double initialDeposit = 0;
    double monthlyTopUp = 0;
    double interestRate = 0;
    double targetSavings = 0;
    std::int32_t termMonths = 0;
    Capitalisation capitalisation = Capitalisation::None;
    double taxRate = 0;
    double refinancingRate = 0;
    Task task = Task::Time;

    TaxRule taxRule = TaxRule::Refinancing;
    // Read under TaxRule::IncomeTax only. The month the deposit opens, counted from January
    // of year 0 (year * 12 + month - 1): the term's month t ends in calendar month
    // startMonth + t.
    std::int32_t startMonth = 0;
};

// The saver's tax circumstances (calc/taxcircumstances.h) as the month model reads them and
// its report writes them back, in doubles: the income tax takes them to the exact figures
// where it taxes (calc/monthincometax.h). Passed beside the terms, read under
// TaxRule::IncomeTax only.
struct MonthCircumstances {
    double keyRate = 0;       // the Bank of Russia key rate for years from 2026, a fraction
    double otherInterest = 0; // the interest the saver's other deposits bring a year, roubles
};
