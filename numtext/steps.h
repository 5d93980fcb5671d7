#pragma once

#include <string>
#include <string_view>

// The direction of one step.
enum class StepDirection { Up, Down };

// The input fields that can be stepped.
enum class StepField {
    InitialDeposit,
    MonthlyTopUp,
    InterestRate,
    TargetSavings,
    TermMonths,
    TaxRate,
    RefinancingRate,
    KeyRate,
    OtherInterest
};

// The field's new text after one step. A text that is no number counts as 0; a step down
// that ends below the field's threshold gives 0.
std::string steppedText(StepField field, std::string_view text, StepDirection direction,
                        char separator);
