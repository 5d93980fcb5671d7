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


def options_for(rng, deposit, separator, with_yield):
    """The command line's options for a deposit; at times an option equal to the tool's
    default is left out. Each text is read back by the model to be sure it says the value."""
    d, sep, defaults = deposit, separator, model.Deposit(opened=deposit.opened)
    options = ["--sep", sep, "--open", d.opened.isoformat()]

    def add(name, text, value, default, reader=None):
        if reader is not None and reader(text, sep) != value:
            raise AssertionError(f"{name} {text!r} does not say {value}")
        if value != default or rng.random() < 0.7:
            options.extend([name, text])

    if d.task == "size":
        if d.term_days is not None:
            options.extend(["--term-days", str(d.term_days)])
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
    add("--task", d.task, d.task, defaults.task)
    if d.task == "time":
        add("--target", thousands_text(d.target, sep), d.target, defaults.target,
            model.read_thousands)
    if with_yield:
        options.append("--yield")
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
    except model.Refusal:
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


def disagreement(tool, case):
    try:
        result = model.calculate(case.deposit)
    except model.Refusal as refusal:
        return refusal_disagreement(tool, case, refusal)
    problem = report_disagreement(tool, case, result)
    if not problem and case.with_schedule:
        problem = schedule_disagreement(tool, case, result)
    return problem


def cases_of(seed, count):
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


def describe(case):
    """A few words on what a case exercises, for the dry run."""
    d = case.deposit
    words = [d.task, f"{d.term_days} days" if d.term_days is not None else
             f"{d.term_months} months", d.capitalisation, d.credit_day,
             "card" if d.to_card else "deposit", d.basis, f"{len(d.operations)} operations",
             f"{len(d.rate_steps)} steps"]
    if refuses(d):
        words.append("REFUSED")
    return ", ".join(words)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="the nakopus-report program")
    parser.add_argument("--cases", type=int, default=150, help="random cases to run")
    parser.add_argument("--seed", type=int, default=29, help="seed of the random cases")
    parser.add_argument("--dry-run", action="store_true",
                        help="draw the cases and print their command lines; run nothing")
    options = parser.parse_args()
    if not options.dry_run and not options.tool:
        parser.error("--tool is needed unless --dry-run is given")
    # The reports are Russian whatever the locale the test runs in.
    sys.stdout.reconfigure(encoding="utf-8")
    cases = cases_of(options.seed, options.cases)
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
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
