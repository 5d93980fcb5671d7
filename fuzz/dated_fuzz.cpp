// The dated deposit's whole calculation from arbitrary texts and choices: never a crash or a
// hang, and always one of its outcomes, each as the deposit's rules have it. A report opens with
// the header of the deposit as a second reading understands the texts, its figures add up, and the
// statement runs in date order through the events due, ending at the report's figures; an
// input error names the first text that does not read, for one of its true reasons; a refusal
// names the first withdrawal that goes below the minimum balance; a fault leaves the header.
#include "calc/datedrun.h"
#include "calc/datedtasks.h"
#include "calc/incometaxlaw.h"
#include "fuzz/datedgrammar.h"
#include "fuzz/datedshape.h"
#include "fuzz/reportshape.h"
#include "fuzz/require.h"
#include "report/datedcalculation.h"
#include "report/datedreport.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// A date text written "@N" stands for the opening plus N days, "#N" for the opening plus N
// months: a short way to the days that matter (crediting days, month ends, the maturity and
// either side of it). Other texts are taken as they are.
std::string expandedDate(const std::string &text, const std::optional<Date> &opening)
{
    if (!opening || text.size() < 2 || (text[0] != '@' && text[0] != '#'))
        return text;
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < -50'000 ||
        count > 50'000)
        return text;
    if (text[0] == '#')
        return count < 0 ? text : plainIsoText(plainAddMonths(*opening, count));
    return plainIsoText(Date{opening->days + count});
}

// Input layout: a byte of choices (capitalisation in the low three bits, then the crediting
// day, interest to a card, the 365-day basis, a term in days, the size task), a byte whose low
// bit picks "." for the separator, then texts one a line: the opening, the term, the deposit,
// the monthly top-up, the rate, the minimum balance, the key rate, the other interest and the
// target; every further line is a rate step ("r" first) or an operation ("o" first, or
// nothing), its date and value split at the first ":". Texts not given keep their defaults,
// the opening 2026-12-16.
DatedTexts decode(const std::uint8_t *data, std::size_t size)
{
    DatedTexts texts;
    texts.opening = "2026-12-16";
    if (size < 2)
        return texts;
    const std::uint8_t choices = data[0];
    texts.capitalisation = Capitalisation((choices & 7) % 5);
    texts.creditDay = choices & 8 ? CreditDay::MonthEnd : CreditDay::Opening;
    texts.interestTo = choices & 16 ? InterestTo::Card : InterestTo::Deposit;
    texts.basis = choices & 32 ? DayBasis::Fixed365 : DayBasis::Actual;
    texts.termUnit = choices & 64 ? TermUnit::Days : TermUnit::Months;
    texts.timeTaskChosen = (choices & 128) == 0;
    texts.separator = data[1] & 1 ? '.' : ',';

    std::vector<std::string> lines;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 2, size - 2);
    for (std::size_t begin = 0; begin <= rest.size();) {
        const std::size_t end = std::min(rest.find('\n', begin), rest.size());
        lines.emplace_back(rest.substr(begin, end - begin));
        begin = end + 1;
    }
    std::string *const fields[] = {
        &texts.opening,      &texts.term,          &texts.deposit,
        &texts.monthlyTopUp, &texts.rate,          &texts.minimumBalance,
        &texts.keyRate,      &texts.otherInterest, &texts.target,
    };
    std::size_t line = 0;
    for (std::string *field : fields) {
        if (line < lines.size())
            *field = lines[line++];
    }
    const std::optional<Date> opening = plainIsoDate(texts.opening);
    for (; line < lines.size(); ++line) {
        std::string_view event = lines[line];
        const bool step = event.starts_with('r');
        if (step || event.starts_with('o'))
            event.remove_prefix(1);
        const std::size_t colon = event.find(':');
        const std::string date = expandedDate(std::string(event.substr(0, colon)), opening);
        const std::string value =
            colon == std::string_view::npos ? std::string() : std::string(event.substr(colon + 1));
        if (step)
            texts.rateSteps.push_back({date, value});
        else
            texts.operations.push_back({date, value});
    }
    return texts;
}

bool isRowField(DatedField field)
{
    return field == DatedField::RateStepDate || field == DatedField::RateStepRate ||
           field == DatedField::OperationDate || field == DatedField::OperationAmount;
}

