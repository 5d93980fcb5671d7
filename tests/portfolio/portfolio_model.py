#!/usr/bin/env python3
"""A second, independent reckoning of a saver's savings across banks ("Мои сбережения"): her
deposits and savings accounts (each counted by the dated deposit's reckoning in
tests/dated/dated_model.py), the income tax of each calendar year across all of them and her
other interest, what each holding adds to that tax, the insured sum of each bank on each day
against the insurance limit, and where to put the next money ("Куда положить").

Written from the rules alone, not from the C++ core. Money is whole kopecks, rates millionths
of a percent, tax whole roubles.

Where the rules leave a point open, this reckoning reads them so (the C++ must read them the
same way, or the reading be changed here):

 1. The rate of the key-rate decisions on a day is that of the last decision on or before it;
    of decisions on one date the last one counts, in the order: the built-in ones, the
    portfolio's own (in the file's order), then --key-rate-from (in the command line's order).
 2. A year's line: "проценты" is the sum of the holdings' interest counted in that year (a
    holding left out by the 1 % rule is not in it); "необлагаемый доход" is the year's tax-free
    amount, and for an exempt year (2021, 2022) the year's whole interest (the holdings' and the
    other), as the dated report shows an exempt year; a holding of an exempt year adds no tax.
 3. The years listed: every year in which a holding credits (or, closed early, takes back)
    interest, and every year of the other interest (even of an amount 0), in year order.
 4. The console prints the holding lines, then for each year its year line followed by the
    lines of the holdings that have interest counted in that year (in the holdings' order),
    then the bank lines. A holding's line in a year shows its interest as the tax counts it
    (never below zero); left out by the 1 % rule, its tax over the others is 0.
 5. A bank is shown by the first holding's bank name (in the holdings' order, then the
    candidates'), trimmed of blanks; banks are listed in the order their first holding comes.
    Names match after trimming blanks (spaces, tabs, line breaks) and ignoring case (Unicode
    case folding), inner blanks kept as they are.
 6. The advice: a candidate's operations, rate steps, closing date and early closing date move
    by the days between its opening and D; its term in months or days stays. A candidate with
    a withdrawal, or with rates by balance read "на весь остаток", is refused (the advice is
    then not given). The room is the largest x found by bisection over whole roubles (the
    bank's highest insured sum grows with x). The "Предел по страховке" column shows each
    candidate's room as found in its turn (0 once nothing is left to place), the "Доход после
    налога" its gain for the whole sum; the row of what does not fit is
    ";«не помещается в пределах страховки»;;;;SUM" with an empty place, bank and gain
    (see leftover_row).
 7. The statement of all holdings (--schedule) has the columns
    "Дата;Банк;Вклад;Операция;Сумма, руб.;Проценты, руб.;Остаток, руб.", its rows in date
    order, rows of one date in the holdings' order and then each holding's own order.
 8. CSV fields holding ";", a quote or a line break are quoted, quotes doubled.

Run as a program, it checks itself against figures worked out by hand (see self_check); given
a portfolio file, it prints what the console tool prints for it.
"""

import json
import sys
from dataclasses import dataclass, field, replace
from datetime import date
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "dated"))
import dated_model as dm  # noqa: E402

R = dm.RATE_UNIT
# The Bank of Russia's decisions the program knows (of 19.12.2025 and of 13.02.2026).
BUILT_IN_KEY_RATES = [(date(2025, 12, 22), 16 * R), (date(2026, 2, 16), 15_500000)]
INSURANCE_LIMIT = dm.INSURANCE_LIMIT
NOT_PLACED = "не помещается в пределах страховки"
ADVICE_HEADER = ("Место;Банк;Вклад;Доход после налога, руб.;Предел по страховке, руб.;"
                 "Положить, руб.")
SCHEDULE_HEADER = "Дата;Банк;Вклад;Операция;Сумма, руб.;Проценты, руб.;Остаток, руб."


@dataclass
class Holding:
    """A deposit or savings account of the size task in a bank, under a name of its own."""
    bank: str
    name: str
    deposit: dm.Deposit


