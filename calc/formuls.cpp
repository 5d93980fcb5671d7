#include "calc/formuls.h"

#include "calc/numeric.h"

double SimpleInterest(std::int32_t Months, double Amount, double Rate)
{
    Extended p = Extended(Amount) * Rate;
    p = p * Months;
    p = p / 12; // the division comes last: it fixes the last bit
    return roundToDouble(p);
}

double AccruedAmount(std::int32_t Months, double Amount, double Rate)
{
    const double interest = SimpleInterest(Months, Amount, Rate);
    return roundToDouble(Extended(interest) + Amount);
}
