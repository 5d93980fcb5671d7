#pragma once

#include "numtext/datedtexts.h"
#include "numtext/monthtexts.h"

#include <variant>

// A deposit as the user typed it, in the texts of either model: the month model's or the dated
// deposit's. What takes a deposit of either visits it, each model's behaviour in a file of its
// own; a third model is one more alternative.
using DepositTexts = std::variant<MonthTexts, DatedTexts>;

// The decimal separator the texts were typed with.
inline char separatorOf(const DepositTexts &texts)
{
    return std::visit([](const auto &typed) { return typed.separator; }, texts);
}
