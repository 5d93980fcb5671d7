#include "calc/tasks.h"
#include "calc/yield.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace
{

// The payments grown at an annual yield by powers of their own, not by the search's
// recurrence: the deposit for m months, the top-up of the end of month b for m - b.
Extended futureValueAt(Extended yield, const DepositTerms &terms, std::int32_t months)
{
    const auto grown = [&](std::int32_t m) { return std::pow(1 + yield, Extended(m) / 12); };
    Extended value = terms.initialDeposit * grown(months);
    for (std::int32_t b = 1; b < months; ++b)
        value += terms.monthlyTopUp * grown(months - b);
    return value;
}

// A yield within the stated precision of the exact one moves the value of payments over m
// months by at most about m/12 of that, relative; the extra term covers the rounding of the
// independent evaluation.
void expectReproduces(std::optional<Extended> yield, Extended finalSum, const DepositTerms &terms,
                      std::int32_t months, const std::string &name)
{
    ASSERT_TRUE(yield.has_value()) << name;
    const Extended value = futureValueAt(*yield, terms, months);
    const Extended tolerance =
        (Extended(months) / 12 + 1) * kYieldPrecision * std::fabs(finalSum) + 1e-9L;
    EXPECT_NEAR(double(value), double(finalSum), double(tolerance)) << name;
}

} // namespace

TEST(EffectiveYield, WithoutTopUpsIsTheGrowthOfTheDepositAnnualised)
{
    for (Capitalisation mode : kAllModes) {
        for (std::int32_t months : {1, 5, 12, 37, 240, 1200}) {
            const DepositTerms terms = depositTerms(mode, 50000);
            const std::string name =
                "mode " + std::to_string(int(mode)) + ", " + std::to_string(months) + " months";
            const TaskFigures figures = savingsFigures(terms, kUnreadCircumstances, months);
            const EffectiveYield yield = effectiveYield(terms, kUnreadCircumstances, months);
            ASSERT_TRUE(yield.afterTax && yield.beforeTax) << name;
            const Extended power = Extended(12) / months;
            const Extended afterTax = std::pow(figures.finalSavings / Extended(50000), power) - 1;
            const Extended beforeTax =
                std::pow((50000 + Extended(figures.accruedInterest)) / 50000, power) - 1;
            EXPECT_NEAR(double(*yield.afterTax), double(afterTax),
                        double(kYieldPrecision * (1 + afterTax)))
                << name;
            EXPECT_NEAR(double(*yield.beforeTax), double(beforeTax),
                        double(kYieldPrecision * (1 + beforeTax)))
                << name;
            // 12 % over 11 % refinancing with a 35 % tax: the tax costs something.
            EXPECT_LT(*yield.afterTax, *yield.beforeTax) << name;
        }
    }
}

TEST(EffectiveYield, TenPercentCapitalisedMonthlyWithoutTaxIsTenPointFortySeven)
{
    // Every payment grows by 1 + 0.1/12 a month, top-ups too; only the cents' rounding
    // stands between the yield and (1 + 0.1/12)^12 - 1 = 10.4713 %.
    for (double topUp : {0.0, 1000.0}) {
        for (std::int32_t months : {12, 36, 120}) {
            DepositTerms terms = depositTerms(Capitalisation::Monthly, 50000, topUp);
            terms.interestRate = 0.1;
            terms.taxRate = 0;
            const std::string name =
                std::to_string(topUp) + " a month, " + std::to_string(months) + " months";
            const EffectiveYield yield = effectiveYield(terms, kUnreadCircumstances, months);
            ASSERT_TRUE(yield.afterTax && yield.beforeTax) << name;
            EXPECT_EQ(std::llround(*yield.afterTax * 10000), 1047) << name;
            EXPECT_NEAR(double(*yield.afterTax), 0.104713067, 1e-8) << name;
            // No tax: both yields are one.
            EXPECT_NEAR(double(*yield.beforeTax), double(*yield.afterTax), 1e-12) << name;
        }
    }
}