// The reader takes the texts a second reading takes, into the same deposit, and refuses the
// first one the second reading refuses, for one of the reasons it finds.
void checkReading(const DatedCalculation &calculation, const DatedTexts &texts)
{
    const std::variant<DatedInput, PlainRefusal> plain = readDatedPlainly(texts);
    if (calculation.kind != DatedCalculation::Kind::InvalidInput) {
        require(std::holds_alternative<DatedInput>(plain),
                "a calculation only from texts that read");
        require(calculation.input == std::get<DatedInput>(plain),
                "the deposit and the circumstances as the texts say them");
        return;
    }
    require(calculation.unread.has_value() && calculation.lines.empty() &&
                !calculation.input.has_value(),
            "an input error names its text and writes no line");
    const DatedInputError &error = *calculation.unread;
    const std::size_t rows =
        error.field == DatedField::RateStepDate || error.field == DatedField::RateStepRate
            ? texts.rateSteps.size()
            : texts.operations.size();
    require(isRowField(error.field) ? error.row < rows : error.row == 0,
            "an input error names a row that exists");
    require(error.field != DatedField::Term || !texts.timeTaskChosen,
            "the term is read only for the size task");
    require(error.field != DatedField::Target || texts.timeTaskChosen,
            "the target is read only for the time task");
    const std::string text = refusedText(texts, error);
    require(!datedRefusalText(error, text).empty(), "a refusal says why");

    const auto *refusal = std::get_if<PlainRefusal>(&plain);
    require(refusal != nullptr, "an input error only where some text does not read", text);
    require(refusal->field == error.field && refusal->row == error.row,
            "the input error names the first text that does not read", text);
    require((refusal->reasons & refusalBit(error.refusal)) != 0,
            "the input error gives a reason that holds for its text", text);
}

// Every crediting day before the maturity, as the rules list them.
std::vector<Date> creditingDays(const DatedDeposit &deposit, Date maturity)
{
    static const std::int32_t periods[] = {0, 1, 3, 6, 12};
    const std::int32_t period = periods[std::size_t(deposit.capitalisation)];
    std::vector<Date> days;
    if (period == 0)
        return days;
    if (deposit.creditDay == CreditDay::Opening) {
        for (std::int32_t k = 1; plainAddMonths(deposit.opening, k * period) < maturity; ++k)
            days.push_back(plainAddMonths(deposit.opening, k * period));
        return days;
    }
    const PlainDay opening = plainDay(deposit.opening);
    for (std::int32_t index = opening.year * 12 + opening.month - 1;; ++index) {
        const std::int32_t month = index % 12 + 1;
        const Date end = plainLastDayOfMonth(index / 12, month);
        if (end >= maturity)
            return days;
        if (month % period == 0 && end > deposit.opening)
            days.push_back(end);
    }
}

// One statement row the rules make due: its date, its word and, but for a crediting,
// its amount.
struct DueRow {
    Date date;
    const char *operation;
    std::optional<std::int64_t> amount;
};

std::vector<DueRow> dueRows(const DatedDeposit &deposit, Date maturity)
{
    const char *const crediting =
        deposit.interestTo == InterestTo::Card ? "проценты на карту" : "проценты";
    std::map<Date, std::vector<DueRow>> byDate;
    for (const Date day : creditingDays(deposit, maturity))
        byDate[day].push_back({day, crediting, std::nullopt});
    byDate[maturity].push_back({maturity, crediting, std::nullopt});
    for (std::int32_t k = 1; deposit.monthlyTopUp != 0; ++k) {
        const Date day = plainAddMonths(deposit.opening, k);
        if (day >= maturity)
            break;
        byDate[day].push_back({day, "пополнение", deposit.monthlyTopUp});
    }
    for (const Operation &operation : deposit.operations) {
        if (operation.date < maturity)
            byDate[operation.date].push_back({operation.date,
                                              operation.kopecks > 0 ? "пополнение" : "снятие",
                                              operation.kopecks});
    }
    std::vector<DueRow> rows = {{deposit.opening, "открытие", deposit.deposit}};
    for (const auto &[day, due] : byDate)
        rows.insert(rows.end(), due.begin(), due.end());
    return rows;
}

// What a statement adds up to.
struct StatementSums {
    std::int64_t paidIn = 0;
    std::int64_t withdrawn = 0;
    std::int64_t interest = 0;
    std::int64_t paidToCard = 0;
    std::int64_t balance = 0;
    std::map<std::int32_t, std::int64_t> interestByYear;
    // The month of the first row whose balance passed the deposit-insurance limit.
    std::string insuredSince;
    std::int64_t savings() const { return balance + paidToCard; }
};

