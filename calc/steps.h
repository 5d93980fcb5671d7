#pragma once

#include <string>
#include <string_view>

// The direction of one step.
enum TUDBtnType { btNext, btPrev };

// The seven input fields that can be stepped.
enum class TStepField {
    BeginSavingsSize,
    RenewalSize,
    Profit,
    EndSavingSize,
    DepositTime,
    TaxRate,
    RefinRate
};

// The field's new text after one step up (btNext) or down (btPrev). A text that is no
// number counts as 0; a step down that ends below the field's threshold gives 0.
std::string SteppedText(TStepField field, std::string_view text, TUDBtnType button, char separator);
