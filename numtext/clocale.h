#pragma once

#include <locale.h>

// The "C" locale as an object, for the C library's number conversions: the program sets
// the user's locale for the whole process, and that would change the decimal character
// that strtold accepts and printf writes.
locale_t classicLocale();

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