@dataclass
class Portfolio:
    holdings: list
    key_rates: list = field(default_factory=list)  # the saver's own (date, millionths)
    other_interest: dict = field(default_factory=dict)  # year → kopecks
    candidates: list = field(default_factory=list)  # Holding, each a candidate's terms

    def decisions(self, extra=()):
        """The key-rate decisions in force: the built-in ones, the saver's, the run's."""
        return BUILT_IN_KEY_RATES + list(self.key_rates) + list(extra)


class CandidateRefused(Exception):
    """A candidate whose room would not grow with the amount put in."""

    def __init__(self, candidate):
        super().__init__(f"candidate «{candidate.name}» refused")
        self.candidate = candidate


# ---------------------------------------------------------------------------------------------
# Banks


def bank_key(name):
    """Two bank names are one bank when equal after trimming blanks and ignoring case."""
    return name.strip().casefold()


def bank_names(portfolio):
    """Each bank's key → the name it is shown by (its first holding's, trimmed), in the order
    of the banks' first holdings, then of the candidates' new banks."""
    names = {}
    for holding in portfolio.holdings + portfolio.candidates:
        names.setdefault(bank_key(holding.bank), holding.bank.strip())
    return names


# ---------------------------------------------------------------------------------------------
# Key rates and the tax-free amount


def key_rate_on(decisions, day):
    """The rate of the last decision on or before `day` (of one date, the last given); None
    before the first."""
    found = None
    for _, (since, rate) in sorted(enumerate(decisions), key=lambda d: (d[1][0], d[0])):
        if since <= day:
            found = rate
    return found


def tax_free_amount(year, decisions):
    """The year's tax-free amount, kopecks: from 2026, 1 000 000 roubles × the highest key rate
    on the 1st of its twelve months (kopecks = millionths of a percent); the law's figures for
    2023 (150 000) and 2024–2025 (210 000). None for the exempt years 2021–2022."""
    if year <= 2022:
        return None
    if year <= 2025:
        return dm.tax_free_amount(year, 0)
    return max(key_rate_on(decisions, date(year, month, 1)) or 0 for month in range(1, 13))


def year_tax(interest, year, decisions):
    """The income tax of a year's interest, whole roubles: 13 % above the tax-free amount up
    to the threshold (5 000 000 to 2024, 2 400 000 from 2025), 15 % above it; 0 when
    exempt."""
    free = tax_free_amount(year, decisions)
    if free is None:
        return 0
    return dm.tax_roubles(interest, free, dm.threshold(year))


# ---------------------------------------------------------------------------------------------
# Each holding by the dated reckoning


@dataclass
class Counted:
    """A holding run to its last day: its outcome and its interest of each year."""
    holding: Holding
    outcome: dm.Outcome
    years: dict  # year → dm.YearInterest

    def insured(self):
        return self.outcome.insured


def count(holding):
    """A holding by the dated reckoning (the size task, every day's insured sum kept)."""
    deposit = replace(holding.deposit, task="size")
    deposit.check()
    outcome = dm.outcome_of(deposit)
    years = {entry.year: entry for entry in dm.year_interests(deposit, outcome)}
    return Counted(holding, outcome, years)


# ---------------------------------------------------------------------------------------------
# The tax of each year across the holdings


@dataclass
class HoldingYear:
    holding: Holding
    interest: int  # as the tax counts it, never below zero
    counted: bool  # False: left out by the 1 % rule
    tax_over_others: int  # roubles


@dataclass
class PortfolioYear:
    year: int
    interest: int  # the holdings' counted interest
    other: int
    free: int  # shown as "необлагаемый доход"
    tax: int  # roubles
    holdings: list  # HoldingYear, in the holdings' order

    @property
    def due(self):
        return date(self.year + 1, 12, 1)


