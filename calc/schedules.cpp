#include "calc/schedules.h"

#include "calc/accrual.h"
#include "calc/numeric.h"

namespace
{

// An amount paid in at the end of month Phase, capitalised at the end of every Period-th
// month from the opening: a short first period up to the next capitalisation date when
// it was paid in between two, then whole periods, then what is left of the term.
double RollPeriodic(const TDepositTerms &terms, std::int32_t Period, std::int32_t Months,
                    std::int32_t Phase, double &Interest, double Balance, double Rate)
{
    const std::int32_t r = Phase % Period;
    if (r > 0 && Months > 0) {
        const std::int32_t first = std::min(Period - r, Months);
        Balance = AccruePeriod(terms, first, Interest, Balance, Rate);
        Months -= first;
    }
    while (Months > 0) {
        const std::int32_t length = Months >= Period ? Period : Months;
        Balance = AccruePeriod(terms, length, Interest, Balance, Rate);
        Months -= Period;
    }
    return Balance;
}

} // namespace

std::int32_t CapitalisationPeriod(TCapitalization mode)
{
    switch (mode) {
    case capNone:
        return 0;
    case capMonthly:
        return 1;
    case capQuarterly:
        return 3;
    case capHalfYearly:
        return 6;
    case capYearly:
        return 12;
    }
    return 0;
}

double RollMonthly(const TDepositTerms &terms, std::int32_t Months, double &Interest,
                   double Balance, double Rate)
{
    for (; Months > 0; --Months)
        Balance = AccruePeriod(terms, 1, Interest, Balance, Rate);
    return Balance;
}

double RollQuarterly(const TDepositTerms &terms, std::int32_t Months, std::int32_t Phase,
                     double &Interest, double Balance, double Rate)
{
    return RollPeriodic(terms, 3, Months, Phase, Interest, Balance, Rate);
}

double RollHalfYearly(const TDepositTerms &terms, std::int32_t Months, std::int32_t Phase,
                      double &Interest, double Balance, double Rate)
{
    return RollPeriodic(terms, 6, Months, Phase, Interest, Balance, Rate);
}

double RollYearly(const TDepositTerms &terms, std::int32_t Months, std::int32_t Phase,
                  double &Interest, double Balance, double Rate)
{
    return RollPeriodic(terms, 12, Months, Phase, Interest, Balance, Rate);
}

double ProjectSavings(const TDepositTerms &terms, std::int32_t Months, double &Interest,
                      double Rate)
{
    Interest = 0;
    const double begin = terms.BeginSavingsSize;
    const double renewal = terms.RenewalSize;

    // Under no and monthly capitalisation top-up b is the one that lies b months in the
    // deposit (latest paid first); under the periodic modes it is the one paid at the end
    // of month b (earliest paid first). The order fixes the last bits of both sums.
    double s = 0;
    switch (terms.Capitalization) {
    case capNone:
        s = AccruePeriod(terms, Months, Interest, begin, Rate);
        for (std::int32_t b = 1; b < Months; ++b)
            s = roundToDouble(AccruePeriod(terms, b, Interest, renewal, Rate) + Extended(s));
        break;
    case capMonthly:
        s = RollMonthly(terms, Months, Interest, begin, Rate);
        for (std::int32_t b = 1; b < Months; ++b)
            s = roundToDouble(RollMonthly(terms, b, Interest, renewal, Rate) + Extended(s));
        break;
    case capQuarterly:
    case capHalfYearly:
    case capYearly: {
        const std::int32_t period = CapitalisationPeriod(terms.Capitalization);
        s = RollPeriodic(terms, period, Months, 0, Interest, begin, Rate);
        for (std::int32_t b = 1; b < Months; ++b)
            s = roundToDouble(RollPeriodic(terms, period, Months - b, b, Interest, renewal, Rate) +
                              Extended(s));
        break;
    }
    }
    return s;
}
