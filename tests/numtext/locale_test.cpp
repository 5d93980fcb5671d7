#include "numtext/fixedfield.h"
#include "numtext/generalnumber.h"
#include "numtext/realtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace
{

// A Russian locale by its name in glibc and in Windows' C runtime.
bool setRussianLocale()
{
    for (const char *name : {"ru_RU.UTF-8", "Russian_Russia.1251"})
        if (std::setlocale(LC_ALL, name) != nullptr)
            return true;
    return false;
}

// The program runs under the user's locale; in a Russian one the C library's own decimal
// character is a comma, which must not leak into the texts read and written here.
TEST(NumberTexts, IgnoreTheProcessLocale)
{
    if (!setRussianLocale())
        GTEST_SKIP() << "no Russian locale is installed";
    const std::string libraryPoint = std::localeconv()->decimal_point;
    const std::optional<Extended> withPoint = parseRealText("2.5", '.');
    const std::optional<Extended> withComma = parseRealText("2,5", ',');
    const std::string fixedWithPoint = formatFixedField(1234.5L, '.');
    const std::string exponentWithPoint = formatFixedField(1.5e20L, '.');
    const std::string generalWithPoint = formatGeneralNumber(10.1, '.');
    const std::string generalWithComma = formatGeneralNumber(10.1, ',');
    std::setlocale(LC_ALL, "C");

    ASSERT_EQ(libraryPoint, ",");
    EXPECT_EQ(withPoint, 2.5L);
    EXPECT_EQ(withComma, 2.5L);
    EXPECT_EQ(fixedWithPoint, "   1234.50");
    EXPECT_EQ(exponentWithPoint, "    1.5E20");
    EXPECT_EQ(generalWithPoint, "10.1");
    EXPECT_EQ(generalWithComma, "10,1");
}

} // namespace
