#!/usr/bin/env python3
"""A second, independent reckoning of the dated deposit and of the savings account: interest
counted by days as a bank counts it, crediting on dates (on the opening's day, at a month's end
or on the first day of the next month), interest to the deposit or to a card, top-ups and
withdrawals on dates, rate steps, rates by balance, interest on the daily or on the minimum
balance, an account's closing date and its partial period, a term deposit closed early, income
tax by the crediting's calendar year, the insured sum of every day, the time task and the
effective yield.

Written from the model's rules alone, not from the C++ core, so that the console tool can be
held to it to the kopeck. Money is whole kopecks (Python integers), rates are whole millionths
of a percent, and the interest accrued between two creditings is an exact fraction; only the
effective yield, a root of a sum of powers, is found in floats.

Where the rules leave a point open, this reckoning reads them so (the C++ must read them the
same way, or the reading be changed here):

 1. B(d), the balance a day d earns on, is the balance at the start of d: after every event of
    the day before. The minimum balance of a crediting period is the least B(d) over its days.
 2. Rates by balance and the 1 % rule: a day passes the rule that leaves a year's interest out
    of the tax when the deposit's own rate with its steps, or any balance row's rate, is above
    1 %, whatever the balance (a day counts even when nothing was earned on it). The days of a
    forfeited partial period count too; an early closing reads the deposit's own rates, never
    the early rate.
 3. An account whose closing day E is not one of its crediting days, or whose E is a crediting
    1st (day E's own interest then being the partial period), has a partial period: paid, it
    is credited on E as the maturity's crediting is ("проценты" or "проценты на карту");
    forfeited, the statement shows the row "проценты не выплачены" with that sum even when it
    is 0 (as a crediting of 0 has its row), while the report's line shows only a sum above 0.
    An account closed on a crediting day of the opening's or the month's-end kind has no
    partial period and no such row.
 4. Under crediting on the 1st, an account closed on a crediting 1st has two rows on E: the
    month's crediting, then the partial period's (day E alone). A deposit maturing on a 1st
    has one crediting there, of everything since the last crediting (its crediting days are
    those strictly before the maturity).
 5. The monthly top-up on a day N of the month falls on min(N, the month's length) of every
    month, from the opening's month on, when that day is after the opening and before the last
    day (maturity or E).
 6. Early closing: the row of the early rate is the one with the largest N ≤ C − D0; of rows
    with the same N the one given last. A share ("60 %" of the rate) is read as a rate is (at
    most six decimals, 0 … 100). R's balance without interest is the deposit, the monthly
    top-ups and the operations dated before the day; a day on which it is below zero
    (withdrawals that took capitalised interest) earns nothing towards R. The year lines of an
    early-closed deposit are the years of its creditings before C and C's year.
 7. An early closing is a thing of the size task only (a deposit of the time task never closes
    early here), and of deposits only (an account with one is refused by the tool).
 8. The insured sum is nondecreasing on the days between two events, so the day-by-day series
    is made day by day (no shortcut). On the opening day it is the deposit.
 9. A label of up to 30 characters is padded to 30; a longer one is followed by one blank (a
    label of exactly 30 characters touches its 10-character field, as today's "Размер
    ежемесячных пополнений:").
10. The console's early rates, balance rates and other new options read their amounts and rates
    as --operation and --rate-step read theirs (the decimal separator of --sep).
11. "На весь остаток": a balance exceeds a row's amount when strictly above it; at the amount
    itself the rows below (or the deposit's rate) hold, as "по частям" gives that row's part 0.
12. The time task of an account closes it on D0 + N months, that day's partial period paid or
    forfeited as chosen; a deposit of the time task matures on D0 + N months as today.
13. The refused early closing's message names the payout it would be with the report's decimal
    separator: "Досрочное закрытие 09.02.2031: выплата была бы меньше нуля (-1234,56 руб.)".

Run as a program, it checks itself against figures worked out by hand (see self_check).
"""

import bisect
import math
import re
import sys
from dataclasses import dataclass, field, replace
from datetime import date, timedelta
from fractions import Fraction

# ---------------------------------------------------------------------------------------------
# Units and limits

RATE_UNIT = 10**6  # a rate is held in millionths of a percent
ONE_PERCENT = RATE_UNIT
# A day earns B × R / (10^8 × Y) kopecks, Y being 365 or 366: every day's interest is a whole
# multiple of 1 / ACCRUAL_DENOMINATOR kopeck, so the sum since a crediting is kept as an integer
# numerator over it, exactly. A day of a year of Y days weighs ACCRUAL_DENOMINATOR / (10^8 × Y).
ACCRUAL_DENOMINATOR = 10**8 * 365 * 366
MAX_TERM_MONTHS = 1200
MAX_TERM_DAYS = 36_525
FIRST_OPENING, LAST_OPENING = date(2021, 1, 1), date(2100, 12, 31)
AMOUNT_LIMIT = 10**13 * 100  # kopecks: every amount is below 10^13 roubles in magnitude
INSURANCE_LIMIT = 1_400_000_00
SEPARATOR_LINE = "-" * 42
NOT_REACHED = f"Заданный объем сбережений не достигается за {MAX_TERM_MONTHS} мес."
MAX_BALANCE_RATES = 3
# "с 1-го дня — 0,01 % годовых": the early rate when no row applies.
DEFAULT_EARLY_RATE = (1, "rate", 10_000)

# Months between creditings, per capitalisation; 0: once, at the maturity.
CAPITALISATION_MONTHS = {"none": 0, "monthly": 1, "quarterly": 3, "half-yearly": 6,
                         "yearly": 12}
CAPITALISATION_WORDS = {"none": "без капитализации", "monthly": "ежемесячная",
                        "quarterly": "ежеквартальная", "half-yearly": "полугодавая",
                        "yearly": "ежегодная"}
CREDIT_DAY_WORDS = {"opening": "в день открытия", "month-end": "в конце месяца",
                    "next-month-first": "первого числа следующего месяца"}
CREDIT_DAYS = list(CREDIT_DAY_WORDS)

# Statement rows' operations.
OPENING, CAPITALISED, TO_CARD, TOP_UP, WITHDRAWAL = (
    "открытие", "проценты", "проценты на карту", "пополнение", "снятие")
FORFEITED, EARLY_CLOSING, TAKEN_BACK = (
    "проценты не выплачены", "досрочное закрытие", "удержание процентов")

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


def next_month(year, month):
    return (year + 1, 1) if month == 12 else (year, month + 1)


def date_text(day):
    return f"{day.day:02d}.{day.month:02d}.{day.year}"


ONE_DAY = timedelta(days=1)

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


def read_balance_rate(text, separator=","):
    """--balance-rate СУММА:СТАВКА to (kopecks, millionths)."""
    amount, rate = text.split(":", 1)
    return read_amount(amount, separator), read_rate(rate, separator)


def read_early_rate(text, separator=","):
    """--early-rate N:СТАВКА (a rate a year) or N:ДОЛЯ% (a share of the deposit's rate) to
    (N, "rate" | "share", millionths)."""
    days, value = text.split(":", 1)
    if not re.fullmatch(r"\d+", days) or int(days) < 1:
        raise ValueError(f"not a day held: {days!r}")
    if value.endswith("%"):
        return int(days), "share", read_rate(value[:-1], separator)
    return int(days), "rate", read_rate(value, separator)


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
    """The report's column of 30 characters; a longer label is followed by one blank."""
    return text.ljust(30) if len(text) <= 30 else text + " "


def money_line(caption, kopecks, separator):
    return label(caption) + kopeck_text(kopecks, separator).rjust(10) + " руб."


def percent_line(caption, millionths, separator):
    return label(caption) + rate_text(millionths, separator).rjust(10) + " %"


def round_half_up(numerator, denominator):
    """floor(n / d + 1/2) for d > 0."""
    return (2 * numerator + denominator) // (2 * denominator)


# ---------------------------------------------------------------------------------------------
# The deposit and the savings account


