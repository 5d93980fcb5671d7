#!/usr/bin/env python3
"""Holds nakopus-report under the income-tax rule to the independent reckoning of
incometax_model.py: on a worked deposit and on seeded random terms (every
capitalisation mode, both tasks, starts from 2021 to 2030, key rates and other interest
varied), the result lines, the years' lines and the deposit-insurance line must agree to the
kopeck, and the header must name the start, the key rate and the other interest. For one size
case in four the schedule too: its row for month m carries the calendar month m ends in and
the figures of the report for m.

A disagreement names the seed and the command line of the case, and both texts.
"""

import argparse
import random
import shlex
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import incometax_model as model  # noqa: E402

MODES = ["none", "monthly", "quarterly", "half-yearly", "yearly"]
SEPARATOR_LINE = "-" * 42

# Longest terms per mode, so that the exact reckoning stays quick: a monthly projection of m
# months has m(m+1)/2 periods.
LONGEST_TERM = {"none": 84, "monthly": 48, "quarterly": 72, "half-yearly": 72, "yearly": 84}


def decimal_text(rng, low, high, decimals):
    value = rng.uniform(low, high)
    text = f"{value:.{decimals}f}"
    return text.replace(".", ",")


def other_interest_text(rng, key_rate_text):
    """Other deposits' interest on both sides of the tax-free amount and of the threshold."""
    allowance = 1_000_000 * float(key_rate_text.replace(",", ".")) / 100
    kind = rng.randrange(6)
    if kind == 0:
        return "0"
    if kind == 1:
        return decimal_text(rng, 0, 150_000, 2)
    if kind == 2:
        return decimal_text(rng, max(0, allowance - 20_000), allowance + 20_000, 2)
    if kind == 3:
        return decimal_text(rng, 2_400_000 + allowance - 50_000, 2_400_000 + allowance + 10_000, 2)
    if kind == 4:
        return decimal_text(rng, 5_000_000 + 150_000 - 60_000, 5_000_000 + 210_000 + 10_000, 2)
    return str(rng.randrange(200_000, 7_000_000))