TEST(EffectiveYield, MixedTermsReproduceTheirSavingsAtTheFoundRate)
{
    struct Case {
        const char *name;
        Capitalisation mode;
        double deposit, topUp, rate, refinancing, tax;
        std::int32_t months;
    };
    const Case cases[] = {
        {"quarterly with top-ups, taxed", Capitalisation::Quarterly, 10000, 1000, 0.12, 0.11, 0.35,
         5},
        {"yearly, a term between capitalisation dates", Capitalisation::Yearly, 10000, 1000, 0.12,
         0.11, 0.35, 15},
        {"simple interest with top-ups", Capitalisation::None, 50000, 5000, 0.16, 0.11, 0.13, 36},
        {"half-yearly, 100 years", Capitalisation::HalfYearly, 1000, 100, 0.08, 0.11, 0.35, 1200},
        {"top-ups only", Capitalisation::Monthly, 0, 2000, 0.17, 0.075, 0.13, 24},
        {"a negative rate", Capitalisation::Monthly, 100000, 500, -0.02, 0.11, 0.35, 60},
        {"withdrawals", Capitalisation::Monthly, 100000, -1000, 0.1, 0.11, 0.35, 48},
        {"a high rate", Capitalisation::Monthly, 1000, 10, 5.0, 0.11, 0.35, 120},
        {"one month", Capitalisation::Quarterly, 7000, 300, 0.21, 0.11, 0.35, 1},
    };
    for (const Case &c : cases) {
        DepositTerms terms = depositTerms(c.mode, c.deposit, c.topUp);
        terms.interestRate = c.rate;
        terms.refinancingRate = c.refinancing;
        terms.taxRate = c.tax;
        const TaskFigures figures = savingsFigures(terms, kUnreadCircumstances, c.months);
        const ScheduleRow row{figures, paidInBy(terms, c.months)};
        const EffectiveYield yield = effectiveYield(terms, row);
        expectReproduces(yield.afterTax, figures.finalSavings, terms, c.months,
                         std::string(c.name) + ", after tax");
        expectReproduces(yield.beforeTax, Extended(row.paidIn) + figures.accruedInterest, terms,
                         c.months, std::string(c.name) + ", before tax");
        // The overload that computes the row itself gives the same.
        const EffectiveYield computed = effectiveYield(terms, kUnreadCircumstances, c.months);
        EXPECT_EQ(computed.afterTax, yield.afterTax) << c.name;
        EXPECT_EQ(computed.beforeTax, yield.beforeTax) << c.name;
    }
}

TEST(EffectiveYield, NoneWithoutARateToFind)
{
    struct Case {
        const char *name;
        double deposit, topUp;
        std::int32_t months;
        Extended finalSum;
    };
    const Case cases[] = {
        {"no month", 1000, 100, 0, 1000},
        {"a negative term", 1000, 100, -3, 1000},
        {"nothing paid in", 0, 0, 12, 0},
        {"a top-up never paid in", 0, 100, 1, 0},
        {"positive payments, a negative sum", 1000, 100, 12, -5},
        {"positive payments, nothing left", 1000, 100, 12, 0},
        {"a growth beyond the search's bound", 1, 0, 1, 1e30L},
        {"a sum not finite", 1000, 0, 12, INFINITY},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(annualYield(c.deposit, c.topUp, c.months, c.finalSum).has_value()) << c.name;

    // Within the bound, the same single month is found.
    const std::optional<Extended> steep = annualYield(1, 0, 1, 1e18L);
    ASSERT_TRUE(steep.has_value());
    EXPECT_NEAR(double(std::pow(1 + *steep, Extended(1) / 12) / 1e18L), 1, 1e-12);
}

TEST(EffectiveYield, NoneForTheSizeTasksFaultsAndTermsBeyondIt)
{
    // A zero rate under a negative refinancing rate divides zero by zero.
    DepositTerms invalid = depositTerms(Capitalisation::Monthly, 50000);
    invalid.interestRate = 0;
    invalid.refinancingRate = -0.01;
    const EffectiveYield faulted = effectiveYield(invalid, kUnreadCircumstances, 12);
    EXPECT_FALSE(faulted.afterTax || faulted.beforeTax);

    const EffectiveYield tooLong = effectiveYield(depositTerms(Capitalisation::Monthly, 50000),
                                                  kUnreadCircumstances, kMaxTermMonths + 1);
    EXPECT_FALSE(tooLong.afterTax || tooLong.beforeTax);

    // Nothing grows, but the money is all there: a yield of exactly 0.
    DepositTerms still = depositTerms(Capitalisation::None, 50000, 1000);
    still.interestRate = 0;
    const EffectiveYield zero = effectiveYield(still, kUnreadCircumstances, 24);
    ASSERT_TRUE(zero.afterTax && zero.beforeTax);
    EXPECT_EQ(*zero.afterTax, 0);
    EXPECT_EQ(*zero.beforeTax, 0);
}
