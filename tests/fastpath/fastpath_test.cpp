// The fast tasks against the straightforward ones: the same bits in every figure, the same
// month, the same notice, the same fault.
#include "calc/fastprojection.h"
#include "calc/projection.h"
#include "calc/tasks.h"
#include "figurebits.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The bits come first because the decimal form has only six significant digits, so two doubles
// that differ in the last bit would print alike. std::hex affects the integer only, not the double
// after it.
std::string hex(double value)
{
    std::ostringstream out;
    out << std::hex << bits(value) << " (" << value << ")";
    return out.str();
}

// Every outcome of a task or a projection, by its bits.
struct Outcome {
    // The kind tells which fields below have meaning. The others keep their defaults and are not
    // compared, so a helper fills in only what its kind needs.
    enum { kFigures, kNotice, kFault, kProjection } kind = kFigures;
    TaskFigures figures;
    TaskNotice notice = TaskNotice::NoGrowth;
    FaultKind fault = FaultKind::Overflow;
    double balance = 0, interest = 0;

    bool operator==(const Outcome &other) const
    {
        if (kind != other.kind)
            return false;
        switch (kind) {
        case kFigures:
            return figureDifferences(figures, other.figures).empty();
        case kNotice:
            return notice == other.notice;
        case kFault:
            return fault == other.fault;
        case kProjection:
            // Comparing bits is stricter than ==: 0.0 and -0.0 differ here, although == calls them
            // equal, and a NaN matches a NaN of the same bits.
            return bits(balance) == bits(other.balance) && bits(interest) == bits(other.interest);
        }
        return false;
    }
};

// GoogleTest finds this operator by itself and uses it to print both sides of a failed comparison.
// The net profit is narrowed to double and printed without its bits, so two unequal profits can
// look the same in the message.
std::ostream &operator<<(std::ostream &out, const Outcome &o)
{
    switch (o.kind) {
    case Outcome::kFigures:
        return out << "months " << o.figures.months << ", interest "
                   << hex(o.figures.accruedInterest) << ", taxable " << hex(o.figures.taxableIncome)
                   << ", tax " << hex(o.figures.tax) << ", net profit "
                   << double(o.figures.netProfit) << ", final " << hex(o.figures.finalSavings);
    case Outcome::kNotice:
        return out << "notice " << int(o.notice);
    case Outcome::kFault:
        return out << "fault " << int(o.fault);
    case Outcome::kProjection:
        return out << "balance " << hex(o.balance) << ", interest " << hex(o.interest);
    }
    return out;
}

// Turns the three ways a task can end into one comparable value: figures or a notice come back in
// the variant, a fault arrives as an exception. Only ArithmeticFault is caught; any other
// exception leaves the helper and fails the test.
Outcome outcomeOf(const std::function<TaskOutcome()> &task)
{
    Outcome o;
    try {
        const TaskOutcome outcome = task();
        if (const auto *figures = std::get_if<TaskFigures>(&outcome)) {
            o.figures = *figures;
        } else {
            o.kind = Outcome::kNotice;
            o.notice = std::get<TaskNotice>(outcome);
        }
    } catch (const ArithmeticFault &fault) {
        o.kind = Outcome::kFault;
        o.fault = fault.kind();
    }
    return o;
}

// The counterpart of outcomeOf for a bare projection, which has no notices. The kind is set before
// the call and changed only by a fault, in which case balance and interest stay zero and are not
// compared.
Outcome projectionOf(const std::function<Projection()> &project)
{
    Outcome o;
    o.kind = Outcome::kProjection;
    try {
        const Projection projection = project();
        o.balance = projection.balance;
        o.interest = projection.interest;
    } catch (const ArithmeticFault &fault) {
        o.kind = Outcome::kFault;
        o.fault = fault.kind();
    }
    return o;
}

Outcome referenceProjection(const DepositTerms &terms, std::int32_t months)
{
    return projectionOf([&] { return projectSavings(terms, months); });
}

// The cache is taken by reference because its state between calls is part of the test: a caller
// passes the same one again to see whether earlier months influence later ones.
Outcome cachedProjection(ProjectionCache &cache, std::int32_t months)
{
    return projectionOf([&] { return cache.project(months); });
}

// The task in the reference namespace is the yardstick; the one of the same name called without
// that prefix, in fastFigures, is the one under test.
Outcome referenceFigures(const DepositTerms &terms, std::int32_t months)
{
    return outcomeOf(
        [&] { return reference::savingsFigures(terms, kUnreadCircumstances, months); });
}

