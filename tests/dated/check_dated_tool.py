#!/usr/bin/env python3
"""Holds nakopus-report's dated deposit (--open) to the independent reckoning of
dated_model.py. On worked deposits and on seeded random ones (openings from 2021
to 2100 with 29 February and months' ends, terms in months and in days, every capitalisation,
both crediting days, interest to the deposit or to a card, both day bases, top-ups and
withdrawals on dates, rate steps, a minimum balance, key rates and other interest about the
tax-free amount and the threshold, both separators, both tasks) the whole report must agree:
the header, every figure, year and insurance line to the kopeck, and the effective yields
(--yield) within 0,01 of the printed percentage; for some cases the --schedule statement too,
row by row. A withdrawal below the minimum balance must be refused with exit status 2 and a
message naming its date and the balance it would leave.

Beside them, from a random stream of their own, run the savings accounts (closing dates,
partial periods paid or forfeited, the time task), the early closings (rows of early rates
by days held, rates a year and shares of the rate, payouts below zero refused with exit
status 2 and their message), and deposits with the newer options (crediting on the 1st, the
minimum-balance accrual, rates by balance read by parts or whole, the top-up's day, and a term
given without --task or --target, which is the size task); and a table of the newer options'
refusals (exit status 2 naming the option, 64 for options that do not go together).
--skip-new leaves these out, --only-new runs only them.

A disagreement names the seed and the command line of the case, and both texts.
"""

import argparse
import random
import re
import shlex
import subprocess
import sys
from dataclasses import dataclass
from datetime import date, timedelta
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import dated_model as model  # noqa: E402

R = model.RATE_UNIT
CAPITALISATIONS = list(model.CAPITALISATION_MONTHS)
# Savings kept well inside what any exact 64-bit reckoning of kopecks holds, so that no case
# meets the overflow fault.
SAFE_KOPECKS = 10**14
YIELD_LABELS = ("Доходность до налога:", "Доходность после налога:")


@dataclass
class Case:
    name: str
    deposit: model.Deposit
    separator: str
    options: list  # the tool's arguments after its name
    with_yield: bool = False
    with_schedule: bool = False


# ---------------------------------------------------------------------------------------------
# Texts of values, in the forms the tool accepts


def roubles_text(rng, roubles):
    """Whole roubles, at times grouped by threes as Russian texts and copied bank pages write
    them: with spaces, no-break spaces or narrow no-break spaces."""
    if rng.random() < 0.8:
        return str(roubles)
    mark = rng.choice(model.GROUP_MARKS)
    return f"{roubles:,}".replace(",", mark)


def money_text(rng, kopecks, separator, signed=False):
    """An amount text: whole roubles when it can be, one decimal or two, at times a '+'."""
    roubles, rest = divmod(abs(kopecks), 100)
    whole = roubles_text(rng, roubles)
    if rest == 0 and rng.random() < 0.7:
        body = whole
    elif rest % 10 == 0 and rng.random() < 0.5:
        body = f"{whole}{separator}{rest // 10}"
    else:
        body = f"{whole}{separator}{rest:02d}"
    if kopecks < 0:
        return "-" + body
    return ("+" + body) if signed and rng.random() < 0.2 else body


def padded(rng, text):
    """Blanks around an amount text, at times."""
    return f" {text}  " if rng.random() < 0.1 else text


def rate_option_text(rng, millionths, separator):
    whole, rest = divmod(millionths, R)
    decimals = f"{rest:06d}".rstrip("0")
    if not decimals:
        return str(whole) if rng.random() < 0.7 else f"{whole}{separator}0"
    if rng.random() < 0.3:
        decimals = f"{rest:06d}"  # trailing zeros kept
    return f"{whole}{separator}{decimals}"


def thousands_text(kopecks, separator):
    whole, rest = divmod(kopecks, 100_000)
    decimals = f"{rest:05d}".rstrip("0")
    return f"{whole}{separator}{decimals}" if decimals else str(whole)