def random_texts(rng, index):
    mode = MODES[index % 5]
    task = "time" if (index // 5) % 2 == 0 else "size"
    rate = rng.choice([str(rng.randrange(1, 26)), decimal_text(rng, 0.5, 25, 2)])
    key_rate = rng.choice(["16", str(rng.randrange(5, 26)), decimal_text(rng, 4, 25, 2)])
    deposit = rng.choice([
        decimal_text(rng, 1_000, 500_000, 2),
        str(rng.randrange(500_000, 3_000_000)),
        str(rng.randrange(1, 31) * 100_000),
    ])
    top_up = rng.choice(["0", str(rng.randrange(500, 100_000)), decimal_text(rng, 100, 50_000, 2)])
    texts = {
        "deposit": deposit,
        "top-up": top_up,
        "rate": rate,
        "mode": MODES.index(mode),
        "task": task,
        "start": f"{rng.randrange(2021, 2031)}-{rng.randrange(1, 13):02d}",
        "key-rate": key_rate,
        "other-interest": other_interest_text(rng, key_rate),
    }
    months = rng.randrange(1, LONGEST_TERM[mode] + 1)
    if task == "size":
        texts["term"] = str(months)
    else:
        # Simple interest is a lower bound in every mode, so the target is passed within the
        # months drawn.
        d, t = float(deposit.replace(",", ".")), float(top_up.replace(",", "."))
        r = float(rate.replace(",", ".")) / 100
        reached = d * (1 + r * months / 12) + t * (months - 1) * (1 + r * months / 24)
        texts["target"] = f"{max(reached, d + 1) / 1000:.3f}".replace(".", ",")
    return texts


def on_half_rouble(texts):
    """The same terms with other interest that puts the first year's tax on exactly half a
    rouble, which rounds up, when the other interest can stay within the tax-free amount."""
    case = model.IncomeTaxCase(texts)
    _, _, _, by_year = case.solve()
    year = min(by_year)
    received = model.kopecks(by_year[year])
    allowance = model.tax_free_kopecks(year, case.key_rate)
    # 13 % of the base, in hundredths of kopecks, ends in 5000 for these bases.
    step = 10000
    first = 5000 * pow(13, -1, step) % step
    least = max(1, received - allowance)
    base = least + (first - least) % step
    if base > received:
        return texts
    other = allowance + base - received
    return dict(texts, **{"other-interest": model.kopeck_text(other)})


def command_line(tool, texts):
    args = [tool, "--sep", ",", "--tax-rule", "income-tax", "--start", texts["start"],
            "--key-rate", texts["key-rate"], "--other-interest", texts["other-interest"],
            "--deposit", texts["deposit"], "--top-up", texts["top-up"], "--rate", texts["rate"],
            "--capitalisation", MODES[texts["mode"]], "--task", texts["task"]]
    if texts["task"] == "size":
        args += ["--term", texts["term"]]
    else:
        args += ["--target", texts["target"]]
    return args


def disagreement(tool, texts):
    """None when the tool's report agrees with the model, else what differs."""
    args = command_line(tool, texts)
    run = subprocess.run(args, capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0 or run.stderr:
        return f"exit status {run.returncode}, stderr:\n{run.stderr}"
    case = model.IncomeTaxCase(texts)
    lines = run.stdout.split("\n")
    if lines[-1] == "":
        lines.pop()
    if SEPARATOR_LINE not in lines:
        return "no separator line in:\n" + run.stdout
    header = lines[: lines.index(SEPARATOR_LINE)]
    problems = []
    for label, figure in case.header_values():
        found = [line for line in header if line.startswith(label)]
        if len(found) != 1 or figure not in found[0][len(label):].split():
            problems.append(f"header: no line '{label}' with {figure}")
    expected = case.report()
    got = lines[len(header):]
    if got != expected:
        problems.append("expected:\n  " + "\n  ".join(expected) + "\ngot:\n  " + "\n  ".join(got))
    return "\n".join(problems) or None


def schedule_disagreement(tool, texts):
    """None when every row of the tool's schedule carries the figures of the model's report
    for its term, else what differs."""
    args = command_line(tool, texts) + ["--schedule"]
    run = subprocess.run(args, capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0 or run.stderr:
        return f"--schedule: exit status {run.returncode}, stderr:\n{run.stderr}"
    case = model.IncomeTaxCase(texts)
    projection = model.Projection(case.terms)
    rows = run.stdout.splitlines()[1:]
    expected = []
    for m in range(1, int(texts["term"]) + 1):
        result_lines = case.report(months=m, projection=projection)[1:7]
        figures = [line[30:].split()[0] for line in result_lines]
        # The calendar month that month m of the term ends in.
        year, month = divmod(case.start_index + m, 12)
        expected.append(f"{figures[0]};{month + 1:02d}.{year};" + ";".join(figures[1:]))
    got = [";".join(row.split(";")[:2] + row.split(";")[3:]) for row in rows]
    if got != expected:
        return ("--schedule (month;calendar month;interest;taxable;tax;net profit;savings), "
                "expected:\n  "
                + "\n  ".join(expected) + "\ngot:\n  " + "\n  ".join(got))
    return None


# The new user's deposit: 1 000 000 at 16 %, monthly, 12 months, opened in December 2026
# (all interest in 2027, tax 1 595) and in June 2026 (split between two years, no tax).
WORKED_CASES = [
    {"deposit": "1000000", "top-up": "0", "rate": "16", "mode": 1, "task": "size", "term": "12",
     "start": start, "key-rate": "16", "other-interest": "0"}
    for start in ("2026-12", "2026-06")
]

# Terms of no months: the time task's target already passed, a term of 0 and a negative one.
NO_MONTH_CASES = [
    dict(WORKED_CASES[0], **more)
    for more in [{"mode": 0, "task": "time", "target": "999,99"},
                 {"mode": 1, "task": "time", "target": "999,99"},
                 {"mode": 0, "term": "0"}, {"mode": 0, "term": "-3"}, {"mode": 2, "term": "0"}]
]

# Key rates whose tax-free amount, and other interest, fall on or about half a kopeck: each is
# taken to the kopeck as the report prints it (half a kopeck away from zero, not to even).
ROUNDING_CASES = [
    dict(WORKED_CASES[0], **{"key-rate": key_rate, "other-interest": other})
    for key_rate, other in [("16,0000005", "100000,125"), ("7,7777777", "160000,015"),
                            ("16,0000035", "0,125")]
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True, help="the nakopus-report program")
    parser.add_argument("--cases", type=int, default=150, help="random cases to run")
    parser.add_argument("--seed", type=int, default=23, help="seed of the random cases")
    options = parser.parse_args()
    # The reports are Russian whatever the locale the test runs in.
    sys.stdout.reconfigure(encoding="utf-8")

    rng = random.Random(options.seed)
    # (name, texts, whether the schedule is held to the model too)
    cases = [("worked deposit", texts, True) for texts in WORKED_CASES]
    cases += [("kopeck rounding", texts, False) for texts in ROUNDING_CASES]
    cases += [("no months", texts, False) for texts in NO_MONTH_CASES]
    for i in range(options.cases):
        texts = random_texts(rng, i)
        if i % 4 == 3:
            texts = on_half_rouble(texts)
        # Every mode in turn, one size case in four.
        schedule = i % 20 >= 15
        cases.append((f"seed {options.seed}, case {i}", texts, schedule))
    failed = 0
    for name, texts, with_schedule in cases:
        problem = disagreement(options.tool, texts)
        if not problem and with_schedule:
            problem = schedule_disagreement(options.tool, texts)
        if problem:
            failed += 1
            print(f"FAIL ({name}): {shlex.join(command_line(options.tool, texts))}\n{problem}\n")
    print(f"{len(cases) - failed} of {len(cases)} reports agree with the model")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