@dataclass
class Deposit:
    """A dated deposit or savings account as typed: amounts in kopecks, rates in millionths of
    a percent."""
    opened: date
    term_months: int = 12  # the term, unless term_days is given (a deposit's)
    term_days: int | None = None
    deposit: int = 50_000_00
    top_up: int = 0
    rate: int = 10 * RATE_UNIT
    capitalisation: str = "none"
    credit_day: str = "opening"  # "opening", "month-end" or "next-month-first"
    to_card: bool = False
    basis: str = "actual"  # "actual": 365/366 by each day's year; "365"
    operations: list = field(default_factory=list)  # (date, kopecks), in the order given
    rate_steps: list = field(default_factory=list)  # (date, millionths), in the order given
    min_balance: int = 0
    key_rate: int = 16 * RATE_UNIT
    other_interest: int = 0
    task: str = "time"  # "time": the least term for the target; "size": the term's outcome
    target: int = 100_000_00  # kopecks
    kind: str = "deposit"  # "deposit" or "account"
    closing: date | None = None  # an account's closing date E (the size task's)
    partial_period: str = "paid"  # an account's partial period: "paid" or "forfeited"
    accrual: str = "daily"  # interest on the "daily" or on the "minimum" balance
    balance_rates: list = field(default_factory=list)  # (kopecks, millionths), ascending
    balance_reading: str = "parts"  # "parts" or "whole"
    top_up_day: int | None = None  # 1 … 31; None: the opening's day
    early_closing: date | None = None  # a deposit's early closing date C
    early_rates: list = field(default_factory=list)  # (N days held, "rate"|"share", millionths)

    @property
    def is_account(self):
        return self.kind == "account"

    def maturity(self, months=None):
        """The last day of the term as typed (a deposit's maturity, an account's closing date),
        or of a term of `months` months (an account closed then)."""
        if months is None and self.is_account:
            return self.closing
        if months is None and self.term_days is not None:
            return self.opened + timedelta(days=self.term_days)
        return add_months(self.opened, self.term_months if months is None else months)

    def last_day(self):
        """The size task's last day: an early closing's C, else the maturity or closing."""
        return self.early_closing or self.maturity()

    def check(self):
        """Refuses what the tool refuses as a text out of its limits (ValueError)."""
        if not FIRST_OPENING <= self.opened <= LAST_OPENING:
            raise ValueError("opening date out of range")
        if self.is_account:
            if self.capitalisation == "none":
                raise ValueError("an account always credits")
            if self.early_closing is not None:
                raise ValueError("an account does not close early")
            if self.task == "size" and (
                    self.closing is None or not self.opened < self.closing
                    or (self.closing - self.opened).days > MAX_TERM_DAYS):
                raise ValueError("closing date out of range")
        elif self.term_days is not None and not 1 <= self.term_days <= MAX_TERM_DAYS:
            raise ValueError("term in days out of range")
        elif self.term_days is None and not 1 <= self.term_months <= MAX_TERM_MONTHS:
            raise ValueError("term in months out of range")
        for amount in (self.deposit, self.top_up, self.min_balance, self.other_interest):
            if not 0 <= amount < AMOUNT_LIMIT:
                raise ValueError("amount out of range")
        rates = [self.rate, self.key_rate] + [r for _, r in self.rate_steps] + \
            [r for _, r in self.balance_rates] + [v for _, _, v in self.early_rates]
        if any(not 0 <= rate <= 100 * RATE_UNIT for rate in rates):
            raise ValueError("rate out of range")
        if len(self.balance_rates) > MAX_BALANCE_RATES:
            raise ValueError("more than three balance rates")
        amounts = [amount for amount, _ in self.balance_rates]
        if any(not 0 <= a < AMOUNT_LIMIT for a in amounts) or \
                any(b <= a for a, b in zip(amounts, amounts[1:])):
            raise ValueError("balance rates' amounts not increasing")
        if self.top_up_day is not None and not 1 <= self.top_up_day <= 31:
            raise ValueError("top-up day out of range")
        if any(n < 1 for n, _, _ in self.early_rates):
            raise ValueError("an early rate's day held below 1")
        if self.early_closing is not None and (
                self.task != "size" or not self.opened < self.early_closing < self.maturity()):
            raise ValueError("early closing out of the term")
        # For the time task, dated things must lie within its longest candidate.
        last = self.maturity(MAX_TERM_MONTHS) if self.task == "time" else self.maturity()
        for day, amount in self.operations:
            if not self.opened < day < last or amount == 0 or abs(amount) >= AMOUNT_LIMIT:
                raise ValueError(f"operation on {day} refused")
        for day, _ in self.rate_steps:
            if not self.opened < day < last:
                raise ValueError(f"rate step on {day} refused")

    def early_rate(self):
        """The early rate's row that applies on C: the largest N ≤ C − D0 (of equal N, the one
        given last), else 0,01 % a year."""
        held = (self.early_closing - self.opened).days
        found = DEFAULT_EARLY_RATE
        best = 0
        for row in self.early_rates:
            if best <= row[0] <= held:
                found, best = row, row[0]
        return found


class Refusal(Exception):
    """A withdrawal that would take the balance below the minimum balance."""

    def __init__(self, day, balance):
        super().__init__(f"withdrawal on {date_text(day)} would leave {kopeck_text(balance)}")
        self.day, self.balance = day, balance


class PayoutRefusal(Exception):
    """An early closing whose payout would be below zero."""

    def __init__(self, day, payout):
        super().__init__(f"early closing on {date_text(day)} would pay {kopeck_text(payout)}")
        self.day, self.payout = day, payout

    def message(self, separator=","):
        return (f"Досрочное закрытие {date_text(self.day)}: выплата была бы меньше нуля "
                f"({kopeck_text(self.payout, separator)} руб.)")


@dataclass
class Row:
    """One row of the statement."""
    day: date
    operation: str
    amount: int
    interest: int  # credited so far, card payouts included
    balance: int


@dataclass
class EarlyClosing:
    """What an early closing on C comes to."""
    day: date
    row: tuple  # the early rate's row that applied
    interest: int  # R, the interest for the whole time held at the early rate
    capitalised: int  # K, credited to the deposit before C
    to_card: int  # P, paid to the card before C
    principal: int  # the deposit, top-ups and operations before C, without any interest
    payout: int  # principal + R − P


@dataclass
class Outcome:
    """One deposit run to its last day (maturity, closing or early closing)."""
    maturity: date  # the last day
    rows: list
    credits: list  # (date, kopecks) of every crediting (an early closing's: those before C)
    interest: int  # credited in all (an early closing's: R)
    paid_to_card: int
    paid_in: int
    withdrawn: int
    balance: int  # what the last day pays out
    flows: list  # the saver's own flows before tax: (date, kopecks), out negative
    forfeited: int | None = None  # an account's partial period not paid, when it has one
    early: EarlyClosing | None = None
    insured: list | None = None  # (date, kopecks) of every day, when asked for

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


# ---------------------------------------------------------------------------------------------
# Accrual


def day_weight(deposit, year):
    """A day's weight ACCRUAL_DENOMINATOR / (10^8 × Y): 366 for a day of a 365-day year."""
    return 365 if deposit.basis == "actual" and is_leap(year) else 366


def rate_day_sums(deposit, rates, first, last):
    """(Σ r(d) × w(d), Σ w(d)) over the days first … last (none when first > last): split
    where the rate steps and where a calendar year begins."""
    rate_sum = weight_sum = 0
    start = first
    while start <= last:
        end = min(last, date(start.year, 12, 31))
        changes = rates.changes(start, end)
        if changes:
            end = changes[0] - ONE_DAY
        days = (end - start).days + 1
        weight = day_weight(deposit, start.year) * days
        rate_sum += rates.on(start) * weight
        weight_sum += weight
        start = end + ONE_DAY
    return rate_sum, weight_sum


def balance_interest(deposit, balance, rate_sum, weight_sum):
    """The interest, over ACCRUAL_DENOMINATOR, of a balance on days whose sums of r(d) × w(d)
    and of w(d) are given. Without rows by balance the whole balance earns r(d). "По частям":
    the part up to the first row's amount earns r(d), each row's part above its amount (up to
    the next row's) the row's rate. "На весь остаток": the whole balance earns the rate of the
    highest row whose amount it exceeds, or r(d) when it exceeds none."""
    rows = deposit.balance_rates
    if not rows:
        return balance * rate_sum
    if deposit.balance_reading == "whole":
        above = [rate for amount, rate in rows if balance > amount]
        return balance * above[-1] * weight_sum if above else balance * rate_sum
    total = min(balance, rows[0][0]) * rate_sum
    for (amount, rate), upper in zip(rows, [a for a, _ in rows[1:]] + [None]):
        top = balance if upper is None else min(balance, upper)
        total += max(0, top - amount) * rate * weight_sum
    return total


