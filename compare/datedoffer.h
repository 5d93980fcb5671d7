#pragma once

#include "calc/calendar.h"
#include "compare/comparisonrow.h"
#include "numtext/datedtexts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A dated deposit as an offer in a comparison over a horizon of months. Its own task and term
// are not read, as a month-model offer's target is not: over a horizon of H months it is the
// size task for a term of H months from its opening, so that it shares the month axis with the
// month-model offers. Each function has its month-model namesake in compare/monthoffer.h,
// which the comparison visits.

// The name a dated deposit's offer gets when added: its rate as typed and its capitalisation as
// the window's list names it, said to count by dates, e.g. "16 %, ежемесячная, по датам".
std::string defaultOfferName(const DatedTexts &texts);

// The same texts as if typed with another decimal separator (as the month model's): its amounts
// and rates, those of its operations and rate steps included, change separators; its dates and
// its term stay as typed.
DatedTexts withSeparator(DatedTexts texts, char separator);

// The dated window takes in every dated deposit as an offer: its row says what does not read.
inline bool takenAsOffer(const DatedTexts &)
{
    return true;
}

// The texts as the dated window takes them back: typed with its separator.
inline DatedTexts sentBack(DatedTexts texts, char separator)
{
    return withSeparator(std::move(texts), separator);
}

// The texts a dated offer is read from over a horizon: the size task for a term of the
// horizon's months, without the operations and rate steps whose date reads and falls on or
// after that term's maturity (a date that does not read stays, for the reader to refuse).
struct DatedTextsOverHorizon {
    DatedTexts texts;
    std::optional<Date> maturity; // none where the opening does not read
    std::size_t leftOut = 0;      // the operations and rate steps left out
};
DatedTextsOverHorizon datedTextsOverHorizon(const DatedTexts &texts, std::int32_t horizonMonths);

// The row's figures, columns, note, left-out note and chart line over the horizon; the name and
// the terms in short are the caller's. The line is kept as far as it reaches when the figures
// fault, and a fault of the figures is raised (ArithmeticFault) with the row's figures left
// empty.
void fillRow(ComparisonRow &row, const DatedTexts &texts, std::int32_t horizonMonths,
             char separator);

// The savings at the end of each month 1 … the horizon from the opening, were the deposit
// (without what the horizon leaves out) to mature that day, in roubles; as far as they reach
// before a withdrawal is refused or a sum overflows. Empty where the texts do not read. Each is
// the savings of the deposit of that many months, but for a rate step dated on its maturity:
// the day of the maturity earns at that step's rate, as the time task counts it, where the row
// over that month's horizon leaves the step out.
std::vector<double> savingsLine(const DatedTexts &texts, std::int32_t horizonMonths);

// The months of the offer's own task: its term in months; a term in days as the least number of
// months whose maturity is not before the days' maturity; or the month its time task finds.
// Taken into 1 … kMaxTermMonths; none where the texts do not read, the time task's target is
// not reached, a withdrawal is refused or a sum overflows.
std::optional<std::int32_t> ownMonths(const DatedTexts &texts);

// The terms in short, in words, amounts and rates re-typed with the given separator:
// "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, 2 операции, 1 смена ставки".
std::string termsInShort(const DatedTexts &texts, char separator);
