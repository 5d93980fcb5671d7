#!/usr/bin/env python3
"""A second, independent reckoning of the dated deposit: interest counted by days as a bank
counts it, crediting on dates, interest to the deposit or to a card, top-ups and withdrawals on
dates, rate steps, income tax by the crediting's calendar year, the time task and the effective
yield.

Written from the model's rules alone, not from the C++ core, so that the console tool can be
held to it to the kopeck. Money is whole kopecks (Python integers), rates are whole millionths
of a percent, and the interest accrued between two creditings is an exact fraction; only the
effective yield, a root of a sum of powers, is found in floats.

Run as a program, it checks itself against figures worked out by hand (see self_check).
"""

import bisect
import math
import re
import sys
from dataclasses import dataclass, field
from datetime import date, timedelta
from fractions import Fraction

# ---------------------------------------------------------------------------------------------
# Units and limits

RATE_UNIT = 10**6  # a rate is held in millionths of a percent
ONE_PERCENT = RATE_UNIT
# A day earns B × R / (10^8 × Y) kopecks, Y being 365 or 366: every day's interest is a whole
# multiple of 1 / ACCRUAL_DENOMINATOR kopeck, so the sum since a crediting is kept as an integer
# numerator over it, exactly.
ACCRUAL_DENOMINATOR = 10**8 * 365 * 366
MAX_TERM_MONTHS = 1200
MAX_TERM_DAYS = 36_525
FIRST_OPENING, LAST_OPENING = date(2021, 1, 1), date(2100, 12, 31)
AMOUNT_LIMIT = 10**13 * 100  # kopecks: every amount is below 10^13 roubles in magnitude
INSURANCE_LIMIT = 1_400_000_00
SEPARATOR_LINE = "-" * 42
NOT_REACHED = f"Заданный объем сбережений не достигается за {MAX_TERM_MONTHS} мес."

# Months between creditings, per capitalisation; 0: once, at the maturity.
CAPITALISATION_MONTHS = {"none": 0, "monthly": 1, "quarterly": 3, "half-yearly": 6,
                         "yearly": 12}
CAPITALISATION_WORDS = {"none": "без капитализации", "monthly": "ежемесячная",
                        "quarterly": "ежеквартальная", "half-yearly": "полугодавая",
                        "yearly": "ежегодная"}
CREDIT_DAY_WORDS = {"opening": "в день открытия", "month-end": "в конце месяца"}

# Statement rows' operations.
OPENING, CAPITALISED, TO_CARD, TOP_UP, WITHDRAWAL = (
    "открытие", "проценты", "проценты на карту", "пополнение", "снятие")

# ---------------------------------------------------------------------------------------------
# Dates


