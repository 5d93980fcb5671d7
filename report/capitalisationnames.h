#pragma once

#include "calc/terms.h"

#include <array>
#include <cstddef>

// The names of the capitalisation modes, in the order of Capitalisation (the window's list
// and its items' indices): the list's item, which the comparison also names an offer by, and
// the word the report's header line prints, and how often interest is credited, as the
// comparison's terms in short of a dated deposit say it.
struct CapitalisationName {
    Capitalisation mode;
    const char *item;
    // The report's lines are fixed texts, kept byte for byte as the report has always printed
    // them, misspelling included: "полугодавая".
    const char *reported;
    const char *adverb;
};

inline constexpr std::array<CapitalisationName, 5> kCapitalisationNames = {{
    {Capitalisation::None, "без капитализации", "без капитализации", "без капитализации"},
    {Capitalisation::Monthly, "ежемесячная", "ежемесячная", "ежемесячно"},
    {Capitalisation::Quarterly, "ежеквартальная", "ежеквартальная", "ежеквартально"},
    {Capitalisation::HalfYearly, "полугодовая", "полугодавая", "раз в полгода"},
    {Capitalisation::Yearly, "ежегодная", "ежегодная", "ежегодно"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kCapitalisationNames.size(); ++i)
            if (kCapitalisationNames[i].mode != Capitalisation(i))
                return false;
        return true;
    }(),
    "the names stand in the order of the modes");

inline const CapitalisationName &capitalisationName(Capitalisation mode)
{
    return kCapitalisationNames[std::size_t(mode)];
}

// The capitalisation list's item for an item index; an index outside the list (no item
// chosen) reads as the first, as it does for terms read afresh.
inline const char *capitalisationItemText(int index)
{
    if (index < 0 || index >= int(kCapitalisationNames.size()))
        index = 0;
    return kCapitalisationNames[std::size_t(index)].item;
}