def portfolio_years(counted, other_interest, decisions):
    """Each year's interest: I(h, Y) of every holding whose rate passes 1 % on a day of Y in
    the year's sum, plus the other interest; its tax; and each holding's tax over the others,
    tax(I(Y)) − tax(I(Y) − I(h, Y))."""
    years = sorted({y for c in counted for y in c.years} | set(other_interest))
    found = []
    for year in years:
        entries = [(c.holding, c.years[year]) for c in counted if year in c.years]
        holdings_interest = sum(e.interest for _, e in entries if e.above_one_percent)
        other = other_interest.get(year, 0)
        total = holdings_interest + other
        tax = year_tax(total, year, decisions)
        free = tax_free_amount(year, decisions)
        lines = []
        for holding, entry in entries:
            over = 0
            if entry.above_one_percent:
                over = tax - year_tax(total - entry.interest, year, decisions)
            lines.append(HoldingYear(holding, entry.interest, entry.above_one_percent, over))
        found.append(PortfolioYear(year, holdings_interest, other,
                                   total if free is None else free, tax, lines))
    return found


# ---------------------------------------------------------------------------------------------
# The insured sum of each bank


def bank_series(counted_list, since=None):
    """Day → the bank's insured sum: the sum over its holdings open that day of each one's
    insured sum (from its opening to its last day inclusive); only days from `since` on."""
    days = {}
    for counted in counted_list:
        for day, value in counted.insured():
            if since is None or day >= since:
                days[day] = days.get(day, 0) + value
    return sorted(days.items())


@dataclass
class BankPeak:
    name: str
    highest: int
    reached: date
    over_from: date | None


def bank_peaks(counted, names):
    """Per bank, in the order of its first holding: the highest insured sum, its first day,
    and the first day above the limit."""
    by_bank = {}
    for c in counted:
        by_bank.setdefault(bank_key(c.holding.bank), []).append(c)
    peaks = []
    for key, members in by_bank.items():
        peak = dm.insured_peak(bank_series(members), INSURANCE_LIMIT)
        peaks.append(BankPeak(names[key], peak.highest, peak.reached, peak.over_from))
    return peaks


# ---------------------------------------------------------------------------------------------
# The console's lines


def holding_line(counted, bank, separator=","):
    """The line the console prints for each holding before the year lines. Its form is not
    fixed yet: None until it is (the checker then only counts these lines)."""
    return None


def year_line(year, separator=","):
    sep = separator
    return (f"{year.year}: проценты {dm.kopeck_text(year.interest, sep)} руб., "
            f"другие проценты {dm.kopeck_text(year.other, sep)} руб., "
            f"необлагаемый доход {dm.kopeck_text(year.free, sep)} руб., "
            f"налог {year.tax} руб., уплатить до {dm.date_text(year.due)}")


def holding_year_line(year, entry, bank, separator=","):
    return (f"{year.year}, «{bank}», «{entry.holding.name}»: проценты "
            f"{dm.kopeck_text(entry.interest, separator)} руб., налог сверх остальных "
            f"{entry.tax_over_others} руб.")


def bank_line(peak, separator=","):
    sep = separator
    head = (f"«{peak.name}»: наибольшая сумма {dm.kopeck_text(peak.highest, sep)} руб. на "
            f"{dm.date_text(peak.reached)}, ")
    if peak.over_from is None:
        return head + "в пределах страхового возмещения"
    return (head + f"сверх страхового возмещения "
            f"{dm.kopeck_text(peak.highest - INSURANCE_LIMIT, sep)} руб. с "
            f"{dm.date_text(peak.over_from)}")


@dataclass
class Report:
    counted: list
    years: list
    banks: list
    names: dict


def reckon(portfolio, extra_decisions=()):
    """The portfolio's figures: raises dm.Refusal or dm.PayoutRefusal for a holding the dated
    reckoning refuses."""
    counted = [count(holding) for holding in portfolio.holdings]
    names = bank_names(portfolio)
    years = portfolio_years(counted, portfolio.other_interest,
                            portfolio.decisions(extra_decisions))
    return Report(counted, years, bank_peaks(counted, names), names)


