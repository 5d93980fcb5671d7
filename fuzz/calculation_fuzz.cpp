// The whole calculation from arbitrary field texts: never a crash or a hang, always one
// of the outcomes the window knows, and every report line in its place and shape.
#include "calc/tasks.h"
#include "fuzz/reportshape.h"
#include "fuzz/require.h"
#include "fuzz/textgrammar.h"
#include "report/calculation.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{

const std::vector<std::string> kNotices = {
    "Отсутствует источник увеличения сбережений.",
    "Заданный объем сбережений не достигается за 1200 мес.",
    "Срок сбережений не должен превышать 1200 мес.",
};

// Input layout: one byte for the capitalisation item (-1 to 4), one byte of flags, then
// up to seven field texts, one a line, in the window's order. Fields not given keep the
// window's initial texts.
struct FuzzInput {
    TTermTexts texts;
    bool otherTaskFirst = false; // a calculation of the other task ran before this one
};

FuzzInput decode(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input;
    if (size < 2)
        return input;
    input.texts.CapIndex = data[0] % 6 - 1;
    input.texts.TaskTimeChecked = (data[1] & 1) == 0;
    input.texts.Separator = data[1] & 2 ? '.' : ',';
    input.otherTaskFirst = (data[1] & 4) != 0;

    std::string *const fields[] = {
        &input.texts.BeginSavingsSize, &input.texts.RenewalSize, &input.texts.Profit,
        &input.texts.EndSavingSize,    &input.texts.DepositTime, &input.texts.TaxRate,
        &input.texts.RefinRate,
    };
    const std::string_view rest(reinterpret_cast<const char *>(data) + 2, size - 2);
    std::size_t begin = 0;
    for (std::string *field : fields) {
        if (begin > rest.size())
            break;
        const std::size_t end = std::min(rest.find('\n', begin), rest.size());
        *field = std::string(rest.substr(begin, end - begin));
        begin = end + 1;
    }
    return input;
}

// Whether the plain grammar accepts the text; Undecided where range decides.
Verdict realVerdict(const std::string &text, char separator)
{
    const RealTextReading reading = readRealTextPlainly(text, separator);
    // Values near the double's ends may or may not fit once scaled: not decided here.
    if (reading.verdict == Verdict::Accept && !reading.significant.empty() &&
        reading.leadingPower > 290)
        return Verdict::Undecided;
    return reading.verdict;
}

// Whether every text that the calculation reads is a number of its form.
Verdict textsVerdict(const TTermTexts &texts)
{
    Verdict verdict = Verdict::Accept;
    const auto add = [&](Verdict v) {
        if (v == Verdict::Reject)
            verdict = Verdict::Reject;
        else if (v == Verdict::Undecided && verdict == Verdict::Accept)
            verdict = Verdict::Undecided;
    };
    for (const std::string *text : {&texts.BeginSavingsSize, &texts.RenewalSize, &texts.Profit,
                                    &texts.TaxRate, &texts.RefinRate})
        add(realVerdict(*text, texts.Separator));
    if (texts.TaskTimeChecked)
        add(realVerdict(texts.EndSavingSize, texts.Separator));
    else
        add(readWholeTextPlainly(texts.DepositTime) ? Verdict::Accept : Verdict::Reject);
    return verdict;
}

// A task's outcome, or the fault that ended it.
struct Solved {
    TTaskOutcome outcome = TTaskNotice::NoGrowth;
    std::optional<FaultKind> fault;
};

