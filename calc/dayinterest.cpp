/*
 * Counts interest in whole accrual units with checked arithmetic, so nothing is rounded here. Days
 * are first gathered into two totals, one weighted by the deposit's own rate and one of bare
 * shares, and interestOn then applies them to a balance. The rows of rates by balance have to be
 * in ascending order of amount.
 */
#include "calc/dayinterest.h"

#include <algorithm>

Wide dayShare(DayBasis basis, std::int32_t year)
{
    // Both 365 and 366 divide the product, so the share is exact; a basis other than Actual gives
    // 366 in every year.
    return kCommonYear / (basis == DayBasis::Actual ? daysInYear(year) : 365);
}

RatedDays ratedDays(RateMillionths rate, Wide share, std::int32_t count)
{
    const Wide shares = multiplyChecked(share, count);
    return {multiplyChecked(shares, rate), shares};
}

RatedDays operator+(const RatedDays &a, const RatedDays &b)
{
    return {addChecked(a.atRate, b.atRate), addChecked(a.shares, b.shares)};
}

Wide interestOn(std::int64_t balance, const RatedDays &days, const DatedDeposit &deposit)
{
    const std::vector<BalanceRate> &rows = deposit.balanceRates;
    if (rows.empty() || balance <= rows.front().amount)
        return multiplyChecked(balance, days.atRate);
    if (deposit.balanceReading == BalanceReading::Whole) {
        // The highest row whose amount the balance exceeds: it exceeds the first.
        const auto above = std::find_if(rows.begin(), rows.end(), [&](const BalanceRate &row) {
            return balance <= row.amount;
        });
        // A balance equal to a row's amount has not passed it: with rows at 100 and 200, a balance
        // of 200 earns the first row's rate.
        return multiplyChecked(multiplyChecked(balance, std::prev(above)->rate), days.shares);
    }
    // With rows at 100 and 200, a balance of 250 earns the deposit's own rate on 100, the first
    // row's on 100 and the second's on 50.
    Wide interest = multiplyChecked(rows.front().amount, days.atRate);
    for (std::size_t i = 0; i < rows.size() && balance > rows[i].amount; ++i) {
        const std::int64_t top =
            i + 1 < rows.size() ? std::min(balance, rows[i + 1].amount) : balance;
        interest = addChecked(
            interest, multiplyChecked(multiplyChecked(Wide(top) - rows[i].amount, rows[i].rate),
                                      days.shares));
    }
    return interest;
}

bool rateAboveOnePercent(RateMillionths rate, const DatedDeposit &deposit)
{
    return rate > kOnePercent ||
           std::any_of(deposit.balanceRates.begin(), deposit.balanceRates.end(),
                       [](const BalanceRate &row) { return row.rate > kOnePercent; });
}
