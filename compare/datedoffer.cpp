/*
 * Turns the typed texts of a dated deposit into its part of a comparison. To set offers of
 * different terms side by side, the texts are first rewritten as a size task lasting the horizon,
 * and only then read and solved; both the row and its savings line come from that rewritten copy.
 * The offer's own length in months is found from the unaltered texts instead. Separate helpers
 * give the default name, the terms in short and the change of decimal separator, none of which
 * needs the texts to convert.
 */
#include "compare/datedoffer.h"

#include "calc/datedtasks.h"
#include "calc/tasks.h"
#include "compare/typedtext.h"
#include "numeric/kopecks.h"
#include "numtext/exactdecimal.h"
#include "report/capitalisationnames.h"
#include "report/datedfields.h"
#include "report/datedreport.h"
#include "report/report.h"

#include <algorithm>
#include <variant>

namespace
{

// A date text exactly as the reader takes one, "YYYY-MM-DD": it reads back to itself.
std::optional<Date> isoDate(const std::string &text)
{
    const std::optional<Date> date = parseIsoDate(text);
    if (!date || isoDateText(*date) != text)
        return std::nullopt;
    return date;
}

// Of the items, those not dated on or after the maturity; counts the others.
template <typename Item>
std::vector<Item> keptBefore(const std::vector<Item> &items, Date maturity, std::size_t &leftOut)
{
    std::vector<Item> kept;
    for (const Item &item : items) {
        const std::optional<Date> date = isoDate(item.date);
        // An item dated on the maturity itself is left out. One whose date does not read is kept,
        // so that reading the texts can still report it instead of the item vanishing unnoticed.
        if (date && *date >= maturity)
            ++leftOut;
        else
            kept.push_back(item);
    }
    return kept;
}

std::string kopeckText(std::int64_t kopecks, char separator)
{
    return exactDecimalText(kopecks, 2, 2, separator);
}

Extended roubles(std::int64_t kopecks)
{
    return Extended(kopecks) / 100;
}

// The end of each month 1 … the horizon from the opening.
std::vector<Date> monthEnds(Date opening, std::int32_t horizonMonths)
{
    std::vector<Date> days;
    // Each end is counted from the opening, not from the end before it, so a day adjusted in a
    // short month is not carried into the later ones.
    for (std::int32_t months = 1; months <= horizonMonths; ++months)
        days.push_back(addMonths(opening, months));
    return days;
}

// The savings were the deposit to mature at the end of each month 1 … the horizon.
std::vector<double> maturingSavings(const DatedDeposit &deposit, std::int32_t horizonMonths)
{
    std::vector<double> savings;
    // The horizon must be at least 1, as back() below needs a list that is not empty.
    const std::vector<Date> maturities = monthEnds(deposit.opening, horizonMonths);
    try {
        // A refusal ends the line where it happens: the deposits maturing before it have
        // their savings.
        searchMaturities(deposit, maturities.back(), maturities, [&](Date, std::int64_t kopecks) {
            // No maturity is accepted as the answer, so the search goes on to the last one.
            savings.push_back(kopecksToRoubles(kopecks));
            return false;
        });
    } catch (const ArithmeticFault &) {
    }
    // After a fault this holds the months gathered so far, so the line can be shorter than the
    // horizon.
    return savings;
}

std::optional<DatedInput> readSized(const DatedTextsOverHorizon &sized)
{
    const std::variant<DatedInput, DatedInputError> read = readDatedInput(sized.texts);
    if (const auto *input = std::get_if<DatedInput>(&read))
        return *input;
    return std::nullopt;
}

// "1 операция", "2 операции", "5 операций", "21 операция".
std::string countText(std::size_t count, const char *one, const char *few, const char *many)
{
    // The last two digits decide before the last one: 21 takes the first form and 22 the second,
    // but 11 and 112 take the third.
    const std::size_t tens = count % 100, units = count % 10;
    const char *word = many;
    if (units == 1 && tens != 11)
        word = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        word = few;
    return std::to_string(count) + " " + word;
}

} // namespace

