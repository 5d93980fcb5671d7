// The whole calculation from arbitrary field texts: never a crash or a hang, always one
// of the outcomes the window knows, and every report line in its place and shape.
#include "calc/tasks.h"
#include "fuzz/reportshape.h"
#include "fuzz/require.h"
#include "fuzz/textgrammar.h"
#include "report/calculation.h"

#include <cstddef>
#include <cstdint>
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

// The time task's answer M is the first month count whose balance exceeds the target,
// and its figures are those the size task gives for a term of M.
void checkTimeAnswer(const TCalculationOutcome &outcome, const TTermTexts &texts,
                     const TDepositTerms &terms)
{
    const long long months = resultMonths(outcome.Lines);
    require(months >= 0 && months <= kMaxTermMonths, "the month count found lies in 0 to 1200");
    require(SavingsFigures(terms, static_cast<std::int32_t>(months)).FinalSum > terms.EndSavingSize,
            "the balance at the month found exceeds the target");
    if (months > 0)
        require(SavingsFigures(terms, static_cast<std::int32_t>(months - 1)).FinalSum <=
                    terms.EndSavingSize,
                "the balance a month earlier does not exceed the target");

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
                        SavingsFigures(terms, kMaxTermMonths).FinalSum <= terms.EndSavingSize,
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FuzzInput input = decode(data, size);
    TDepositTerms terms; // the window's record, all zero at start
    if (input.otherTaskFirst) {
        TTermTexts other = input.texts;
        other.TaskTimeChecked = !other.TaskTimeChecked;
        checkOutcome(RunCalculation(other, terms), other, terms);
    }
    checkOutcome(RunCalculation(input.texts, terms), input.texts, terms);
    return 0;
}
