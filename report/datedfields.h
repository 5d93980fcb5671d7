#pragma once

#include "numtext/datedtexts.h"
#include "numtext/steps.h"

#include <array>
#include <optional>
#include <string>

// The dated deposit's texts of one field each, a row each: the text it is typed in and what it
// is called wherever a field is named. The report's messages, the console tool, the comparison
// file, the comparison's retyping and the dated window with its kept texts read this table
// rather than listing the fields again. The lists of rows (operations, rate steps, rates by
// balance, early rates) and the choices are not in it.
struct DatedFieldText {
    DatedField field;
    std::string DatedTexts::*text;
    // How the stepper steps it, and so whether it is a decimal number typed with the user's
    // separator; none for the opening, a date.
    std::optional<StepQuantity> steps;
    const char *name;        // in a message: "Сумма вклада"
    const char *option;      // the console tool's option
    const char *fileMember;  // the comparison file's member
    const char *settingsKey; // the dated window's kept texts' key
    // The comparison file's version that brought the member. A member of version 4 or later is
    // written only when its text differs from the initial one, and a file of an earlier
    // version has none.
    int fileVersion = 3;
};

inline constexpr std::array<DatedFieldText, 12> kDatedFieldTexts = {{
    {DatedField::Opening, &DatedTexts::opening, std::nullopt, "Дата открытия", "--open", "opening",
     "opening"},
    {DatedField::Term, &DatedTexts::term, StepQuantity::Count, "Срок", "--term", "term", "term"},
    {DatedField::Closing, &DatedTexts::closing, std::nullopt, "Дата закрытия", "--close", "closing",
     "closing", 4},
    {DatedField::Deposit, &DatedTexts::deposit, StepQuantity::Amount, "Сумма вклада", "--deposit",
     "deposit", "deposit"},
    {DatedField::MonthlyTopUp, &DatedTexts::monthlyTopUp, StepQuantity::MonthlyAmount,
     "Ежемесячное пополнение", "--top-up", "topUp", "monthlyTopUp"},
    {DatedField::TopUpDay, &DatedTexts::topUpDay, StepQuantity::Count, "День пополнений",
     "--top-up-day", "topUpDay", "topUpDay", 4},
    {DatedField::Rate, &DatedTexts::rate, StepQuantity::Rate, "Ставка по вкладу", "--rate", "rate",
     "rate"},
    {DatedField::MinimumBalance, &DatedTexts::minimumBalance, StepQuantity::Amount,
     "Неснижаемый остаток", "--min-balance", "minimumBalance", "minimumBalance"},
    {DatedField::EarlyClosing, &DatedTexts::earlyClosing, std::nullopt, "Досрочное закрытие",
     "--close-early", "earlyClosing", "earlyClosing", 4},
    {DatedField::KeyRate, &DatedTexts::keyRate, StepQuantity::Rate, "Ключевая ставка", "--key-rate",
     "keyRate", "keyRate"},
    {DatedField::OtherInterest, &DatedTexts::otherInterest, StepQuantity::Amount,
     "Проценты по другим вкладам", "--other-interest", "otherInterest", "otherInterest"},
    {DatedField::Target, &DatedTexts::target, StepQuantity::Thousands, "Размер сбережений",
     "--target", "target", "target"},
}};

// The field's row; none for a text of an operation or a rate step.
inline const DatedFieldText *datedFieldText(DatedField field)
{
    for (const DatedFieldText &row : kDatedFieldTexts) {
        if (row.field == field)
            return &row;
    }
    return nullptr;
}
