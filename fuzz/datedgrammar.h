#pragma once

#include "calc/calendar.h"
#include "calc/dateddeposit.h"
#include "numtext/datedtexts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// A second reading of the dated deposit's texts, independent of numtext/ and calc/calendar:
// its own day count, its own month arithmetic and a plain reading of the exact decimals. The
// dated fuzz target holds readDatedInput and the calendar to it.

struct PlainDay {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

// The day, when it exists in the Gregorian calendar.
std::optional<Date> plainDate(PlainDay day);
// "YYYY-MM-DD" with a day that exists.
std::optional<Date> plainIsoDate(const std::string &text);
PlainDay plainDay(Date date);
// The months added from the day itself, its day of the month kept or clamped to the month's end.
Date plainAddMonths(Date date, std::int32_t months);
Date plainLastDayOfMonth(std::int32_t year, std::int32_t month);
// "YYYY-MM-DD", and "DD.MM.YYYY" as the report writes a date.
std::string plainIsoText(Date date);
std::string plainDotText(Date date);

// Every reason a text may be refused for, as a set: a text can be too fine and too large at
// once, and the reader names one of them.
using RefusalSet = unsigned;
constexpr RefusalSet refusalBit(DatedRefusal refusal)
{
    return 1u << unsigned(refusal);
}

// The first text that does not read, with every reason that holds for it.
struct PlainRefusal {
    DatedField field = DatedField::Opening;
    std::size_t row = 0;
    RefusalSet reasons = 0;
};

// The deposit and the saver's circumstances the texts describe, or the first text, in the
// order of DatedField, that does not read.
std::variant<DatedInput, PlainRefusal> readDatedPlainly(const DatedTexts &texts);
