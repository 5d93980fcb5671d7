#include "numeric/clocale.h"

#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>

namespace
{

// The "C" locale as an object, for the *_l conversions and for uselocale.
locale_t classicLocale()
{
    static const locale_t locale = [] {
        const locale_t created = newlocale(LC_ALL_MASK, "C", locale_t{});
        if (created == locale_t{})
            throw std::runtime_error("cannot create the C locale");
        return created;
    }();
    return locale;
}

// Makes the "C" locale the calling thread's locale for the lifetime of the object.
class ClassicLocaleScope
{
public:
    ClassicLocaleScope() : m_previous(uselocale(classicLocale())) {}
    ~ClassicLocaleScope() { uselocale(m_previous); }
    ClassicLocaleScope(const ClassicLocaleScope &) = delete;
    ClassicLocaleScope &operator=(const ClassicLocaleScope &) = delete;

private:
    locale_t m_previous;
};

} // namespace

Extended decimalToExtended(bool negative, std::string_view digits, std::int64_t pointExponent)
{
    std::string normal = negative ? "-0." : "0.";
    normal += digits;
    normal += 'e';
    normal += std::to_string(pointExponent);
    return strtold_l(normal.c_str(), nullptr, classicLocale());
}

std::string exponentText(long double value, int fractionDigits)
{
    char text[64];
    const ClassicLocaleScope classic;
    std::snprintf(text, sizeof text, "%.*Le", fractionDigits, value);
    return text;
}
