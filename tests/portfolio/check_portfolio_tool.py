#!/usr/bin/env python3
"""Holds nakopus-report's portfolio (--portfolio FILE) to the independent reckoning of
portfolio_model.py. Seeded random portfolios of 1–8 holdings in 1–4 banks (dated deposits and
savings accounts with every option the dated reckoning knows: crediting days, cards, rate steps
and rates by balance, the minimum-balance accrual, closings, partial periods, early closings;
bank names written with other cases and blanks about them), the saver's own key-rate decisions
and other interest, and candidates for the next money, are written as portfolio files; the
tool's year lines, holding lines and bank lines (--portfolio), its advice (--advise) and its
statement of all holdings (--schedule) must agree with the model to the kopeck. Bad --advise
texts must be refused with exit status 2 naming the option, and a file that does not open with
exit status 5.

The line the tool prints for each holding before the year lines is only counted until
portfolio_model.holding_line says its form.

With --write DIR the portfolio files are only written (with the command lines beside them in
DIR/commands.txt), and nothing is run.
"""

import argparse
import json
import random
import shlex
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field, replace
from datetime import date, timedelta
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "dated"))
import check_dated_tool as dated  # noqa: E402
import dated_model as dm  # noqa: E402
import portfolio_model as pm  # noqa: E402

R = dm.RATE_UNIT
BANKS = ["Банк А", "Сбер Банк", "Bank Alpha", "Восток-Финанс", "Банк Б"]
NAMES = ["Вклад 1", "Вклад 2", "Накопительный", "На отпуск", "Подушка", "Копилка", "Год",
         "Полгода"]


@dataclass
class Case:
    name: str
    portfolio: pm.Portfolio
    separator: str  # --sep
    text: str  # the portfolio file
    extra_decisions: list = field(default_factory=list)  # --key-rate-from
    advice: tuple | None = None  # (roubles, date)
    with_schedule: bool = False


# ---------------------------------------------------------------------------------------------
# The portfolio file


def offer_object(rng, holding):
    """A holding's or candidate's object as the portfolio file holds it: the dated offer's
    members (with `bank` after `name`; no keyRate, otherInterest, task or target), then the
    newer members where they differ from their defaults. Texts read back to the values."""
    d = holding.deposit
    sep = rng.choice([",", "."])

    def money(kopecks):
        text = dated.money_text(rng, kopecks, sep, signed=kopecks < 0)
        assert dm.read_amount(text, sep) == kopecks
        return text

    def rate(millionths):
        text = dated.rate_option_text(rng, millionths, sep)
        assert dm.read_rate(text, sep) == millionths
        return text

    days = d.term_days is not None and not d.is_account
    offer = {
        "name": holding.name,
        "bank": holding.bank,
        "model": "dated",
        "separator": sep,
        "opening": d.opened.isoformat(),
        "term": str(d.term_days if days else d.term_months),
        "termUnit": "days" if days else "months",
        "deposit": money(d.deposit),
        "topUp": money(d.top_up),
        "rate": rate(d.rate),
        "minimumBalance": money(d.min_balance),
        "capitalisation": pm.CAPITALISATION_ITEMS.index(d.capitalisation),
        "creditDay": d.credit_day,
        "interestTo": "card" if d.to_card else "deposit",
        "dayBasis": d.basis,
        "operations": [{"date": day.isoformat(), "amount": money(a)} for day, a in d.operations],
        "rateSteps": [{"date": day.isoformat(), "rate": rate(r)} for day, r in d.rate_steps],
    }
    if d.is_account:
        offer["kind"] = "account"
        offer["closing"] = d.closing.isoformat()
        if d.partial_period != "paid":
            offer["partialPeriod"] = d.partial_period
    if d.accrual != "daily":
        offer["accrual"] = d.accrual
    if d.balance_rates:
        offer["balanceRates"] = [{"amount": money(a), "rate": rate(r)}
                                 for a, r in d.balance_rates]
    if d.balance_reading != "parts":
        offer["balanceReading"] = d.balance_reading
    if d.top_up_day is not None:
        offer["topUpDay"] = str(d.top_up_day)
    if d.early_closing is not None:
        offer["earlyClosing"] = d.early_closing.isoformat()
        if d.early_rates:
            offer["earlyRates"] = [{"day": str(n), kind: rate(v)} for n, kind, v in
                                   d.early_rates]
    return offer


