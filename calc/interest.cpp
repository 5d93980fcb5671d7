#include "calc/interest.h"

#include "numeric/numeric.h"

double simpleInterest(std::int32_t months, double amount, double rate)
{
    Extended p = Extended(amount) * rate;
    p = p * months;
    p = p / 12; // the division comes last: it fixes the last bit
    return roundToDouble(p);
}

double accruedAmount(std::int32_t months, double amount, double rate)
{
    const double interest = simpleInterest(months, amount, rate);
    return roundToDouble(Extended(interest) + amount);
}
