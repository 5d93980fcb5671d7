#pragma once

#include <cstdint>
#include <map>

// The one record of a deposit's interest by calendar year, which either model makes and the
// income tax reads (calc/incometax.h): exact, in whole kopecks.

// What one calendar year received: the interest credited on its days (paid out included), and
// whether the deposit's rate passed 1 % a year on any of its days that earned.
struct CreditedYear {
    std::int64_t interest = 0;
    bool rateAboveOnePercent = false;

    friend bool operator==(const CreditedYear &, const CreditedYear &) = default;
};

// By calendar year, every year in which a crediting falls, in order.
using CreditedYears = std::map<std::int32_t, CreditedYear>;