def portfolio_text(rng, portfolio):
    """The portfolio file: JSON in UTF-8, "format" "nakopus-portfolio", version 1, two-space
    indents, a line feed at the end; the saver's decisions and other interest as texts."""
    sep = rng.choice([",", "."])

    def money(kopecks):
        text = dated.money_text(rng, kopecks, sep)
        assert dm.read_amount(text, sep) == kopecks
        return text

    data = {
        "format": "nakopus-portfolio",
        "version": 1,
        "separator": sep,
        "keyRates": [{"date": day.isoformat(), "rate": dated.rate_option_text(rng, r, sep)}
                     for day, r in portfolio.key_rates],
        "otherInterest": [{"year": str(year), "amount": money(amount)}
                          for year, amount in portfolio.other_interest.items()],
        "holdings": [offer_object(rng, h) for h in portfolio.holdings],
        "candidates": [offer_object(rng, c) for c in portfolio.candidates],
    }
    return json.dumps(data, ensure_ascii=False, indent=2) + "\n"


# ---------------------------------------------------------------------------------------------
# Random portfolios


def bank_variant(rng, name):
    """The bank's name as a saver might type it again: other cases, blanks about it."""
    kind = rng.randrange(5)
    if kind == 0:
        name = name.upper()
    elif kind == 1:
        name = name.lower()
    if rng.random() < 0.3:
        name = rng.choice([" ", "  ", "\t"]) + name
    if rng.random() < 0.3:
        name = name + rng.choice([" ", "   "])
    return name


def move_to(deposit, opened):
    """The deposit opened on another day, its dates moved with it and kept inside its term."""
    delta = opened - deposit.opened

    def move(day):
        return None if day is None else day + delta

    moved = replace(deposit, opened=opened, closing=move(deposit.closing),
                    early_closing=move(deposit.early_closing))
    last = moved.maturity()
    if moved.early_closing is not None and not opened < moved.early_closing < last:
        moved.early_closing, moved.early_rates = None, []
    moved.operations = [(move(d), a) for d, a in deposit.operations if opened < move(d) < last]
    moved.rate_steps = [(move(d), r) for d, r in deposit.rate_steps if opened < move(d) < last]
    return moved


