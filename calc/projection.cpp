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

namespace
{

// Projections that tell nobody of their periods compile to the plain loops.
struct NoObserver {
    void operator()(std::int32_t, const Projection &, const Projection &) const {}
};

// One period of an amount, told to the observer with the term's month it ends in.
template <typename Observe>
Projection period(const DepositTerms &terms, std::int32_t months, std::int32_t endMonth,
                  Projection start, Observe &observe)
{
    const Projection end = accruePeriod(terms, months, start);
    observe(endMonth, start, end);
    return end;
}

// rollMonthly of an amount paid in at the end of month `paidIn`.
template <typename Observe>
Projection rollMonthlyFrom(const DepositTerms &terms, std::int32_t months, std::int32_t paidIn,
                           Projection start, Observe &observe)
{
    for (std::int32_t month = paidIn + 1; month <= paidIn + months; ++month)
        start = period(terms, 1, month, start, observe);
    return start;
}

template <typename Observe>
Projection rollPeriodicFrom(const DepositTerms &terms, std::int32_t length, std::int32_t months,
                            std::int32_t phase, Projection start, Observe &observe)
{
    std::int32_t end = phase;
    const std::int32_t r = phase % length;
    if (r > 0 && months > 0) {
        const std::int32_t first = std::min(length - r, months);
        end += first;
        start = period(terms, first, end, start, observe);
        months -= first;
    }
    while (months > 0) {
        const std::int32_t next = months >= length ? length : months;
        end += next;
        start = period(terms, next, end, start, observe);
        months -= length;
    }
    return start;
}

template <typename Observe>
Projection project(const DepositTerms &terms, std::int32_t months, Observe &observe)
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
        total = period(terms, months, months, {deposit, 0}, observe);
        for (std::int32_t b = 1; b < months; ++b)
            addTopUp(period(terms, b, months, {topUp, total.interest}, observe));
        break;
    case Capitalisation::Monthly:
        total = rollMonthlyFrom(terms, months, 0, {deposit, 0}, observe);
        for (std::int32_t b = 1; b < months; ++b)
            addTopUp(rollMonthlyFrom(terms, b, months - b, {topUp, total.interest}, observe));
        break;
    case Capitalisation::Quarterly:
    case Capitalisation::HalfYearly:
    case Capitalisation::Yearly: {
        const std::int32_t length = capitalisationPeriod(terms.capitalisation);
        total = rollPeriodicFrom(terms, length, months, 0, {deposit, 0}, observe);
        for (std::int32_t b = 1; b < months; ++b)
            addTopUp(
                rollPeriodicFrom(terms, length, months - b, b, {topUp, total.interest}, observe));
        break;
    }
    }
    return total;
}

} // namespace

Projection rollMonthly(const DepositTerms &terms, std::int32_t months, Projection start)
{
    NoObserver none;
    return rollMonthlyFrom(terms, months, 0, start, none);
}

Projection rollPeriodic(const DepositTerms &terms, std::int32_t period, std::int32_t months,
                        std::int32_t phase, Projection start)
{
    NoObserver none;
    return rollPeriodicFrom(terms, period, months, phase, start, none);
}

Projection projectSavings(const DepositTerms &terms, std::int32_t months)
{
    NoObserver none;
    return project(terms, months, none);
}

Projection projectSavings(const DepositTerms &terms, std::int32_t months,
                          const PeriodObserver &observer)
{
    return project(terms, months, observer);
}
