#include "numeric/clocale.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// MinGW's strtold and printf read the decimal character from localeconv(), and the C runtime
// that Windows ships has no per-thread locale that could be set to "C" for one call; setting
// it for the whole process would race with any other thread. So neither conversion is given
// or left a decimal character: the text read has none, and the one printed is put back to a
// point.

namespace
{

// Extended values below 2 x LDBL_MIN lie 2^-16445 apart, so a text exactly midway between
// two of them ends in a 5 at the 16446th place after the point.
constexpr std::int64_t kSubnormalTiePlace = 16446;

Extended readInteger(bool negative, std::string_view digits, std::int64_t pointExponent)
{
    // 0.d1...dn x 10^e is the integer d1...dn x 10^(e - n).
    std::string integer = negative ? "-" : "";
    integer += digits;
    integer += 'e';
    integer += std::to_string(pointExponent - static_cast<std::int64_t>(digits.size()));
    // Correctly rounded to the 64-bit significand, from all the digits (mingw-w64's gdtoa),
    // but for the ties below.
    return __mingw_strtold(integer.c_str(), nullptr);
}

bool hasOddSignificand(Extended value)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, &value, sizeof significand);
    return (significand & 1) != 0;
}

} // namespace

Extended decimalToExtended(bool negative, std::string_view digits, std::int64_t pointExponent)
{
    // mingw-w64's gdtoa gives LDBL_MIN for an exact tie between two such small values when
    // rounding up carries into a new power of two ((2^j - 1/2) x 2^-16445). The texts a hair
    // nearer to 0 and further from it are no ties and read right. When they read as two
    // values, the text is the tie between them, and it goes to the even significand.
    if (pointExponent - static_cast<std::int64_t>(digits.size()) == -kSubnormalTiePlace &&
        digits.back() == '5') {
        std::string nearer(digits);
        nearer.back() = '4';
        nearer += '9';
        std::string further(digits);
        further += '1';
        const Extended low = readInteger(negative, nearer, pointExponent);
        const Extended high = readInteger(negative, further, pointExponent);
        return hasOddSignificand(low) ? high : low;
    }
    return readInteger(negative, digits, pointExponent);
}

std::string exponentText(long double value, int fractionDigits)
{
    // MinGW's own printf: the C runtime's does not know the 80-bit long double.
    char buffer[64];
    __mingw_snprintf(buffer, sizeof buffer, "%.*Le", fractionDigits, value);
    const std::string_view printed = buffer;
    if (fractionDigits == 0)
        return std::string(printed);
    // Whatever stands between the first digit and the next is the locale's decimal text.
    const std::size_t first = printed.find_first_of("0123456789");
    const std::size_t next = printed.find_first_of("0123456789", first + 1);
    std::string text(printed.substr(0, first + 1));
    text += '.';
    text += printed.substr(next);
    return text;
}