class PeriodAccrual:
    """The interest accrued since the last crediting, as a numerator over
    ACCRUAL_DENOMINATOR. On the daily balance each day earns on its own B(d); on the minimum
    balance every day of the period so far earns on the least B(d) of those days."""

    def __init__(self, deposit, rates):
        self.deposit, self.rates = deposit, rates
        self.reset()

    def reset(self):
        self.daily = 0
        self.lowest = None
        self.rate_sum = self.weight_sum = 0

    def copy(self):
        twin = PeriodAccrual(self.deposit, self.rates)
        twin.daily, twin.lowest = self.daily, self.lowest
        twin.rate_sum, twin.weight_sum = self.rate_sum, self.weight_sum
        return twin

    def add(self, balance, first, last):
        """The days first … last, each earning on `balance` (nothing when first > last)."""
        if first > last:
            return
        rate_sum, weight_sum = rate_day_sums(self.deposit, self.rates, first, last)
        if self.deposit.accrual == "minimum":
            self.lowest = balance if self.lowest is None else min(self.lowest, balance)
            self.rate_sum += rate_sum
            self.weight_sum += weight_sum
        else:
            self.daily += balance_interest(self.deposit, balance, rate_sum, weight_sum)

    def numerator(self):
        if self.deposit.accrual == "minimum":
            if self.lowest is None:
                return 0
            return balance_interest(self.deposit, self.lowest, self.rate_sum, self.weight_sum)
        return self.daily

    def kopecks(self):
        """What a crediting now credits: rounded to the kopeck, half up."""
        return round_half_up(self.numerator(), ACCRUAL_DENOMINATOR)


def early_interest(deposit, rates, principal_steps, closing):
    """R: the interest of the days D0 + 1 … C at the early rate, day by day on the balance
    without any interest, summed exactly and rounded once. `principal_steps` lists (day,
    principal after that day's events) in date order, the opening first. A rate a year X earns
    X; a share Y earns Y % of r(d) on each day. Rates by balance and the minimum-balance
    accrual play no part. A day whose balance without interest is below zero earns nothing."""
    _, kind, value = deposit.early_rate()
    total = Fraction(0)
    bounds = [day for day, _ in principal_steps[1:]] + [closing]
    for (day, principal), upto in zip(principal_steps, bounds):
        principal = max(0, principal)
        rate_sum, weight_sum = rate_day_sums(deposit, rates, day + ONE_DAY, upto)
        if kind == "share":
            total += Fraction(principal * value * rate_sum, 100 * RATE_UNIT)
        else:
            total += principal * value * weight_sum
    return math.floor(total / ACCRUAL_DENOMINATOR + Fraction(1, 2))


# ---------------------------------------------------------------------------------------------
# Dates of events


def regular_crediting_days(deposit, end):
    """The crediting days after the opening and before the last day `end` (an account's: on
    or before it): every `period` months from the opening; the last days of the months that
    end a period (months counted from January); or the 1st of the month that begins one."""
    period = CAPITALISATION_MONTHS[deposit.capitalisation]
    if not period:
        return []

    def within(day):
        return day <= end if deposit.is_account else day < end

    days = []
    if deposit.credit_day == "opening":
        k = 1
        while within(day := add_months(deposit.opened, k * period)):
            days.append(day)
            k += 1
        return days
    year, month = deposit.opened.year, deposit.opened.month
    while True:
        if deposit.credit_day == "month-end":
            day, begins = month_end(year, month), month % period == 0
        else:
            day, begins = date(year, month, 1), (month - 1) % period == 0
        if not within(day):
            return days
        if day > deposit.opened and begins:
            days.append(day)
        year, month = next_month(year, month)


def top_up_days(deposit, end):
    """The monthly top-up's days, after the opening and before the last day: the opening's day
    of each month (months added to the opening), or the day chosen, clamped to the month's
    last day. A top-up of 0 is no top-up: it has no statement row (read as a bank would)."""
    days = []
    if not deposit.top_up:
        return days
    if deposit.top_up_day is None:
        k = 1
        while (day := add_months(deposit.opened, k)) < end:
            days.append(day)
            k += 1
        return days
    year, month = deposit.opened.year, deposit.opened.month
    while (day := date(year, month, min(deposit.top_up_day, month_length(year, month)))) < end:
        if day > deposit.opened:
            days.append(day)
        year, month = next_month(year, month)
    return days


def timeline(deposit, end, watched=()):
    """The dates before the last day `end` with events, in order, each with its events in the
    order they run: the crediting, the monthly top-up, then the operations in the order given;
    `end` itself last, with no events (the last day is settled apart). Watched dates up to
    `end` are included even when nothing happens on them."""
    events = {}
    for day in regular_crediting_days(deposit, end):
        if day < end:
            events.setdefault(day, []).append(("credit", 0))
    for day in top_up_days(deposit, end):
        events.setdefault(day, []).append(("top-up", deposit.top_up))
    # Python's sort is stable: operations of one date stay in the order given.
    for day, amount in sorted(deposit.operations, key=lambda op: op[0]):
        if day < end:
            events.setdefault(day, []).append(("operation", amount))
    for day in watched:
        if day < end:
            events.setdefault(day, [])
    return sorted(events.items()) + [(end, [])]


# ---------------------------------------------------------------------------------------------
# The run


class Run:
    """The state of a deposit as it runs, and the rows it writes."""

    def __init__(self, deposit, track_insured):
        self.deposit = deposit
        self.rates = Rates(deposit)
        self.accrued = PeriodAccrual(deposit, self.rates)
        self.balance = self.principal = deposit.deposit
        self.credited = self.card = self.withdrawn = 0
        self.paid_in = deposit.deposit
        self.rows = [Row(deposit.opened, OPENING, deposit.deposit, 0, self.balance)]
        self.flows = [(deposit.opened, -deposit.deposit)]
        self.credits = []
        self.principal_steps = [(deposit.opened, self.principal)]
        self.insured = [(deposit.opened, self.balance)] if track_insured else None
        self.last = deposit.opened  # the last day whose interest is counted

    def earn_until(self, day):
        """The days after the last counted one up to `day`, on the balance so far: money moved
        on a day counts from the next. Records each day's insured sum when asked to."""
        start = self.last + ONE_DAY
        if self.insured is None:
            self.accrued.add(self.balance, start, day)
        while self.insured is not None and start <= day:
            # Over days of one rate and one year the balance's interest grows by the same
            # numerator each day (on the minimum balance too, once the first day has set it).
            end = min(day, date(start.year, 12, 31))
            changes = self.rates.changes(start, end)
            if changes:
                end = changes[0] - ONE_DAY
            self.accrued.add(self.balance, start, start)
            self.insured.append((start, self.balance + self.accrued.kopecks()))
            if end > start:
                first = self.accrued.numerator()
                self.accrued.add(self.balance, start + ONE_DAY, end)
                step = (self.accrued.numerator() - first) // (end - start).days
                for k in range(1, (end - start).days + 1):
                    self.insured.append((start + timedelta(days=k), self.balance
                                         + round_half_up(first + k * step, ACCRUAL_DENOMINATOR)))
            start = end + ONE_DAY
        self.last = max(self.last, day)

    def earn_day(self, day, balance=None):
        """Day `day`'s own interest, on the balance so far or the one given (the day being one
        with events: its insured sum is recorded once they have run)."""
        self.accrued.add(self.balance if balance is None else balance, day, day)
        self.last = day

    def credit(self, day):
        amount = self.accrued.kopecks()
        self.accrued.reset()
        self.credited += amount
        self.credits.append((day, amount))
        if self.deposit.to_card:
            self.card += amount
            self.flows.append((day, amount))
            self.rows.append(Row(day, TO_CARD, amount, self.credited, self.balance))
        else:
            self.balance += amount
            self.rows.append(Row(day, CAPITALISED, amount, self.credited, self.balance))

    def move(self, day, amount):
        """A top-up (amount > 0) or a withdrawal, refused below the minimum balance."""
        if amount > 0:
            self.paid_in += amount
            operation = TOP_UP
        else:
            if self.balance + amount < self.deposit.min_balance:
                raise Refusal(day, self.balance + amount)
            self.withdrawn -= amount
            operation = WITHDRAWAL
        self.balance += amount
        self.principal += amount
        self.flows.append((day, -amount))
        self.rows.append(Row(day, operation, amount, self.credited, self.balance))
        if self.principal_steps[-1][0] == day:
            self.principal_steps[-1] = (day, self.principal)
        else:
            self.principal_steps.append((day, self.principal))

    def closing_savings(self, day, credits_on_day):
        """The savings of the same deposit had its last day been `day` (the days before it
        counted, its events not yet run): a deposit's maturity credits all since the last
        crediting; an account closed on a crediting day credits that period whole (under
        crediting on the 1st, up to the day before, day E's own interest being its partial
        period); any other partial period is paid, or forfeited."""
        deposit = self.deposit
        whole = self.balance + self.card
        if deposit.is_account and credits_on_day and deposit.credit_day == "next-month-first":
            partial = PeriodAccrual(deposit, self.rates)
            partial.add(self.balance, day, day)
            whole += self.accrued.kopecks()
            return whole + (partial.kopecks() if deposit.partial_period == "paid" else 0)
        period = self.accrued.copy()
        period.add(self.balance, day, day)
        if deposit.is_account and not credits_on_day and deposit.partial_period != "paid":
            return whole
        return whole + period.kopecks()


