#include "tools/console.h"

#include <clocale>
#include <cstring>

char userDecimalSeparator()
{
    std::setlocale(LC_NUMERIC, "");
    const char *point = std::localeconv()->decimal_point;
    return point && std::strlen(point) == 1 ? point[0] : '.';
}

// The arguments' bytes are taken as they come: UTF-8 under the locales the tool is used in.
int main(int argc, char **argv)
{
    return runTool({argv + 1, argv + argc});
}