std::string defaultOfferName(const DatedTexts &texts)
{
    // A blank rate is left out together with its percent sign, so the name then starts with the
    // capitalisation.
    const std::string rate = trimmedText(texts.rate);
    const std::string capitalisation = capitalisationName(texts.capitalisation).item;
    return (rate.empty() ? capitalisation : rate + " %, " + capitalisation) + ", по датам";
}

DatedTexts withSeparator(DatedTexts texts, char separator)
{
    if (separator == texts.separator)
        return texts;
    // The opening and the term are no decimal texts.
    for (const DatedFieldText &field : kDatedFieldTexts) {
        // Fields without steps, or whose steps are not a decimal quantity, keep their text.
        if (field.steps && isDecimalQuantity(*field.steps))
            swapSeparators(texts.*field.text, texts.separator, separator);
    }
    for (OperationText &operation : texts.operations)
        swapSeparators(operation.amount, texts.separator, separator);
    for (RateStepText &step : texts.rateSteps)
        swapSeparators(step.rate, texts.separator, separator);
    for (BalanceRateText &row : texts.balanceRates) {
        swapSeparators(row.amount, texts.separator, separator);
        swapSeparators(row.rate, texts.separator, separator);
    }
    for (EarlyRateText &row : texts.earlyRates)
        swapSeparators(row.value, texts.separator, separator);
    // Set last, because every swap above takes the old separator from here.
    texts.separator = separator;
    return texts;
}

DatedTextsOverHorizon datedTextsOverHorizon(const DatedTexts &texts, std::int32_t horizonMonths)
{
    DatedTextsOverHorizon sized;
    sized.texts = texts;
    // With the size task and a term in months, whatever the offer's own task and term, all rows
    // answer for the same horizon.
    sized.texts.timeTaskChosen = false;
    sized.texts.term = std::to_string(horizonMonths);
    sized.texts.termUnit = TermUnit::Months;
    const std::optional<Date> opening = isoDate(texts.opening);
    // Without an opening there is no maturity to cut at: the lists stay whole and maturity stays
    // empty.
    if (!opening)
        return sized;
    // For an opening of 2026-12-16 and 24 months this is 2028-12-16: a rate step of 2028-12-15
    // stays, one of 2028-12-16 is counted as left out.
    sized.maturity = addMonths(*opening, horizonMonths);
    sized.texts.operations = keptBefore(texts.operations, *sized.maturity, sized.leftOut);
    sized.texts.rateSteps = keptBefore(texts.rateSteps, *sized.maturity, sized.leftOut);
    return sized;
}

std::vector<double> savingsLine(const DatedTexts &texts, std::int32_t horizonMonths)
{
    const std::optional<DatedInput> input = readSized(datedTextsOverHorizon(texts, horizonMonths));
    return input ? maturingSavings(input->deposit, horizonMonths) : std::vector<double>{};
}