def run(deposit, end, watch=None, track_insured=False, early=False):
    """The deposit run to its last day `end`. `watch`, if given, maps dates to a callback that
    is handed the savings that the deposit would end with were that day its last, before that
    day's own events run; a callback returning true stops the run (None is returned). With
    `early`, `end` is an early closing's C. A withdrawal below the minimum balance raises
    Refusal; an early closing that would pay out less than nothing, PayoutRefusal."""
    state = Run(deposit, track_insured)
    regular = set(regular_crediting_days(deposit, end))
    next_first = deposit.credit_day == "next-month-first"
    for day, events in timeline(deposit, end, watch or ()):
        # Every day before this one, on the balance so far.
        state.earn_until(day - ONE_DAY)
        if watch and day in watch and watch[day](state.closing_savings(day, day in regular)):
            return None
        if day == end:
            break
        if day in regular and next_first:
            # The 1st credits what accrued up to the day before; the day itself earns on the
            # balance before the crediting and belongs to the next period.
            before = state.balance
            state.credit(day)
            state.earn_day(day, before)
        else:
            state.earn_day(day)
            if day in regular:
                state.credit(day)
        for kind, amount in events:
            if kind != "credit":
                state.move(day, amount)
        if state.insured is not None:
            state.insured.append((day, state.balance + state.accrued.kopecks()))
    if early:
        return settle_early_closing(state, end)
    return settle_last_day(state, end, end in regular)


def settle_last_day(state, end, credits_on_day):
    """The maturity credits all since the last crediting. An account's closing day E credits
    its regular period when E is a crediting day (under crediting on the 1st up to the day
    before), and then its partial period, if it has one, is paid or forfeited."""
    deposit = state.deposit
    forfeited = None
    if deposit.is_account and credits_on_day and deposit.credit_day == "next-month-first":
        before = state.balance
        state.credit(end)
        state.earn_day(end, before)
        partial = True
    else:
        state.earn_day(end)
        partial = not (deposit.is_account and credits_on_day)
        if not partial:
            state.credit(end)
    if partial:
        if deposit.is_account and deposit.partial_period == "forfeited":
            forfeited = state.accrued.kopecks()
            state.accrued.reset()
            state.rows.append(Row(end, FORFEITED, forfeited, state.credited, state.balance))
        else:
            state.credit(end)
    if state.insured is not None:
        # On the last day only what is paid out from the deposit counts (and the partial
        # interest an account forfeits, which the insurer pays).
        state.insured.append((end, state.balance + (forfeited or 0)))
    state.flows.append((end, state.balance))
    return Outcome(end, state.rows, state.credits, state.credited, state.card, state.paid_in,
                   state.withdrawn, state.balance, state.flows, forfeited, None, state.insured)


def settle_early_closing(state, closing):
    """A term deposit closed on C: nothing dated on or after C happens; R is counted afresh,
    what was credited before C (K to the deposit, P to the card) is taken back, and C pays out
    principal + R − P."""
    deposit = state.deposit
    interest = early_interest(deposit, state.rates, state.principal_steps, closing)
    capitalised = state.credited - state.card
    payout = state.principal + interest - state.card
    if payout < 0:
        raise PayoutRefusal(closing, payout)
    early = EarlyClosing(closing, deposit.early_rate(), interest, capitalised, state.card,
                         state.principal, payout)
    state.rows.append(Row(closing, EARLY_CLOSING, interest, state.credited + interest,
                          state.balance + interest))
    state.rows.append(Row(closing, TAKEN_BACK, -state.credited, interest, payout))
    if state.insured is not None:
        state.insured.append((closing, payout))
    state.flows.append((closing, payout))
    return Outcome(closing, state.rows, state.credits, interest, state.card, state.paid_in,
                   state.withdrawn, payout, state.flows, None, early, state.insured)


def time_task_months(deposit):
    """The least N months whose deposit (or account closed then) ends with savings at or above
    the target, else None. Every candidate is the longest one's run cut at its last day: the
    events and the creditings before a last day are the same for all candidates that reach
    it."""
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
class YearInterest:
    """A deposit's interest of a calendar year as the tax counts it."""
    year: int
    interest: int  # credited (or taken back) in the year, never below zero
    above_one_percent: bool  # whether the deposit's rate passes 1 % on a day of the year


def year_interests(deposit, outcome):
    """Each year's interest: what was credited in it; an early closing's year adds R − K − P
    (negative when interest is taken back); never below zero. The 1 % rule reads the deposit's
    own rate with its steps over the year's days of the deposit (after the opening, up to its
    last day), and passes in every year when a balance row's rate is above 1 %."""
    rates = Rates(deposit)
    by_year = {}
    for day, amount in outcome.credits:
        by_year[day.year] = by_year.get(day.year, 0) + amount
    if outcome.early:
        early = outcome.early
        year = early.day.year
        by_year[year] = by_year.get(year, 0) + early.interest - early.capitalised - early.to_card
    years = []
    for year in sorted(by_year):
        first = max(deposit.opened + ONE_DAY, date(year, 1, 1))
        last = min(outcome.maturity, date(year, 12, 31))
        rows_above = any(rate > ONE_PERCENT for _, rate in deposit.balance_rates)
        years.append(YearInterest(year, max(0, by_year[year]),
                                  rows_above or rates.highest(first, last) > ONE_PERCENT))
    return years


@dataclass
class TaxYear:
    year: int
    interest: int
    shown_free: int  # the figure the line shows as "необлагаемый доход"
    taxable: int
    tax: int  # roubles


def tax_years(deposit, outcome):
    years = []
    for entry in year_interests(deposit, outcome):
        year, interest = entry.year, entry.interest
        if year <= 2022 or not entry.above_one_percent:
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
# The insured sum


@dataclass
class InsuredPeak:
    highest: int
    reached: date  # the first day the highest sum is reached
    over_from: date | None  # the first day above the limit


def insured_peak(series, limit=INSURANCE_LIMIT):
    """The highest of (day, kopecks) in date order, its first day, and the first day above the
    limit, if any."""
    highest = max(value for _, value in series)
    reached = next(day for day, value in series if value == highest)
    over = next((day for day, value in series if value > limit), None)
    return InsuredPeak(highest, reached, over)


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


def outcome_of(deposit, track_insured=True):
    """The size task's run of a deposit or account to its last day (an early closing's C)."""
    return run(deposit, deposit.last_day(), track_insured=track_insured,
               early=deposit.early_closing is not None)


def calculate(deposit):
    """The deposit's figures; raises Refusal for a withdrawal below the minimum balance and
    PayoutRefusal for an early closing that would pay out less than nothing."""
    deposit.check()
    months = None
    if deposit.task == "time":
        months = time_task_months(deposit)
        outcome = run(deposit, deposit.maturity(months or MAX_TERM_MONTHS), track_insured=True)
    else:
        outcome = outcome_of(deposit)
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


def early_rate_text(row, separator):
    """"ставка X %" for a rate a year, "Y % ставки" for a share of the deposit's rate."""
    _, kind, value = row
    if kind == "share":
        return f"{rate_text(value, separator)} % ставки"
    return f"ставка {rate_text(value, separator)} %"


