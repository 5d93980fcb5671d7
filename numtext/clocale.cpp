/*
 * Creates the "C" locale object on the first call and returns that same object from then on.
 */
#include "numtext/clocale.h"

#include <stdexcept>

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
