#pragma once

#include "compare/comparisonrow.h"
#include "numtext/monthtexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A month-model offer in a comparison over a horizon of months. Over a horizon of H months it
// is the size task for a term of H months: its own task's target and term are not read, so
// their texts cannot spoil the row. Each function has its dated deposit's namesake in
// compare/datedoffer.h, which the comparison visits.

// The name an offer gets when added: its rate as typed and its capitalisation as the
// window's list names it, e.g. "10 %, ежемесячная" (no item chosen reads as none).
std::string defaultOfferName(const MonthTexts &texts);

// The same texts as if typed with another decimal separator, for an offer sent back into a
// window whose user types that one: in each real-number text the old and the new separator
// change places, so a text converts under the new separator exactly when it did under the
// old, to the same value (for the separators users have: "," and "."). The term, a whole
// number, and the month the deposit opens stay as typed.
MonthTexts withSeparator(MonthTexts texts, char separator);

// Whether the comparison takes the texts in as an offer: every text the offer's own task reads
// converts, as the main window's calculation wants; else the window says they do not.
bool takenAsOffer(const MonthTexts &texts);

// The texts as the main window takes them back: typed with its separator, and with no
// capitalisation item chosen counted as none, as the comparison counted it (the window would
// keep its last calculation's instead).
MonthTexts sentBack(MonthTexts texts, char separator);

// The terms in short, re-typed with the given separator: "50000 руб. + 1000 руб./мес., 10 %,
// ежемесячная, налог 35 %", and the income-tax rule's inputs a saver tells offers apart by.
std::string termsInShort(const MonthTexts &texts, char separator);

// The month the offer's own task looks at: its term, or the month its time task finds, taken
// into 1 … kMaxTermMonths. None where the texts do not read, or the time task faults, has no
// growth or never reaches the target.
std::optional<std::int32_t> ownMonths(const MonthTexts &texts);

// The row's figures, columns, note and chart line over the horizon: exactly the size task the
// window would run on these texts with the horizon as its term, its figures bit for bit those
// of the schedule's row for that month. The line is kept as far as the schedule reaches when
// the figures fault, and the fault is raised (ArithmeticFault) with the row's figures left
// empty. The name and the terms in short are the caller's.
void fillRow(ComparisonRow &row, const MonthTexts &texts, std::int32_t horizonMonths,
             char separator);

// The savings of months 1 … the horizon as the schedule of the offer's own terms has them
// (Schedule::savings), as far as it reaches; empty where the texts do not convert.
std::vector<double> savingsLine(const MonthTexts &texts, std::int32_t horizonMonths);
