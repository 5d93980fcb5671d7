#pragma once

#include "numeric/numeric.h"

#include <functional>
#include <optional>

// The search for the growth factor at which a saver's payments and what came back balance,
// which an effective yield is made from.

// -1, 0 or 1 as the payments grown by the factor g fall short of, meet or pass what came
// back. Compared, not subtracted: an overflow to an infinity of the right sign still tells the
// side.
using GrowthSide = std::function<int(Extended g)>;

// Two growth factors on either side of a root, low < high; equal where a factor meets it.
struct GrowthBracket {
    Extended low = 1;
    Extended high = 1;
};

// Outward from a growth factor of 1, a doubling up and a halving down in turn, to the first
// change of side: the root nearest to no growth when there are several. None when no factor
// between 2^-64 and 2^64 changes the side.
std::optional<GrowthBracket> bracketGrowthRoot(const GrowthSide &side);

// Halves the bracket until its width is a 10^-14 of its lower end (or no halving narrows it),
// and gives its middle; a factor that meets the root on the way is the root.
Extended bisectGrowthRoot(const GrowthSide &side, GrowthBracket bracket);

// The root the two find; none where there is no bracket.
std::optional<Extended> growthRoot(const GrowthSide &side);
