#include "compare/typedtext.h"

std::string trimmedText(const std::string &text)
{
    // The blank is the only character the number texts allow around a number.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void swapSeparators(std::string &text, char separator, char other)
{
    for (char &c : text) {
        if (c == separator)
            c = other;
        else if (c == other)
            c = separator;
    }
}