Outcome fastFigures(const DepositTerms &terms, std::int32_t months)
{
    return outcomeOf([&] { return savingsFigures(terms, kUnreadCircumstances, months); });
}

std::string describe(const DepositTerms &t)
{
    std::ostringstream out;
    // Seventeen significant digits identify a double exactly, so the terms printed with a failure
    // can be typed back in to repeat it.
    out.precision(17);
    out << "mode " << int(t.capitalisation) << ", begin " << t.initialDeposit << ", renewal "
        << t.monthlyTopUp << ", profit " << t.interestRate << ", refin " << t.refinancingRate
        << ", tax " << t.taxRate << ", target " << t.targetSavings << ", term " << t.termMonths;
    return out.str();
}

// The five amounts and rates are all plain doubles, so the compiler will not notice two of them
// swapped. termMonths is not set here: the time task looks for the month, and the size task's test
// sets the term itself.
DepositTerms makeTerms(Capitalisation mode, double begin, double renewal, double profit,
                       double refin, double tax, double target = 0)
{
    DepositTerms terms;
    terms.capitalisation = mode;
    terms.initialDeposit = begin;
    terms.monthlyTopUp = renewal;
    terms.interestRate = profit;
    terms.refinancingRate = refin;
    terms.taxRate = tax;
    terms.targetSavings = target;
    return terms;
}

// One row of terms, written without a capitalisation mode: the tests combine it with every mode in
// kAllModes.
struct Base {
    const char *name;
    double begin, renewal, profit, refin, tax;
    bool toTheBound; // also projected over 1199 and 1200 months
};

// The first three rows put the profit above, below and exactly at refin. After them the inputs go
// to zero or below it, and each of the five is negative in at least one row. Only three rows go on
// to the bound, since long terms are the slow part of the straight calculation.
const Base kBases[] = {
    {"above refin, top-ups", 10000, 1000, 0.12, 0.11, 0.35, true},
    {"below refin, no top-up", 50000, 0, 0.10, 0.11, 0.35, false},
    {"equal to refin", 12000, 500, 0.11, 0.11, 0.35, false},
    {"zero rate", 10000, 1000, 0, 0.11, 0.35, false},
    {"negative rate", 10000, 1000, -0.05, 0.11, 0.35, true},
    {"negative refin", 10000, 1000, 0.12, -0.02, 0.35, false},
    {"zero deposit", 0, 1000, 0.12, 0.11, 0.35, false},
    {"negative deposit", -10000, 1000, 0.12, 0.11, 0.35, false},
    {"negative top-up", 10000, -300, 0.12, 0.11, 0.35, true},
    {"negative tax", 10000, 1000, 0.12, 0.11, -0.1, false},
    {"odd figures", 123456.78, 3333.33, 0.37, 0.08, 0.13, false},
    {"zero rate, negative refin", 10000, 1000, 0, -0.01, 0.35, false},
};

// 0, 1, 2, every capitalisation date of the periodic modes up to two years with the month
// either side of it, and some longer terms.
const std::int32_t kMonths[] = {0,  1,  2,  3,  4,  5,  6,  7,  11, 12,
                                13, 17, 18, 19, 23, 24, 25, 37, 120};

} // namespace

TEST(FastProjection, MatchesProjectSavingsBitForBit)
{
    for (const Base &base : kBases) {
        for (Capitalisation mode : kAllModes) {
            const DepositTerms terms =
                makeTerms(mode, base.begin, base.renewal, base.profit, base.refin, base.tax);
            std::vector<std::int32_t> months(std::begin(kMonths), std::end(kMonths));
            if (base.toTheBound)
                months.insert(months.end(), {kMaxTermMonths - 1, kMaxTermMonths});
            // One cache for every term, a fresh one for each: a kept call must not depend on
            // the order in which the terms were asked for.
            ProjectionCache shared(terms, kUnreadCircumstances);
            // The shared cache goes through the list in rising order and may build on what it
            // kept, while the fresh one has to reach each month from nothing. Both must give the
            // reference's bits, or its fault.
            for (std::int32_t m : months) {
                ProjectionCache fresh(terms, kUnreadCircumstances);
                const Outcome expected = referenceProjection(terms, m);
                EXPECT_EQ(cachedProjection(shared, m), expected)
                    << base.name << ", " << m << " months, " << describe(terms);
                EXPECT_EQ(cachedProjection(fresh, m), expected)
                    << base.name << ", " << m << " months, " << describe(terms);
            }
        }
    }
}