def report_lines(portfolio, separator=",", extra_decisions=(), report=None):
    """What `nakopus-report --portfolio FILE` prints: a line per holding (None while its form
    is open), then each year's line with its holdings' lines, then a line per bank."""
    report = report or reckon(portfolio, extra_decisions)
    names = report.names
    lines = [holding_line(c, names[bank_key(c.holding.bank)], separator)
             for c in report.counted]
    for year in report.years:
        lines.append(year_line(year, separator))
        for entry in year.holdings:
            lines.append(holding_year_line(year, entry, names[bank_key(entry.holding.bank)],
                                           separator))
    lines += [bank_line(peak, separator) for peak in report.banks]
    return lines


def csv_field(text):
    if any(c in text for c in ';"\n\r'):
        return '"' + text.replace('"', '""') + '"'
    return text


def schedule_lines(portfolio, separator=",", report=None):
    """Every holding's statement in one CSV, in date order, with its bank and name."""
    report = report or reckon(portfolio)
    rows = []
    for order, c in enumerate(report.counted):
        bank = report.names[bank_key(c.holding.bank)]
        for position, row in enumerate(c.outcome.rows):
            rows.append((row.day, order, position, bank, c.holding.name, row))
    rows.sort(key=lambda r: r[:3])
    lines = [SCHEDULE_HEADER]
    for day, _, _, bank, name, row in rows:
        lines.append(";".join([dm.date_text(day), csv_field(bank), csv_field(name),
                               row.operation, dm.kopeck_text(row.amount, separator),
                               dm.kopeck_text(row.interest, separator),
                               dm.kopeck_text(row.balance, separator)]))
    return lines


# ---------------------------------------------------------------------------------------------
# Where to put the next money


def shifted(candidate, day, amount):
    """A candidate opened on `day` with `amount` kopecks: its dates move with its opening."""
    terms = candidate.deposit
    delta = day - terms.opened

    def move(when):
        return None if when is None else when + delta

    deposit = replace(terms, opened=day, deposit=amount, task="size",
                      operations=[(move(d), a) for d, a in terms.operations],
                      rate_steps=[(move(d), r) for d, r in terms.rate_steps],
                      closing=move(terms.closing), early_closing=move(terms.early_closing))
    return Holding(candidate.bank, candidate.name, deposit)


def refused_candidate(candidate):
    """A candidate's room would not grow with the amount: a withdrawal, or rates by balance
    read on the whole balance."""
    terms = candidate.deposit
    return any(a < 0 for _, a in terms.operations) or (
        terms.balance_rates and terms.balance_reading == "whole")


def gain(candidate_counted, portfolio_years_by_year, decisions):
    """The candidate's interest minus the tax it adds, over every year it credits:
    Σ_Y [tax(portfolio + it) − tax(portfolio)], each year's base the portfolio's interest of
    the year (holdings counted and the other interest)."""
    added = 0
    for year, entry in candidate_counted.years.items():
        if not entry.above_one_percent:
            continue
        base = portfolio_years_by_year.get(year, 0)
        added += year_tax(base + entry.interest, year, decisions) - \
            year_tax(base, year, decisions)
    return candidate_counted.outcome.interest - 100 * added


@dataclass
class Placing:
    place: int
    bank: str
    name: str
    gain: int  # kopecks, for the whole sum
    room: int  # kopecks (whole roubles)
    put: int  # kopecks (whole roubles)


@dataclass
class Advice:
    rows: list
    left: int  # kopecks that fit nowhere


def advise(portfolio, amount_roubles, day, extra_decisions=(), report=None):
    """Ranks the candidates by their gain for the whole sum (highest first, equal gains in the
    candidates' order) and places into each in turn min(what is left, its room)."""
    for candidate in portfolio.candidates:
        if refused_candidate(candidate):
            raise CandidateRefused(candidate)
    report = report or reckon(portfolio, extra_decisions)
    decisions = portfolio.decisions(extra_decisions)
    base = {y.year: y.interest + y.other for y in report.years}
    whole = 100 * amount_roubles
    gains = []
    for order, candidate in enumerate(portfolio.candidates):
        counted = count(shifted(candidate, day, whole))
        gains.append((-gain(counted, base, decisions), order, candidate))
    ranking = sorted(gains, key=lambda g: g[:2])
    by_bank = {}
    for c in report.counted:
        by_bank.setdefault(bank_key(c.holding.bank), []).append(c)
    left = amount_roubles
    rows = []
    for place, (negative_gain, _, candidate) in enumerate(ranking, 1):
        key = bank_key(candidate.bank)
        members = by_bank.setdefault(key, [])
        room = room_for(candidate, day, members, left)
        put = min(left, room)
        if put:
            members.append(count(shifted(candidate, day, 100 * put)))
        left -= put
        rows.append(Placing(place, report.names[key], candidate.name, -negative_gain,
                            100 * room, 100 * put))
    return Advice(rows, 100 * left)