// The statement's rows are the events due in the order they run, and each row's interest and
// balance follow from the one before.
StatementSums checkStatement(const DatedDeposit &deposit, const DatedRun &run, Date maturity,
                             char separator)
{
    const std::string csv = statementCsv(run, separator);
    require(isValidUtf8(csv), "the statement is UTF-8");
    const auto read = readStatement(csv, separator);
    if (const auto *error = std::get_if<std::string>(&read))
        require(false, "a statement of the CSV's form", *error);
    const std::vector<StatementRow> &rows = std::get<std::vector<StatementRow>>(read);
    const std::vector<DueRow> due = dueRows(deposit, maturity);
    require(rows.size() == due.size(), "a statement row for each event due",
            std::to_string(rows.size()) + " rows, " + std::to_string(due.size()) + " due");

    StatementSums sums;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StatementRow &row = rows[i];
        const std::string where = "row " + std::to_string(i) + " " + plainDotText(row.date);
        require(row.date == due[i].date && row.operation == due[i].operation,
                "the statement's events in the order they run", where);
        require(!due[i].amount || row.amount == *due[i].amount, "an event's amount as given",
                where);
        const bool crediting = !due[i].amount;
        if (crediting) {
            require(row.amount >= 0, "no crediting below zero", where);
            sums.interest += row.amount;
            sums.interestByYear[plainDay(row.date).year] += row.amount;
        }
        const bool toCard = crediting && deposit.interestTo == InterestTo::Card;
        if (toCard)
            sums.paidToCard += row.amount;
        else
            sums.balance += row.amount;
        if (row.operation == "снятие") {
            sums.withdrawn -= row.amount;
            require(row.balance >= deposit.minimumBalance,
                    "a withdrawal made leaves the minimum balance", where);
        } else if (!crediting) {
            sums.paidIn += row.amount;
        }
        require(row.interest == sums.interest, "the interest column adds up the creditings", where);
        require(row.balance == sums.balance, "the balance column adds up the amounts", where);
        if (sums.insuredSince.empty() && row.balance > kDepositInsuranceLimitRoubles * 100) {
            const std::string date = plainDotText(row.date);
            sums.insuredSince = date.substr(3);
        }
    }
    return sums;
}

void checkYears(const DatedDeposit &deposit, const ReportedFigures &figures,
                const StatementSums &sums)
{
    std::int64_t taxRoubles = 0;
    bool rateAboveOnePercent = deposit.rate > kOnePercent;
    for (const RateStep &step : deposit.rateSteps)
        rateAboveOnePercent = rateAboveOnePercent || step.rate > kOnePercent;
    auto credited = sums.interestByYear.begin();
    for (const ReportedYear &year : figures.years) {
        const std::string shown = std::to_string(year.year);
        require(credited != sums.interestByYear.end() && credited->first == year.year &&
                    credited->second == year.interest,
                "a year line for each year with a crediting, with its interest", shown);
        ++credited;
        // Exempt years and years at no more than 1 % show their interest as not taxed.
        if (year.year <= 2022 || !rateAboveOnePercent)
            require(year.taxRoubles == 0 && year.taxFree == year.interest, "an untaxed year's line",
                    shown);
        taxRoubles += year.taxRoubles;
    }
    require(credited == sums.interestByYear.end(), "no year with a crediting left out");
    require(taxRoubles * 100 == figures.tax, "the tax is the years' tax");
}

// The time task's answer N is the least month count whose savings reach the target.
void checkTimeAnswer(const DatedDeposit &deposit, const ReportedFigures &figures)
{
    require(figures.term.unit == TermUnit::Months && figures.term.count >= 1 &&
                figures.term.count <= kMaxDatedMonths,
            "the time task answers in months, 1 to 1200");
    require(figures.maturity == plainAddMonths(deposit.opening, figures.term.count),
            "the answer's maturity is the opening plus its months");
    require(figures.savings >= deposit.target, "the answer's savings reach the target");
    if (figures.term.count == 1)
        return;
    const auto earlier =
        runDeposit(deposit, plainAddMonths(deposit.opening, figures.term.count - 1));
    require(std::holds_alternative<DatedRun>(earlier), "a month earlier was run without a refusal");
    require(std::get<DatedRun>(earlier).savings() < deposit.target,
            "a month earlier the savings fall short of the target");
}