def is_leap(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def month_length(year, month):
    if month == 2:
        return 29 if is_leap(year) else 28
    return 30 if month in (4, 6, 9, 11) else 31


def add_months(day, months):
    """The day `months` months after `day`, its day number kept and clamped to the month's
    last day. Always counted from the given day, never month by month."""
    index = day.year * 12 + day.month - 1 + months
    year, month = divmod(index, 12)
    month += 1
    return date(year, month, min(day.day, month_length(year, month)))


def month_end(year, month):
    return date(year, month, month_length(year, month))


def date_text(day):
    return f"{day.day:02d}.{day.month:02d}.{day.year}"


# ---------------------------------------------------------------------------------------------
# Texts as the console tool reads them


# Thousands may be parted by a space, a no-break space or a narrow no-break space.
GROUP_MARKS = " \u00a0\u202f"


def _decimal_parts(text, separator, decimals, signed):
    whole = r"(\d{1,3}(?:[" + GROUP_MARKS + r"]\d{3})+|\d+)"
    pattern = r"\s*([+-]?)" + whole + r"(?:" + re.escape(separator) + r"(\d{1,%d}))?\s*" % decimals
    match = re.fullmatch(pattern, text)
    if not match or (match.group(1) and not signed):
        raise ValueError(f"not a number of at most {decimals} decimals: {text!r}")
    sign = -1 if match.group(1) == "-" else 1
    fraction = (match.group(3) or "").ljust(decimals, "0")
    digits = "".join(c for c in match.group(2) if c not in GROUP_MARKS)
    return sign, int(digits) * 10**decimals + int(fraction or "0")


def read_amount(text, separator=","):
    """An amount text to kopecks: a sign, digits and at most two decimals."""
    sign, kopecks = _decimal_parts(text, separator, 2, True)
    if kopecks >= AMOUNT_LIMIT:
        raise ValueError(f"amount out of range: {text!r}")
    return sign * kopecks


def read_rate(text, separator=","):
    """A rate text (percent) to millionths of a percent: at most 6 decimals, 0 … 100."""
    _, millionths = _decimal_parts(text, separator, 6, False)
    if millionths > 100 * RATE_UNIT:
        raise ValueError(f"rate above 100 %: {text!r}")
    return millionths


def read_thousands(text, separator=","):
    """The time task's target, thousands of roubles with at most 5 decimals, to kopecks."""
    _, value = _decimal_parts(text, separator, 5, False)
    return value


# ---------------------------------------------------------------------------------------------
# Figures as the report writes them


def kopeck_text(kopecks, separator=","):
    sign = "-" if kopecks < 0 else ""
    kopecks = abs(kopecks)
    return f"{sign}{kopecks // 100}{separator}{kopecks % 100:02d}"


def rate_text(millionths, separator=","):
    """A rate with two decimals, or with all of its decimals when it has more."""
    decimals = f"{millionths % RATE_UNIT:06d}".rstrip("0").ljust(2, "0")
    return f"{millionths // RATE_UNIT}{separator}{decimals}"


def label(text):
    return text.ljust(30)


def money_line(caption, kopecks, separator):
    return label(caption) + kopeck_text(kopecks, separator).rjust(10) + " руб."


def percent_line(caption, millionths, separator):
    return label(caption) + rate_text(millionths, separator).rjust(10) + " %"


def round_half_up(numerator, denominator):
    """floor(n / d + 1/2) for d > 0."""
    return (2 * numerator + denominator) // (2 * denominator)


# ---------------------------------------------------------------------------------------------
# The deposit


@dataclass
class Deposit:
    """A dated deposit as typed: amounts in kopecks, rates in millionths of a percent."""
    opened: date
    term_months: int = 12  # the term, unless term_days is given
    term_days: int | None = None
    deposit: int = 50_000_00
    top_up: int = 0
    rate: int = 10 * RATE_UNIT
    capitalisation: str = "none"
    credit_day: str = "opening"
    to_card: bool = False
    basis: str = "actual"  # "actual": 365/366 by each day's year; "365"
    operations: list = field(default_factory=list)  # (date, kopecks), in the order given
    rate_steps: list = field(default_factory=list)  # (date, millionths), in the order given
    min_balance: int = 0
    key_rate: int = 16 * RATE_UNIT
    other_interest: int = 0
    task: str = "time"  # "time": the least term for the target; "size": the term's outcome
    target: int = 100_000_00  # kopecks

    def maturity(self, months=None):
        """The maturity of the term as typed, or of a term of `months` months."""
        if months is None and self.term_days is not None:
            return self.opened + timedelta(days=self.term_days)
        return add_months(self.opened, self.term_months if months is None else months)

    def check(self):
        """Refuses what the tool refuses as a text out of its limits (ValueError)."""
        if not FIRST_OPENING <= self.opened <= LAST_OPENING:
            raise ValueError("opening date out of range")
        if self.term_days is not None and not 1 <= self.term_days <= MAX_TERM_DAYS:
            raise ValueError("term in days out of range")
        if self.term_days is None and not 1 <= self.term_months <= MAX_TERM_MONTHS:
            raise ValueError("term in months out of range")
        for amount in (self.deposit, self.top_up, self.min_balance, self.other_interest):
            if not 0 <= amount < AMOUNT_LIMIT:
                raise ValueError("amount out of range")
        for rate in [self.rate, self.key_rate] + [r for _, r in self.rate_steps]:
            if not 0 <= rate <= 100 * RATE_UNIT:
                raise ValueError("rate out of range")
        # For the time task, dated things must lie within its longest candidate.
        last = self.maturity(MAX_TERM_MONTHS) if self.task == "time" else self.maturity()
        for day, amount in self.operations:
            if not self.opened < day < last or amount == 0 or abs(amount) >= AMOUNT_LIMIT:
                raise ValueError(f"operation on {day} refused")
        for day, _ in self.rate_steps:
            if not self.opened < day < last:
                raise ValueError(f"rate step on {day} refused")


class Refusal(Exception):
    """A withdrawal that would take the balance below the minimum balance."""

    def __init__(self, day, balance):
        super().__init__(f"withdrawal on {date_text(day)} would leave {kopeck_text(balance)}")
        self.day, self.balance = day, balance


@dataclass
class Row:
    """One row of the statement."""
    day: date
    operation: str
    amount: int
    interest: int  # credited so far, card payouts included
    balance: int


@dataclass
class Outcome:
    """One deposit run to its maturity."""
    maturity: date
    rows: list
    credits: list  # (date, kopecks) of every crediting
    interest: int
    paid_to_card: int
    paid_in: int
    withdrawn: int
    balance: int
    flows: list  # the saver's own flows before tax: (date, kopecks), out negative

    @property
    def savings(self):
        return self.balance + self.paid_to_card


class Rates:
    """r(d): the rate of the last step dated on or before d, else the deposit's rate."""

    def __init__(self, deposit):
        by_date = {}
        for day, rate in deposit.rate_steps:
            by_date[day] = rate  # on one date, the step given last wins
        self.days = sorted(by_date)
        self.rates = [deposit.rate] + [by_date[d] for d in self.days]

    def on(self, day):
        return self.rates[bisect.bisect_right(self.days, day)]

    def changes(self, first, last):
        """The step dates in (first, last]."""
        return self.days[bisect.bisect_right(self.days, first):
                         bisect.bisect_right(self.days, last)]

    def highest(self, first, last):
        """The highest rate of the days first … last."""
        return max([self.on(first)] + [self.on(d) for d in self.changes(first, last)])


def accrual(deposit, rates, balance, after, through):
    """The interest of the days after+1 … through on a constant balance, as a numerator over
    ACCRUAL_DENOMINATOR: split where the rate steps and where a calendar year begins."""
    total = 0
    start = after + timedelta(days=1)
    while start <= through:
        end = min(through, date(start.year, 12, 31))
        changes = rates.changes(start, end)
        if changes:
            end = changes[0] - timedelta(days=1)
        days = (end - start).days + 1
        year_length = 366 if deposit.basis == "actual" and is_leap(start.year) else 365
        total += balance * rates.on(start) * days * (ACCRUAL_DENOMINATOR // (10**8 * year_length))
        start = end + timedelta(days=1)
    return total


def crediting_days(deposit, maturity):
    """Every crediting day, the maturity last."""
    period = CAPITALISATION_MONTHS[deposit.capitalisation]
    days = []
    if period and deposit.credit_day == "opening":
        k = 1
        while (day := add_months(deposit.opened, k * period)) < maturity:
            days.append(day)
            k += 1
    elif period:
        year, month = deposit.opened.year, deposit.opened.month
        while (day := month_end(year, month)) < maturity:
            if day > deposit.opened and month % period == 0:
                days.append(day)
            year, month = (year + 1, 1) if month == 12 else (year, month + 1)
    return days + [maturity]


def top_up_days(deposit, maturity):
    days = []
    if deposit.top_up:
        # A top-up of 0 is no top-up: it has no statement row (read as a bank would).
        k = 1
        while (day := add_months(deposit.opened, k)) < maturity:
            days.append(day)
            k += 1
    return days


def timeline(deposit, maturity, watched=()):
    """The dates with events in order, each with its events in the order they run:
    crediting, the monthly top-up, then the operations in the order given. Watched dates
    are included even when nothing happens on them."""
    events = {}
    for day in crediting_days(deposit, maturity):
        events.setdefault(day, []).append(("credit", 0))
    for day in top_up_days(deposit, maturity):
        events.setdefault(day, []).append(("top-up", deposit.top_up))
    # Python's sort is stable: operations of one date stay in the order given.
    for day, amount in sorted(deposit.operations, key=lambda op: op[0]):
        if day < maturity:
            events.setdefault(day, []).append(("operation", amount))
    for day in watched:
        if day <= maturity:
            events.setdefault(day, [])
    return sorted(events.items())


def run(deposit, maturity, watch=None):
    """The deposit run to `maturity`. `watch`, if given, maps dates to a callback that is
    handed the savings that a deposit maturing that day would end with (its final crediting
    made), before that day's own events run; a callback returning true stops the run (None
    is returned). A withdrawal below the minimum balance raises Refusal."""
    rates = Rates(deposit)
    balance = deposit.deposit
    accrued = 0  # since the last crediting, over ACCRUAL_DENOMINATOR
    credited = card = paid_in = withdrawn = 0
    rows = [Row(deposit.opened, OPENING, deposit.deposit, 0, balance)]
    flows = [(deposit.opened, -deposit.deposit)]
    paid_in = deposit.deposit
    credits = []
    last = deposit.opened
    for day, events in timeline(deposit, maturity, watch or ()):
        # Everything of the days up to this one, this one included, on the balance so far:
        # money moved today counts from tomorrow.
        accrued += accrual(deposit, rates, balance, last, day)
        last = day
        if watch and day in watch:
            final = round_half_up(accrued, ACCRUAL_DENOMINATOR)
            if watch[day](balance + card + final):
                return None
        for kind, amount in events:
            if kind == "credit":
                amount = round_half_up(accrued, ACCRUAL_DENOMINATOR)
                accrued = 0
                credited += amount
                credits.append((day, amount))
                if deposit.to_card:
                    card += amount
                    flows.append((day, amount))
                    rows.append(Row(day, TO_CARD, amount, credited, balance))
                else:
                    balance += amount
                    rows.append(Row(day, CAPITALISED, amount, credited, balance))
            elif amount > 0:
                balance += amount
                paid_in += amount
                flows.append((day, -amount))
                rows.append(Row(day, TOP_UP, amount, credited, balance))
            else:
                if balance + amount < deposit.min_balance:
                    raise Refusal(day, balance + amount)
                balance += amount
                withdrawn -= amount
                flows.append((day, -amount))
                rows.append(Row(day, WITHDRAWAL, amount, credited, balance))
    flows.append((maturity, balance))
    return Outcome(maturity, rows, credits, credited, card, paid_in, withdrawn, balance, flows)


def time_task_months(deposit):
    """The least N months whose deposit ends with savings at or above the target, else None.
    Every candidate is the longest one's run cut at its maturity: the events before a
    maturity and the creditings before it are the same for all candidates that reach it."""
    longest = deposit.maturity(MAX_TERM_MONTHS)
    found = []

    def watcher(months):
        def reached(savings):
            if savings >= deposit.target:
                found.append(months)
                return True
            return False
        return reached

    watch = {add_months(deposit.opened, n): watcher(n) for n in range(1, MAX_TERM_MONTHS + 1)}
    run(deposit, longest, watch)
    return found[0] if found else None


# ---------------------------------------------------------------------------------------------
# Income tax by the crediting's calendar year


def tax_free_amount(year, key_rate):
    """The law's tax-free amount, kopecks; from 2026 1 000 000 roubles × the key rate, which
    in kopecks is the key rate's count of millionths of a percent."""
    if year == 2023:
        return 150_000_00
    if year in (2024, 2025):
        return 210_000_00
    return key_rate


def threshold(year):
    return 5_000_000_00 if year <= 2024 else 2_400_000_00


def tax_roubles(x, allowance, limit):
    """13 % of the base up to the threshold and 15 % above it, whole roubles, half up."""
    base = max(0, x - allowance)
    lower = min(base, limit)
    return (13 * lower + 15 * (base - lower) + 5000) // 10000


@dataclass
class TaxYear:
    year: int
    interest: int
    shown_free: int  # the figure the line shows as "необлагаемый доход"
    taxable: int
    tax: int  # roubles


def tax_years(deposit, outcome):
    rates = Rates(deposit)
    by_year = {}
    for day, amount in outcome.credits:
        by_year[day.year] = by_year.get(day.year, 0) + amount
    years = []
    for year in sorted(by_year):
        interest = by_year[year]
        first = max(deposit.opened + timedelta(days=1), date(year, 1, 1))
        last = min(outcome.maturity, date(year, 12, 31))
        if year <= 2022 or rates.highest(first, last) <= ONE_PERCENT:
            # Exempt (2021, 2022), or a year whose rate never exceeds 1 %: left out.
            years.append(TaxYear(year, interest, interest, 0, 0))
            continue
        free, limit, other = tax_free_amount(year, deposit.key_rate), threshold(year), \
            deposit.other_interest
        taxable = max(0, interest + other - free) - max(0, other - free)
        tax = tax_roubles(interest + other, free, limit) - tax_roubles(other, free, limit)
        years.append(TaxYear(year, interest, free, taxable, tax))
    return years


# ---------------------------------------------------------------------------------------------
# Effective yield

GROWTH_BOUND = 64 * math.log(2)  # growth factors 1 + x within 2^-64 … 2^64


def _value_sign(flows, u):
    """The sign of Σ f × e^(−u t / 365), each term scaled by the largest exponential."""
    exponents = [-u * t / 365 for t, _ in flows]
    top = max(exponents)
    total = math.fsum(f * math.exp(e - top) for (_, f), e in zip(flows, exponents))
    return (total > 0) - (total < 0)


def _root(flows, low, high, low_sign):
    for _ in range(200):
        middle = (low + high) / 2
        if middle in (low, high):
            break
        sign = _value_sign(flows, middle)
        if sign == 0:
            return middle
        if sign == low_sign:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def effective_yield(dated_flows, opened):
    """The annual rate x > −1 with Σ f × (1 + x)^(−t / 365) = 0, t days after the opening;
    the root nearest to 0 when there are several; None when every flow is 0 or no root lies
    between growth factors 2^-64 and 2^64. Worked with u = ln(1 + x)."""
    merged = {}
    for day, amount in dated_flows:
        t = (day - opened).days
        merged[t] = merged.get(t, 0) + amount
    flows = sorted((t, f) for t, f in merged.items() if f)
    if not flows:
        return None
    changes = sum(1 for a, b in zip(flows, flows[1:]) if (a[1] > 0) != (b[1] > 0))
    if changes == 0:
        return None
    if changes == 1:
        # A sum of exponentials has no more real roots than its coefficients change sign
        # (Laguerre): one bracket over the whole range settles it.
        points = [-GROWTH_BOUND, GROWTH_BOUND]
    else:
        # Several roots are possible: look from u = 0 outwards, closely near 0.
        steps = 400
        side = [GROWTH_BOUND * (k / steps) ** 3 for k in range(1, steps + 1)]
        points = [-u for u in reversed(side)] + [0.0] + side
    signs = [_value_sign(flows, u) for u in points]
    roots = [u for u, s in zip(points, signs) if s == 0]
    for (u0, s0), (u1, s1) in zip(zip(points, signs), zip(points[1:], signs[1:])):
        if s0 and s1 and s0 != s1:
            roots.append(_root(flows, u0, u1, s0))
    if not roots:
        return None
    return min((math.expm1(u) for u in roots), key=abs)


def tax_flows(years):
    """Each year's tax leaves on 1 December of the next year."""
    return [(date(y.year + 1, 12, 1), -100 * y.tax) for y in years if y.tax]


# ---------------------------------------------------------------------------------------------
# The whole calculation and its report


@dataclass
class Result:
    deposit: Deposit
    months: int | None  # the time task's answer; None when not reached
    outcome: Outcome
    years: list

    @property
    def taxable(self):
        return sum(y.taxable for y in self.years)

    @property
    def tax(self):
        return sum(y.tax for y in self.years)  # roubles

    @property
    def net_profit(self):
        return self.outcome.interest - 100 * self.tax

    def yields(self):
        """The effective yields before and after tax (x, not percent), or None each."""
        before = self.outcome.flows
        after = before + tax_flows(self.years)
        return (effective_yield(before, self.deposit.opened),
                effective_yield(after, self.deposit.opened))


def calculate(deposit):
    """The deposit's figures; raises Refusal for a withdrawal below the minimum balance."""
    deposit.check()
    months = None
    if deposit.task == "time":
        months = time_task_months(deposit)
        maturity = deposit.maturity(months or MAX_TERM_MONTHS)
    else:
        maturity = deposit.maturity()
    outcome = run(deposit, maturity)
    return Result(deposit, months, outcome, tax_years(deposit, outcome))


def term_text(count, days):
    return f"{count:>10} " + ("дн." if days else "мес.")


def capitalisation_text(deposit):
    text = CAPITALISATION_WORDS[deposit.capitalisation]
    if deposit.capitalisation != "none":
        text += ", " + CREDIT_DAY_WORDS[deposit.credit_day]
    if deposit.to_card:
        text += ", на карту"
    return text


def header_lines(deposit, separator=","):
    """The report's lines up to and with the dashes."""
    sep = separator
    lines = [label("Дата открытия:") + date_text(deposit.opened)]
    # Under the time task the term is the answer, not an input: the header, which lists what
    # was typed, leaves it out (as the month model's header never shows its term).
    if deposit.task == "size":
        if deposit.term_days is not None:
            lines.append(label("Срок вклада:") + term_text(deposit.term_days, True))
        else:
            lines.append(label("Срок вклада:") + term_text(deposit.term_months, False))
    lines += [
        money_line("Сумма вклада:", deposit.deposit, sep),
        money_line("Размер ежемесячных пополнений:", deposit.top_up, sep),
        percent_line("Ставка по вкладу:", deposit.rate, sep),
    ]
    rates = Rates(deposit)
    for day, rate in zip(rates.days, rates.rates[1:]):
        # One line per date, with the step that holds there (the one given last).
        lines.append(percent_line(f"Ставка с {date_text(day)}:", rate, sep))
    lines += [
        label("Капитализация процентов:") + capitalisation_text(deposit),
        label("База начисления:") + ("365/366 дней" if deposit.basis == "actual" else "365 дней"),
    ]
    if deposit.min_balance:
        lines.append(money_line("Неснижаемый остаток:", deposit.min_balance, sep))
    for day, amount in sorted(deposit.operations, key=lambda op: op[0]):
        caption = "Пополнение" if amount > 0 else "Снятие"
        lines.append(money_line(f"{caption} {date_text(day)}:", abs(amount), sep))
    lines += [
        percent_line("Ключевая ставка:", deposit.key_rate, sep),
        money_line("Проценты по другим вкладам:", deposit.other_interest, sep),
        SEPARATOR_LINE,
    ]
    return lines


def year_line(year, separator=","):
    return (f"{year.year}: проценты {kopeck_text(year.interest, separator)} руб., "
            f"необлагаемый доход {kopeck_text(year.shown_free, separator)} руб., "
            f"налог {year.tax} руб.")


def yield_line(caption, value, separator=","):
    if value is None:
        return label(caption) + "не определена"
    return label(caption) + f"{100 * value:.2f}".replace(".", separator).rjust(10) + " % годовых"


def result_lines(result, separator=",", with_yield=False):
    """The report's lines after the dashes."""
    deposit, outcome, sep = result.deposit, result.outcome, separator
    if deposit.task == "time" and result.months is None:
        return [NOT_REACHED]
    if deposit.task == "time":
        duration = term_text(result.months, False)
    elif deposit.term_days is not None:
        duration = term_text(deposit.term_days, True)
    else:
        duration = term_text(deposit.term_months, False)
    lines = [
        label("Дата окончания:") + date_text(outcome.maturity),
        label("Продолжительность сбережений:") + duration,
        money_line("Сумма начисленных процентов:", outcome.interest, sep),
    ]
    if deposit.to_card:
        lines.append(money_line("Выплачено на карту:", outcome.paid_to_card, sep))
    lines.append(money_line("Внесено:", outcome.paid_in, sep))
    if outcome.withdrawn:
        lines.append(money_line("Снято:", outcome.withdrawn, sep))
    lines += [
        money_line("Налогооблагаемый доход:", result.taxable, sep),
        money_line("Сумма налога:", 100 * result.tax, sep),
        money_line("Чистая прибыль:", result.net_profit, sep),
        money_line("Сумма сбережений:", outcome.savings, sep),
    ]
    lines += [year_line(y, sep) for y in result.years]
    if outcome.balance > INSURANCE_LIMIT:
        # Since the month of the first event that took the balance above the limit.
        first = next(row.day for row in outcome.rows if row.balance > INSURANCE_LIMIT)
        lines.append(f"Сверх страхового возмещения ({kopeck_text(INSURANCE_LIMIT, sep)} руб.): "
                     f"{kopeck_text(outcome.balance - INSURANCE_LIMIT, sep)} руб., "
                     f"с {first.month:02d}.{first.year}")
    if with_yield:
        before, after = result.yields()
        lines.append(yield_line("Доходность до налога:", before, sep))
        lines.append(yield_line("Доходность после налога:", after, sep))
    return lines


def report_lines(deposit, separator=",", with_yield=False, result=None):
    result = result or calculate(deposit)
    return header_lines(deposit, separator) + result_lines(result, separator, with_yield)


STATEMENT_HEADER = "Дата;Операция;Сумма, руб.;Проценты, руб.;Остаток, руб."


def statement_lines(deposit, separator=",", result=None):
    """The statement as CSV lines: of the term's deposit, of the time task's answer, or of the
    longest deposit when the target is not reached."""
    result = result or calculate(deposit)
    lines = [STATEMENT_HEADER]
    for row in result.outcome.rows:
        lines.append(";".join([date_text(row.day), row.operation,
                               kopeck_text(row.amount, separator),
                               kopeck_text(row.interest, separator),
                               kopeck_text(row.balance, separator)]))
    return lines


# ---------------------------------------------------------------------------------------------
# Self-check against figures worked out by hand


def day_interest(balance, percent, days, year_length):
    """The exact interest, kopecks, of `days` days on a balance at `percent` % a year."""
    return Fraction(balance) * Fraction(percent) / 100 * days / year_length


def half_up(x):
    return math.floor(x + Fraction(1, 2))


def self_check():
    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: got {got!r}, expected {wanted!r}")

    def figures(**terms):
        return calculate(Deposit(**dict({"task": "size"}, **terms)))

    # Texts.
    expect("amount texts", [read_amount(t) for t in ("5000", " +5000,5 ", "-0,07", "12,34")],
           [500000, 500050, -7, 1234])
    expect("grouped amount texts",
           [read_amount(t) for t in ("1 000", "1\u00a0500\u00a0000,5", "-12\u202f345")],
           [100000, 150000050, -1234500])
    expect("rate texts", [read_rate(t, ".") for t in ("16", "7.5", "0.000001")],
           [16_000000, 7_500000, 1])
    expect("target text", read_thousands("1,23456"), 1234_56)
    for bad in ("1,234", "1e3", "1 50 000", "15 00", "1000 000", "", "1,"):
        try:
            read_amount(bad)
            failures.append(f"amount text {bad!r} was read")
        except ValueError:
            pass
    expect("rate figures", [rate_text(r) for r in (16_000000, 7_500000, 7_123400, 1)],
           ["16,00", "7,50", "7,1234", "0,000001"])

    # Months are added from the opening, the day clamped to the month's end.
    expect("31.01 plus months", [add_months(date(2027, 1, 31), n) for n in (1, 2, 3, 13)],
           [date(2027, 2, 28), date(2027, 3, 31), date(2027, 4, 30), date(2028, 2, 29)])
    expect("29.02 plus 12 months", add_months(date(2024, 2, 29), 12), date(2025, 2, 28))
    expect("29.02 plus 48 months", add_months(date(2024, 2, 29), 48), date(2028, 2, 29))
    clamped = figures(opened=date(2027, 1, 31), term_months=4, capitalisation="monthly")
    expect("crediting days of a deposit opened on 31.01",
           [day for day, _ in clamped.outcome.credits],
           [date(2027, 2, 28), date(2027, 3, 31), date(2027, 4, 30), date(2027, 5, 31)])
    topped = figures(opened=date(2027, 1, 31), term_months=3, top_up=1000_00)
    expect("top-up days of a deposit opened on 31.01",
           [row.day for row in topped.outcome.rows if row.operation == TOP_UP],
           [date(2027, 2, 28), date(2027, 3, 31)])

    # Worked figures, as a bank pays them.
    november = figures(opened=date(2027, 11, 1), term_months=1, deposit=100_000_00,
                       rate=11 * RATE_UNIT)
    expect("100 000 at 11 % from 01.11 to 01.12", november.outcome.interest, 904_11)
    days180 = figures(opened=date(2027, 3, 1), term_days=180, deposit=100_000_00,
                      rate=8 * RATE_UNIT)
    expect("100 000 at 8 % for 180 days", days180.outcome.interest, 3945_21)
    million = dict(opened=date(2026, 12, 16), term_months=12, deposit=1_000_000_00,
                   rate=16 * RATE_UNIT, capitalisation="monthly", credit_day="month-end")
    capitalised = figures(**million)
    expect("a million, first crediting", capitalised.outcome.rows[1],
           Row(date(2026, 12, 31), CAPITALISED, 6575_34, 6575_34, 1_006_575_34))
    expect("a million, tax by year", [(y.year, y.tax) for y in capitalised.years],
           [(2026, 0), (2027, 747)])
    expect("a million, crediting days", len(capitalised.outcome.credits), 13)
    card = figures(to_card=True, **million)
    expect("a million to a card: interest", card.outcome.interest, 159_999_97)
    expect("a million to a card: paid out and kept",
           (card.outcome.paid_to_card, card.outcome.balance, card.outcome.savings),
           (159_999_97, 1_000_000_00, 1_159_999_97))
    expect("a million to a card: every row leaves the balance",
           {row.balance for row in card.outcome.rows}, {1_000_000_00})
    # Each crediting rounds its own sum: the months' 15, 31, 28, … days at 16 %.
    days = [15, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 16]
    expect("a million to a card: each month rounded on its own",
           [amount for _, amount in card.outcome.credits],
           [half_up(day_interest(1_000_000_00, 16, d, 365)) for d in days])

    # A period crossing 31 December splits each day by its own year (365/366), or not (365).
    for basis, wanted in [("actual", day_interest(1_000_000_00, 10, 30, 365)
                           + day_interest(1_000_000_00, 10, 32, 366)),
                          ("365", day_interest(1_000_000_00, 10, 62, 365))]:
        crossing = figures(opened=date(2027, 12, 1), term_months=2, deposit=1_000_000_00,
                           rate=10 * RATE_UNIT, basis=basis)
        expect(f"across the new year, basis {basis}", crossing.outcome.interest, half_up(wanted))

    # 365 000 at 10 % earns 100,00 a day under the basis 365; a tenth of it 10,00.
    base = dict(opened=date(2027, 1, 1), term_days=10, deposit=365_000_00, rate=10 * RATE_UNIT,
                basis="365")
    cases = [
        ("money in on 05.01 earns from 06.01", [(date(2027, 1, 5), 36_500_00)], [],
         10 * 100_00 + 6 * 10_00),
        ("money out on 05.01 still earns on 05.01", [(date(2027, 1, 5), -36_500_00)], [],
         4 * 100_00 + 6 * 90_00),
        ("a rate step on 05.01 holds from 05.01", [], [(date(2027, 1, 5), 20 * RATE_UNIT)],
         3 * 100_00 + 7 * 200_00),
        ("of two steps on one date, the last given wins", [],
         [(date(2027, 1, 5), 30 * RATE_UNIT), (date(2027, 1, 8), 0),
          (date(2027, 1, 5), 20 * RATE_UNIT)], 3 * 100_00 + 3 * 200_00),
    ]
    for what, operations, steps, wanted in cases:
        dated = figures(operations=operations, rate_steps=steps, **base)
        expect(what, dated.outcome.interest, wanted)

    # Half a kopeck is credited up: 3,65 at 50 % for one day under 365 earns exactly 0,5.
    half = figures(opened=date(2027, 1, 1), term_days=1, deposit=365, rate=50 * RATE_UNIT,
                   basis="365")
    expect("half a kopeck credited up", half.outcome.interest, 1)

    # One date's events run crediting, top-up, operations as given; each counts from the day
    # after. Opened 10.01: crediting and top-up on 10.02, two operations that day too.
    ordered = figures(opened=date(2027, 1, 10), term_months=2, deposit=365_000_00,
                      rate=10 * RATE_UNIT, basis="365", capitalisation="monthly",
                      top_up=36_500_00, min_balance=300_000_00,
                      operations=[(date(2027, 2, 10), 1000_00), (date(2027, 2, 10), -1000_00)])
    expect("one date's order", [row.operation for row in ordered.outcome.rows],
           [OPENING, CAPITALISED, TOP_UP, TOP_UP, WITHDRAWAL, CAPITALISED])
    expect("one date's balances", [row.balance for row in ordered.outcome.rows],
           [365_000_00, 368_100_00, 404_600_00, 405_600_00, 404_600_00,
            404_600_00 + half_up(day_interest(404_600_00, 10, 28, 365))])
    expect("paid in and withdrawn", (ordered.outcome.paid_in, ordered.outcome.withdrawn),
           (365_000_00 + 36_500_00 + 1000_00, 1000_00))

    # A withdrawal below the minimum balance is refused, its date and what it would leave
    # named; the check is made after the same date's crediting and earlier operations.
    refused = dict(opened=date(2027, 1, 10), term_months=3, deposit=365_000_00,
                   rate=10 * RATE_UNIT, basis="365", capitalisation="monthly",
                   min_balance=100_000_00)
    for operations, wanted in [
        ([(date(2027, 2, 10), -268_100_00)], None),
        ([(date(2027, 2, 10), -268_100_01)], (date(2027, 2, 10), 99_999_99)),
        ([(date(2027, 2, 10), 1000_00), (date(2027, 2, 10), -269_100_00)], None),
        ([(date(2027, 2, 10), -269_100_00), (date(2027, 2, 10), 1000_00)],
         (date(2027, 2, 10), 99_000_00)),
        ([(date(2027, 3, 1), -500_000_00), (date(2027, 2, 1), -300_000_00)],
         (date(2027, 2, 1), 65_000_00)),
    ]:
        try:
            figures(operations=operations, **refused)
            got = None
        except Refusal as refusal:
            got = (refusal.day, refusal.balance)
        expect(f"minimum balance, {operations}", got, wanted)

    # Capitalisation days at the month's end: after the opening, before the maturity.
    for capitalisation, credit_day, wanted in [
        ("monthly", "month-end", ["31.12.2026", "31.01.2027", "28.02.2027", "16.03.2027"]),
        ("quarterly", "month-end", ["31.12.2026", "16.03.2027"]),
        ("half-yearly", "month-end", ["31.12.2026", "16.03.2027"]),
        ("yearly", "opening", ["16.03.2027"]),
        ("quarterly", "opening", ["16.03.2027"]),
        ("none", "month-end", ["16.03.2027"]),
    ]:
        dated = figures(opened=date(2026, 12, 16), term_months=3, capitalisation=capitalisation,
                        credit_day=credit_day)
        expect(f"crediting days, {capitalisation} {credit_day}",
               [date_text(d) for d, _ in dated.outcome.credits], wanted)
    opened_at_end = figures(opened=date(2026, 12, 31), term_months=1, capitalisation="monthly",
                            credit_day="month-end")
    expect("opened on a month's end: no crediting on the opening day",
           [d for d, _ in opened_at_end.outcome.credits], [date(2027, 1, 31)])

    # Tax: 2021-22 exempt, then the tax-free amount, and a year whose rate never exceeds 1 %
    # left out.
    big = dict(deposit=10_000_000_00, capitalisation="none", key_rate=16 * RATE_UNIT)
    straddling = figures(opened=date(2022, 7, 1), term_months=12, rate=20 * RATE_UNIT,
                         capitalisation="yearly", credit_day="month-end",
                         deposit=10_000_000_00)
    y2022, y2023 = straddling.years
    expect("2022 exempt", (y2022.year, y2022.tax, y2022.taxable, y2022.shown_free),
           (2022, 0, 0, y2022.interest))
    expect("2023 taxed over 150 000",
           (y2023.shown_free, y2023.taxable, y2023.tax),
           (150_000_00, y2023.interest - 150_000_00,
            half_up(Fraction(13 * (y2023.interest - 150_000_00), 10000))))
    for what, rate, steps, taxed in [
        ("1 % all year: left out", ONE_PERCENT, [], False),
        ("just over 1 %: taxed", ONE_PERCENT + 1, [], True),
        ("over 1 % for a day of the year: taxed", ONE_PERCENT,
         [(date(2027, 6, 1), 2 * ONE_PERCENT), (date(2027, 6, 2), ONE_PERCENT)], True),
    ]:
        low = figures(opened=date(2027, 1, 1), term_days=364, rate=rate, rate_steps=steps,
                      other_interest=200_000_00, **big)
        (year,) = low.years
        expect(what, (year.taxable > 0, year.tax > 0, year.shown_free == year.interest),
               (taxed, taxed, not taxed))
    # The test is of the crediting's year. 5 % in 2027, then 1 % from 01.01.2028 on: credited
    # on 31 December, 2027 is taxed and the later years left out; credited on the opening day
    # (01.01), the interest earned at 5 % in 2027 is credited in 2028 and left out with it.
    for credit_day, taxed in [("month-end", [2027]), ("opening", [])]:
        stepped = figures(opened=date(2027, 1, 1), term_months=36, rate=5 * RATE_UNIT,
                          capitalisation="yearly", credit_day=credit_day,
                          rate_steps=[(date(2028, 1, 1), ONE_PERCENT)],
                          other_interest=500_000_00, deposit=10_000_000_00)
        expect(f"a step down to 1 %, credited at {credit_day}: taxed years",
               [y.year for y in stepped.years if y.tax > 0 and y.shown_free != y.interest],
               taxed)
        expect(f"a step down to 1 %, credited at {credit_day}: years",
               [y.year for y in stepped.years],
               [2027, 2028, 2029, 2030] if credit_day == "month-end" else [2028, 2029, 2030])
    # The marginal tax over other interest, across the threshold, with half a rouble up.
    free, limit = 160_000_00, 2_400_000_00
    for x, wanted in [(free + 3_84, 0), (free + 3_85, 1), (free + limit + 100_00, 312_015)]:
        expect(f"tax on {x} kopecks", tax_roubles(x, free, limit), wanted)
    # 400 000 of interest over other interest whose base is already past the threshold.
    across = figures(opened=date(2027, 1, 1), term_days=365, rate=20 * RATE_UNIT, basis="365",
                     other_interest=2_600_000_00, **dict(big, deposit=2_000_000_00))
    (year,) = across.years
    expect("interest above the threshold: 15 %", (year.interest, year.taxable, year.tax),
           (400_000_00, 400_000_00, 60_000))
    expect("tax-free amount of 2025 and of 2026", (tax_free_amount(2025, 16 * RATE_UNIT),
                                                   tax_free_amount(2026, 7_250001)),
           (210_000_00, 72_500_01))

    # The time task: the probe of each month's maturity agrees with running that deposit.
    timed = Deposit(opened=date(2024, 1, 31), task="time", deposit=100_000_00,
                    top_up=5_000_00, rate=12 * RATE_UNIT, capitalisation="quarterly",
                    credit_day="month-end", operations=[(date(2024, 5, 31), -2_000_00),
                                                        (date(2024, 9, 30), 7_000_00)],
                    rate_steps=[(date(2024, 7, 15), 9 * RATE_UNIT)], to_card=True)
    savings = [run(timed, add_months(timed.opened, n)).savings for n in range(1, 13)]
    expect("savings grow month by month", sorted(savings), savings)
    for n in (1, 5, 8, 12):
        timed.target = savings[n - 1]
        expect(f"time task for the savings of {n} months", calculate(timed).months,
               min(m for m in range(1, 13) if savings[m - 1] >= timed.target))
    timed.target = 10**12
    not_reached = calculate(timed)
    expect("time task not reached", (not_reached.months, result_lines(not_reached)),
           (None, [NOT_REACHED]))
    expect("not reached: the longest deposit's statement",
           not_reached.outcome.maturity, date(2124, 1, 31))
    timed.operations.append((date(2030, 1, 1), -10**9))
    timed.target = savings[4]
    expect("a refused withdrawal after the answer is never met", calculate(timed).months, 5)
    timed.operations.append((date(2024, 6, 1), -10**9))
    try:
        calculate(timed)
        failures.append("a refused withdrawal before the answer was not refused")
    except Refusal as refusal:
        expect("a refused withdrawal before the answer", refusal.day, date(2024, 6, 1))

    # Effective yield: 10 % for exactly a year; the root of a flow with tax paid later lies
    # between the yields with the tax paid at the maturity and never.
    year = figures(opened=date(2027, 1, 1), term_days=365, deposit=100_000_00,
                   rate=10 * RATE_UNIT, basis="365")
    before, after = year.yields()
    expect("yield of 10 % for a year", (round(100 * before, 6), round(100 * after, 6)),
           (10.0, 10.0))
    taxed = figures(opened=date(2027, 1, 1), term_days=365, deposit=10_000_000_00,
                    rate=10 * RATE_UNIT, basis="365")
    before, after = taxed.yields()

    def after_tax_value(x):
        # Out 10 000 000 on 01.01.2027, back 11 000 000 on 01.01.2028 (365 days on), which is
        # the interest's tax year: its tax of 109 200 leaves on 01.12.2029, 1065 days on.
        return -10_000_000 + 11_000_000 / (1 + x) - 109_200 / (1 + x) ** (1065 / 365)

    expect("yield after tax paid on 1 December of the next year",
           (round(100 * before, 6), taxed.tax,
            after_tax_value(after - 1e-7) > 0 > after_tax_value(after + 1e-7)),
           (10.0, 109_200, True))
    expect("yield of nothing", effective_yield([(date(2027, 1, 1), 0)], date(2027, 1, 1)), None)
    expect("yield of money never returned",
           effective_yield([(date(2027, 1, 1), -100)], date(2027, 1, 1)), None)
    # Out 100, back 230 after 365 days, out 132 after 730: roots 1 + x = 1,1 and 1,2.
    two_roots = [(date(2027, 1, 1), -100_00), (date(2028, 1, 1), 230_00),
                 (date(2028, 12, 31), -132_00)]
    found = effective_yield(two_roots, date(2027, 1, 1))
    expect("of two roots the nearest to 0", round(found, 9), 0.1)

    # The report's form on the million with a card and an operation.
    shown = Deposit(opened=date(2026, 12, 16), term_days=367, task="size", deposit=1_000_000_00,
                    rate=16 * RATE_UNIT, capitalisation="monthly", credit_day="month-end",
                    to_card=True, min_balance=100_000_00,
                    operations=[(date(2027, 9, 1), -300_000_00), (date(2027, 5, 20), 200_000)],
                    rate_steps=[(date(2027, 3, 16), 15 * RATE_UNIT)])
    lines = report_lines(shown, ",")
    expect("header", lines[:13], [
        "Дата открытия:                16.12.2026",
        "Срок вклада:                         367 дн.",
        "Сумма вклада:                 1000000,00 руб.",
        "Размер ежемесячных пополнений:      0,00 руб.",
        "Ставка по вкладу:                  16,00 %",
        "Ставка с 16.03.2027:               15,00 %",
        "Капитализация процентов:      ежемесячная, в конце месяца, на карту",
        "База начисления:              365/366 дней",
        "Неснижаемый остаток:           100000,00 руб.",
        "Пополнение 20.05.2027:           2000,00 руб.",
        "Снятие 01.09.2027:             300000,00 руб.",
        "Ключевая ставка:                   16,00 %",
        "Проценты по другим вкладам:         0,00 руб.",
    ])
    expect("figure labels", [line[:30] for line in lines[14:23]], [label(c) for c in (
        "Дата окончания:", "Продолжительность сбережений:", "Сумма начисленных процентов:",
        "Выплачено на карту:", "Внесено:", "Снято:", "Налогооблагаемый доход:", "Сумма налога:",
        "Чистая прибыль:")])
    statement = statement_lines(shown, ".")
    expect("statement start", statement[:3], [
        STATEMENT_HEADER, "16.12.2026;открытие;1000000.00;0.00;1000000.00",
        "31.12.2026;проценты на карту;6575.34;6575.34;1000000.00"])
    expect("statement withdrawal", [r for r in statement if ";снятие;" in r],
           ["01.09.2027;снятие;-300000.00;" + kopeck_text(sum(
               a for d, a in calculate(shown).outcome.credits if d <= date(2027, 9, 1)), ".")
            + ";702000.00"])
    return failures


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    problems = self_check()
    for problem in problems:
        print(problem)
    print("model self-check:", "FAILED" if problems else "passed")
    sys.exit(1 if problems else 0)