def room_for(candidate, day, members, most):
    """The largest whole number of roubles x ≤ `most` such that the bank's highest insured
    sum on the days from `day` on, with its holdings, the amounts already placed in it and
    this candidate on x, stays within the limit; 0 when it does not even at 0."""

    def fits(roubles):
        trial = members + [count(shifted(candidate, day, 100 * roubles))]
        series = bank_series(trial, since=day)
        return max(value for _, value in series) <= INSURANCE_LIMIT

    if not fits(0):
        return 0
    low, high = 0, most
    while low < high:
        middle = (low + high + 1) // 2
        if fits(middle):
            low = middle
        else:
            high = middle - 1
    return low


def leftover_row(kopecks, separator=","):
    """The last row, for what fits nowhere: its form is read so (see the notes above)."""
    return f";{NOT_PLACED};;;;{dm.kopeck_text(kopecks, separator)}"


def advice_lines(advice, separator=","):
    lines = [ADVICE_HEADER]
    for row in advice.rows:
        lines.append(";".join([str(row.place), csv_field(row.bank), csv_field(row.name),
                               dm.kopeck_text(row.gain, separator),
                               dm.kopeck_text(row.room, separator),
                               dm.kopeck_text(row.put, separator)]))
    if advice.left:
        lines.append(leftover_row(advice.left, separator))
    return lines


# ---------------------------------------------------------------------------------------------
# The portfolio file


CAPITALISATION_ITEMS = ["none", "monthly", "quarterly", "half-yearly", "yearly"]


def read_offer(offer):
    """A holding or candidate of the portfolio file: a dated offer's texts, with its bank."""
    sep = offer["separator"]
    amount = lambda text: dm.read_amount(text, sep)  # noqa: E731
    rate = lambda text: dm.read_rate(text, sep)  # noqa: E731
    term = int(offer["term"])
    deposit = dm.Deposit(
        opened=date.fromisoformat(offer["opening"]), task="size",
        term_months=term if offer["termUnit"] == "months" else 12,
        term_days=term if offer["termUnit"] == "days" else None,
        deposit=amount(offer["deposit"]), top_up=amount(offer["topUp"]),
        rate=rate(offer["rate"]), min_balance=amount(offer["minimumBalance"]),
        capitalisation=CAPITALISATION_ITEMS[offer["capitalisation"]],
        credit_day=offer["creditDay"], to_card=offer["interestTo"] == "card",
        basis=offer["dayBasis"],
        operations=[(date.fromisoformat(o["date"]), amount(o["amount"]))
                    for o in offer["operations"]],
        rate_steps=[(date.fromisoformat(s["date"]), rate(s["rate"]))
                    for s in offer["rateSteps"]],
        kind=offer.get("kind", "deposit"),
        closing=date.fromisoformat(offer["closing"]) if "closing" in offer else None,
        partial_period=offer.get("partialPeriod", "paid"),
        accrual=offer.get("accrual", "daily"),
        balance_rates=[(amount(r["amount"]), rate(r["rate"]))
                       for r in offer.get("balanceRates", [])],
        balance_reading=offer.get("balanceReading", "parts"),
        top_up_day=int(offer["topUpDay"]) if offer.get("topUpDay") else None,
        early_closing=(date.fromisoformat(offer["earlyClosing"])
                       if "earlyClosing" in offer else None),
        early_rates=[(int(r["day"]), "share" if "share" in r else "rate",
                      rate(r["share"] if "share" in r else r["rate"]))
                     for r in offer.get("earlyRates", [])])
    return Holding(offer["bank"], offer["name"], deposit)