void fillRow(ComparisonRow &row, const DatedTexts &texts, std::int32_t horizonMonths,
             char separator)
{
    const DatedTextsOverHorizon sized = datedTextsOverHorizon(texts, horizonMonths);
    // A count above zero implies that the maturity was set, which makes the dereference valid. The
    // note is written before the texts are read, so a row with an input error or a refusal carries
    // it too.
    if (sized.leftOut != 0)
        row.leftOutNote = "Операции и смены ставки с " + dateText(*sized.maturity) +
                          " не учтены: " + std::to_string(sized.leftOut);
    const std::variant<DatedInput, DatedInputError> read = readDatedInput(sized.texts);
    if (const auto *error = std::get_if<DatedInputError>(&read)) {
        row.outcome = OfferOutcome::InputError;
        row.note = std::string(kErrorBoxMessage) + ": " + datedFieldName(error->field, error->row) +
                   ": " + datedRefusalText(*error, refusedText(sized.texts, *error));
        return;
    }
    const DatedInput &input = std::get<DatedInput>(read);
    const DatedDeposit &deposit = input.deposit;
    // Filled before solving, so that a refused offer still has its line up to the refusal. An
    // ArithmeticFault from the solving below is not caught here: it reaches the caller with the
    // line already in the row and the columns still unset.
    row.savings = maturingSavings(deposit, horizonMonths);

    const DatedOutcome outcome = solveDated(deposit, input.circumstances);
    if (const auto *refused = std::get_if<BelowMinimumBalance>(&outcome)) {
        row.outcome = OfferOutcome::Refused;
        row.note = "Вычисление невозможно: " +
                   belowMinimumText(*refused, deposit.minimumBalance, separator);
        return;
    }
    if (const auto *refused = std::get_if<PayoutBelowZero>(&outcome)) {
        row.outcome = OfferOutcome::Refused;
        row.note = "Вычисление невозможно: " + payoutBelowZeroText(*refused, separator);
        return;
    }
    // The size task ends with figures or a refusal.
    const DatedFigures &figures = std::get<DatedFigures>(outcome);
    const DatedRun &run = figures.run;
    const EffectiveYield yield = datedYield(deposit, figures);
    // The order must follow ComparisonColumn, since the index serves as the column; the yield,
    // which is no sum in kopecks, is set after the loop.
    const std::int64_t kopecks[] = {run.savings(), run.interest, figures.tax, figures.netProfit(),
                                    run.paidIn};
    for (std::size_t c = 0; c < std::size(kopecks); ++c) {
        row.values[c] = roubles(kopecks[c]);
        row.texts[c] = kopeckText(kopecks[c], separator);
    }
    setYieldColumn(row, yield, separator);
}

std::optional<std::int32_t> ownMonths(const DatedTexts &texts)
{
    const std::variant<DatedInput, DatedInputError> read = readDatedInput(texts);
    const auto *input = std::get_if<DatedInput>(&read);
    if (!input)
        return std::nullopt;
    const DatedDeposit *deposit = &input->deposit;
    std::int32_t months = 0;
    // A time task has no term of its own to return, so it is solved for the months it takes; a
    // refusal or a fault leaves the offer without a length.
    if (deposit->task == Task::Time) {
        try {
            const DatedOutcome outcome = solveDated(*deposit, input->circumstances);
            const auto *figures = std::get_if<DatedFigures>(&outcome);
            if (!figures)
                return std::nullopt;
            months = figures->months;
        } catch (const ArithmeticFault &) {
            return std::nullopt;
        }
    } else if (deposit->term.unit == TermUnit::Months) {
        months = deposit->term.count;
    } else {
        // 36 525 days pass 1200 months by a day at most: the loop ends one month later.
        const Date maturity = maturityOf(deposit->opening, deposit->term);
        // Finds the fewest whole months that cover the days: 45 days from 2026-12-16 end on
        // 2027-01-30, past one month (01-16) but not two (02-16), which gives 2.
        months = 1;
        while (addMonths(deposit->opening, months) < maturity)
            ++months;
    }
    // Keeps the result usable as a horizon, including when the loop above ends past the longest
    // term.
    return std::clamp<std::int32_t>(months, 1, kMaxTermMonths);
}

std::string termsInShort(const DatedTexts &texts, char separator)
{
    const DatedTexts shown = withSeparator(texts, separator);
    const std::optional<Date> opening = isoDate(shown.opening);
    // An opening that does not read is shown as typed, so an offer with an input error still has
    // its terms.
    std::string text = "с " + (opening ? dateText(*opening) : trimmedText(shown.opening)) + ", " +
                       trimmedText(shown.rate) + " %, " +
                       capitalisationName(shown.capitalisation).adverb;
    // The crediting day is named only where interest is capitalised.
    if (shown.capitalisation != Capitalisation::None)
        text += std::string(" ") + creditDayText(shown.creditDay);
    if (shown.interestTo == InterestTo::Card)
        text += ", на карту";
    if (!shown.operations.empty())
        text += ", " + countText(shown.operations.size(), "операция", "операции", "операций");
    if (!shown.rateSteps.empty())
        text +=
            ", " + countText(shown.rateSteps.size(), "смена ставки", "смены ставки", "смен ставки");
    return text;
}
