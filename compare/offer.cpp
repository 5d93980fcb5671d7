#include "compare/offer.h"

#include "report/capitalisationnames.h"

namespace
{

void swapCharacters(std::string &text, char a, char b)
{
    for (char &c : text) {
        if (c == a)
            c = b;
        else if (c == b)
            c = a;
    }
}

} // namespace

const char *capitalisationItemText(int index)
{
    if (index < 0 || index >= int(kCapitalisationNames.size()))
        index = 0;
    return kCapitalisationNames[std::size_t(index)].item;
}

std::string trimmedText(const std::string &text)
{
    // The blank is the only character the number texts allow around a number.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string defaultOfferName(const TermTexts &texts)
{
    const std::string rate = trimmedText(texts.interestRate);
    const char *capitalisation = capitalisationItemText(texts.capitalisationIndex);
    return rate.empty() ? capitalisation : rate + " %, " + capitalisation;
}

TermTexts withSeparator(TermTexts texts, char separator)
{
    if (separator == texts.separator)
        return texts;
    // The start "MM.YYYY" is no real-number text: its point stays.
    for (std::string *text :
         {&texts.initialDeposit, &texts.monthlyTopUp, &texts.interestRate, &texts.targetSavings,
          &texts.taxRate, &texts.refinancingRate, &texts.keyRate, &texts.otherInterest})
        swapCharacters(*text, texts.separator, separator);
    texts.separator = separator;
    return texts;
}
