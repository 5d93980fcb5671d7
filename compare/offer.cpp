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

std::string defaultOfferName(const MonthTexts &texts)
{
    const std::string rate = trimmedText(texts.interestRate);
    const char *capitalisation = capitalisationItemText(texts.capitalisationIndex);
    return rate.empty() ? capitalisation : rate + " %, " + capitalisation;
}

std::string defaultOfferName(const DatedTexts &texts)
{
    const std::string rate = trimmedText(texts.rate);
    const std::string capitalisation = capitalisationName(texts.capitalisation).item;
    return (rate.empty() ? capitalisation : rate + " %, " + capitalisation) + ", по датам";
}

MonthTexts withSeparator(MonthTexts texts, char separator)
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

DatedTexts withSeparator(DatedTexts texts, char separator)
{
    if (separator == texts.separator)
        return texts;
    for (std::string *text :
         {&texts.deposit, &texts.monthlyTopUp, &texts.rate, &texts.minimumBalance, &texts.keyRate,
          &texts.otherInterest, &texts.target})
        swapCharacters(*text, texts.separator, separator);
    for (OperationText &operation : texts.operations)
        swapCharacters(operation.amount, texts.separator, separator);
    for (RateStepText &step : texts.rateSteps)
        swapCharacters(step.rate, texts.separator, separator);
    texts.separator = separator;
    return texts;
}
