#pragma once

#include "calc/calendar.h"
#include "calc/dateddeposit.h"
#include "calc/datedrun.h"
#include "numeric/exactsum.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the deposit insurance would pay back on each day a dated deposit is open. The insured
// sum on a day, from the opening to the last day, is the balance after every event of that day
// plus the interest accrued after the last crediting up to and including the day, rounded to
// the kopeck, half up; with interest on the minimum balance, the interest accrued so far is
// taken on the minimum so far. On the last day it is what the deposit pays out that day: the
// balance after the final crediting (interest paid to the card is the saver's already), an
// early closing's payout, and for an account that forfeits its partial period the balance and
// that period's accrued interest, which the insurer pays.
//
// The days are held as stretches on each of which the sum never falls, each day's sum found in
// O(1): a deposit of 100 years has a few thousand of them. For one deposit, highestInsuredSum
// and firstDayAbove read them directly; for several deposits in one bank, add each one's sums
// into one DailyInsuredSums (a figure a day, found without a division) and read the same from
// it; to try one more deposit against those already held, highestWith sums it with them
// without a copy.

// Days first … last on which the sum is
//     balance + roundedHalfUp(accrued + perDay × (day − first), kAccrualDenominator)
// with `accrued` the interest accrued after the last crediting through `first`, in accrual
// units (calc/dayinterest.h), and perDay ≥ 0 what each following day adds.
struct InsuredStretch {
    Date first;
    Date last;
    std::int64_t balance = 0; // kopecks
    Wide accrued = 0;
    Wide perDay = 0;

    std::int64_t on(Date day) const;

    friend bool operator==(const InsuredStretch &, const InsuredStretch &) = default;
};

// A deposit's insured sums from its opening to its last day: stretches in order, each starting
// the day after the one before ends.
class InsuredSums
{
public:
    InsuredSums() = default;
    explicit InsuredSums(std::vector<InsuredStretch> stretches);

    bool empty() const { return m_stretches.empty(); }
    Date firstDay() const { return m_stretches.front().first; }
    Date lastDay() const { return m_stretches.back().last; }
    // The sum on a day, 0 outside the days the deposit is open; O(log n).
    std::int64_t on(Date day) const;
    const std::vector<InsuredStretch> &stretches() const { return m_stretches; }

private:
    std::vector<InsuredStretch> m_stretches;
};

// The highest insured sum and the first day it is reached.
struct InsuredPeak {
    std::int64_t kopecks = 0;
    Date reached;

    friend bool operator==(const InsuredPeak &, const InsuredPeak &) = default;
};

// The deposit's highest sum (a zero peak when it has no days) and the first day on
// which its sum exceeds a limit, if any: O(n) over the stretches and a search in one.
InsuredPeak highestInsuredSum(const InsuredSums &sums);
std::optional<Date> firstDayAbove(const InsuredSums &sums, std::int64_t limitKopecks);

// The insured sums of a deposit over the run its task found (not a refusal): the run is taken
// again to its last day, recording the stretches. Raises an overflow (ArithmeticFault) as the
// run does.
InsuredSums insuredSums(const DatedDeposit &deposit, const DatedRun &run);

// Several deposits' sums added day by day over the days from `from` to `to`: a bank's insured
// sum, each deposit counting from its opening to its last day.
class DailyInsuredSums
{
public:
    DailyInsuredSums(Date from, Date to);

    // Adds a deposit's sum on each of its days within the span; an overflow past the report's
    // range of kopecks is an ArithmeticFault.
    void add(const InsuredSums &sums);

    Date from() const { return m_from; }
    Date to() const { return addDays(m_from, std::int32_t(m_kopecks.size()) - 1); }
    std::int64_t on(Date day) const;

private:
    friend InsuredPeak highestInsuredSum(const DailyInsuredSums &);
    friend std::optional<Date> firstDayAbove(const DailyInsuredSums &, std::int64_t);
    friend InsuredPeak highestWith(const DailyInsuredSums &, const InsuredSums &);
    Date m_from;
    std::vector<std::int64_t> m_kopecks; // the sum on m_from + i
};

InsuredPeak highestInsuredSum(const DailyInsuredSums &sums);
std::optional<Date> firstDayAbove(const DailyInsuredSums &sums, std::int64_t limitKopecks);
// The highest of the summed sums with one more deposit's added on its days within the span,
// the sums themselves unchanged.
InsuredPeak highestWith(const DailyInsuredSums &sums, const InsuredSums &more);
