#include "calc/growthroot.h"

namespace
{

// The search looks for a growth factor between 2^-kMaxDoublings and 2^kMaxDoublings.
constexpr int kMaxDoublings = 64;
// It halves the bracket until its width is this fraction of its lower end: 12 times this is
// a monthly factor's annual relative error, well inside the yield's precision. From a bracket
// of one doubling that takes 47 halvings; the count is capped all the same.
constexpr Extended kBracketWidth = 1e-14L;
constexpr int kMaxHalvings = 200;

} // namespace

std::optional<GrowthBracket> bracketGrowthRoot(const GrowthSide &side)
{
    const int atOne = side(1);
    if (atOne == 0)
        return GrowthBracket{1, 1};
    Extended up = 1;
    Extended down = 1;
    for (int k = 0; k < kMaxDoublings; ++k) {
        const int atUp = side(up * 2);
        if (atUp == 0)
            return GrowthBracket{up * 2, up * 2};
        if (atUp != atOne)
            return GrowthBracket{up, up * 2};
        up *= 2;
        const int atDown = side(down / 2);
        if (atDown == 0)
            return GrowthBracket{down / 2, down / 2};
        if (atDown != atOne)
            return GrowthBracket{down / 2, down};
        down /= 2;
    }
    return std::nullopt;
}

Extended bisectGrowthRoot(const GrowthSide &side, GrowthBracket bracket)
{
    Extended lo = bracket.low;
    Extended hi = bracket.high;
    if (lo == hi)
        return lo;
    const int atLo = side(lo);
    for (int k = 0; k < kMaxHalvings && hi - lo > lo * kBracketWidth; ++k) {
        const Extended mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        const int atMid = side(mid);
        if (atMid == 0)
            return mid;
        if (atMid == atLo)
            lo = mid;
        else
            hi = mid;
    }
    return lo + (hi - lo) / 2;
}

std::optional<Extended> growthRoot(const GrowthSide &side)
{
    const std::optional<GrowthBracket> bracket = bracketGrowthRoot(side);
    if (!bracket)
        return std::nullopt;
    return bisectGrowthRoot(side, *bracket);
}