void checkFigures(const DatedCalculation &calculation, const DatedTexts &texts,
                  const DatedFigures &solved, std::size_t header)
{
    const DatedDeposit &deposit = calculation.input->deposit;
    const bool toCard = deposit.interestTo == InterestTo::Card;
    const auto read = readReportedFigures(calculation.lines, header, toCard, texts.separator);
    if (const auto *error = std::get_if<std::string>(&read))
        require(false, "figure lines of their labels and fields", *error);
    const ReportedFigures &figures = std::get<ReportedFigures>(read);
    require(figures.end == calculation.lines.size(), "nothing after the figures");

    if (deposit.task == Task::Size) {
        require(figures.term == deposit.term, "the size task's term as given");
        require(figures.maturity == (deposit.term.unit == TermUnit::Months
                                         ? plainAddMonths(deposit.opening, deposit.term.count)
                                         : Date{deposit.opening.days + deposit.term.count}),
                "the maturity of the term");
    } else {
        checkTimeAnswer(deposit, figures);
    }

    // The statement is of the deposit reported, and adds up to its figures.
    const std::optional<DatedRun> run = statementRun(deposit, *calculation.outcome);
    require(run.has_value() && run->maturity == figures.maturity,
            "the statement of the deposit reported");
    const StatementSums sums = checkStatement(deposit, *run, figures.maturity, texts.separator);
    require(figures.interest == sums.interest, "the interest column ends at the interest");
    require(figures.paidToCard == sums.paidToCard, "paid to the card as the statement has it");
    require(figures.paidIn == sums.paidIn, "paid in as the statement has it");
    require(figures.withdrawn == sums.withdrawn, "withdrawn as the statement has it");
    require(figures.savings == sums.balance + figures.paidToCard,
            "savings are the last balance and what was paid to the card");
    require(figures.paidIn - figures.withdrawn + figures.interest - figures.paidToCard ==
                sums.balance,
            "paid in less withdrawn plus interest less paid out is the balance");
    require(figures.netProfit == figures.interest - figures.tax, "net profit is interest less tax");
    require(figures.taxable >= 0 && figures.taxable <= figures.interest,
            "taxable income within the interest");
    require(figures.tax >= 0 && figures.tax % 100 == 0, "a tax of whole roubles");
    require(solved.run.savings() == figures.savings, "the figures of the outcome reported");
    checkYears(deposit, figures, sums);

    constexpr std::int64_t insured = kDepositInsuranceLimitRoubles * 100;
    require(figures.aboveInsurance.has_value() == (sums.balance > insured) &&
                (!figures.aboveInsurance || *figures.aboveInsurance == sums.balance - insured),
            "the part of the balance above the insured sum");
    require(!figures.aboveInsurance || figures.insuredSince == sums.insuredSince,
            "the month the balance first passed the insured sum");
}

// The refused withdrawal is the first one that leaves less than the minimum balance, with the
// balance it leaves: the deposit run through its day with no minimum says so.
void checkRefusal(const DatedDeposit &deposit, const BelowMinimumBalance &refused)
{
    bool withdrawal = false;
    for (const Operation &operation : deposit.operations)
        withdrawal = withdrawal || (operation.date == refused.date && operation.kopecks < 0);
    require(withdrawal, "a refusal on a withdrawal's date");
    require(refused.balanceLeft < deposit.minimumBalance, "a refusal below the minimum balance");

    DatedDeposit unlimited = deposit;
    unlimited.minimumBalance = std::numeric_limits<std::int64_t>::min();
    std::variant<DatedRun, BelowMinimumBalance> run;
    try {
        run = runDeposit(unlimited, Date{refused.date.days + 1});
    } catch (const ArithmeticFault &) {
        return; // a balance below zero may earn past the figures' range: nothing to tell
    }
    require(std::holds_alternative<DatedRun>(run), "no refusal without a minimum");
    for (const DatedEvent &event : std::get<DatedRun>(run).statement) {
        if (event.kind != DatedEventKind::Withdrawal || event.balance >= deposit.minimumBalance)
            continue;
        require(event.date == refused.date && event.balance == refused.balanceLeft,
                "the first withdrawal below the minimum, and the balance it leaves",
                plainDotText(event.date));
        return;
    }
    require(false, "the refused withdrawal goes below the minimum");
}