template <typename Solve> Solved solve(Solve task, const TDepositTerms &terms)
{
    try {
        return {task(terms), std::nullopt};
    } catch (const ArithmeticFault &fault) {
        return {TTaskNotice::NoGrowth, fault.kind()};
    }
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameFigures(const TSavingsResult &a, const TSavingsResult &b)
{
    return a.Months == b.Months && sameBits(a.AccruedInterest, b.AccruedInterest) &&
           sameBits(a.TaxableIncome, b.TaxableIncome) && sameBits(a.Tax, b.Tax) &&
           a.NetProfit == b.NetProfit && std::signbit(a.NetProfit) == std::signbit(b.NetProfit) &&
           sameBits(a.FinalSum, b.FinalSum);
}

bool sameSolved(const Solved &a, const Solved &b)
{
    if (a.fault || b.fault)
        return a.fault == b.fault;
    if (a.outcome.index() != b.outcome.index())
        return false;
    if (const auto *figures = std::get_if<TSavingsResult>(&a.outcome))
        return sameFigures(*figures, std::get<TSavingsResult>(b.outcome));
    return std::get<TTaskNotice>(a.outcome) == std::get<TTaskNotice>(b.outcome);
}

// About how many periods the straightforward time search makes up to the month count
// given: a projection over k months makes about k + k^2 / 2P of them (P the period in
// months), and the search projects every k up to the answer.
double straightSearchCost(const TDepositTerms &terms, double months)
{
    static const double period[] = {0, 1, 3, 6, 12};
    const double p = period[terms.Capitalization];
    const double squares = months * months / 2;
    return p == 0 ? squares : squares + months * months * months / (6 * p);
}

// Straightforward searches up to this many periods take a fraction of a second here.
constexpr double kStraightBudget = 1e6;

// The fast tasks give bit for bit what the straightforward ones give, faults included.
// The straightforward search is run where it stays cheap; elsewhere the answer M is held
// to its definition: the first month count whose balance exceeds the target.
void checkAgainstStraight(const TCalculationOutcome &outcome, const TDepositTerms &terms)
{
    if (terms.Task == tkSize) {
        require(sameSolved(solve(SolveTaskSize, terms), solve(SolveTaskSizeStraight, terms)),
                "the fast size task agrees with the straightforward one");
        return;
    }
    const bool figures =
        outcome.kind == TCalculationOutcome::okReport && outcome.Lines.size() == 13;
    const double searched = figures ? static_cast<double>(resultMonths(outcome.Lines))
                                    : static_cast<double>(kMaxTermMonths);
    if (straightSearchCost(terms, searched) <= kStraightBudget) {
        require(sameSolved(solve(SolveTaskTime, terms), solve(SolveTaskTimeStraight, terms)),
                "the fast time task agrees with the straightforward one");
        return;
    }
    if (!figures)
        return;
    const auto months = static_cast<std::int32_t>(searched);
    const TSavingsResult answer = std::get<TSavingsResult>(SolveTaskTime(terms));
    require(sameFigures(answer, SavingsFiguresStraight(terms, months)),
            "the figures of the month found are those of its straightforward projection");
    require(answer.FinalSum > terms.EndSavingSize,
            "the balance at the month found exceeds the target");
    if (months > 0)
        require(SavingsFiguresStraight(terms, months - 1).FinalSum <= terms.EndSavingSize,
                "the balance a month earlier does not exceed the target");
}

// The time task's figures for its answer M are those the size task gives for a term of M.
void checkTimeAnswer(const TCalculationOutcome &outcome, const TTermTexts &texts,
                     const TDepositTerms &terms)
{
    const long long months = resultMonths(outcome.Lines);
    require(months >= 0 && months <= kMaxTermMonths, "the month count found lies in 0 to 1200");
    TTermTexts sizeTexts = texts;
    sizeTexts.TaskTimeChecked = false;
    sizeTexts.DepositTime = std::to_string(months);
    TDepositTerms sizeTerms = terms;
    const TCalculationOutcome size = RunCalculation(sizeTexts, sizeTerms);
    require(size.kind == TCalculationOutcome::okReport && size.Lines == outcome.Lines,
            "the size task for the month found gives the same report");
}

void checkOutcome(const TCalculationOutcome &outcome, const TTermTexts &texts,
                  const TDepositTerms &terms)
{
    const Verdict verdict = textsVerdict(texts);
    switch (outcome.kind) {
    case TCalculationOutcome::okErrorBox:
        require(outcome.Lines.empty(), "the error box writes no line");
        require(verdict != Verdict::Accept, "the error box only for a text that does not convert");
        return;
    case TCalculationOutcome::okFault:
        require(verdict != Verdict::Reject, "a calculation only from texts that convert");
        require(outcome.Lines.size() == 7, "a fault leaves exactly the header");
        require(headerShapeError(outcome.Lines, terms, texts.Separator).empty(),
                headerShapeError(outcome.Lines, terms, texts.Separator));
        return;
    case TCalculationOutcome::okReport:
        break;
    default:
        require(false, "an outcome of a known kind");
    }

    require(verdict != Verdict::Reject, "a report only from texts that convert");
    const std::string header = headerShapeError(outcome.Lines, terms, texts.Separator);
    require(header.empty(), header);
    if (outcome.Lines.size() == 8) {
        const std::string &notice = outcome.Lines[7];
        require(notice == kNotices[0] || notice == kNotices[1] || notice == kNotices[2],
                "a notice line of the known texts", notice);
        // Whether the size task has the guard too is the task's own choice; either way
        // neither the rate nor the top-up may be positive.
        if (notice == kNotices[0])
            require(terms.Profit <= 0 && terms.RenewalSize <= 0 &&
                        (terms.Task == tkSize || !HasGrowthSource(terms)),
                    "the no-growth notice only without a source of growth");
        if (notice == kNotices[1])
            require(terms.Task == tkTime &&
                        SavingsFiguresStraight(terms, kMaxTermMonths).FinalSum <=
                            terms.EndSavingSize,
                    "the target is not reached in 1200 months");
        if (notice == kNotices[2])
            require(terms.Task == tkSize && terms.DepositTime > kMaxTermMonths,
                    "a term over 1200 months");
        return;
    }
    const std::string result = resultShapeError(outcome.Lines, texts.Separator);
    require(result.empty(), result);
    if (terms.Task == tkSize)
        require(resultMonths(outcome.Lines) == terms.DepositTime, "the size task's term as given");
    else
        checkTimeAnswer(outcome, texts, terms);
}

// One calculation as the window runs it, held to every rule above.
void calculate(const TTermTexts &texts, TDepositTerms &terms)
{
    const TCalculationOutcome outcome = RunCalculation(texts, terms);
    checkOutcome(outcome, texts, terms);
    if (outcome.kind != TCalculationOutcome::okErrorBox)
        checkAgainstStraight(outcome, terms);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FuzzInput input = decode(data, size);
    TDepositTerms terms; // the window's record, all zero at start
    if (input.otherTaskFirst) {
        TTermTexts other = input.texts;
        other.TaskTimeChecked = !other.TaskTimeChecked;
        calculate(other, terms);
    }
    calculate(input.texts, terms);
    return 0;
}
