// The whole calculation from arbitrary field texts: never a crash or a hang, always one
// of the outcomes the window knows, and every report line in its place and shape.
#include "calc/incometax.h"
#include "calc/projection.h"
#include "calc/tasks.h"
#include "calc/taxrule.h"
#include "fuzz/reportshape.h"
#include "fuzz/require.h"
#include "fuzz/textgrammar.h"
#include "numeric/x87mode.h"
#include "report/monthcalculation.h"

#include <algorithm>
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
// up to ten field texts, one a line: the seven of the window's order, then the income-tax
// rule's start, key rate and other interest. Fields not given keep the window's initial
// texts, the start December 2026.
struct FuzzInput {
    MonthTexts texts;
    bool otherTaskFirst = false; // a calculation of the other task ran before this one
};

FuzzInput decode(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input;
    if (size < 2)
        return input;
    input.texts.capitalisationIndex = data[0] % 6 - 1;
    input.texts.timeTaskChosen = (data[1] & 1) == 0;
    input.texts.separator = data[1] & 2 ? '.' : ',';
    input.otherTaskFirst = (data[1] & 4) != 0;
    input.texts.taxRule = data[1] & 8 ? TaxRule::IncomeTax : TaxRule::Refinancing;
    input.texts.depositStart = "12.2026";

    std::string *const fields[] = {
        &input.texts.initialDeposit,  &input.texts.monthlyTopUp, &input.texts.interestRate,
        &input.texts.targetSavings,   &input.texts.termMonths,   &input.texts.taxRate,
        &input.texts.refinancingRate, &input.texts.depositStart, &input.texts.keyRate,
        &input.texts.otherInterest,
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
Verdict textsVerdict(const MonthTexts &texts)
{
    Verdict verdict = Verdict::Accept;
    const auto add = [&](Verdict v) {
        if (v == Verdict::Reject)
            verdict = Verdict::Reject;
        else if (v == Verdict::Undecided && verdict == Verdict::Accept)
            verdict = Verdict::Undecided;
    };
    for (const std::string *text :
         {&texts.initialDeposit, &texts.monthlyTopUp, &texts.interestRate})
        add(realVerdict(*text, texts.separator));
    if (texts.taxRule == TaxRule::IncomeTax) {
        // Their ranges decide too: a number of their form is undecided here.
        for (const std::string *text : {&texts.keyRate, &texts.otherInterest}) {
            const Verdict v = realVerdict(*text, texts.separator);
            add(v == Verdict::Accept ? Verdict::Undecided : v);
        }
        add(Verdict::Undecided);
    } else {
        for (const std::string *text : {&texts.taxRate, &texts.refinancingRate})
            add(realVerdict(*text, texts.separator));
    }
    if (texts.timeTaskChosen)
        add(realVerdict(texts.targetSavings, texts.separator));
    else
        add(readWholeTextPlainly(texts.termMonths) ? Verdict::Accept : Verdict::Reject);
    return verdict;
}

// A task's outcome, or the fault that ended it.
struct Solved {
    TaskOutcome outcome = TaskNotice::NoGrowth;
    std::optional<FaultKind> fault;
};

template <typename Solve>
Solved solve(Solve task, const DepositTerms &terms, const MonthCircumstances &circumstances)
{
    try {
        return {task(terms, circumstances), std::nullopt};
    } catch (const ArithmeticFault &fault) {
        return {TaskNotice::NoGrowth, fault.kind()};
    }
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameFigures(const TaskFigures &a, const TaskFigures &b)
{
    return a.months == b.months && sameBits(a.accruedInterest, b.accruedInterest) &&
           sameBits(a.taxableIncome, b.taxableIncome) && sameBits(a.tax, b.tax) &&
           a.netProfit == b.netProfit && std::signbit(a.netProfit) == std::signbit(b.netProfit) &&
           sameBits(a.finalSavings, b.finalSavings) && a.incomeTaxYears == b.incomeTaxYears;
}

bool sameSolved(const Solved &a, const Solved &b)
{
    if (a.fault || b.fault)
        return a.fault == b.fault;
    if (a.outcome.index() != b.outcome.index())
        return false;
    if (const auto *figures = std::get_if<TaskFigures>(&a.outcome))
        return sameFigures(*figures, std::get<TaskFigures>(b.outcome));
    return std::get<TaskNotice>(a.outcome) == std::get<TaskNotice>(b.outcome);
}

// About how many periods the straightforward time search makes up to the month count
// given: a projection over k months makes about k + k^2 / 2P of them (P the period in
// months), and the search projects every k up to the answer.
double referenceSearchCost(const DepositTerms &terms, double months)
{
    static const double period[] = {0, 1, 3, 6, 12};
    const double p = period[std::size_t(terms.capitalisation)];
    const double squares = months * months / 2;
    return p == 0 ? squares : squares + months * months * months / (6 * p);
}

// The balance the time task searches on. Under the income-tax rule the tax of a month count
// that is not the answer is never computed, so it must not be here either: it may overflow
// where the balance does not.
double balanceAfter(const DepositTerms &terms, std::int32_t months)
{
    ensureX87Mode();
    return projectSavings(projectedTerms(terms), months).balance;
}

// Straightforward searches up to this many periods take a fraction of a second here.
constexpr double kReferenceBudget = 1e6;

// The fast tasks give bit for bit what the straightforward ones give, faults included.
// The straightforward search is run where it stays cheap; elsewhere the answer M is held
// to its definition: the first month count whose balance exceeds the target.
void checkAgainstReference(const MonthCalculation &outcome, const DepositTerms &terms,
                           const MonthCircumstances &circumstances)
{
    if (terms.task == Task::Size) {
        require(sameSolved(solve(solveSizeTask, terms, circumstances),
                           solve(reference::solveSizeTask, terms, circumstances)),
                "the fast size task agrees with the straightforward one");
        return;
    }
    const bool figures = outcome.kind == MonthCalculation::Kind::Report &&
                         outcome.lines.size() >= headerLines(terms) + 6;
    const double searched = figures ? static_cast<double>(resultMonths(outcome.lines, terms))
                                    : static_cast<double>(kMaxTermMonths);
    if (referenceSearchCost(terms, searched) <= kReferenceBudget) {
        require(sameSolved(solve(solveTimeTask, terms, circumstances),
                           solve(reference::solveTimeTask, terms, circumstances)),
                "the fast time task agrees with the straightforward one");
        return;
    }
    if (!figures)
        return;
    const auto months = static_cast<std::int32_t>(searched);
    const TaskFigures answer = std::get<TaskFigures>(solveTimeTask(terms, circumstances));
    require(sameFigures(answer, reference::savingsFigures(terms, circumstances, months)),
            "the figures of the month found are those of its straightforward projection");
    require(answer.finalSavings > terms.targetSavings,
            "the balance at the month found exceeds the target");
    if (months > 0)
        require(balanceAfter(terms, months - 1) <= terms.targetSavings,
                "the balance a month earlier does not exceed the target");
}

// The time task's figures for its answer M are those the size task gives for a term of M.
void checkTimeAnswer(const MonthCalculation &outcome, const MonthTexts &texts,
                     const DepositTerms &terms, const MonthCircumstances &circumstances)
{
    const long long months = resultMonths(outcome.lines, terms);
    require(months >= 0 && months <= kMaxTermMonths, "the month count found lies in 0 to 1200");
    MonthTexts sizeTexts = texts;
    sizeTexts.timeTaskChosen = false;
    sizeTexts.termMonths = std::to_string(months);
    DepositTerms sizeTerms = terms;
    MonthCircumstances sizeCircumstances = circumstances;
    const MonthCalculation size = runMonthCalculation(sizeTexts, sizeTerms, sizeCircumstances);
    require(size.kind == MonthCalculation::Kind::Report && size.lines == outcome.lines,
            "the size task for the month found gives the same report");
}

void checkOutcome(const MonthCalculation &outcome, const MonthTexts &texts,
                  const DepositTerms &terms, const MonthCircumstances &circumstances)
{
    const Verdict verdict = textsVerdict(texts);
    switch (outcome.kind) {
    case MonthCalculation::Kind::InvalidInput:
        require(outcome.lines.empty(), "the error box writes no line");
        require(verdict != Verdict::Accept, "the error box only for a text that does not convert");
        return;
    case MonthCalculation::Kind::Fault:
        require(verdict != Verdict::Reject, "a calculation only from texts that convert");
        require(outcome.lines.size() == headerLines(terms), "a fault leaves exactly the header");
        require(headerShapeError(outcome.lines, terms, texts.separator).empty(),
                headerShapeError(outcome.lines, terms, texts.separator));
        return;
    case MonthCalculation::Kind::Report:
        break;
    default:
        require(false, "an outcome of a known kind");
    }

    require(verdict != Verdict::Reject, "a report only from texts that convert");
    const std::string header = headerShapeError(outcome.lines, terms, texts.separator);
    require(header.empty(), header);
    if (outcome.lines.size() == headerLines(terms) + 1) {
        const std::string &notice = outcome.lines.back();
        require(notice == kNotices[0] || notice == kNotices[1] || notice == kNotices[2],
                "a notice line of the known texts", notice);
        // Whether the size task has the guard too is the task's own choice; either way
        // neither the rate nor the top-up may be positive.
        if (notice == kNotices[0])
            require(terms.interestRate <= 0 && terms.monthlyTopUp <= 0 &&
                        (terms.task == Task::Size || !hasGrowthSource(terms)),
                    "the no-growth notice only without a source of growth");
        if (notice == kNotices[1])
            require(terms.task == Task::Time &&
                        balanceAfter(terms, kMaxTermMonths) <= terms.targetSavings,
                    "the target is not reached in 1200 months");
        if (notice == kNotices[2])
            require(terms.task == Task::Size && terms.termMonths > kMaxTermMonths,
                    "a term over 1200 months");
        return;
    }
    const std::string result = resultShapeError(outcome.lines, terms, texts.separator);
    require(result.empty(), result);
    if (terms.task == Task::Size)
        require(resultMonths(outcome.lines, terms) == terms.termMonths,
                "the size task's term as given");
    else
        checkTimeAnswer(outcome, texts, terms, circumstances);
}

// One calculation as the window runs it, held to every rule above.
void calculate(const MonthTexts &texts, DepositTerms &terms, MonthCircumstances &circumstances)
{
    const MonthCalculation outcome = runMonthCalculation(texts, terms, circumstances);
    checkOutcome(outcome, texts, terms, circumstances);
    if (outcome.kind != MonthCalculation::Kind::InvalidInput)
        checkAgainstReference(outcome, terms, circumstances);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FuzzInput input = decode(data, size);
    // The window's record, all zero at start.
    DepositTerms terms;
    MonthCircumstances circumstances;
    if (input.otherTaskFirst) {
        MonthTexts other = input.texts;
        other.timeTaskChosen = !other.timeTaskChosen;
        calculate(other, terms, circumstances);
    }
    calculate(input.texts, terms, circumstances);
    return 0;
}