def read_portfolio(text):
    """A portfolio file's JSON to a Portfolio (texts read as the tool reads them)."""
    data = json.loads(text)
    if data.get("format") != "nakopus-portfolio" or data.get("version") != 1:
        raise ValueError("not a portfolio file of version 1")
    sep = data["separator"]
    return Portfolio(
        holdings=[read_offer(o) for o in data["holdings"]],
        key_rates=[(date.fromisoformat(k["date"]), dm.read_rate(k["rate"], sep))
                   for k in data["keyRates"]],
        other_interest={int(o["year"]): dm.read_amount(o["amount"], sep)
                        for o in data["otherInterest"]},
        candidates=[read_offer(o) for o in data["candidates"]])


# ---------------------------------------------------------------------------------------------
# Self-check against figures worked out by hand


def worked_portfolio():
    """The saver of December 2026. Terms the story leaves open, chosen here: bank C's deposit
    runs 12 months, credited on the opening's day; bank B's account is the one of 800 000 at
    18 %, 15 % from 19.02.2027, 30 000 on the 5th, 200 000 out on 01.04.2027, credited at
    months' ends, closed on 15.04.2027 forfeiting April."""
    c = dm.Deposit(opened=date(2026, 3, 14), term_months=12, deposit=900_000_00, rate=20 * R,
                   capitalisation="monthly", task="size")
    a = dm.Deposit(opened=date(2026, 12, 19), term_days=181, deposit=1_500_000_00,
                   rate=17 * R, capitalisation="monthly", credit_day="month-end",
                   to_card=True, task="size")
    b = dm.Deposit(opened=date(2026, 12, 19), kind="account", closing=date(2027, 4, 15),
                   partial_period="forfeited", deposit=800_000_00, top_up=30_000_00,
                   top_up_day=5, rate=18 * R, rate_steps=[(date(2027, 2, 19), 15 * R)],
                   operations=[(date(2027, 4, 1), -200_000_00)], capitalisation="monthly",
                   credit_day="month-end", task="size")
    candidates = [
        Holding("Банк А", "Ещё 181 день", replace(a, opened=date(2027, 1, 1))),
        Holding("  банк б ", "Год под 16 %", dm.Deposit(
            opened=date(2027, 1, 1), term_months=12, rate=16 * R, capitalisation="monthly",
            task="size")),
        Holding("Банк Г", "Год под 15 %", dm.Deposit(
            opened=date(2027, 1, 1), term_months=12, rate=15 * R, capitalisation="monthly",
            credit_day="month-end", task="size")),
    ]
    return Portfolio([Holding("Банк В", "Вклад 1", c), Holding("Банк А", "Вклад 1", a),
                      Holding("Банк Б", "Счёт", b)], candidates=candidates)