def options_for(rng, deposit, separator, with_yield, default_task=False):
    """The command line's options for a deposit; at times an option equal to the tool's
    default is left out. Each text is read back by the model to be sure it says the value.
    With `default_task`, a deposit of the size task with a term gives neither --task nor
    --target (the size task is then the tool's)."""
    d, sep, defaults = deposit, separator, model.Deposit(opened=deposit.opened)
    options = ["--sep", sep, "--open", d.opened.isoformat()]

    def add(name, text, value, default, reader=None):
        if reader is not None and reader(text, sep) != value:
            raise AssertionError(f"{name} {text!r} does not say {value}")
        if value != default or rng.random() < 0.7:
            options.extend([name, text])

    if d.is_account:
        options.append("--account")
        if d.task == "size":
            options.extend(["--close", d.closing.isoformat()])
    elif d.task == "size":
        if d.term_days is not None:
            options.extend(["--term-days", str(d.term_days)])
        elif default_task:
            options.extend(["--term", str(d.term_months)])
        else:
            add("--term", str(d.term_months), d.term_months, defaults.term_months)
    add("--deposit", padded(rng, money_text(rng, d.deposit, sep, True)), d.deposit,
        defaults.deposit, model.read_amount)
    add("--top-up", padded(rng, money_text(rng, d.top_up, sep)), d.top_up, defaults.top_up,
        model.read_amount)
    add("--rate", rate_option_text(rng, d.rate, sep), d.rate, defaults.rate, model.read_rate)
    add("--capitalisation", d.capitalisation, d.capitalisation, defaults.capitalisation)
    add("--credit-day", d.credit_day, d.credit_day, defaults.credit_day)
    add("--interest-to", "card" if d.to_card else "deposit", d.to_card, defaults.to_card)
    add("--day-basis", d.basis, d.basis, defaults.basis)
    for day, amount in d.operations:
        text = money_text(rng, amount, sep, True)
        if model.read_amount(text, sep) != amount:
            raise AssertionError(f"operation {text!r} does not say {amount}")
        options.extend(["--operation", f"{day.isoformat()}:{text}"])
    for day, rate in d.rate_steps:
        text = rate_option_text(rng, rate, sep)
        if model.read_rate(text, sep) != rate:
            raise AssertionError(f"rate step {text!r} does not say {rate}")
        options.extend(["--rate-step", f"{day.isoformat()}:{text}"])
    add("--min-balance", padded(rng, money_text(rng, d.min_balance, sep)), d.min_balance,
        defaults.min_balance, model.read_amount)
    add("--key-rate", rate_option_text(rng, d.key_rate, sep), d.key_rate, defaults.key_rate,
        model.read_rate)
    add("--other-interest", money_text(rng, d.other_interest, sep), d.other_interest,
        defaults.other_interest, model.read_amount)
    if uses_new_options(d):
        options += new_options(rng, d, sep)
    if d.is_account:
        # An account's task is always said: the size task with --close, the time task with
        # its target.
        options.extend(["--task", d.task])
        if d.task == "time":
            options.extend(["--target", thousands_text(d.target, sep)])
    elif d.task == "size" and default_task:
        pass  # a term and neither --task nor --target: the size task
    else:
        add("--task", d.task, d.task, defaults.task)
    if d.task == "time" and not d.is_account:
        add("--target", thousands_text(d.target, sep), d.target, defaults.target,
            model.read_thousands)
    if with_yield:
        options.append("--yield")
    return options


def uses_new_options(deposit):
    """Whether a deposit uses any option of the savings account or the early closing."""
    d, defaults = deposit, model.Deposit(opened=deposit.opened)
    return any(getattr(d, name) != getattr(defaults, name) for name in NEW_TERMS) or \
        d.credit_day == "next-month-first"


NEW_TERMS = ("kind", "closing", "partial_period", "accrual", "balance_rates", "balance_reading",
             "top_up_day", "early_closing", "early_rates")


def new_options(rng, deposit, separator):
    """The options of the savings account, the accrual, the rates by balance, the top-up's day
    and the early closing (--account and --close come with the term's options)."""
    d, sep, options = deposit, separator, []

    def add(name, text, is_default):
        if not is_default or rng.random() < 0.5:
            options.extend([name, text])

    if d.is_account:
        add("--partial-period", d.partial_period, d.partial_period == "paid")
    add("--accrual", d.accrual, d.accrual == "daily")
    for amount, rate in d.balance_rates:
        text = f"{money_text(rng, amount, sep)}:{rate_option_text(rng, rate, sep)}"
        if model.read_balance_rate(text, sep) != (amount, rate):
            raise AssertionError(f"balance rate {text!r} does not say {amount}, {rate}")
        options.extend(["--balance-rate", text])
    add("--balance-reading", d.balance_reading,
        d.balance_reading == "parts" and (not d.balance_rates or rng.random() < 0.5))
    if d.top_up_day is not None:
        options.extend(["--top-up-day", str(d.top_up_day)])
    if d.early_closing is not None:
        options.extend(["--close-early", d.early_closing.isoformat()])
        for row in d.early_rates:
            days, kind, value = row
            text = f"{days}:{rate_option_text(rng, value, sep)}" + ("%" if kind == "share" else "")
            if model.read_early_rate(text, sep) != row:
                raise AssertionError(f"early rate {text!r} does not say {row}")
            options.extend(["--early-rate", text])
    return options


# ---------------------------------------------------------------------------------------------
# Random deposits


def random_opening(rng):
    kind = rng.randrange(6)
    if kind == 0:
        # 29 February of a leap year (2100 is not one).
        return date(rng.choice(range(2024, 2100, 4)), 2, 29)
    if kind == 1:
        year, month = rng.randrange(2021, 2101), rng.randrange(1, 13)
        return model.month_end(year, month)
    if kind == 2:
        return rng.choice([date(2021, 1, 1), date(2100, 12, 31), date(2022, 12, 31),
                           date(2026, 12, 16), date(2099, 1, 1)])
    return date(2021, 1, 1) + timedelta(days=rng.randrange((date(2100, 12, 31)
                                                            - date(2021, 1, 1)).days + 1))


