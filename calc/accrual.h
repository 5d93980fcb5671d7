#pragma once

#include "calc/terms.h"

#include <cstdint>

// One capitalisation period of Balance: adds the period's interest before tax to
// Interest and returns the balance at its end less the period's tax.
double AccruePeriod(const TDepositTerms &terms, std::int32_t Months, double &Interest,
                    double Balance, double Rate);
