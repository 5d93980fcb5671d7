#pragma once

#include "calc/taxrule.h"
#include "numtext/monthtexts.h"
#include "numtext/steps.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The month model's fields, a row each in the order of MonthField: the text it is typed in and
// what it is called wherever a field is named. The console tool, the comparison file, the
// comparison's retyping and the main window read this table rather than listing the fields
// again.
struct MonthFieldText {
    MonthField field;
    std::string MonthTexts::*text;
    // How the stepper steps it, and so whether it is a decimal number typed with the user's
    // separator; none for the start month.
    std::optional<StepQuantity> steps;
    // The tax rule's input it is, where only a rule that reads it reads it (calc/taxrule.h).
    std::optional<RuleInput> ruleInput;
    const char *option;        // the console tool's option
    const char *earlierOption; // the option's earlier name, which scripts may still use
    const char *fileMember;    // the comparison file's member
};

inline constexpr std::array<MonthFieldText, 10> kMonthFieldTexts = {{
    {MonthField::InitialDeposit, &MonthTexts::initialDeposit, StepQuantity::Amount, std::nullopt,
     "--deposit", "--begin", "deposit"},
    {MonthField::MonthlyTopUp, &MonthTexts::monthlyTopUp, StepQuantity::MonthlyAmount, std::nullopt,
     "--top-up", "--renewal", "topUp"},
    {MonthField::InterestRate, &MonthTexts::interestRate, StepQuantity::Rate, std::nullopt,
     "--rate", "--profit", "rate"},
    {MonthField::TaxRate, &MonthTexts::taxRate, StepQuantity::Percentage, RuleInput::TaxRate,
     "--tax", nullptr, "tax"},
    {MonthField::RefinancingRate, &MonthTexts::refinancingRate, StepQuantity::Rate,
     RuleInput::RefinancingRate, "--refinancing-rate", "--refin", "refinancingRate"},
    {MonthField::DepositStart, &MonthTexts::depositStart, std::nullopt, RuleInput::DepositStart,
     "--start", nullptr, "depositStart"},
    {MonthField::KeyRate, &MonthTexts::keyRate, StepQuantity::Rate, RuleInput::KeyRate,
     "--key-rate", nullptr, "keyRate"},
    {MonthField::OtherInterest, &MonthTexts::otherInterest, StepQuantity::Amount,
     RuleInput::OtherInterest, "--other-interest", nullptr, "otherInterest"},
    {MonthField::TargetSavings, &MonthTexts::targetSavings, StepQuantity::Thousands, std::nullopt,
     "--target", nullptr, "target"},
    {MonthField::TermMonths, &MonthTexts::termMonths, StepQuantity::Count, std::nullopt, "--term",
     nullptr, "term"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kMonthFieldTexts.size(); ++i)
            if (kMonthFieldTexts[i].field != MonthField(i))
                return false;
        return true;
    }(),
    "the rows stand in the order of the fields");

inline const MonthFieldText &monthFieldText(MonthField field)
{
    return kMonthFieldTexts[std::size_t(field)];
}