def random_rate(rng, highest=25):
    kind = rng.randrange(8)
    if kind == 0:
        return rng.choice([0, R // 2, R, R + 1, R - 1, 1])  # about the 1 % line
    if kind == 1:
        return rng.randrange(highest + 1) * R
    if kind == 2:
        return rng.randrange(highest * R + 1)  # six decimals
    return rng.randrange(highest * 100 + 1) * (R // 100)  # two decimals


def random_amount(rng, low, high, whole_share=0.5):
    """Kopecks between low and high roubles, whole roubles about half the time."""
    kopecks = rng.randrange(low * 100, high * 100 + 1)
    return kopecks - kopecks % 100 if rng.random() < whole_share else kopecks


def dates_within(rng, deposit, last, count):
    """Dates strictly between the opening and `last`: any day, months' ends, and the days of
    top-ups and creditings, with some dates repeated."""
    span = (last - deposit.opened).days
    if span < 2:
        return []
    days = []
    for _ in range(count):
        kind = rng.randrange(4)
        if kind == 0 and days:
            day = rng.choice(days)
        elif kind == 1:
            day = deposit.opened + timedelta(days=rng.randrange(1, span))
            day = model.month_end(day.year, day.month)
        elif kind == 2:
            day = model.add_months(deposit.opened, rng.randrange(1, span // 28 + 2))
        else:
            day = deposit.opened + timedelta(days=rng.randrange(1, span))
        if deposit.opened < day < last:
            days.append(day)
    return days


def random_other_interest(rng, deposit):
    free = rng.choice([deposit.key_rate, 150_000_00, 210_000_00])
    kind = rng.randrange(6)
    if kind == 0:
        return 0
    if kind == 1:
        return random_amount(rng, 0, 150_000)
    if kind == 2:
        return max(0, free + random_amount(rng, -20_000, 20_000))
    if kind == 3:
        limit = rng.choice([2_400_000_00, 5_000_000_00])
        return free + limit + random_amount(rng, -50_000, 20_000)
    return random_amount(rng, 200_000, 7_000_000)


def random_deposit(rng, index):
    """A random deposit; `index` turns the capitalisation and the kind of case."""
    long_term = index % 15 == 7
    d = model.Deposit(opened=random_opening(rng))
    d.task = "time" if index % 4 == 1 else "size"
    time_task = d.task == "time"
    d.capitalisation = CAPITALISATIONS[index % 5]
    d.credit_day = rng.choice(["opening", "month-end"])
    d.to_card = rng.random() < 0.35
    d.basis = rng.choice(["actual", "365"])
    highest = 8 if long_term else 25
    d.rate = random_rate(rng, highest)
    d.key_rate = rng.choice([16 * R, rng.randrange(5, 26) * R, rng.randrange(4 * R, 25 * R)])
    d.deposit = rng.choice([
        random_amount(rng, 1_000, 500_000, 0.3),
        random_amount(rng, 500_000, 3_000_000),
        random_amount(rng, 5_000_000, 60_000_000) if not long_term else 3_000_000_00,
    ])
    if rng.random() < 0.04:
        d.deposit = 0
    d.top_up = 0 if rng.random() < 0.5 else random_amount(rng, 100, 100_000 if not long_term
                                                          else 50_000)
    if time_task:
        pass  # the term is the answer
    elif long_term:
        if rng.random() < 0.5:
            d.term_months, d.term_days = rng.randrange(120, model.MAX_TERM_MONTHS + 1), None
        else:
            d.term_days = rng.randrange(3650, model.MAX_TERM_DAYS + 1)
    elif rng.random() < 0.6:
        d.term_months, d.term_days = rng.randrange(1, 37), None
    else:
        d.term_days = rng.choice([rng.randrange(1, 1100), 91, 181, 367, 1, 2, 31])
    # Dated things fall within the term; for the time task within its first years.
    last = d.maturity() if d.task == "size" else model.add_months(d.opened, 36)
    step_days = dates_within(rng, d, last, rng.randrange(4))
    d.rate_steps = [(day, random_rate(rng, highest)) for day in step_days]
    op_days = dates_within(rng, d, last, rng.randrange(6))
    d.operations = []
    for day in op_days:
        if rng.random() < 0.5:
            d.operations.append((day, random_amount(rng, 1, 300_000)))
        else:
            d.operations.append((day, -random_amount(rng, 1, max(1, d.deposit // 400))))
    kind = rng.randrange(10)
    if kind < 4:
        d.min_balance = rng.randrange(d.deposit + 1)
        if kind < 2:
            d.min_balance -= d.min_balance % 100
    elif kind == 4:
        # Above the deposit itself, which is never held to it: only withdrawals are.
        d.min_balance = d.deposit + random_amount(rng, 1, 100_000)
    d.other_interest = random_other_interest(rng, d)
    return d


def refuses(deposit):
    try:
        model.calculate(deposit)
    except (model.Refusal, model.PayoutRefusal):
        return True
    return False


def fits(result):
    """Whether every balance and sum stays well inside 64-bit kopecks."""
    outcome = result.outcome
    highest = max([row.balance for row in outcome.rows] + [outcome.savings, outcome.paid_in])
    return highest < SAFE_KOPECKS


def savings_by_months(deposit, count):
    """The savings of the deposits of 1 … count months (fewer if a withdrawal is refused)."""
    savings = []

    def watcher(months):
        def seen(value):
            savings.append(value)
            return months == count
        return seen

    watch = {model.add_months(deposit.opened, n): watcher(n) for n in range(1, count + 1)}
    try:
        model.run(deposit, model.add_months(deposit.opened, count), watch)
    except model.Refusal:
        pass
    return savings


def set_target(rng, deposit):
    """A target met at a chosen month (exactly, or just short of that month's savings),
    already met, or not met in 1200 months."""
    kind = rng.randrange(6)
    if kind == 0:
        deposit.target = 10**9 * 100_000  # a thousand milliard roubles: never reached
        deposit.rate = min(deposit.rate, 6 * R)
        deposit.rate_steps = [(day, min(rate, 6 * R)) for day, rate in deposit.rate_steps]
        deposit.deposit = min(deposit.deposit, 1_000_000_00)
        deposit.top_up = min(deposit.top_up, 50_000_00)
        return
    if kind == 1:
        deposit.target = rng.randrange(deposit.deposit + 1) // 1000 * 1000
        return
    savings = savings_by_months(deposit, rng.randrange(1, 61))
    if not savings:
        deposit.target = deposit.deposit
        return
    chosen = savings[-1]
    # The target in thousands with five decimals is whole kopecks; at times rounded to roubles.
    deposit.target = chosen if rng.random() < 0.5 else max(0, chosen - rng.randrange(100_000))


def ready_deposit(rng, index):
    """A random deposit whose figures stay in range, refused by the minimum balance in about
    one case of ten and otherwise eased until it is not."""
    for _ in range(50):
        d = random_deposit(rng, index)
        if d.task == "time":
            set_target(rng, d)
        want_refusal = index % 10 == 9
        if want_refusal:
            if not d.operations and not refuses(d):
                days = dates_within(rng, d, d.maturity(), 1) if d.task == "size" else \
                    dates_within(rng, d, model.add_months(d.opened, 12), 1)
                if not days:
                    continue
                d.operations.append((days[0], -d.deposit - rng.randrange(1, 10**8)))
            if not refuses(d):
                d.operations = [(day, -d.deposit - 10**8 if a < 0 else a)
                                for day, a in d.operations]
        else:
            for _ in range(4):
                if not refuses(d):
                    break
                d.operations = [(day, a if a > 0 else -max(1, -a // 4))
                                for day, a in d.operations]
                d.min_balance //= 2
        try:
            if fits(model.calculate(d)):
                return d
        except model.Refusal:
            return d
    raise RuntimeError(f"no deposit in range drawn for case {index}")


# ---------------------------------------------------------------------------------------------
# Random savings accounts, early closings and deposits with the newer options

NEW_KINDS = ("account", "account, time task", "early closing", "deposit", "deposit, time task",
             "deposit, default task")


def random_balance_rates(rng, deposit):
    """Up to three rows by balance, their amounts strictly increasing and near the balances
    the deposit will have, at times at its very deposit."""
    count = rng.choice([0, 0, 1, 1, 2, 3])
    amounts = set()
    for _ in range(count):
        kind = rng.randrange(4)
        if kind == 0:
            amounts.add(deposit.deposit)
        elif kind == 1:
            amounts.add(random_amount(rng, 1, 3_000_000, 0.8))
        else:
            amounts.add(max(1, deposit.deposit + random_amount(rng, -200_000, 400_000)))
    return [(amount, random_rate(rng)) for amount in sorted(amounts)]


def random_early_rates(rng, deposit):
    """Rows by days held: none (the default 0,01 %), or up to four, rates a year or shares."""
    rows, used = [], set()
    span = (deposit.early_closing - deposit.opened).days
    for _ in range(rng.choice([0, 1, 1, 2, 3, 4])):
        days = rng.choice([1, 31, 91, 181, 366, span, span + 1, rng.randrange(1, span + 2)])
        if days in used:
            continue
        used.add(days)
        if rng.random() < 0.4:
            rows.append((days, "share", rng.choice([60 * R, 66_670000, 50 * R,
                                                    rng.randrange(100 * R + 1)])))
        else:
            rows.append((days, "rate", rng.choice([10_000, 1 * R, 3 * R, random_rate(rng)])))
    return rows


def random_closing(rng, deposit):
    """An account's closing date: any day, whole months, a month's end or a 1st, at times far."""
    kind = rng.randrange(6)
    if kind == 0:
        return model.add_months(deposit.opened, rng.randrange(1, 40))
    if kind == 1:
        day = deposit.opened + timedelta(days=rng.randrange(1, 1200))
        return model.month_end(day.year, day.month)
    if kind == 2:
        day = deposit.opened + timedelta(days=rng.randrange(1, 1200))
        return date(day.year, day.month, 1) if date(day.year, day.month, 1) > deposit.opened \
            else day
    if kind == 3 and rng.random() < 0.3:
        return deposit.opened + timedelta(days=rng.choice([model.MAX_TERM_DAYS,
                                                           rng.randrange(3650, 36_526)]))
    return deposit.opened + timedelta(days=rng.choice([1, 2, rng.randrange(1, 1100)]))


def random_new_deposit(rng, index):
    """A random account or deposit with the newer options; `index` turns the kind of case."""
    kind = NEW_KINDS[index % len(NEW_KINDS)]
    d = random_deposit(rng, 2 if "time" not in kind else 1)  # the size task, or the time task
    d.kind = "account" if kind.startswith("account") else "deposit"
    d.capitalisation = rng.choice(CAPITALISATIONS[1:] if d.is_account or rng.random() < 0.8
                                  else CAPITALISATIONS)
    d.credit_day = rng.choice(model.CREDIT_DAYS)
    d.accrual = rng.choice(["daily", "minimum"])
    d.balance_rates = random_balance_rates(rng, d)
    d.balance_reading = rng.choice(["parts", "whole"])
    if d.top_up and rng.random() < 0.6:
        d.top_up_day = rng.choice([1, 5, 28, 29, 30, 31, rng.randrange(1, 32)])
    if d.is_account:
        d.partial_period = rng.choice(["paid", "forfeited"])
        d.term_days = None
        if d.task == "size":
            d.closing = random_closing(rng, d)
            if (d.closing - d.opened).days > 3650:
                d.rate = min(d.rate, 8 * R)
                d.balance_rates = [(a, min(r, 8 * R)) for a, r in d.balance_rates]
                d.top_up = min(d.top_up, 50_000_00)
                d.deposit = min(d.deposit, 3_000_000_00)
        last = d.closing if d.task == "size" else model.add_months(d.opened, 36)
        d.operations = [(day, a) for day, a in d.operations if day < last] + [
            (day, random_amount(rng, 1, 100_000)) for day in dates_within(rng, d, last, 2)]
        d.rate_steps = [(day, r) for day, r in d.rate_steps if day < last] + [
            (day, random_rate(rng)) for day in dates_within(rng, d, last, 1)]
    if kind == "early closing":
        span = (d.maturity() - d.opened).days
        if span < 2:
            d.term_days, d.term_months = None, rng.randrange(1, 37)
            span = (d.maturity() - d.opened).days
        d.early_closing = d.opened + timedelta(days=rng.choice([
            1, span - 1, rng.randrange(1, span), rng.randrange(1, span), min(span - 1, 100)]))
        d.early_rates = random_early_rates(rng, d)
    return d


def ready_new_deposit(rng, index):
    """A random new case whose figures stay in range: refused (by the minimum balance or a
    payout below zero) in about one case of ten and otherwise eased until it is not."""
    for _ in range(50):
        d = random_new_deposit(rng, index)
        if d.task == "time":
            set_target(rng, d)
            if d.target >= 10**14:
                d.balance_rates = [(a, min(r, 6 * R)) for a, r in d.balance_rates]
        want_refusal = index % 10 == 9
        if want_refusal and not refuses(d):
            # A withdrawal of more than there is, before the last day (an early closing's C).
            last = d.early_closing or (d.maturity() if d.task == "size" else
                                       model.add_months(d.opened, 12))
            days = dates_within(rng, d, last, 1)
            if not days:
                continue
            d.operations.append((days[0], -d.deposit - rng.randrange(1, 10**8)))
        if not want_refusal:
            for _ in range(4):
                if not refuses(d):
                    break
                d.operations = [(day, a if a > 0 else -max(1, -a // 4))
                                for day, a in d.operations]
                d.min_balance //= 2
                if d.early_closing is not None and rng.random() < 0.5:
                    d.to_card = False
        try:
            if fits(model.calculate(d)):
                return d
        except (model.Refusal, model.PayoutRefusal):
            return d
    raise RuntimeError(f"no deposit in range drawn for new case {index}")


def payout_refused_deposit():
    """100 000 at 25 % to a card for five years, closed early on day 1500: the card got more
    than the principal and R give back."""
    return D(opened=date(2027, 1, 1), term_months=60, deposit=100_000_00, rate=25 * R,
             capitalisation="monthly", to_card=True, early_closing=date(2031, 2, 9),
             task="size")


def worked_new_deposits():
    """The worked accounts and early closings: (name, deposit, with_yield)."""
    account = dict(opened=date(2026, 12, 19), kind="account", closing=date(2027, 4, 15),
                   partial_period="forfeited", deposit=800_000_00, top_up=30_000_00,
                   top_up_day=5, rate=18 * R, rate_steps=[(date(2027, 2, 19), 15 * R)],
                   operations=[(date(2027, 4, 1), -200_000_00)], capitalisation="monthly",
                   credit_day="month-end", task="size")
    return [
        ("500 000 to a card closed on day 100 at 0,01 %",
         D(opened=date(2026, 12, 19), term_months=12, deposit=500_000_00, rate=16 * R,
           capitalisation="monthly", to_card=True, early_closing=date(2027, 3, 29),
           task="size"), True),
        ("an account of 800 000 that forfeits April", D(**account), True),
        ("the same account paying April", D(**dict(account, partial_period="paid")), False),
        ("the same account's time task",
         D(**dict(account, task="time", closing=None, target=900_000_00)), False),
        ("a balance above the limit on some days only",
         D(opened=date(2026, 12, 19), term_months=6, deposit=1_350_000_00, rate=18 * R,
           capitalisation="monthly", credit_day="month-end", task="size",
           operations=[(date(2027, 1, 5), 30_000_00), (date(2027, 2, 5), 30_000_00),
                       (date(2027, 3, 5), 30_000_00), (date(2027, 4, 1), -300_000_00)]), False),
        ("1 600 000 with 10 % above 1 500 000, on the minimum, credited on the 1st",
         D(opened=date(2027, 1, 1), term_days=365, deposit=1_600_000_00, rate=18 * R,
           balance_rates=[(1_500_000_00, 10 * R)], accrual="minimum",
           capitalisation="quarterly", credit_day="next-month-first", task="size"), True),
        ("a payout below zero", payout_refused_deposit(), False),
        # The withdrawal takes the capitalised interest and 5 000 of the principal: from then
        # on the balance without interest is below zero and earns nothing towards R.
        ("an early closing after a withdrawal took the capitalised interest",
         D(opened=date(2027, 1, 1), term_months=60, deposit=100_000_00, rate=25 * R,
           capitalisation="monthly", operations=[(date(2029, 1, 2), -105_000_00)],
           early_closing=date(2030, 1, 1), early_rates=[(1, "rate", 10 * R)], task="size"),
         False),
    ]


# ---------------------------------------------------------------------------------------------
# Refusals of the newer options: (what, options after --open, exit status, option named)

REFUSALS = [
    ("a closing not after the opening", ["--account", "--close", "2026-12-19"], 2, "--close"),
    ("a closing before the opening", ["--account", "--close", "2026-12-18"], 2, "--close"),
    ("a closing beyond 36 525 days", ["--account", "--close", "2126-12-21"], 2, "--close"),
    ("an early closing on the opening day", ["--term", "12", "--close-early", "2026-12-19"], 2,
     "--close-early"),
    ("an early closing on the maturity", ["--term", "12", "--close-early", "2027-12-19"], 2,
     "--close-early"),
    ("an early closing after the maturity", ["--term", "12", "--close-early", "2028-01-10"], 2,
     "--close-early"),
    ("rows by balance not increasing",
     ["--term", "12", "--balance-rate", "200000:5", "--balance-rate", "100000:4"], 2,
     "--balance-rate"),
    ("rows by balance of one amount",
     ["--term", "12", "--balance-rate", "200000:5", "--balance-rate", "200000:4"], 2,
     "--balance-rate"),
    ("an account without capitalisation",
     ["--account", "--close", "2027-06-01", "--capitalisation", "none"], 2,
     ("--capitalisation", "--account")),
    # Read so here: the limits of the new values refused as any value out of its limits is.
    ("four rows by balance", ["--term", "12"] + [x for a in (1, 2, 3, 4) for x in (
        "--balance-rate", f"{a}00000:5")], 2, "--balance-rate"),
    ("a top-up day 0", ["--term", "12", "--top-up-day", "0"], 2, "--top-up-day"),
    ("a top-up day 32", ["--term", "12", "--top-up-day", "32"], 2, "--top-up-day"),
    ("an early rate from day 0",
     ["--term", "12", "--close-early", "2027-03-01", "--early-rate", "0:1"], 2, "--early-rate"),
    ("an early rate above 100 %",
     ["--term", "12", "--close-early", "2027-03-01", "--early-rate", "1:101"], 2,
     "--early-rate"),
    ("--close without --account", ["--close", "2027-06-01"], 64, None),
    ("--account with --term", ["--account", "--term", "12"], 64, None),
    ("--close-early with --account",
     ["--account", "--close", "2027-06-01", "--close-early", "2027-03-01"], 64, None),
]


def refusal_table_problems(tool):
    """Each refusal: its exit status, nothing on stdout, and (exit 2) the option named."""
    problems = []
    for what, options, status, named in REFUSALS:
        command = ["--sep", ",", "--open", "2026-12-19", "--task", "size"] + options
        if "--term" not in options and "--close" not in options:
            command += ["--term", "12"]
        result = run_tool(tool, command)
        wrong = []
        if result.returncode != status:
            wrong.append(f"exit status {result.returncode}, expected {status}")
        if result.stdout:
            wrong.append("stdout not empty")
        names = (named,) if isinstance(named, str) else named or ()
        if names and not any(name in result.stderr for name in names):
            wrong.append(f"the message does not name {' or '.join(names)}")
        if wrong:
            problems.append(f"FAIL (refusal: {what}): {shlex.join([tool] + command)}\n"
                            + "\n".join(wrong) + "\nstderr:\n" + result.stderr)
    return problems


# ---------------------------------------------------------------------------------------------
# Worked deposits: the figures a bank pays on them are known

D = model.Deposit


def worked_deposits():
    million = dict(opened=date(2026, 12, 16), term_months=12, deposit=1_000_000_00,
                   rate=16 * R, capitalisation="monthly", credit_day="month-end", task="size")
    stepped = dict(million, rate=18 * R, rate_steps=[(date(2027, 3, 16), 15 * R)],
                   min_balance=100_000_00,
                   operations=[(date(2027, 5, 20), 200_000_00), (date(2027, 9, 1), -300_000_00)])
    return [
        ("11 % from 01.11 to 01.12", D(opened=date(2027, 11, 1), term_months=1,
                                       deposit=100_000_00, rate=11 * R, task="size"), True),
        ("8 % for 180 days", D(opened=date(2027, 3, 1), term_days=180, deposit=100_000_00,
                               rate=8 * R, task="size"), False),
        ("a million credited at months' ends", D(**million), True),
        ("a million paid to a card", D(to_card=True, **million), True),
        ("18 % then 15 %, a top-up and a withdrawal", D(**stepped), True),
        ("the same, to a card, 367 days", D(**dict(stepped, to_card=True, term_days=367)),
         False),
        ("a withdrawal below the minimum balance",
         D(**dict(stepped, operations=[(date(2027, 9, 1), -1_300_000_00)])), False),
        ("the defaults: the time task", D(opened=date(2026, 12, 16)), False),
        ("a time task never reached", D(opened=date(2021, 1, 1), target=10**14,
                                        capitalisation="monthly", top_up=1000_00), True),
    ]


# ---------------------------------------------------------------------------------------------
# Running the tool and comparing


def run_tool(tool, options):
    return subprocess.run([tool] + options, capture_output=True, text=True, encoding="utf-8")


def output_lines(stdout):
    """The lines of a text that ends each line with a newline, or None."""
    if stdout and not stdout.endswith("\n"):
        return None
    return stdout.split("\n")[:-1]


def yield_value(line, caption, separator):
    """The printed percentage of a yield line, "undefined", or None for a malformed line."""
    head = model.label(caption)
    if not line.startswith(head):
        return None
    rest = line[len(head):]
    if rest == "не определена":
        return "undefined"
    match = re.fullmatch(r" *(-?\d+)" + re.escape(separator) + r"(\d\d) % годовых", rest)
    if not match or len(rest) < len(" % годовых") + 10:
        return None
    return float(f"{match.group(1)}.{match.group(2)}")


def first_difference(expected, got):
    return next((i for i, (a, b) in enumerate(zip(expected, got)) if a != b),
                min(len(expected), len(got)))


def both_texts(expected, got, offset=0):
    """Both texts, and the first line (counted from offset + 1) where they part."""
    first = offset + first_difference(expected, got)
    return (f"first difference in line {first + 1}; expected:\n  " + "\n  ".join(expected)
            + "\ngot:\n  " + "\n  ".join(got))


def refusal_disagreement(tool, case, refusal):
    run = run_tool(tool, case.options)
    day, balance = refusal.day, model.kopeck_text(refusal.balance, case.separator)
    problems = []
    if run.returncode != 2:
        problems.append(f"exit status {run.returncode}, expected 2 (a withdrawal on "
                        f"{model.date_text(day)} would leave {balance})")
    if run.stdout:
        problems.append("stdout not empty:\n" + run.stdout)
    if model.date_text(day) not in run.stderr and day.isoformat() not in run.stderr:
        problems.append(f"the message does not name {model.date_text(day)}")
    if balance not in run.stderr:
        problems.append(f"the message does not name the balance {balance}")
    if problems:
        problems.append("stderr:\n" + run.stderr)
    return "\n".join(problems) or None


def report_disagreement(tool, case, result):
    run = run_tool(tool, case.options)
    if run.returncode != 0 or run.stderr:
        return f"exit status {run.returncode}, stderr:\n{run.stderr}"
    got = output_lines(run.stdout)
    if got is None:
        return "the output's last line has no newline:\n" + run.stdout
    expected = model.report_lines(case.deposit, case.separator, False, result)
    reached = not (case.deposit.task == "time" and result.months is None)
    yields = result.yields() if case.with_yield and reached else None
    body = got[:len(got) - 2] if yields else got
    problems = []
    if body != expected:
        problems.append(both_texts(expected, got))
    if yields:
        for caption, value, line in zip(YIELD_LABELS, yields, got[-2:]):
            printed = yield_value(line, caption, case.separator)
            wanted = model.yield_line(caption, value, case.separator)
            if printed is None:
                problems.append(f"not a yield line: {line!r} (expected {wanted!r})")
            elif (printed == "undefined") != (value is None) or (
                    value is not None and abs(printed - 100 * value) > 0.01 + 1e-9):
                problems.append(f"yield: expected {wanted!r}, got {line!r}")
    return "\n".join(problems) or None


def schedule_disagreement(tool, case, result):
    options = [o for o in case.options if o != "--yield"] + ["--schedule"]
    run = run_tool(tool, options)
    if run.returncode != 0 or run.stderr:
        return f"--schedule: exit status {run.returncode}, stderr:\n{run.stderr}"
    got = output_lines(run.stdout)
    expected = model.statement_lines(case.deposit, case.separator, result)
    if got != expected:
        if got is None:
            return "--schedule: the last line has no newline"
        start = max(0, first_difference(expected, got) - 3)
        window = slice(start, start + 8)
        return (f"--schedule: {len(expected)} lines expected, {len(got)} got; "
                + both_texts(expected[window], got[window], start))
    return None


def payout_refusal_disagreement(tool, case, refusal):
    run = run_tool(tool, case.options)
    message = refusal.message(case.separator)
    problems = []
    if run.returncode != 2:
        problems.append(f"exit status {run.returncode}, expected 2 ({message})")
    if run.stdout:
        problems.append("stdout not empty:\n" + run.stdout)
    if message not in run.stderr:
        problems.append(f"the message does not say «{message}»")
    if problems:
        problems.append("stderr:\n" + run.stderr)
    return "\n".join(problems) or None


def disagreement(tool, case):
    try:
        result = model.calculate(case.deposit)
    except model.Refusal as refusal:
        return refusal_disagreement(tool, case, refusal)
    except model.PayoutRefusal as refusal:
        return payout_refusal_disagreement(tool, case, refusal)
    problem = report_disagreement(tool, case, result)
    if not problem and case.with_schedule:
        problem = schedule_disagreement(tool, case, result)
    return problem


def cases_of(seed, count):
    """Today's cases: the worked deposits and `count` random ones, all drawn from `seed`."""
    rng = random.Random(seed)
    cases = []
    for number, (name, deposit, with_yield) in enumerate(worked_deposits()):
        separator = "," if number % 2 == 0 else "."
        if deposit == model.Deposit(opened=deposit.opened):
            # Every other option its default.
            options = ["--sep", separator, "--open", deposit.opened.isoformat()]
        else:
            options = options_for(rng, deposit, separator, with_yield)
        cases.append(Case(name, deposit, separator, options, with_yield, True))
    for i in range(count):
        deposit = ready_deposit(rng, i)
        separator = rng.choice([",", "."])
        with_yield = rng.random() < 0.4
        with_schedule = rng.random() < 0.3
        options = options_for(rng, deposit, separator, with_yield)
        cases.append(Case(f"seed {seed}, case {i}", deposit, separator, options, with_yield,
                          with_schedule))
    return cases


def new_cases_of(seed, count):
    """The cases of the savings account, the early closing and the newer options: the worked
    ones and `count` random ones, drawn from a stream of their own so that today's cases stay
    as they were drawn."""
    rng = random.Random(f"{seed}:accounts and early closings")
    cases = []
    for number, (name, deposit, with_yield) in enumerate(worked_new_deposits()):
        separator = "," if number % 2 == 0 else "."
        options = options_for(rng, deposit, separator, with_yield)
        cases.append(Case(name, deposit, separator, options, with_yield, True))
    for i in range(count):
        deposit = ready_new_deposit(rng, i)
        separator = rng.choice([",", "."])
        with_yield = rng.random() < 0.3
        with_schedule = rng.random() < 0.4
        default_task = NEW_KINDS[i % len(NEW_KINDS)] == "deposit, default task"
        options = options_for(rng, deposit, separator, with_yield, default_task)
        cases.append(Case(f"seed {seed}, new case {i}", deposit, separator, options, with_yield,
                          with_schedule))
    return cases


def describe(case):
    """A few words on what a case exercises, for the dry run."""
    d = case.deposit
    if d.is_account:
        term = f"closed {model.date_text(d.closing)}" if d.closing else "account"
    else:
        term = f"{d.term_days} days" if d.term_days is not None else f"{d.term_months} months"
    words = [d.kind, d.task, term, d.capitalisation, d.credit_day,
             "card" if d.to_card else "deposit", d.basis, f"{len(d.operations)} operations",
             f"{len(d.rate_steps)} steps"]
    if d.is_account:
        words.append(f"partial period {d.partial_period}")
    if d.accrual != "daily":
        words.append("minimum balance accrual")
    if d.balance_rates:
        words.append(f"{len(d.balance_rates)} balance rates, {d.balance_reading}")
    if d.top_up_day is not None:
        words.append(f"top-up on day {d.top_up_day}")
    if d.early_closing:
        words.append(f"closed early {model.date_text(d.early_closing)}, "
                     f"{len(d.early_rates)} early rates")
    if refuses(d):
        words.append("REFUSED")
    return ", ".join(words)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="the nakopus-report program")
    parser.add_argument("--cases", type=int, default=150, help="random cases to run")
    parser.add_argument("--new-cases", type=int, default=150,
                        help="random accounts, early closings and deposits with newer options")
    parser.add_argument("--seed", type=int, default=29, help="seed of the random cases")
    which = parser.add_mutually_exclusive_group()
    which.add_argument("--skip-new", action="store_true",
                       help="leave out the accounts, early closings, newer options and their "
                            "refusals")
    which.add_argument("--only-new", action="store_true",
                       help="run only the accounts, early closings, newer options and their "
                            "refusals")
    parser.add_argument("--dry-run", action="store_true",
                        help="draw the cases and print their command lines; run nothing")
    options = parser.parse_args()
    if not options.dry_run and not options.tool:
        parser.error("--tool is needed unless --dry-run is given")
    # The reports are Russian whatever the locale the test runs in.
    sys.stdout.reconfigure(encoding="utf-8")
    cases = [] if options.only_new else cases_of(options.seed, options.cases)
    if not options.skip_new:
        cases += new_cases_of(options.seed, options.new_cases)
    if options.dry_run:
        tool = options.tool or "nakopus-report"
        for case in cases:
            print(f"{case.name}: {describe(case)}\n  {shlex.join([tool] + case.options)}")
        print(f"{len(cases)} cases drawn")
        return 0
    failed = 0
    for case in cases:
        problem = disagreement(options.tool, case)
        if problem:
            failed += 1
            print(f"FAIL ({case.name}): {shlex.join([options.tool] + case.options)}\n"
                  f"{problem}\n")
    print(f"{len(cases) - failed} of {len(cases)} reports agree with the model")
    refusals = [] if options.skip_new else refusal_table_problems(options.tool)
    for problem in refusals:
        print(problem + "\n")
    if not options.skip_new:
        print(f"{len(REFUSALS) - len(refusals)} of {len(REFUSALS)} refusals as expected")
    return 1 if failed or refusals else 0


if __name__ == "__main__":
    sys.exit(main())
