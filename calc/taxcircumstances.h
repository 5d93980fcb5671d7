#pragma once

#include <cstdint>

// The saver's tax circumstances: facts about her tax year rather than about one deposit, which
// the income tax on each of her deposits reads beside it. Exact: the key rate in millionths of
// a percent, amounts in whole kopecks.
//
// Callers ask through taxFreeKopecks and otherInterestKopecks for a year, never the members:
// the rate and the other interest may come to differ from year to year.
struct TaxCircumstances {
    // The Bank of Russia key rate that sets the tax-free amount of the years from 2026, in
    // millionths of a percent: 16 % is 16 000 000.
    std::int64_t keyRate = 0;
    // The interest the saver's other deposits bring a year, in kopecks.
    std::int64_t otherInterest = 0;

    friend bool operator==(const TaxCircumstances &, const TaxCircumstances &) = default;
};

// A calendar year's tax-free amount in kopecks: the law's figure where it fixes one
// (calc/incometaxlaw.h), else 1 000 000 roubles at the key rate, which at K millionths of a
// percent is exactly K kopecks.
std::int64_t taxFreeKopecks(const TaxCircumstances &circumstances, std::int32_t year);

// What the saver's other deposits bring in a calendar year, in kopecks.
std::int64_t otherInterestKopecks(const TaxCircumstances &circumstances, std::int32_t year);