// The target not reached: the 1200-month deposit's savings fall short of it.
void checkNotice(const DatedCalculation &calculation, const DatedTexts &texts)
{
    const DatedDeposit &deposit = calculation.input->deposit;
    require(deposit.task == Task::Time, "the notice only for the time task");
    require(calculation.lines.back() == "Заданный объем сбережений не достигается за 1200 мес.",
            "the notice's text");
    std::optional<DatedRun> run;
    try {
        run = statementRun(deposit, *calculation.outcome);
    } catch (const ArithmeticFault &fault) {
        require(fault.kind() == FaultKind::Overflow, "the statement's fault is an overflow");
        return;
    }
    const Date maturity = plainAddMonths(deposit.opening, kMaxDatedMonths);
    require(run.has_value() && run->maturity == maturity, "the statement of 1200 months");
    const StatementSums sums = checkStatement(deposit, *run, maturity, texts.separator);
    require(sums.savings() < deposit.target, "1200 months fall short of the target");
}

// The yield adds its two lines to a report with figures, and nothing else.
void checkYield(const DatedCalculation &plain, const DatedCalculation &withYield)
{
    require(withYield.kind == plain.kind, "the yield does not change the outcome");
    const bool figures = plain.kind == DatedCalculation::Kind::Report &&
                         std::holds_alternative<DatedFigures>(*plain.outcome);
    if (!figures) {
        require(withYield.lines == plain.lines, "no yield lines without figures");
        return;
    }
    const std::size_t count = plain.lines.size();
    require(withYield.lines.size() == count + 2 &&
                std::equal(plain.lines.begin(), plain.lines.end(), withYield.lines.begin()),
            "the report with the yield's two lines after it");
    const std::string labels[] = {"Доходность до налога:         ",
                                  "Доходность после налога:      "};
    std::string values[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string &line = withYield.lines[count + i];
        require(line.starts_with(labels[i]), "a yield line's label", line);
        values[i] = line.substr(labels[i].size());
        constexpr std::string_view percent = " % годовых";
        const bool number = values[i].ends_with(percent) &&
                            values[i].size() >= 10 + percent.size() &&
                            values[i][values[i].size() - percent.size() - 1] >= '0' &&
                            values[i][values[i].size() - percent.size() - 1] <= '9';
        require(number || values[i] == "не определена", "a yield or none", line);
    }
    // Without tax the saver's flows are the same before and after it.
    if (std::get<DatedFigures>(*plain.outcome).tax == 0)
        require(values[0] == values[1], "the same yield when no tax is paid");
}

void checkOutcome(const DatedCalculation &calculation, const DatedTexts &texts)
{
    checkReading(calculation, texts);
    if (calculation.kind == DatedCalculation::Kind::InvalidInput)
        return;
    const DatedDeposit &deposit = calculation.input->deposit;
    const ReportLines header = expectedDatedHeader(*calculation.input, texts.separator);
    for (const std::string &line : calculation.lines)
        require(isValidUtf8(line), "report lines of UTF-8", line);

    switch (calculation.kind) {
    case DatedCalculation::Kind::Fault:
        require(calculation.fault == FaultKind::Overflow, "the dated deposit faults by overflow");
        require(calculation.lines == header, "a fault leaves the header alone");
        return;
    case DatedCalculation::Kind::Refused:
        require(calculation.lines.empty() && calculation.refused.has_value(),
                "a refusal writes no line and names its withdrawal");
        checkRefusal(deposit, *calculation.refused);
        return;
    case DatedCalculation::Kind::Report:
        break;
    default:
        require(false, "an outcome of a known kind");
    }
    require(calculation.outcome.has_value() && calculation.lines.size() > header.size(),
            "a report has its header and more");
    for (std::size_t i = 0; i < header.size(); ++i)
        require(calculation.lines[i] == header[i], "the header line as the deposit says it",
                calculation.lines[i]);
    if (const auto *figures = std::get_if<DatedFigures>(&*calculation.outcome)) {
        checkFigures(calculation, texts, *figures, header.size());
        return;
    }
    require(std::holds_alternative<TaskNotice>(*calculation.outcome) &&
                calculation.lines.size() == header.size() + 1,
            "a notice is one line after the header");
    checkNotice(calculation, texts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const DatedTexts texts = decode(data, size);
    const DatedCalculation calculation = runDatedCalculation(texts);
    checkOutcome(calculation, texts);
    checkYield(calculation, runDatedCalculation(texts, true));
    return 0;
}
