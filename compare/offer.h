#pragma once

#include "numtext/deposittexts.h"

#include <string>

// One set of terms in a comparison: a name of the user's and the texts of the deposit exactly
// as typed, in one model's texts, with the separator they were typed with.
struct Offer {
    std::string name;
    DepositTexts terms;

    friend bool operator==(const Offer &, const Offer &) = default;
};

// What an offer is of either model, each model's own way (compare/monthoffer.h,
// compare/datedoffer.h): the name it gets when added, its texts as if typed with another
// decimal separator, and its terms in short, re-typed with the given separator.
std::string defaultOfferName(const DepositTexts &terms);
DepositTexts withSeparator(DepositTexts terms, char separator);
std::string termsInShort(const DepositTexts &terms, char separator);

// Whether the comparison takes the texts in as an offer, and the texts as the window of their
// model takes them back, typed with its separator.
bool takenAsOffer(const DepositTexts &terms);
DepositTexts sentBack(DepositTexts terms, char separator);
