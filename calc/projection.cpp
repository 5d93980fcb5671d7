#include "calc/projection.h"

#include "numeric/numeric.h"

#include <algorithm>

std::int32_t capitalisationPeriod(Capitalisation mode)
{
    switch (mode) {
    case Capitalisation::None:
        return 0;
    case Capitalisation::Monthly:
        return 1;
    case Capitalisation::Quarterly:
        return 3;
    case Capitalisation::HalfYearly:
        return 6;
    case Capitalisation::Yearly:
        return 12;
    }
    return 0;
}

Projection rollMonthly(const DepositTerms &terms, std::int32_t months, Projection start)
{
    for (; months > 0; --months)
        start = accruePeriod(terms, 1, start);
    return start;
}

Projection rollPeriodic(const DepositTerms &terms, std::int32_t period, std::int32_t months,
                        std::int32_t phase, Projection start)
{
    const std::int32_t r = phase % period;
    if (r > 0 && months > 0) {
        const std::int32_t first = std::min(period - r, months);
        start = accruePeriod(terms, first, start);
        months -= first;
    }
    while (months > 0) {
        const std::int32_t length = months >= period ? period : months;
        start = accruePeriod(terms, length, start);
        months -= period;
    }
    return start;
}

Projection projectSavings(const DepositTerms &terms, std::int32_t months)
{
    const double deposit = terms.initialDeposit;
    const double topUp = terms.monthlyTopUp;

    // Under no and monthly capitalisation top-up b is the one that lies b months in the
    // deposit (latest paid first); under the periodic modes it is the one paid at the end
    // of month b (earliest paid first). The order fixes the last bits of both sums: the
    // interest total runs on from amount to amount, each balance is added once it is known.
    Projection total;
    const auto addTopUp = [&total](Projection amount) {
        total = {roundToDouble(amount.balance + Extended(total.balance)), amount.interest};
    };
    switch (terms.capitalisation) {
    case Capitalisation::None:
        total = accruePeriod(terms, months, {deposit, 0});
        for (std::int32_t b = 1; b < months; ++b)
            addTopUp(accruePeriod(terms, b, {topUp, total.interest}));
        break;
    case Capitalisation::Monthly:
        total = rollMonthly(terms, months, {deposit, 0});
        for (std::int32_t b = 1; b < months; ++b)
            addTopUp(rollMonthly(terms, b, {topUp, total.interest}));
        break;
    case Capitalisation::Quarterly:
    case Capitalisation::HalfYearly:
    case Capitalisation::Yearly: {
        const std::int32_t period = capitalisationPeriod(terms.capitalisation);
        total = rollPeriodic(terms, period, months, 0, {deposit, 0});
        for (std::int32_t b = 1; b < months; ++b)
            addTopUp(rollPeriodic(terms, period, months - b, b, {topUp, total.interest}));
        break;
    }
    }
    return total;
}