def self_check():
    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: got {got!r}, expected {wanted!r}")

    decisions = BUILT_IN_KEY_RATES
    expect("tax-free amounts with the built-in decisions",
           [tax_free_amount(y, decisions) for y in (2021, 2022, 2023, 2024, 2025, 2026, 2027)],
           [None, None, 150_000_00, 210_000_00, 210_000_00, 160_000_00, 155_000_00])
    # A decision of 18 % from 15.06.2027 counts on 1 July to 1 December; one of 14 % from
    # 02.01.2028 after the 1st of January: 2028 keeps 18 % from its 1 January.
    own = decisions + [(date(2027, 6, 15), 18 * R), (date(2028, 1, 2), 14 * R)]
    expect("the highest rate on a month's 1st", [tax_free_amount(y, own) for y in (2027, 2028,
                                                                                   2029)],
           [180_000_00, 180_000_00, 140_000_00])
    expect("of two decisions on one date the last",
           tax_free_amount(2027, own + [(date(2027, 6, 15), 17 * R)]), 170_000_00)
    expect("the threshold: 13 % to 2 400 000, 15 % above (2027)",
           year_tax(155_000_00 + 2_400_000_00 + 1000_00, 2027, decisions),
           312_000 + 150)
    expect("the threshold of 2024: 5 000 000", year_tax(210_000_00 + 5_000_000_00 + 100_00,
                                                       2024, decisions), 650_000 + 15)
    expect("bank names: trimmed, case ignored, inner blanks kept",
           [bank_key(n) == bank_key("Банк А") for n in ("  банк а ", "БАНК А", "Банк  А")],
           [True, True, False])

    portfolio = worked_portfolio()
    report = reckon(portfolio)
    by_name = {c.holding.bank + c.holding.name: c for c in report.counted}
    a, b, c = by_name["Банк АВклад 1"], by_name["Банк БСчёт"], by_name["Банк ВВклад 1"]
    # Bank A: 1 500 000 at 17 % earns 698,63… a day, paid to the card at each month's end: its
    # highest is 30 days of January accrued on 30.01.2027, above the limit from the opening.
    expect("bank A's card interest of 2026 (12 days)", a.years[2026].interest,
           dm.half_up(dm.day_interest(1_500_000_00, 17, 12, 365)))
    expect("bank A's line", bank_line(report.banks[1]),
           "«Банк А»: наибольшая сумма 1520958,90 руб. на 30.01.2027, сверх страхового "
           "возмещения 120958,90 руб. с 19.12.2026")
    # Bank B: the account's figures as the dated reckoning has them (4734,25 in 2026,
    # 35 650,54 in 2027, April's 4707,85 forfeited); its highest is 31.03.2027's balance
    # after March's crediting, 930 384,79, within the limit.
    expect("bank B's interest by year", (b.years[2026].interest, b.years[2027].interest),
           (4734_25, 35_650_54))
    expect("bank B's line", bank_line(report.banks[2]),
           "«Банк Б»: наибольшая сумма 930384,79 руб. на 31.03.2027, в пределах страхового "
           "возмещения")
    # Bank C: 900 000 at 20 % credited on the 14th; its first month (31 days) 15 287,67.
    expect("bank C's first crediting", c.outcome.credits[0],
           (date(2026, 4, 14), dm.half_up(dm.day_interest(900_000_00, 20, 31, 365))))
    c_last = c.outcome.balance
    expect("bank C's line: its highest is its payout on 14.03.2027", bank_line(report.banks[0]),
           f"«Банк В»: наибольшая сумма {dm.kopeck_text(c_last)} руб. на 14.03.2027, в пределах "
           "страхового возмещения")
    # The years: 2026 under 160 000 untaxed; 2027's interest above 155 000 taxed 13 %.
    y2026, y2027 = report.years
    i2026 = c.years[2026].interest + a.years[2026].interest + 4734_25
    i2027 = c.years[2027].interest + a.years[2027].interest + 35_650_54
    expect("2026's interest", (y2026.interest, y2026.tax), (i2026, 0))
    expect("2026 is under 160 000", i2026 < 160_000_00, True)
    expect("2027's line", year_line(y2027),
           f"2027: проценты {dm.kopeck_text(i2027)} руб., другие проценты 0,00 руб., "
           f"необлагаемый доход 155000,00 руб., налог "
           f"{(13 * (i2027 - 155_000_00) + 5000) // 10000} руб., уплатить до 01.12.2028")
    # Each holding's tax over the others in 2027: what the year's tax loses without it.
    expect("2027's holdings: tax over the others",
           [e.tax_over_others for e in y2027.holdings],
           [y2027.tax - year_tax(i2027 - e.interest, 2027, decisions) for e in y2027.holdings])
    expect("a holding's year line", holding_year_line(y2027, y2027.holdings[2], "Банк Б"),
           f"2027, «Банк Б», «Счёт»: проценты 35650,54 руб., налог сверх остальных "
           f"{y2027.holdings[2].tax_over_others} руб.")
    # Other interest fills a year of its own; a holding at 1 % is left out of its year's sum.
    other = replace(portfolio, other_interest={2027: 10_000_00, 2029: 200_000_00},
                    holdings=portfolio.holdings + [Holding("Банк Г", "Под 1 %", dm.Deposit(
                        opened=date(2027, 1, 1), term_months=6, deposit=50_000_000_00,
                        rate=R, task="size"))])
    filled = reckon(other)
    expect("years with the other interest", [y.year for y in filled.years], [2026, 2027, 2029])
    expect("2029: the other interest alone", (filled.years[2].interest, filled.years[2].other,
                                              filled.years[2].tax),
           (0, 200_000_00, (13 * (200_000_00 - 155_000_00) + 5000) // 10000))
    at_one = filled.years[1].holdings[-1]
    expect("a holding at 1 %: its line, out of the sum",
           (at_one.counted, at_one.tax_over_others, filled.years[1].interest),
           (False, 0, i2027))
    expect("a holding at 1 %: the year's tax counts the other interest",
           filled.years[1].tax, year_tax(i2027 + 10_000_00, 2027, decisions))

    # Where to put 500 000 on 20.12.2026. Bank A is over the limit from the start (room 0);
    # the 16 % year in bank B ("  банк б " is bank B) earns most.
    advice = advise(portfolio, 500_000, date(2026, 12, 20), report=report)
    expect("the ranking", [(r.place, r.bank, r.name) for r in advice.rows],
           [(1, "Банк Б", "Год под 16 %"), (2, "Банк Г", "Год под 15 %"),
            (3, "Банк А", "Ещё 181 день")])
    first = advice.rows[0]
    placed_b = count(shifted(portfolio.candidates[1], date(2026, 12, 20), first.put))
    expect("bank B's room: the largest whole amount within the limit",
           (max(v for _, v in bank_series([b, placed_b], date(2026, 12, 20)))
            <= INSURANCE_LIMIT,
            max(v for _, v in bank_series([b, count(shifted(
                portfolio.candidates[1], date(2026, 12, 20), first.put + 100))],
                date(2026, 12, 20))) > INSURANCE_LIMIT,
            first.room == first.put, first.put < 500_000_00),
           (True, True, True, True))
    expect("the rest goes to bank Г, nothing to bank A",
           [(r.room, r.put) for r in advice.rows[1:]],
           [(500_000_00 - first.put, 500_000_00 - first.put), (0, 0)])
    expect("all of it placed", advice.left, 0)
    # The gain of the 15 % year: its interest, less 13 % of its 2027 interest (2027 is above
    # the tax-free amount) and of its part of 2026 above what is left of 160 000.
    year15 = count(shifted(portfolio.candidates[2], date(2026, 12, 20), 500_000_00))
    tax15 = (year_tax(i2026 + year15.years[2026].interest, 2026, decisions) - 0
             + year_tax(i2027 + year15.years[2027].interest, 2027, decisions) - y2027.tax)
    expect("the gain of the 15 % year", advice.rows[1].gain,
           year15.outcome.interest - 100 * tax15)
    lines = advice_lines(advice)
    expect("the advice's CSV", lines[0], ADVICE_HEADER)
    expect("the advice's first row", lines[1],
           f"1;Банк Б;Год под 16 %;{dm.kopeck_text(first.gain)};"
           f"{dm.kopeck_text(first.room)};{dm.kopeck_text(first.put)}")
    much = advise(portfolio, 5_000_000, date(2026, 12, 20), report=report)
    expect("5 000 000 does not fit", (much.left > 0, advice_lines(much)[-1]),
           (True, leftover_row(much.left)))
    try:
        advise(replace(portfolio, candidates=[replace(portfolio.candidates[2], deposit=replace(
            portfolio.candidates[2].deposit, operations=[(date(2027, 3, 1), -1000_00)]))]),
            500_000, date(2026, 12, 20))
        failures.append("a candidate with a withdrawal was not refused")
    except CandidateRefused:
        pass
    return failures


def main(arguments):
    sys.stdout.reconfigure(encoding="utf-8")
    if arguments:
        portfolio = read_portfolio(Path(arguments[0]).read_text(encoding="utf-8-sig"))
        for line in report_lines(portfolio):
            print("(строка вклада)" if line is None else line)
        return 0
    problems = self_check()
    for problem in problems:
        print(problem)
    print("portfolio model self-check:", "FAILED" if problems else "passed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
