#pragma once

#include <string>
#include <string_view>

// The direction of one step.
enum class StepDirection { Up, Down };

// The kinds of quantity a field can hold that can be stepped, each with its step.
enum class StepQuantity {
    Amount,        // roubles, by 1 000: a deposit, a minimum balance, other interest
    MonthlyAmount, // roubles, by 100: a monthly top-up
    Rate,          // a percentage a year, by 0,1: a deposit's rate, a key rate
    Percentage,    // a share in percent, by 1: a tax rate
    Thousands,     // thousands of roubles, by 1, read as a whole number: a target
    Count,         // a whole number, by 1: a term in months
};

// Whether texts of the quantity are decimal numbers, typed with the user's decimal separator:
// all but a count.
constexpr bool isDecimalQuantity(StepQuantity quantity)
{
    return quantity != StepQuantity::Count;
}

// The field's new text after one step. A text that is no number counts as 0; a step down
// that ends below the quantity's threshold gives 0.
std::string steppedText(StepQuantity quantity, std::string_view text, StepDirection direction,
                        char separator);
