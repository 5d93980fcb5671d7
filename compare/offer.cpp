/*
 * Hands each call to the overload for the model the variant holds, picked by the texts' concrete
 * type inside std::visit. A model lacking its own overload could still compile: its texts would
 * convert back to DepositTexts and the call would recurse without end.
 */
#include "compare/offer.h"

#include "compare/datedoffer.h"
#include "compare/monthoffer.h"

std::string defaultOfferName(const DepositTexts &terms)
{
    return std::visit([](const auto &texts) { return defaultOfferName(texts); }, terms);
}

DepositTexts withSeparator(DepositTexts terms, char separator)
{
    // The return type is spelled out because std::visit needs the same one from every alternative.
    return std::visit(
        [separator](auto texts) -> DepositTexts {
            return withSeparator(std::move(texts), separator);
        },
        std::move(terms));
}

bool takenAsOffer(const DepositTexts &terms)
{
    return std::visit([](const auto &texts) { return takenAsOffer(texts); }, terms);
}

DepositTexts sentBack(DepositTexts terms, char separator)
{
    return std::visit(
        [separator](auto texts) -> DepositTexts { return sentBack(std::move(texts), separator); },
        std::move(terms));
}

std::string termsInShort(const DepositTexts &terms, char separator)
{
    return std::visit([separator](const auto &texts) { return termsInShort(texts, separator); },
                      terms);
}