TEST(FastProjection, BalanceOfEveryMonthMatchesProjectSavings)
{
    for (const Base &base : kBases) {
        for (Capitalisation mode : kAllModes) {
            const DepositTerms terms =
                makeTerms(mode, base.begin, base.renewal, base.profit, base.refin, base.tax);
            ProjectionCache cache(terms, kUnreadCircumstances);
            // One cache answers 41 months in a row, so each balance is asked for right after that
            // of the month before.
            for (std::int32_t m = 0; m <= 40; ++m) {
                const Outcome expected = referenceProjection(terms, m);
                if (expected.kind == Outcome::kFault)
                    continue; // balance() leaves the order of faults to the straight projection
                const double balance = cache.balance(m).balance;
                // Only the balance is compared, directly by its bits; the interest is covered by
                // the test of the full projection.
                EXPECT_EQ(bits(balance), bits(expected.balance))
                    << base.name << ", " << m << " months, " << describe(terms);
            }
        }
    }
}

TEST(FastTasks, SizeTaskFiguresMatchTheReferenceTask)
{
    for (const Base &base : kBases) {
        for (Capitalisation mode : kAllModes) {
            DepositTerms terms =
                makeTerms(mode, base.begin, base.renewal, base.profit, base.refin, base.tax);
            std::vector<std::int32_t> months(std::begin(kMonths), std::end(kMonths));
            // Negative terms are passed straight to the figures. INT32_MIN is among them because
            // its negation does not fit into 32 bits, so code that flips the sign would overflow
            // there.
            months.insert(months.end(), {-1, -3, -12, INT32_MIN});
            if (base.toTheBound)
                months.insert(months.end(), {kMaxTermMonths - 1, kMaxTermMonths});
            for (std::int32_t m : months)
                EXPECT_EQ(fastFigures(terms, m), referenceFigures(terms, m))
                    << base.name << ", " << m << " months, " << describe(terms);

            // The size task adds its guard to the same figures.
            for (std::int32_t m : {0, 1, 13, -3, kMaxTermMonths + 1}) {
                // The size task reads the term from the terms themselves and not from an argument.
                // The loop includes -3 and 1201, which lie outside the range from 0 to 1200
                // months.
                terms.termMonths = m;
                EXPECT_EQ(outcomeOf([&] { return solveSizeTask(terms, kUnreadCircumstances); }),
                          outcomeOf([&] {
                              return reference::solveSizeTask(terms, kUnreadCircumstances);
                          }))
                    << base.name << ", " << describe(terms);
            }
        }
    }
}