def random_holding_terms(rng, index, around, candidate=False):
    """A deposit or account of the size task opened near `around`, its figures in range and
    not refused."""
    for _ in range(100):
        if rng.random() < 0.5:
            deposit = dated.random_new_deposit(rng, rng.choice([0, 0, 2, 3, 5]))
        else:
            deposit = dated.random_deposit(rng, rng.choice([0, 2, 3, 4]))
        # A holding has no target, key rate or other interest of its own.
        deposit.task, deposit.target = "size", dm.Deposit(opened=around).target
        deposit.key_rate, deposit.other_interest = dm.Deposit(opened=around).key_rate, 0
        if deposit.is_account and deposit.closing is None:
            continue
        deposit = move_to(deposit, around + timedelta(days=rng.randrange(-500, 500)))
        if not dm.FIRST_OPENING <= deposit.opened <= dm.LAST_OPENING:
            continue
        if (deposit.last_day() - deposit.opened).days > 3 * 366:
            continue  # the portfolios' years stay few
        deposit.deposit = rng.choice([dated.random_amount(rng, 50_000, 1_500_000),
                                      dated.random_amount(rng, 500_000, 1_450_000),
                                      dated.random_amount(rng, 1_000, 100_000)])
        deposit.min_balance = min(deposit.min_balance, deposit.deposit // 2)
        deposit.top_up = min(deposit.top_up, 50_000_00)
        deposit.operations = [(d, a) for d, a in deposit.operations
                              if -deposit.deposit // 4 < a < 300_000_00]
        if candidate:
            deposit.operations = [(d, a) for d, a in deposit.operations if a > 0]
            if deposit.balance_reading == "whole":
                deposit.balance_reading = "parts"
        try:
            deposit.check()
            dm.outcome_of(deposit, track_insured=False)
        except (ValueError, dm.Refusal, dm.PayoutRefusal):
            continue
        return deposit
    raise RuntimeError(f"no holding drawn for portfolio {index}")


def random_portfolio(rng, index):
    around = date(2022, 9, 1) + timedelta(days=rng.randrange(7 * 365))
    banks = rng.sample(BANKS, rng.randrange(1, 5))
    if len(banks) < 4 and rng.random() < 0.2:
        banks.append(banks[0].replace(" ", "  ", 1) if " " in banks[0] else banks[0] + "  2")
    holdings = []
    for number in range(rng.randrange(1, 9)):
        bank = bank_variant(rng, rng.choice(banks))
        name = rng.choice(NAMES) if rng.random() < 0.8 else f"Вклад {number + 1}"
        holdings.append(pm.Holding(bank, name, random_holding_terms(rng, index, around)))
    key_rates = []
    for _ in range(rng.choice([0, 0, 1, 2, 3])):
        key_rates.append((date(2026, 1, 1) + timedelta(days=rng.randrange(6 * 365)),
                          dated.random_rate(rng, 25)))
    years = sorted({h.deposit.opened.year for h in holdings} | {2027})
    other = {}
    for year in rng.sample(range(min(years) - 1, max(years) + 3), rng.choice([0, 1, 2, 3])):
        other[year] = rng.choice([dated.random_amount(rng, 1, 300_000),
                                  dated.random_amount(rng, 100_000, 3_000_000)])
    candidates = []
    for number in range(rng.choice([0, 1, 2, 3, 4])):
        bank = bank_variant(rng, rng.choice(banks + ["Новый Банк"]))
        candidates.append(pm.Holding(bank, f"Предложение {number + 1}",
                                     random_holding_terms(rng, index, around, True)))
    return pm.Portfolio(holdings, key_rates, other, candidates)


def fit_candidates(portfolio, roubles, day):
    """Candidates whose moved dates no longer fall inside their terms (a month's length
    differs) lose their operations and rate steps, and their early closing if it falls out."""
    for number, candidate in enumerate(portfolio.candidates):
        try:
            pm.shifted(candidate, day, 100 * roubles).deposit.check()
            continue
        except ValueError:
            pass
        terms = replace(candidate.deposit, operations=[], rate_steps=[])
        try:
            pm.shifted(replace(candidate, deposit=terms), day, 100 * roubles).deposit.check()
        except ValueError:
            terms.early_closing, terms.early_rates = None, []
        portfolio.candidates[number] = replace(candidate, deposit=terms)


def cases_of(seed, count):
    rng = random.Random(f"{seed}:portfolios")
    worked = pm.worked_portfolio()
    cases = [Case("the saver of December 2026", worked, ",", portfolio_text(rng, worked),
                  advice=(500_000, date(2026, 12, 20)), with_schedule=True)]
    for i in range(count):
        portfolio = random_portfolio(rng, i)
        extra = []
        for _ in range(rng.choice([0, 0, 0, 1, 2])):
            extra.append((date(2026, 1, 1) + timedelta(days=rng.randrange(6 * 365)),
                          dated.random_rate(rng, 25)))
        advice = None
        if portfolio.candidates:
            opened = min(h.deposit.opened for h in portfolio.holdings)
            advice = (rng.choice([rng.randrange(1, 100_000), rng.randrange(100_000, 3_000_001)]),
                      opened + timedelta(days=rng.randrange(-30, 400)))
            fit_candidates(portfolio, *advice)
        cases.append(Case(f"seed {seed}, portfolio {i}", portfolio, rng.choice([",", "."]),
                          portfolio_text(rng, portfolio), extra, advice, rng.random() < 0.3))
    for case in cases:
        # The file says what the model was given.
        read = pm.read_portfolio(case.text)
        for got, wanted in zip(read.holdings + read.candidates,
                               case.portfolio.holdings + case.portfolio.candidates):
            if got.deposit != replace(wanted.deposit, task="size"):
                raise AssertionError(f"{case.name}: the file does not say {wanted}")
    return cases


# ---------------------------------------------------------------------------------------------
# Running the tool and comparing


def rate_option(millionths, separator):
    whole, rest = divmod(millionths, R)
    decimals = f"{rest:06d}".rstrip("0")
    return f"{whole}{separator}{decimals}" if decimals else str(whole)


def base_options(case, path):
    options = ["--sep", case.separator, "--portfolio", str(path)]
    for day, rate in case.extra_decisions:
        options += ["--key-rate-from", f"{day.isoformat()}:{rate_option(rate, case.separator)}"]
    return options


def run_tool(tool, options):
    return subprocess.run([tool] + options, capture_output=True, text=True, encoding="utf-8")


def compare(expected, run, what, skip=0):
    """Expected lines (None: a line only counted) against a run's stdout."""
    if run.returncode != 0 or run.stderr:
        return f"{what}: exit status {run.returncode}, stderr:\n{run.stderr}"
    got = dated.output_lines(run.stdout)
    if got is None:
        return f"{what}: the output's last line has no newline"
    if len(got) == len(expected):
        got = [None if wanted is None else line for wanted, line in zip(expected, got)]
    if got != expected:
        shown = ["(строка вклада)" if line is None else line for line in expected]
        return f"{what}: " + dated.both_texts(shown, [line or "" for line in got])
    return None


def disagreements(tool, case, path):
    problems = []
    options = base_options(case, path)
    report = pm.reckon(case.portfolio, case.extra_decisions)
    expected = pm.report_lines(case.portfolio, case.separator, case.extra_decisions, report)
    problems.append(compare(expected, run_tool(tool, options), "--portfolio"))
    if case.advice:
        roubles, day = case.advice
        advice = pm.advise(case.portfolio, roubles, day, case.extra_decisions, report)
        problems.append(compare(pm.advice_lines(advice, case.separator),
                                run_tool(tool, options + ["--advise",
                                                          f"{roubles}:{day.isoformat()}"]),
                                "--advise"))
    if case.with_schedule:
        problems.append(compare(pm.schedule_lines(case.portfolio, case.separator, report),
                                run_tool(tool, options + ["--schedule"]), "--schedule"))
    return [p for p in problems if p]


# (what, --advise text) refused with exit status 2 naming --advise.
BAD_ADVICE = [("no date", "500000"), ("not a number", "много:2026-12-20"),
              ("no such date", "500000:2026-02-30"), ("a date as typed", "500000:20.12.2026"),
              ("a negative sum", "-500000:2026-12-20")]


def refusal_problems(tool, directory):
    problems = []
    worked = directory / "worked.json"
    for what, text in BAD_ADVICE:
        run = run_tool(tool, ["--portfolio", str(worked), "--advise", text])
        if run.returncode != 2 or run.stdout or "--advise" not in run.stderr:
            problems.append(f"--advise {text!r} ({what}): exit status {run.returncode}, "
                            f"expected 2 naming --advise; stderr:\n{run.stderr}")
    missing = directory / "нет такого.json"
    not_ours = directory / "not-ours.json"
    not_ours.write_text('{"format": "nakopus-comparison", "version": 1}\n', encoding="utf-8")
    for path in (missing, not_ours):
        run = run_tool(tool, ["--portfolio", str(path)])
        if run.returncode != 5 or run.stdout or path.name not in run.stderr:
            problems.append(f"--portfolio {path.name}: exit status {run.returncode}, expected 5 "
                            f"naming the file; stderr:\n{run.stderr}")
    # A candidate with a withdrawal is refused as a candidate: no advice is printed.
    refused = pm.worked_portfolio()
    first = refused.candidates[2]
    refused.candidates[2] = replace(first, deposit=replace(
        first.deposit, operations=[(date(2027, 3, 1), -1000_00)]))
    path = directory / "refused-candidate.json"
    path.write_text(portfolio_text(random.Random(1), refused), encoding="utf-8")
    run = run_tool(tool, ["--portfolio", str(path), "--advise", "500000:2026-12-20"])
    if run.returncode == 0 or run.stdout:
        problems.append(f"a candidate with a withdrawal was not refused (exit status "
                        f"{run.returncode})")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="the nakopus-report program")
    parser.add_argument("--cases", type=int, default=60, help="random portfolios to run")
    parser.add_argument("--seed", type=int, default=36, help="seed of the random portfolios")
    parser.add_argument("--write", metavar="DIR",
                        help="only write the portfolio files and their command lines to DIR")
    options = parser.parse_args()
    if not options.write and not options.tool:
        parser.error("--tool is needed unless --write is given")
    sys.stdout.reconfigure(encoding="utf-8")
    cases = cases_of(options.seed, options.cases)
    with tempfile.TemporaryDirectory() as temporary:
        directory = Path(options.write or temporary)
        directory.mkdir(parents=True, exist_ok=True)
        paths = []
        for number, case in enumerate(cases):
            path = directory / ("worked.json" if number == 0 else f"portfolio-{number}.json")
            path.write_text(case.text, encoding="utf-8")
            paths.append(path)
        if options.write:
            tool = options.tool or "nakopus-report"
            with open(directory / "commands.txt", "w", encoding="utf-8") as commands:
                for case, path in zip(cases, paths):
                    line = [tool] + base_options(case, path)
                    if case.advice:
                        line += ["--advise", f"{case.advice[0]}:{case.advice[1].isoformat()}"]
                    commands.write(f"{case.name}: {shlex.join(line)}\n")
            print(f"{len(cases)} portfolio files written to {directory}")
            return 0
        failed = 0
        for case, path in zip(cases, paths):
            problems = disagreements(options.tool, case, path)
            if problems:
                failed += 1
                print(f"FAIL ({case.name}): {path.name}\n" + "\n".join(problems) + "\n")
                print(case.text)
        print(f"{len(cases) - failed} of {len(cases)} portfolios agree with the model")
        refusals = refusal_problems(options.tool, directory)
        for problem in refusals:
            print("FAIL " + problem + "\n")
        return 1 if failed or refusals else 0


if __name__ == "__main__":
    sys.exit(main())