def header_lines(deposit, separator=","):
    """The report's lines up to and with the dashes."""
    sep = separator
    lines = []
    if deposit.is_account:
        lines.append(label("Вид:") + "накопительный счёт")
    lines.append(label("Дата открытия:") + date_text(deposit.opened))
    # Under the time task the term is the answer, not an input: the header, which lists what
    # was typed, leaves it out (as the month model's header never shows its term).
    if deposit.task == "size":
        if deposit.is_account:
            lines.append(label("Дата закрытия:") + date_text(deposit.closing))
        elif deposit.term_days is not None:
            lines.append(label("Срок вклада:") + term_text(deposit.term_days, True))
        else:
            lines.append(label("Срок вклада:") + term_text(deposit.term_months, False))
    if deposit.is_account:
        lines.append(label("За неполный период:") + (
            "выплачиваются" if deposit.partial_period == "paid" else "не выплачиваются"))
    lines += [
        money_line("Сумма вклада:", deposit.deposit, sep),
        money_line("Размер ежемесячных пополнений:", deposit.top_up, sep),
    ]
    if deposit.top_up_day is not None:
        lines.append(label("День пополнений:") + f"{deposit.top_up_day}-го числа")
    lines.append(percent_line("Ставка по вкладу:", deposit.rate, sep))
    rates = Rates(deposit)
    for day, rate in zip(rates.days, rates.rates[1:]):
        # One line per date, with the step that holds there (the one given last).
        lines.append(percent_line(f"Ставка с {date_text(day)}:", rate, sep))
    for amount, rate in deposit.balance_rates:
        lines.append(percent_line(f"Ставка сверх {kopeck_text(amount, sep)} руб.:", rate, sep))
    if deposit.balance_rates:
        lines.append(label("Ставки по остатку:") + (
            "по частям" if deposit.balance_reading == "parts" else "на весь остаток"))
    lines.append(label("Капитализация процентов:") + capitalisation_text(deposit))
    if deposit.accrual == "minimum":
        lines.append(label("Начисление:") + "на минимальный остаток")
    lines.append(label("База начисления:")
                 + ("365/366 дней" if deposit.basis == "actual" else "365 дней"))
    if deposit.min_balance:
        lines.append(money_line("Неснижаемый остаток:", deposit.min_balance, sep))
    for day, amount in sorted(deposit.operations, key=lambda op: op[0]):
        caption = "Пополнение" if amount > 0 else "Снятие"
        lines.append(money_line(f"{caption} {date_text(day)}:", abs(amount), sep))
    if deposit.early_closing is not None:
        lines.append(label("Досрочное закрытие:") + date_text(deposit.early_closing) + ", "
                     + early_rate_text(deposit.early_rate(), sep))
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


def insurance_line(outcome, separator=","):
    """When the insured sum passes the limit on some day: how far above it at its highest,
    the first day of that highest, and the first day above the limit. None otherwise."""
    peak = insured_peak(outcome.insured)
    if peak.over_from is None:
        return None
    return (f"Сверх страхового возмещения ({kopeck_text(INSURANCE_LIMIT, separator)} руб.): "
            f"{kopeck_text(peak.highest - INSURANCE_LIMIT, separator)} руб. на "
            f"{date_text(peak.reached)}, с {date_text(peak.over_from)}")


def duration_text(result):
    """The months of the term, the time task's answer or an account closed after whole months;
    else the days (an account's, a term in days, an early closing's days held)."""
    deposit, outcome = result.deposit, result.outcome
    if deposit.task == "time":
        return term_text(result.months, False)
    if outcome.early:
        return term_text((outcome.maturity - deposit.opened).days, True)
    if deposit.is_account:
        end = deposit.closing
        months = (end.year - deposit.opened.year) * 12 + end.month - deposit.opened.month
        if months >= 1 and add_months(deposit.opened, months) == end:
            return term_text(months, False)
        return term_text((end - deposit.opened).days, True)
    if deposit.term_days is not None:
        return term_text(deposit.term_days, True)
    return term_text(deposit.term_months, False)


def result_lines(result, separator=",", with_yield=False):
    """The report's lines after the dashes."""
    deposit, outcome, sep = result.deposit, result.outcome, separator
    if deposit.task == "time" and result.months is None:
        return [NOT_REACHED]
    lines = [
        label("Дата окончания:") + date_text(outcome.maturity),
        label("Продолжительность сбережений:") + duration_text(result),
        money_line("Сумма начисленных процентов:", outcome.interest, sep),
    ]
    if deposit.to_card:
        lines.append(money_line("Выплачено на карту:", outcome.paid_to_card, sep))
    if outcome.early and outcome.early.to_card > outcome.early.interest:
        lines.append(money_line("Удержано из вклада:",
                                outcome.early.to_card - outcome.early.interest, sep))
    if outcome.forfeited:
        lines.append(money_line("Не выплачено за неполный период:", outcome.forfeited, sep))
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
    insured = insurance_line(outcome, sep)
    if insured:
        lines.append(insured)
    if with_yield:
        before, after = result.yields()
        lines.append(yield_line("Доходность до налога:", before, sep))
        lines.append(yield_line("Доходность после налога:", after, sep))
    return lines


def report_lines(deposit, separator=",", with_yield=False, result=None):
    result = result or calculate(deposit)
    return header_lines(deposit, separator) + result_lines(result, separator, with_yield)


STATEMENT_HEADER = "Дата;Операция;Сумма, руб.;Проценты, руб.;Остаток, руб."


def statement_row(row, separator=","):
    return ";".join([date_text(row.day), row.operation, kopeck_text(row.amount, separator),
                     kopeck_text(row.interest, separator), kopeck_text(row.balance, separator)])


def statement_lines(deposit, separator=",", result=None):
    """The statement as CSV lines: of the term's deposit, of the time task's answer, or of the
    longest deposit when the target is not reached."""
    result = result or calculate(deposit)
    return [STATEMENT_HEADER] + [statement_row(row, separator) for row in result.outcome.rows]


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