TEST(FastTasks, TimeTaskMatchesTheReferenceSearch)
{
    struct Case {
        const char *name;
        DepositTerms terms;
        Outcome expected; // the kind (and month or fault) the case is about
    };
    // Fills in the month alone. The other figures stay at their defaults, which is why the loop
    // below compares only the month with this expectation.
    auto figuresAt = [](std::int32_t months) {
        Outcome o;
        o.figures.months = months;
        return o;
    };
    auto notice = [](TaskNotice n) {
        Outcome o;
        o.kind = Outcome::kNotice;
        o.notice = n;
        return o;
    };
    auto fault = [](FaultKind f) {
        Outcome o;
        o.kind = Outcome::kFault;
        o.fault = f;
        return o;
    };

    // The target has to be exceeded, not just met. In the first row 50000 earns 5000 a year with
    // no tax, as the rate is below refin, so 120 months give exactly 100000 and the search goes on
    // to 121. With top-ups only, 50 of them reach the target and the 51st passes it, which happens
    // in month 52. In the row with a target of 40000 the deposit is already above it, so the
    // answer is month 0.
    std::vector<Case> cases = {
        {"window's initial terms: equal at 120, found at 121",
         makeTerms(Capitalisation::None, 50000, 0, 0.1, 0.11, 0.35, 100000), figuresAt(121)},
        {"initial terms, monthly",
         makeTerms(Capitalisation::Monthly, 50000, 0, 0.1, 0.11, 0.35, 100000), figuresAt(84)},
        {"top-ups only", makeTerms(Capitalisation::None, 50000, 1000, 0, 0.11, 0.35, 100000),
         figuresAt(52)},
        {"target passed at the start",
         makeTerms(Capitalisation::None, 50000, 0, 0, 0.11, 0.35, 40000), figuresAt(0)},
        {"no growth", makeTerms(Capitalisation::None, 50000, 0, 0, 0.11, 0.35, 100000),
         notice(TaskNotice::NoGrowth)},
        {"no capitalisation to the bound",
         makeTerms(Capitalisation::None, 50000, 100, 0.1, 0.11, 0.35, 1e12),
         notice(TaskNotice::TargetNotReached)},
        {"yearly to the bound",
         makeTerms(Capitalisation::Yearly, 50000, 100, 0.1, 0.11, 0.35, 1e12),
         notice(TaskNotice::TargetNotReached)},
        {"growth cancelled by a full tax",
         makeTerms(Capitalisation::None, 1000, 0, 0.12, 0, 1, 2000),
         notice(TaskNotice::TargetNotReached)},
    };
    for (Capitalisation mode : kAllModes) {
        cases.push_back({"zero rate, negative refin: invalid at 0 months",
                         makeTerms(mode, 10000, 1000, 0, -0.01, 0.35, 1e6),
                         fault(FaultKind::InvalidOperation)});
        // The target in this and the other overflow cases is DBL_MAX. No finite balance exceeds
        // it, so the search cannot stop early with figures before it meets the fault.
        cases.push_back({"interest total overflows before the balance",
                         makeTerms(mode, 1e306, 1e306, 1.2, 0, 1, DBL_MAX),
                         fault(FaultKind::Overflow)});
        // The deposit and a single top-up already add up to 2e308, beyond the largest double of
        // about 1.8e308.
        cases.push_back({"balance sum overflows",
                         makeTerms(mode, 1e308, 1e308, 0.01, 0, 0, DBL_MAX),
                         fault(FaultKind::Overflow)});
        cases.push_back({"a period overflows", makeTerms(mode, 1000, 1000, 1e307, 0, 0, DBL_MAX),
                         fault(FaultKind::Overflow)});
    }
    // Refin is hugely negative, so the rate exceeds it by about 1.2e108. On a deposit of 1e200
    // that is 1e307 a month, which leaves the range of a double after 18 months, while the balance
    // itself is still near 1e200.
    for (Capitalisation mode : {Capitalisation::Monthly, Capitalisation::Quarterly,
                                Capitalisation::HalfYearly, Capitalisation::Yearly})
        cases.push_back({"taxable income of an intermediate month overflows",
                         makeTerms(mode, 1e200, 0, 0.12, -1.2e108, 0, DBL_MAX),
                         fault(FaultKind::Overflow)});

    for (const Case &c : cases) {
        // Each case is checked twice: against the reference for every bit, and against the
        // expected kind, month or fault written in the table. The second check catches an error
        // that both searches share.
        const Outcome fast =
            outcomeOf([&] { return solveTimeTask(c.terms, kUnreadCircumstances); });
        EXPECT_EQ(fast, outcomeOf([&] {
                      return reference::solveTimeTask(c.terms, kUnreadCircumstances);
                  }))
            << c.name << ", " << describe(c.terms);
        EXPECT_EQ(fast.kind, c.expected.kind) << c.name << ": " << fast;
        // The kinds are compared first, since the month or the fault has meaning only for its own
        // kind.
        if (fast.kind == Outcome::kFigures) {
            EXPECT_EQ(fast.figures.months, c.expected.figures.months) << c.name;
        }
        if (fast.kind == Outcome::kFault) {
            EXPECT_EQ(fast.fault, c.expected.fault) << c.name;
        }
    }
}

// The straight search to the bound takes seconds in these modes; with balances that grow
// every month, the target just below the balance of month 1200 is first passed there.
TEST(FastTasks, TimeTaskReachesTheBoundWithTheReferenceFigures)
{
    // The other two modes are run to the bound against the straight search in the test above. Here
    // the reference computes the figures for single months only, which avoids that search.
    for (Capitalisation mode :
         {Capitalisation::Monthly, Capitalisation::Quarterly, Capitalisation::HalfYearly}) {
        DepositTerms terms = makeTerms(mode, 50000, 100, 0.1, 0.11, 0.35);
        const TaskFigures last =
            reference::savingsFigures(terms, kUnreadCircumstances, kMaxTermMonths);
        // This is the largest double below the final balance, so month 1200 passes the target by
        // the smallest possible step.
        terms.targetSavings = std::nextafter(last.finalSavings, 0.0);
        // Makes sure that month 1199 does not pass the target already; otherwise month 1200 would
        // not be the first to do so and the expected figures would be wrong.
        ASSERT_LE(
            reference::savingsFigures(terms, kUnreadCircumstances, kMaxTermMonths - 1).finalSavings,
            terms.targetSavings);
        Outcome expected;
        expected.figures = last;
        EXPECT_EQ(outcomeOf([&] { return solveTimeTask(terms, kUnreadCircumstances); }), expected)
            << describe(terms);

        // Now the last balance only equals the target. That does not count as passing it, and
        // since no month follows, the notice is expected.
        terms.targetSavings = last.finalSavings;
        Outcome notReached;
        notReached.kind = Outcome::kNotice;
        notReached.notice = TaskNotice::TargetNotReached;
        EXPECT_EQ(outcomeOf([&] { return solveTimeTask(terms, kUnreadCircumstances); }), notReached)
            << describe(terms);
    }
}

