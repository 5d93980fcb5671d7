#pragma once

#include "numtext/datedtexts.h"
#include "numtext/monthtexts.h"

#include <optional>
#include <string>

// One set of terms in a comparison: a name of the user's and the field texts exactly as
// typed, with the separator they were typed with. A dated deposit's offer holds its texts in
// `dated` and leaves `texts` as a new offer has them; a month-model offer has no `dated`.
struct Offer {
    std::string name;
    MonthTexts texts;
    std::optional<DatedTexts> dated{};

    friend bool operator==(const Offer &, const Offer &) = default;
};

// The name an offer gets when added: its rate as typed and its capitalisation as the
// window's list names it, e.g. "10 %, ежемесячная" (no item chosen reads as none).
std::string defaultOfferName(const MonthTexts &texts);
// A dated deposit's: the same, said to count by dates, e.g. "16 %, ежемесячная, по датам".
std::string defaultOfferName(const DatedTexts &texts);

// The capitalisation list's item for an item index; an index outside the list (no item
// chosen) reads as the first, as it does for terms read afresh.
const char *capitalisationItemText(int index);

// The text without the blanks around it.
std::string trimmedText(const std::string &text);

// The same texts as if typed with another decimal separator, for an offer sent back into a
// window whose user types that one: in each real-number text the old and the new separator
// change places, so a text converts under the new separator exactly when it did under the
// old, to the same value (for the separators users have: "," and "."). The term, a whole
// number, and the month the deposit opens stay as typed.
MonthTexts withSeparator(MonthTexts texts, char separator);
// The same for a dated deposit: its amounts and rates, those of its operations and rate steps
// included, change separators; its dates and its term stay as typed.
DatedTexts withSeparator(DatedTexts texts, char separator);
