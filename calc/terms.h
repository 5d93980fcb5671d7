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

// The terms of one calculation. Amounts in roubles, rates as annual fractions, the term
// in months. The window owns one, created all zero, and only readTerms writes it.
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
};
