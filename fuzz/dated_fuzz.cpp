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
// day at months' ends, interest to a card, the 365-day basis, a term in days, the size task), a
// byte whose low bit picks "." for the separator and whose next bits choose a savings account,
// its partial period forfeited, interest on the minimum balance, rates by balance read on the
// whole balance and crediting on the 1st; then texts one a line: the opening, the term, the
// deposit, the monthly top-up, the rate, the minimum balance, the key rate, the other interest
// and the target. Every further line is, by its first letter, a rate step ("r"), an
// account's closing day ("c"), the top-ups' day ("d"), an early closing ("e"), a row of rates
// by balance ("b", its amount and rate), a row of early rates ("x", its day and value) or an
// operation ("o", or any other), a date and value split at the first ":". Texts not given keep
// their defaults, the opening 2026-12-16.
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
    const std::uint8_t more = data[1];
    texts.separator = more & 1 ? '.' : ',';
    texts.kind = more & 2 ? DepositKind::SavingsAccount : DepositKind::TermDeposit;
    texts.partialPeriod = more & 4 ? PartialPeriod::Forfeited : PartialPeriod::Paid;
    texts.accrual = more & 8 ? Accrual::MinimumBalance : Accrual::DailyBalance;
    texts.balanceReading = more & 16 ? BalanceReading::Whole : BalanceReading::Parts;
    if (more & 32)
        texts.creditDay = CreditDay::NextMonthFirst;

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
        const char kind = event.empty() ? 'o' : event.front();
        if (!event.empty() && std::string_view("rcdebxo").find(kind) != std::string_view::npos)
            event.remove_prefix(1);
        const std::size_t colon = event.find(':');
        const std::string first(event.substr(0, colon));
        const std::string date = expandedDate(first, opening);
        const std::string value =
            colon == std::string_view::npos ? std::string() : std::string(event.substr(colon + 1));
        switch (kind) {
        case 'r':
            texts.rateSteps.push_back({date, value});
            break;
        case 'c':
            texts.closing = date;
            break;
        case 'd':
            texts.topUpDay = first;
            break;
        case 'e':
            texts.earlyClosing = date;
            break;
        case 'b':
            texts.balanceRates.push_back({first, value});
            break;
        case 'x':
            texts.earlyRates.push_back({first, value});
            break;
        default:
            texts.operations.push_back({date, value});
        }
    }
    return texts;
}