def self_check_accounts_and_early_closing():
    """The savings account, the minimum balance, rates by balance, crediting on the 1st, the
    top-up's day, the early closing and the insured sum, on figures worked out by hand."""
    failures = []
    R = RATE_UNIT

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: got {got!r}, expected {wanted!r}")

    def figures(**terms):
        return calculate(Deposit(**dict({"task": "size"}, **terms)))

    def credits(result):
        return [(date_text(day), amount) for day, amount in result.outcome.credits]

    # Texts of the new options.
    expect("balance rate texts", [read_balance_rate(t) for t in ("1500000:10", "0,5:0,01")],
           [(1_500_000_00, 10 * R), (50, 10_000)])
    expect("early rate texts", [read_early_rate(t, s) for t, s in
                                (("1:0,01", ","), ("181:60%", ","), ("91:66.67%", "."))],
           [(1, "rate", 10_000), (181, "share", 60 * R), (91, "share", 66_670000)])
    for bad in ("0:1", "x:1", "5:101", "5:"):
        try:
            read_early_rate(bad)
            failures.append(f"early rate text {bad!r} was read")
        except ValueError:
            pass
    expect("labels: 30 characters touch the field, longer ones take a blank",
           [label("Размер ежемесячных пополнений:"), label("Не выплачено за неполный период:")],
           ["Размер ежемесячных пополнений:", "Не выплачено за неполный период: "])

    # 500 000 at 16 % for a year from 19.12.2026, paid to a card on the 19th, closed on day 100
    # (29.03.2027) at 0,01 %: the card got 6794,52 (31 days), 6794,52 (31) and 6136,99 (28
    # days), 19 726,03 in all; R = 500 000 × 0,01 % × 100 / 365 = 13,70; 19 726,03 − 13,70 =
    # 19 712,33 comes out of the principal, which pays out 480 287,67.
    early = dict(opened=date(2026, 12, 19), term_months=12, deposit=500_000_00, rate=16 * R,
                 capitalisation="monthly", to_card=True, early_closing=date(2027, 3, 29))
    closed = figures(**early)
    expect("closed early: the card's creditings", credits(closed),
           [("19.01.2027", 6794_52), ("19.02.2027", 6794_52), ("19.03.2027", 6136_99)])
    expect("closed early: R, K, P, payout",
           (closed.outcome.early.interest, closed.outcome.early.capitalised,
            closed.outcome.early.to_card, closed.outcome.early.payout),
           (13_70, 0, 19_726_03, 480_287_67))
    expect("closed early: interest, card, savings",
           (closed.outcome.interest, closed.outcome.paid_to_card, closed.outcome.savings),
           (13_70, 19_726_03, 500_013_70))
    lines = report_lines(Deposit(task="size", **early))
    expect("closed early: its header line", [x for x in lines if x.startswith("Досрочное")],
           ["Досрочное закрытие:           29.03.2027, ставка 0,01 %"])
    expect("closed early: its results", lines[lines.index(SEPARATOR_LINE) + 1:], [
        "Дата окончания:               29.03.2027",
        "Продолжительность сбережений:        100 дн.",
        "Сумма начисленных процентов:       13,70 руб.",
        "Выплачено на карту:             19726,03 руб.",
        "Удержано из вклада:             19712,33 руб.",
        "Внесено:                       500000,00 руб.",
        "Налогооблагаемый доход:             0,00 руб.",
        "Сумма налога:                       0,00 руб.",
        "Чистая прибыль:                    13,70 руб.",
        "Сумма сбережений:              500013,70 руб.",
        "2027: проценты 13,70 руб., необлагаемый доход 160000,00 руб., налог 0 руб.",
    ])
    expect("closed early: the statement's last rows",
           statement_lines(Deposit(task="size", **early))[-2:],
           ["29.03.2027;досрочное закрытие;13,70;19739,73;500013,70",
            "29.03.2027;удержание процентов;-19726,03;13,70;480287,67"])
    expect("closed early: nothing on or after C, insured on C the payout",
           (closed.outcome.insured[-1], closed.outcome.insured[-2]),
           ((date(2027, 3, 29), 480_287_67),
            (date(2027, 3, 28), 500_000_00 + half_up(day_interest(500_000_00, 16, 9, 365)))))

    # The early rate's rows by days held (01.01.2027 + 90, 150, 200 days), 365 000 at 10 %,
    # 100,00 a day on the basis 365: 0,01 % to day 90, 3 % from day 91, 60 % of the rate from
    # day 181 (6 %, or 60 % of 20 % from day 101 on, after a step on 12.04).
    table = [(1, "rate", 10_000), (181, "share", 60 * R), (91, "rate", 3 * R)]
    base = dict(opened=date(2027, 1, 1), term_months=12, deposit=365_000_00, rate=10 * R,
                basis="365", early_rates=table)
    for held, steps, wanted, words in [
        (90, [], 9_00, "ставка 0,01 %"), (150, [], 4500_00, "ставка 3,00 %"),
        (200, [], 12_000_00, "60,00 % ставки"),
        (200, [(date(2027, 4, 12), 20 * R)], 18_000_00, "60,00 % ставки"),
    ]:
        day = date(2027, 1, 1) + timedelta(days=held)
        dated = Deposit(task="size", early_closing=day, rate_steps=steps, **base)
        expect(f"early rate on day {held}: R", calculate(dated).outcome.early.interest, wanted)
        expect(f"early rate on day {held}: its words",
               header_lines(dated)[-4], f"Досрочное закрытие:           {date_text(day)}, "
               + words)
    no_rows = Deposit(task="size", early_closing=date(2027, 2, 1), **dict(base, early_rates=[
        (40, "rate", 5 * R)]))
    expect("no row applies: 0,01 % a year", calculate(no_rows).outcome.early.interest, 3_10)

    # R runs on the balance without interest; K and P are taken back. Monthly capitalisation,
    # a top-up and a withdrawal before C, an operation after C that never happens.
    moved = figures(opened=date(2027, 1, 1), term_months=12, deposit=365_000_00, rate=10 * R,
                    basis="365", capitalisation="monthly", credit_day="month-end",
                    early_closing=date(2027, 3, 1), early_rates=[(1, "rate", 5 * R)],
                    operations=[(date(2027, 1, 10), 365_000_00), (date(2027, 2, 10), -73_000_00),
                                (date(2027, 6, 1), -500_000_00)], min_balance=400_000_00)
    # R: 9 days on 365 000, 31 on 730 000, 19 on 657 000, at 5 %: 450 + 3100 + 1710.
    k = sum(amount for _, amount in moved.outcome.credits)
    expect("R on the balance without interest", moved.outcome.early.interest, 5260_00)
    expect("K taken back, P none, payout principal + R",
           (moved.outcome.early.capitalised, moved.outcome.balance, moved.outcome.withdrawn),
           (k, 657_000_00 + 5260_00, 73_000_00))
    expect("its rows after the withdrawal",
           [r.operation for r in moved.outcome.rows[-3:]], [CAPITALISED, EARLY_CLOSING,
                                                            TAKEN_BACK])

    # Taxed by year: 10 000 000 at 20 % from 01.07.2026, credited on 31.12.2026 (183 days,
    # 1 002 739,73), closed on 01.03.2027 at 0,01 %: R = 665,75 (243 days); 2026 keeps its
    # interest, 2027 gets 665,75 − 1 002 739,73, never below zero.
    straddle = figures(opened=date(2026, 7, 1), term_months=24, deposit=10_000_000_00,
                       rate=20 * R, capitalisation="yearly", credit_day="month-end",
                       early_closing=date(2027, 3, 1))
    expect("closed early across years: R", straddle.outcome.early.interest, 665_75)
    expect("closed early across years: the years' interest",
           [(y.year, y.interest) for y in straddle.years], [(2026, 1_002_739_73), (2027, 0)])
    expect("closed early across years: the tax of 2026 only",
           [y.tax for y in straddle.years],
           [tax_roubles(1_002_739_73, 160_000_00, 2_400_000_00), 0])

    # A closing that would pay out less than nothing is refused: 100 000 at 25 % to a card
    # for five years, closed on day 1500.
    try:
        figures(opened=date(2027, 1, 1), term_months=60, deposit=100_000_00, rate=25 * R,
                capitalisation="monthly", to_card=True, early_closing=date(2031, 2, 9))
        failures.append("a payout below zero was not refused")
    except PayoutRefusal as refusal:
        expect("a payout below zero: its words", refusal.message(),
               f"Досрочное закрытие 09.02.2031: выплата была бы меньше нуля "
               f"({kopeck_text(refusal.payout)} руб.)")
        expect("a payout below zero: the payout", refusal.payout < 0, True)

    # The savings account of 800 000 from 19.12.2026 at 18 %, 15 % from 19.02.2027, 30 000 on
    # the 5th, 200 000 out on 01.04.2027, interest at months' ends, closed on 15.04.2027.
    # December 12 days at 18 % = 4734,25; January 5 days on 804 734,25 and 26 on 834 734,25 =
    # 12 687,17; February 5 days on 847 421,42 and 13 on 877 421,42 at 18 %, 10 at 15 % =
    # 11 320,49; March 5 days on 888 741,91 and 26 on 918 741,91 = 11 642,88; April 1 day on
    # 930 384,79, 4 on 730 384,79, 10 on 760 384,79 = 4707,85, which is not paid.
    account = dict(opened=date(2026, 12, 19), kind="account", closing=date(2027, 4, 15),
                   partial_period="forfeited", deposit=800_000_00, top_up=30_000_00,
                   top_up_day=5, rate=18 * R, rate_steps=[(date(2027, 2, 19), 15 * R)],
                   operations=[(date(2027, 4, 1), -200_000_00)], capitalisation="monthly",
                   credit_day="month-end")
    forfeits = figures(**account)
    expect("account: creditings", credits(forfeits),
           [("31.12.2026", 4734_25), ("31.01.2027", 12_687_17), ("28.02.2027", 11_320_49),
            ("31.03.2027", 11_642_88)])
    expect("account: forfeited, paid out, savings",
           (forfeits.outcome.forfeited, forfeits.outcome.balance, forfeits.outcome.savings),
           (4707_85, 760_384_79, 760_384_79))
    expect("account: top-ups on the 5th",
           [date_text(r.day) for r in forfeits.outcome.rows if r.operation == TOP_UP],
           ["05.01.2027", "05.02.2027", "05.03.2027", "05.04.2027"])
    lines = report_lines(Deposit(task="size", **account))
    expect("account: header", lines[:7], [
        "Вид:                          накопительный счёт",
        "Дата открытия:                19.12.2026",
        "Дата закрытия:                15.04.2027",
        "За неполный период:           не выплачиваются",
        "Сумма вклада:                  800000,00 руб.",
        "Размер ежемесячных пополнений:  30000,00 руб.",
        "День пополнений:              5-го числа"])
    expect("account: results", lines[lines.index(SEPARATOR_LINE) + 1:][:4], [
        "Дата окончания:               15.04.2027",
        "Продолжительность сбережений:        117 дн.",
        "Сумма начисленных процентов:    40384,79 руб.",
        "Не выплачено за неполный период:    4707,85 руб."])
    expect("account: the statement's last row", statement_lines(Deposit(task="size",
                                                                         **account))[-1],
           "15.04.2027;проценты не выплачены;4707,85;40384,79;760384,79")
    paid = figures(**dict(account, partial_period="paid"))
    expect("account paid: April credited on E", (credits(paid)[-1], paid.outcome.savings,
                                                 paid.outcome.forfeited),
           (("15.04.2027", 4707_85), 765_092_64, None))
    expect("account paid: the years", [(y.year, y.interest) for y in paid.years],
           [(2026, 4734_25), (2027, 40_384_79 + 4707_85 - 4734_25)])
    months = figures(**dict(account, closing=date(2027, 3, 19), operations=[]))
    expect("account of whole months: its duration",
           [x for x in result_lines(months) if x.startswith("Продолжительность")],
           ["Продолжительность сбережений:          3 мес."])
    expect("account of whole months: forfeits March's 19 days", months.outcome.forfeited > 0,
           True)

    # An account closed on one of its crediting days credits the period whole, forfeiting or
    # not; under crediting on the 1st, a crediting 1st credits the month up to the day before
    # and day E alone is the partial period.
    for credit_day, closing, rows in [
        ("month-end", date(2027, 3, 31), [CAPITALISED]),
        ("opening", date(2027, 3, 19), [CAPITALISED]),
        ("next-month-first", date(2027, 3, 1), [CAPITALISED, FORFEITED]),
        ("next-month-first", date(2027, 3, 2), [FORFEITED]),
    ]:
        on_day = figures(opened=date(2026, 12, 19), kind="account", closing=closing,
                         partial_period="forfeited", deposit=365_000_00, rate=10 * R,
                         basis="365", capitalisation="monthly", credit_day=credit_day)
        expect(f"account closed on {date_text(closing)}, {credit_day}: its rows on E",
               [r.operation for r in on_day.outcome.rows if r.day == closing], rows)
    first = figures(opened=date(2026, 12, 19), kind="account", closing=date(2027, 3, 1),
                    partial_period="forfeited", deposit=365_000_00, rate=10 * R, basis="365",
                    capitalisation="monthly", credit_day="next-month-first")
    # 12 days of December to 01.01, then January (day 01.01 on 365 000, 30 on 366 200), then
    # February (day 01.02 on 366 200, 27 days on 369 309,...), and day 01.03 forfeited.
    expect("account on the 1st: the first creditings", credits(first)[:2],
           [("01.01.2027", 1200_00), ("01.02.2027", half_up(
               day_interest(365_000_00, 10, 1, 365) + day_interest(366_200_00, 10, 30, 365)))])
    feb_balance = first.outcome.rows[2].balance
    expect("account on the 1st: day E forfeited on the balance before the crediting",
           first.outcome.forfeited, half_up(day_interest(feb_balance, 10, 1, 365)))

    # Crediting on the first day of the next month: the days, the 1st's own interest in the
    # next period, and the deposit that matures on a 1st credited once there.
    for capitalisation, wanted in [
        ("monthly", ["01.01.2027", "01.02.2027", "01.03.2027", "16.03.2027"]),
        ("quarterly", ["01.01.2027", "16.03.2027"]),
        ("half-yearly", ["01.01.2027", "16.03.2027"]),
        ("yearly", ["01.01.2027", "16.03.2027"]),
    ]:
        dated = figures(opened=date(2026, 12, 16), term_months=3, capitalisation=capitalisation,
                        credit_day="next-month-first")
        expect(f"crediting on the 1st, {capitalisation}", [d for d, _ in credits(dated)], wanted)
    later = figures(opened=date(2027, 2, 16), term_months=12, capitalisation="quarterly",
                    credit_day="next-month-first")
    expect("crediting on the 1st, quarterly from February", [d for d, _ in credits(later)],
           ["01.04.2027", "01.07.2027", "01.10.2027", "01.01.2028", "16.02.2028"])
    nmf = dict(opened=date(2027, 1, 20), term_months=2, deposit=365_000_00, rate=10 * R,
               basis="365", capitalisation="monthly", credit_day="next-month-first")
    # 01.02: 11 days = 1100,00; 01.03: day 01.02 on 365 000 and 27 days on 366 100 = 2808,14;
    # 20.03: day 01.03 on 366 100 and 19 days on 368 908,14 = 2020,65.
    expect("crediting on the 1st: the sums", credits(figures(**nmf)),
           [("01.02.2027", 1100_00), ("01.03.2027", 2808_14), ("20.03.2027", 2020_65)])
    on_first = figures(opened=date(2027, 1, 1), term_months=3, deposit=365_000_00,
                       rate=10 * R, basis="365", capitalisation="monthly",
                       credit_day="next-month-first")
    expect("a deposit maturing on a 1st: credited there once", [d for d, _ in credits(on_first)],
           ["01.02.2027", "01.03.2027", "01.04.2027"])
    # Day 01.03 on the balance before that day's crediting, then 02.03 … 01.04.
    expect("a deposit maturing on a 1st: March and day 01.04 together",
           credits(on_first)[-1][1],
           half_up(day_interest(on_first.outcome.rows[1].balance, 10, 1, 365)
                   + day_interest(on_first.outcome.rows[2].balance, 10, 31, 365)))
    for credit_day, years in [("next-month-first", [2028]), ("month-end", [2027, 2028])]:
        december = figures(opened=date(2027, 12, 1), term_months=2, capitalisation="yearly",
                           credit_day=credit_day)
        expect(f"December's interest, credited {credit_day}: its tax years",
               [y.year for y in december.years], years)

    # Interest on the minimum balance: 365 000 at 10 % (100,00 a day on the basis 365) from
    # 10.01.2027; 36 500 out on 20.01, 100 000 in on 25.01; credited at months' ends. January's
    # least balance is 328 500: 21 days × 90,00; February's 10 days on 430 390.
    least = dict(opened=date(2027, 1, 10), term_months=1, deposit=365_000_00, rate=10 * R,
                 basis="365", capitalisation="monthly", credit_day="month-end",
                 operations=[(date(2027, 1, 20), -36_500_00), (date(2027, 1, 25), 100_000_00)])
    expect("minimum balance: the periods", credits(figures(accrual="minimum", **least)),
           [("31.01.2027", 1890_00), ("10.02.2027", half_up(day_interest(430_390_00, 10, 10,
                                                                          365)))])
    expect("daily balance: the same deposit", credits(figures(**least))[0],
           ("31.01.2027", half_up(1000_00 + 450_00 + day_interest(428_500_00, 10, 6, 365))))
    # Under crediting on the 1st the 1st's balance before the crediting is the period's too.
    expect("minimum balance on the 1st", credits(figures(accrual="minimum", **nmf)),
           [("01.02.2027", 1100_00), ("01.03.2027", 2800_00),
            ("20.03.2027", half_up(day_interest(366_100_00, 10, 20, 365)))])
    # Without crediting, the whole term is one period.
    whole = figures(opened=date(2027, 1, 10), term_days=30, deposit=365_000_00, rate=10 * R,
                    basis="365", accrual="minimum",
                    operations=[(date(2027, 2, 8), -365_000_00)])
    expect("minimum balance over the whole term", whole.outcome.interest, 0)

    # Rates by balance, a year on the basis 365 without crediting.
    year = dict(opened=date(2027, 1, 1), term_days=365, basis="365")
    for what, terms, wanted in [
        ("parts: 1 500 000 at 18 %, 100 000 at 10 %",
         dict(deposit=1_600_000_00, rate=18 * R, balance_rates=[(1_500_000_00, 10 * R)]),
         280_000_00),
        ("whole: all at 10 %", dict(deposit=1_600_000_00, rate=18 * R, balance_reading="whole",
                                    balance_rates=[(1_500_000_00, 10 * R)]), 160_000_00),
        ("whole: exactly the amount is not above it",
         dict(deposit=1_500_000_00, rate=18 * R, balance_reading="whole",
              balance_rates=[(1_500_000_00, 10 * R)]), 270_000_00),
        ("whole: 13,5 % from 2 000 000", dict(deposit=2_500_000_00, rate=19 * R,
                                              balance_reading="whole",
                                              balance_rates=[(2_000_000_00, 13_500000)]),
         337_500_00),
        ("parts: 19 % and 13,5 %", dict(deposit=2_500_000_00, rate=19 * R,
                                        balance_rates=[(2_000_000_00, 13_500000)]), 447_500_00),
        ("parts: three rows", dict(deposit=12_000_000_00, rate=18 * R, balance_rates=[
            (1_500_000_00, 15 * R), (10_000_000_00, 10_000), (11_000_000_00, 0)]),
         270_000_00 + 1_275_000_00 + 100_00),
        ("whole: three rows", dict(deposit=12_000_000_00, rate=18 * R, balance_reading="whole",
                                   balance_rates=[(1_500_000_00, 15 * R),
                                                  (10_000_000_00, 10_000),
                                                  (11_000_000_00, 0)]), 0),
        ("parts: the first part steps, the rows do not",
         dict(deposit=1_600_000_00, rate=18 * R, balance_rates=[(1_500_000_00, 10 * R)],
              rate_steps=[(date(2027, 7, 2), 8 * R)]),
         half_up(day_interest(1_500_000_00, 18, 181, 365)
                 + day_interest(1_500_000_00, 8, 184, 365)) + 10_000_00),
    ]:
        expect(f"rates by balance, {what}", figures(**year, **terms).outcome.interest, wanted)
    shown = Deposit(opened=date(2027, 1, 1), term_days=365, task="size", deposit=1_600_000_00,
                    rate=18 * R, balance_rates=[(1_500_000_00, 10 * R),
                                                (100_000_000_00, 5_123400)],
                    accrual="minimum", capitalisation="monthly",
                    credit_day="next-month-first", top_up=1_00, top_up_day=31)
    expect("header: rows by balance, the reading, the new crediting words, the accrual",
           header_lines(shown)[4:12], [
               "День пополнений:              31-го числа",
               "Ставка по вкладу:                  18,00 %",
               "Ставка сверх 1500000,00 руб.:      10,00 %",
               "Ставка сверх 100000000,00 руб.:     5,1234 %",
               "Ставки по остатку:            по частям",
               "Капитализация процентов:      ежемесячная, первого числа следующего месяца",
               "Начисление:                   на минимальный остаток",
               "База начисления:              365/366 дней"])

    # The monthly top-up's day: clamped to the month's end, after the opening, before the last
    # day.
    for opened, day, term, wanted in [
        (date(2027, 1, 31), 31, 4, ["28.02.2027", "31.03.2027", "30.04.2027"]),
        (date(2026, 12, 3), 5, 2, ["05.12.2026", "05.01.2027"]),
        (date(2026, 12, 19), 19, 2, ["19.01.2027"]),
        (date(2027, 1, 5), 5, 1, []),
    ]:
        topped = figures(opened=opened, term_months=term, top_up=1000_00, top_up_day=day)
        expect(f"top-ups on day {day} from {date_text(opened)}",
               [date_text(r.day) for r in topped.outcome.rows if r.operation == TOP_UP], wanted)

    # The time task of an account: the least N months whose account, closed then, has the
    # savings; the watch over the longest run agrees with each account run on its own.
    for credit_day in CREDIT_DAYS:
        for partial_period in ("paid", "forfeited"):
            timed = Deposit(opened=date(2027, 1, 31), kind="account", task="time",
                            partial_period=partial_period, deposit=100_000_00, top_up=5_000_00,
                            top_up_day=10, rate=12 * R, capitalisation="monthly",
                            credit_day=credit_day, accrual="minimum",
                            operations=[(date(2027, 5, 20), -2_000_00)],
                            balance_rates=[(120_000_00, 6 * R)])
            savings = []
            for n in range(1, 13):
                alone = replace(timed, task="size", closing=add_months(timed.opened, n))
                savings.append(run(alone, alone.closing).savings)
            what = f"account time task, {credit_day}, {partial_period}"
            expect(f"{what}: savings grow month by month", sorted(savings), savings)
            for n in (1, 4, 9):
                timed.target = savings[n - 1]
                expect(f"{what}: for the savings of {n} months", calculate(timed).months, n)
                timed.target = savings[n - 1] + 1
                expect(f"{what}: just above the savings of {n} months",
                       calculate(timed).months, n + 1)

    # The insured sum of each day: the balance and the interest accrued since the last
    # crediting. 1 350 000 at 18 % from 19.12.2026 for 6 months, interest at months' ends, 30 000
    # in on 05.01, 05.02 and 05.03, 300 000 out on 01.04: 31.03 is the highest (1 511 620,43
    # after March's 22 688,33), and 18.01 the first day above the limit: 1 387 989,04 and
    # 3348,47 for five days on 1 357 989,04 and 684,49 a day since.
    insured = Deposit(opened=date(2026, 12, 19), term_months=6, task="size",
                      deposit=1_350_000_00, rate=18 * R, capitalisation="monthly",
                      credit_day="month-end",
                      operations=[(date(2027, 1, 5), 30_000_00), (date(2027, 2, 5), 30_000_00),
                                  (date(2027, 3, 5), 30_000_00),
                                  (date(2027, 4, 1), -300_000_00)])
    result = calculate(insured)
    by_day = dict(result.outcome.insured)
    expect("insured: 31.03 after the crediting", by_day[date(2027, 3, 31)], 1_511_620_43)
    expect("insured: 17.01 and 18.01", (by_day[date(2027, 1, 17)], by_day[date(2027, 1, 18)]),
           (1_387_989_04 + half_up(day_interest(1_357_989_04, 18, 5, 365)
                                   + day_interest(1_387_989_04, 18, 12, 365)),
            1_387_989_04 + half_up(day_interest(1_357_989_04, 18, 5, 365)
                                   + day_interest(1_387_989_04, 18, 13, 365))))
    expect("insured: every day of the term", len(result.outcome.insured),
           (date(2027, 6, 19) - date(2026, 12, 19)).days + 1)
    expect("insured: its line", result_lines(result)[-1],
           "Сверх страхового возмещения (1400000,00 руб.): 111620,43 руб. на 31.03.2027, "
           "с 18.01.2027")
    # 1 400 000 at 10 % on the basis 365 earns 383,56… a day. Paid to a card, it counts until
    # the day before the maturity and not on it; an account that forfeits its partial period
    # counts it on E; an early closing counts its payout on C.
    ten_days = dict(opened=date(2027, 1, 1), deposit=1_400_000_00, rate=10 * R, basis="365")
    nine = half_up(day_interest(1_400_000_00, 10, 9, 365))
    for what, terms, wanted in [
        ("to a card", dict(term_days=10, to_card=True),
         f"{kopeck_text(nine)} руб. на 10.01.2027, с 02.01.2027"),
        ("forfeited", dict(kind="account", closing=date(2027, 1, 10), capitalisation="monthly",
                           partial_period="forfeited"),
         f"{kopeck_text(nine)} руб. на 10.01.2027, с 02.01.2027"),
        ("closed early", dict(term_months=12, early_closing=date(2027, 1, 10)),
         f"{kopeck_text(half_up(day_interest(1_400_000_00, 10, 8, 365)))} руб. на 09.01.2027, "
         "с 02.01.2027"),
    ]:
        expect(f"insured: {what}", result_lines(figures(**ten_days, **terms))[-1],
               f"Сверх страхового возмещения (1400000,00 руб.): {wanted}")
    expect("insured: never above the limit, no line",
           [x for x in result_lines(figures(opened=date(2027, 1, 1), term_days=10,
                                            deposit=1_396_000_00, rate=10 * R, basis="365"))
            if x.startswith("Сверх")], [])
    # On the minimum balance the interest so far is that of the least balance so far:
    # 1 460 000 at 36,5 % (1460,00 a day), 100 000 out on 03.01.
    lowest = figures(opened=date(2027, 1, 1), term_months=1, deposit=1_460_000_00,
                     rate=36_500000, basis="365", capitalisation="monthly",
                     credit_day="month-end", accrual="minimum",
                     operations=[(date(2027, 1, 3), -100_000_00)])
    by_day = dict(lowest.outcome.insured)
    expect("insured on the minimum balance",
           [by_day[date(2027, 1, d)] for d in (1, 2, 3, 4)],
           [1_460_000_00, 1_461_460_00, 1_362_920_00, 1_364_080_00])
    return failures


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    problems = self_check() + self_check_accounts_and_early_closing()
    for problem in problems:
        print(problem)
    print("model self-check:", "FAILED" if problems else "passed")
    sys.exit(1 if problems else 0)