// Realistic terms, most of them short because the straight side is slow.
TEST(FastTasks, RandomTermsMatchTheReferenceTasks)
{
    // The fixed seed repeats the same terms in every run with the same standard library. The
    // distributions may differ between libraries, so a failing case is best repeated from the
    // printed terms.
    std::mt19937_64 random(20240611);
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    // Cents and hundredths of a percent, as typed.
    auto roubles = [&](double low, double high) {
        // Rounds to whole cents: 1234.567 becomes 123457 and then 1234.57.
        return std::round(uniform(low, high) * 100) / 100;
    };
    auto percent = [&](double low, double high) {
        // Gives the rate as a fraction: 12.341 percent is rounded to 1234 hundredths and becomes
        // 0.1234. The division is done in Extended, and the result is then rounded to double.
        return roundToDouble(Extended(std::round(uniform(low, high) * 100)) / 10000);
    };

    for (int i = 0; i < 2500; ++i) {
        // All values come from one generator, so adding, removing or reordering a draw changes
        // every set of terms after it.
        const Capitalisation mode = kAllModes[random() % 5];
        // The second chance is taken only when the first one fails: a tenth of the deposits are
        // zero and about 4.5 percent are negative.
        const double begin = chance(0.1) ? 0 : chance(0.05) ? -roubles(0, 1e5) : roubles(0, 1e6);
        const double renewal = chance(0.3) ? 0 : chance(0.05) ? -roubles(0, 1e3) : roubles(0, 5e4);
        const double refin = percent(0, 25);
        // Equality with refin would hardly ever come up by chance, so one case in ten forces it.
        const double profit = chance(0.1) ? refin : chance(0.05) ? 0 : percent(-5, 40);
        const double tax = percent(0, 50);
        // About 85 percent of the terms last 0 to 36 months and about 13 percent 37 to 96. The
        // remaining 2 percent or so, some 56 of the 2500, last 97 to 196.
        const std::int32_t months = chance(0.85)   ? std::int32_t(random() % 37)
                                    : chance(0.85) ? 37 + std::int32_t(random() % 60)
                                                   : 97 + std::int32_t(random() % 100);
        DepositTerms terms = makeTerms(mode, begin, renewal, profit, refin, tax);

        EXPECT_EQ(fastFigures(terms, months), referenceFigures(terms, months))
            << months << " months, " << describe(terms);

        // A cache asked in an order of its own.
        ProjectionCache cache(terms, kUnreadCircumstances);
        // Short terms make the list repeat itself: a term of 1 asks for 1, 0, 0, 0, 1, so kept
        // results are read again. The maximum keeps the month before a term of 0 from becoming -1.
        for (std::int32_t m : {months, 0, months / 2, std::max(months - 1, 0), 1})
            EXPECT_EQ(cachedProjection(cache, m), referenceProjection(terms, m))
                << m << " months, " << describe(terms);

        // A target just below the balance after the term: the search ends by then.
        const Outcome atTerm = referenceFigures(terms, months);
        // A fault leaves no final savings from which a target could be made.
        if (atTerm.kind != Outcome::kFigures)
            continue;
        // The step goes towards -DBL_MAX and not towards zero, because random terms can end in a
        // negative balance: from -5 a step towards zero would put the target above the balance,
        // and the search could run far past the term.
        terms.targetSavings = std::nextafter(atTerm.figures.finalSavings, -DBL_MAX);
        EXPECT_EQ(outcomeOf([&] { return solveTimeTask(terms, kUnreadCircumstances); }),
                  outcomeOf([&] { return reference::solveTimeTask(terms, kUnreadCircumstances); }))
            << describe(terms);
    }
}
