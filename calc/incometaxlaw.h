#pragma once

#include <cstdint>
#include <optional>

// The figures of law for personal income tax on deposit interest, from the 2021 tax year.
// Amounts in whole roubles. A new year's figure is one more row of kIncomeTaxYears.

// A year's tax-free amount and the threshold of its higher rate, or that its interest is not
// taxed at all. A year takes the last row that begins at or before it; a row without a
// tax-free amount has it from the key rate the user enters (1 000 000 x the rate).
struct IncomeTaxYearLaw {
    std::int32_t firstYear;
    std::optional<std::int64_t> taxFreeRoubles;
    std::int64_t thresholdRoubles;
    bool exempt = false;
};

inline constexpr IncomeTaxYearLaw kIncomeTaxYears[] = {
    // Federal Law 67-FZ of 26.03.2022: interest on deposits received in 2021 and 2022 is not
    // taxed.
    {2021, std::nullopt, 5'000'000, true},
    // Tax Code art. 214.2 p. 1: 1 000 000 x the highest key rate on the 1st of a month of the
    // year (15 %, on 1 November 2023); art. 224 p. 1: 13 % up to 5 000 000.
    {2023, 150'000, 5'000'000},
    // art. 214.2 p. 1: the key rate 21 % on 1 November 2024; art. 224 p. 1: 5 000 000.
    {2024, 210'000, 5'000'000},
    // art. 214.2 p. 1: 21 % on 1 January 2025; art. 224 p. 1.1 as amended by Federal Law
    // 176-FZ of 12.07.2024: 13 % up to 2 400 000.
    {2025, 210'000, 2'400'000},
    // From 2026 the key rate the user enters (16 % on 1 January 2026, by the Bank of Russia's
    // December 2025 decision); art. 224 p. 1.1: 2 400 000.
    {2026, std::nullopt, 2'400'000},
};

// The million that the highest key rate of the year is applied to (art. 214.2 p. 1).
inline constexpr std::int64_t kTaxFreeKeyRateBaseRoubles = 1'000'000;

// Tax Code art. 214.2 p. 1: interest on a deposit whose rate never passed 1 % a year in the
// whole tax year is left out of the tax base. In millionths of a percent.
inline constexpr std::int64_t kUntaxedRateMillionths = 1'000'000;

// Tax Code art. 224 p. 1, 1.1: the rate up to the threshold and above it, in percent.
inline constexpr std::int64_t kLowerIncomeTaxPercent = 13;
inline constexpr std::int64_t kHigherIncomeTaxPercent = 15;

// The deposit-insurance limit per person and bank, interest included (Federal Law 177-FZ
// "On the insurance of deposits", art. 11 p. 2).
inline constexpr std::int64_t kDepositInsuranceLimitRoubles = 1'400'000;

// The row of law for a calendar year; a year before the table's first takes the first row.
const IncomeTaxYearLaw &incomeTaxLaw(std::int32_t year);