// The rows of the list a field is a text of; none for a field of its own.
std::optional<std::size_t> listRows(DatedField field, const DatedTexts &texts)
{
    switch (field) {
    case DatedField::BalanceRateAmount:
    case DatedField::BalanceRateRate:
        return texts.balanceRates.size();
    case DatedField::RateStepDate:
    case DatedField::RateStepRate:
        return texts.rateSteps.size();
    case DatedField::OperationDate:
    case DatedField::OperationAmount:
        return texts.operations.size();
    case DatedField::EarlyRateDay:
    case DatedField::EarlyRateValue:
        return texts.earlyRates.size();
    default:
        return std::nullopt;
    }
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
    const std::optional<std::size_t> rows = listRows(error.field, texts);
    require(rows ? error.row < *rows : error.row == 0, "an input error names a row that exists");
    const bool account = texts.kind == DepositKind::SavingsAccount;
    require(error.field != DatedField::Term || (!texts.timeTaskChosen && !account),
            "the term is read only for a term deposit's size task");
    require(error.field != DatedField::Closing || (!texts.timeTaskChosen && account),
            "the closing day is read only for an account's size task");
    require((error.field != DatedField::EarlyClosing && error.field != DatedField::EarlyRateDay &&
             error.field != DatedField::EarlyRateValue) ||
                !account,
            "an account's early closing is not read");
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

// The deposit's early closing day, where the size task closes it early.
std::optional<Date> earlyClosingDay(const DatedDeposit &deposit)
{
    const auto *term = std::get_if<TermDeposit>(&deposit.kind);
    if (deposit.task != Task::Size || !term || !term->earlyClosing)
        return std::nullopt;
    return term->earlyClosing->date;
}

bool isAccount(const DatedDeposit &deposit)
{
    return std::holds_alternative<SavingsAccount>(deposit.kind);
}

// Every crediting day before the last day (an account's on or before it), as the rules list
// them: every period from the opening, the ends of the months that end a period of the
// calendar year, or the 1st of the months that begin one.
std::vector<Date> creditingDays(const DatedDeposit &deposit, Date last)
{
    static const std::int32_t periods[] = {0, 1, 3, 6, 12};
    const std::int32_t period = periods[std::size_t(deposit.capitalisation)];
    const bool account = isAccount(deposit);
    const auto within = [&](Date day) { return day < last || (account && day == last); };
    std::vector<Date> days;
    if (period == 0)
        return days;
    if (deposit.creditDay == CreditDay::Opening) {
        for (std::int32_t k = 1; within(plainAddMonths(deposit.opening, k * period)); ++k)
            days.push_back(plainAddMonths(deposit.opening, k * period));
        return days;
    }
    const bool first = deposit.creditDay == CreditDay::NextMonthFirst;
    const PlainDay opening = plainDay(deposit.opening);
    for (std::int32_t index = opening.year * 12 + opening.month - 1;; ++index) {
        const std::int32_t month = index % 12 + 1;
        const Date day =
            first ? *plainDate({index / 12, month, 1}) : plainLastDayOfMonth(index / 12, month);
        if (!within(day))
            return days;
        if ((first ? (month - 1) % period : month % period) == 0 && day > deposit.opening)
            days.push_back(day);
    }
}

// The monthly top-ups' days strictly between the opening and the last day: the opening's day of
// each month, or the day chosen, the month's last where it is shorter.
std::vector<Date> topUpDays(const DatedDeposit &deposit, Date last)
{
    std::vector<Date> days;
    if (deposit.monthlyTopUp == 0)
        return days;
    if (deposit.topUpDay == 0) {
        for (std::int32_t k = 1; plainAddMonths(deposit.opening, k) < last; ++k)
            days.push_back(plainAddMonths(deposit.opening, k));
        return days;
    }
    const PlainDay opening = plainDay(deposit.opening);
    for (std::int32_t index = opening.year * 12 + opening.month - 1;; ++index) {
        const std::int32_t year = index / 12, month = index % 12 + 1;
        const Date month1 = *plainDate({year, month, 1});
        const Date day =
            Date{month1.days +
                 std::min(deposit.topUpDay, plainDay(plainLastDayOfMonth(year, month)).day) - 1};
        if (day >= last)
            return days;
        if (day > deposit.opening)
            days.push_back(day);
    }
}

// One statement row the rules make due: its date, its word and, where the rules fix it, its
// amount (none for interest).
struct DueRow {
    Date date;
    const char *operation;
    std::optional<std::int64_t> amount;
};

std::vector<DueRow> dueRows(const DatedDeposit &deposit, Date last)
{
    const char *const crediting =
        deposit.interestTo == InterestTo::Card ? "проценты на карту" : "проценты";
    const std::optional<Date> early = earlyClosingDay(deposit);
    const auto *account = std::get_if<SavingsAccount>(&deposit.kind);
    std::map<Date, std::vector<DueRow>> byDate;
    const std::vector<Date> credited = creditingDays(deposit, last);
    for (const Date day : credited)
        byDate[day].push_back({day, crediting, std::nullopt});
    for (const Date day : topUpDays(deposit, last))
        byDate[day].push_back({day, "пополнение", deposit.monthlyTopUp});
    for (const Operation &operation : deposit.operations) {
        if (operation.date < last)
            byDate[operation.date].push_back({operation.date,
                                              operation.kopecks > 0 ? "пополнение" : "снятие",
                                              operation.kopecks});
    }
    // The last day: the interest counted again and taken back; an account's partial period, if
    // it has one, paid or not; a deposit's final crediting.
    std::vector<DueRow> &end = byDate[last];
    if (early) {
        end.push_back({last, "досрочное закрытие", std::nullopt});
        end.push_back({last, "удержание процентов", std::nullopt});
    } else if (account) {
        const bool creditsThatDay = !credited.empty() && credited.back() == last;
        if (!creditsThatDay || deposit.creditDay == CreditDay::NextMonthFirst)
            end.push_back({last,
                           account->partialPeriod == PartialPeriod::Paid ? crediting
                                                                         : "проценты не выплачены",
                           std::nullopt});
    } else {
        end.push_back({last, crediting, std::nullopt});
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
    std::int64_t interest = 0; // credited; an early closing's counted again
    std::int64_t paidToCard = 0;
    std::int64_t balance = 0;
    std::int64_t forfeited = 0;
    std::int64_t takenBack = 0; // an early closing's: everything credited before it
    std::map<std::int32_t, std::int64_t> interestByYear;
    // The highest balance a day ends with, and the first day that ends above the
    // deposit-insurance limit.
    std::int64_t highestBalance = 0;
    std::optional<Date> aboveInsuranceSince;
    std::int64_t savings() const { return balance + paidToCard; }
};

// The statement's rows are the events due in the order they run, and each row's interest and
// balance follow from the one before.
StatementSums checkStatement(const DatedDeposit &deposit, const DatedRun &run, Date last,
                             char separator)
{
    const std::string csv = statementCsv(run, separator);
    require(isValidUtf8(csv), "the statement is UTF-8");
    const auto read = readStatement(csv, separator);
    if (const auto *error = std::get_if<std::string>(&read))
        require(false, "a statement of the CSV's form", *error);
    const std::vector<StatementRow> &rows = std::get<std::vector<StatementRow>>(read);
    const std::vector<DueRow> due = dueRows(deposit, last);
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
        std::int64_t interest = sums.interest;
        if (row.operation == "досрочное закрытие") {
            // The interest of the days held counted again joins the balance, then what was
            // credited before is taken back out of it.
            require(row.amount >= 0, "no interest below zero counted again", where);
            sums.takenBack = sums.interest;
            sums.balance += row.amount;
            interest += row.amount;
            sums.interest = row.amount;
        } else if (row.operation == "удержание процентов") {
            require(row.amount == -sums.takenBack, "everything credited before is taken back",
                    where);
            sums.balance += row.amount;
            interest = sums.interest;
            // The closing's year: its interest counted again less what it takes back.
            sums.interestByYear[plainDay(row.date).year] += sums.interest - sums.takenBack;
        } else if (row.operation == "проценты не выплачены") {
            require(row.amount >= 0, "no forfeited interest below zero", where);
            sums.forfeited = row.amount;
        } else if (!due[i].amount) {
            require(row.amount >= 0, "no crediting below zero", where);
            sums.interest += row.amount;
            interest = sums.interest;
            sums.interestByYear[plainDay(row.date).year] += row.amount;
            if (deposit.interestTo == InterestTo::Card)
                sums.paidToCard += row.amount;
            else
                sums.balance += row.amount;
        } else {
            sums.balance += row.amount;
            if (row.operation == "снятие") {
                sums.withdrawn -= row.amount;
                require(row.balance >= deposit.minimumBalance,
                        "a withdrawal made leaves the minimum balance", where);
            } else {
                sums.paidIn += row.amount;
            }
        }
        require(row.interest == interest, "the interest column adds up the creditings", where);
        require(row.balance == sums.balance, "the balance column adds up the amounts", where);
        // The balance a day ends with, after all its events: what the insurer would pay back
        // with the interest accrued.
        if (i + 1 == rows.size() || rows[i + 1].date != row.date) {
            sums.highestBalance = std::max(sums.highestBalance, row.balance);
            if (!sums.aboveInsuranceSince && row.balance > kDepositInsuranceLimitRoubles * 100)
                sums.aboveInsuranceSince = row.date;
        }
    }
    // A year's interest as the tax counts it is never below zero.
    for (auto &[year, interest] : sums.interestByYear)
        interest = std::max<std::int64_t>(interest, 0);
    return sums;
}

void checkYears(const DatedDeposit &deposit, const ReportedFigures &figures,
                const StatementSums &sums)
{
    std::int64_t taxRoubles = 0;
    bool rateAboveOnePercent = deposit.rate > kOnePercent;
    for (const RateStep &step : deposit.rateSteps)
        rateAboveOnePercent = rateAboveOnePercent || step.rate > kOnePercent;
    // A row of rates by balance above 1 % passes the rule on every day, whatever the balance.
    for (const BalanceRate &row : deposit.balanceRates)
        rateAboveOnePercent = rateAboveOnePercent || row.rate > kOnePercent;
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

// The time task's answer N is the least month count whose savings reach the target; an
// account's is closed then.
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

// The whole months from the opening to the day, where it is such a day.
std::optional<std::int32_t> wholeMonths(Date opening, Date day)
{
    const PlainDay from = plainDay(opening), to = plainDay(day);
    const std::int32_t months = (to.year - from.year) * 12 + to.month - from.month;
    if (months >= 1 && plainAddMonths(opening, months) == day)
        return months;
    return std::nullopt;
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

    const auto *account = std::get_if<SavingsAccount>(&deposit.kind);
    const std::optional<Date> early = earlyClosingDay(deposit);
    if (deposit.task == Task::Time) {
        checkTimeAnswer(deposit, figures);
    } else if (account || early) {
        // The closing day, and the whole months to it where it is such a day, else the days.
        const Date last = account ? account->closing : *early;
        require(figures.maturity == last, "the closing day ends the savings");
        const std::optional<std::int32_t> months =
            account ? wholeMonths(deposit.opening, last) : std::nullopt;
        require(figures.term == (months
                                     ? DatedTerm{*months, TermUnit::Months}
                                     : DatedTerm{last.days - deposit.opening.days, TermUnit::Days}),
                "the savings' length to the closing day");
    } else {
        require(figures.term == deposit.term, "the size task's term as given");
        require(figures.maturity == (deposit.term.unit == TermUnit::Months
                                         ? plainAddMonths(deposit.opening, deposit.term.count)
                                         : Date{deposit.opening.days + deposit.term.count}),
                "the maturity of the term");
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
    require(figures.forfeited == sums.forfeited,
            "the partial period not paid as the statement has it");
    require(figures.withheld ==
                (early && sums.paidToCard > sums.interest ? sums.paidToCard - sums.interest : 0),
            "what an early closing takes out of the principal: paid to the card beyond the "
            "interest counted again");
    require(figures.savings == sums.balance + figures.paidToCard,
            "savings are the last balance and what was paid to the card");
    require(figures.paidIn - figures.withdrawn + figures.interest - figures.paidToCard ==
                sums.balance,
            "paid in less withdrawn plus interest less paid out is the balance");
    require(figures.netProfit == figures.interest - figures.tax, "net profit is interest less tax");
    require(figures.taxable >= 0, "taxable income not below zero");
    require(early || figures.taxable <= figures.interest, "taxable income within the interest");
    require(figures.tax >= 0 && figures.tax % 100 == 0, "a tax of whole roubles");
    require(solved.run.savings() == figures.savings, "the figures of the outcome reported");
    checkYears(deposit, figures, sums);

    // The insured sum on a day is at least the balance after its events, the interest accrued
    // not yet credited besides: a balance above the limit makes the line, and the line's
    // highest point is at least that balance.
    constexpr std::int64_t insured = kDepositInsuranceLimitRoubles * 100;
    require(figures.aboveInsurance.has_value() || sums.highestBalance <= insured,
            "the insurance line where a balance passes the limit");
    if (figures.aboveInsurance) {
        require(*figures.aboveInsurance > 0 &&
                    *figures.aboveInsurance >= sums.highestBalance - insured,
                "the insured sum's highest point above the limit and the highest balance");
        require(deposit.opening <= figures.insuredSince &&
                    figures.insuredSince <= figures.insuredPeak &&
                    figures.insuredPeak <= figures.maturity,
                "the days of the insurance line within the deposit's, the first above the "
                "limit no later than the highest");
        require(!sums.aboveInsuranceSince || figures.insuredSince <= *sums.aboveInsuranceSince,
                "above the limit no later than the first balance above it");
    }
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

// An early closing refused for its payout: the principal and the interest counted again fall
// short of what was paid to the card before the closing (or withdrawals took the capitalised
// interest, which is taken back).
void checkPayoutBelowZero(const DatedDeposit &deposit, const PayoutBelowZero &refused)
{
    const std::optional<Date> early = earlyClosingDay(deposit);
    require(early && refused.closing == *early && refused.payout < 0,
            "a payout below zero refused on the early closing's day");
    require(!payoutBelowZeroText(refused, ',').empty(), "the refusal says why");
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
        require(calculation.lines.empty() &&
                    calculation.refused.has_value() != calculation.payoutBelowZero.has_value(),
                "a refusal writes no line and names its withdrawal or its early closing");
        if (calculation.refused)
            checkRefusal(deposit, *calculation.refused);
        else
            checkPayoutBelowZero(deposit, *calculation.payoutBelowZero);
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
