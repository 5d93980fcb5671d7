#!/usr/bin/env python3
"""A second, independent reckoning of the savings and of the income tax on deposit interest.

Written from the rules alone, not from the C++ core, so that the console tool can be held to it
to the kopeck. Every arithmetic step is carried out exactly with fractions and rounded as the
x87 does: to a 64-bit significand (round to nearest, ties to even), and to a double (53 bits)
from that where a value is stored. Doubles are held as Python floats, which they are exactly.

Run as a program, it checks itself against figures worked out by hand (see self_check).
"""

import sys
from fractions import Fraction

# ---------------------------------------------------------------------------------------------
# Binary rounding


def round_bits(x, bits):
    """x (a Fraction) rounded to a significand of `bits` bits, to nearest, ties to even."""
    if x == 0:
        return Fraction(0)
    n, d = abs(x.numerator), x.denominator
    shift = bits - (n.bit_length() - d.bit_length())
    for _ in range(2):
        num, den = (n << shift, d) if shift >= 0 else (n, d << -shift)
        q, r = divmod(num, den)
        if q.bit_length() <= bits:
            break
        shift -= 1
    if 2 * r > den or (2 * r == den and q & 1):
        q += 1
    value = Fraction(q, 1 << shift) if shift >= 0 else Fraction(q << -shift)
    return value if x > 0 else -value


def ext(x):
    """One step in the extended format: the exact result to 64 bits."""
    return round_bits(Fraction(x), 64)


def dbl(x):
    """A result stored as a double: first to 64 bits, then to 53 (the x87's double rounding)."""
    value = round_bits(round_bits(Fraction(x), 64), 53)
    as_float = float(value)
    if Fraction(as_float) != value:
        raise OverflowError("beyond the double range")
    return as_float


F = Fraction

# ---------------------------------------------------------------------------------------------
# Texts as the console tool reads them (plain decimal texts only)


def text_value(text):
    """The exact value of a plain decimal text with a point or a comma."""
    return Fraction(text.strip().replace(",", "."))


def read_amount(text):
    return dbl(ext(text_value(text)))


def read_percentage(text):
    return dbl(ext(ext(text_value(text)) / 100))


def read_thousands(text):
    return dbl(ext(ext(text_value(text)) * 1000))


# ---------------------------------------------------------------------------------------------
# Figures as the report writes them


def round_half_even(x):
    q, r = divmod(x.numerator, x.denominator)
    twice = 2 * r
    if twice > x.denominator or (twice == x.denominator and q & 1):
        q += 1
    return q


def kopecks(value):
    """A value (double or extended) to whole kopecks as the report's fixed-point field takes it:
    first to 18 significant digits (ties to even), then to two decimals, half away from zero."""
    value = Fraction(value)
    if value == 0:
        return 0
    magnitude = abs(value)
    exponent = len(str(magnitude.numerator // magnitude.denominator)) - 1
    if magnitude < 1:
        exponent = -1
        while magnitude * F(10) ** (-exponent) < 1:
            exponent -= 1
    digits = round_half_even(magnitude * F(10) ** (17 - exponent))
    hundredths = F(digits) * F(10) ** (exponent - 17 + 2)
    if hundredths.denominator == 1:
        whole = hundredths.numerator
    else:
        whole = (hundredths + F(1, 2)).numerator // (hundredths + F(1, 2)).denominator
    return -whole if value < 0 else whole


def kopeck_text(count, separator=","):
    sign = "-" if count < 0 else ""
    count = abs(count)
    return f"{sign}{count // 100}{separator}{count % 100:02d}"


def fixed_field(value, separator=","):
    return kopeck_text(kopecks(value), separator).rjust(10)


# ---------------------------------------------------------------------------------------------
# Interest accrual and the capitalisation schedules

NONE, MONTHLY, QUARTERLY, HALF_YEARLY, YEARLY = range(5)
PERIOD = {QUARTERLY: 3, HALF_YEARLY: 6, YEARLY: 12}


class Terms:
    def __init__(self, deposit, top_up, rate, mode, tax_rate=0.0, refinancing_rate=0.0):
        self.deposit, self.top_up, self.rate, self.mode = deposit, top_up, rate, mode
        self.tax_rate, self.refinancing_rate = tax_rate, refinancing_rate


def simple_interest(months, amount, rate):
    p = ext(F(amount) * F(rate))
    p = ext(p * months)
    p = ext(p / 12)
    return dbl(p)


def accrued_amount(months, amount, rate):
    return dbl(F(simple_interest(months, amount, rate)) + F(amount))


class Projection:
    """The projections of one set of terms. A period's outcome depends only on its length and
    its balance, so it is kept: the time task projects month after month anew."""

    def __init__(self, terms):
        self.terms = terms
        self.periods = {}

    def period(self, months, balance):
        """One capitalisation period: (the balance after the period's tax, the interest)."""
        key = (months, balance)
        found = self.periods.get(key)
        if found is not None:
            return found
        t = self.terms
        gross = accrued_amount(months, balance, t.rate)
        increment = dbl(F(gross) - F(balance))
        tax = 0.0
        if t.tax_rate != 0:
            taxable = 0.0
            if t.rate > t.refinancing_rate:
                share = ext(ext(ext(F(t.rate) - F(t.refinancing_rate)) * F(increment)) / F(t.rate))
                taxable = dbl(share)
            tax = dbl(F(taxable) * F(t.tax_rate))
        found = (dbl(F(gross) - F(tax)), increment)
        self.periods[key] = found
        return found

    def amount_periods(self, months, phase, balance, credits):
        """The periods of one amount paid in at the end of month `phase` and kept `months`
        months, in time order; each credit is (the month it ends, the interest)."""
        mode = self.terms.mode
        ends = []
        if mode == NONE:
            ends = [phase + months]
        elif mode == MONTHLY:
            ends = [phase + k for k in range(1, months + 1)]
        else:
            p = PERIOD[mode]
            t, left = phase, months
            r = phase % p
            if r > 0:
                length = min(p - r, left)
                t += length
                left -= length
                ends.append(t)
            while left > 0:
                t += p if left >= p else left
                left -= p
                ends.append(t)
        start = phase
        for end in ends:
            balance, increment = self.period(end - start, balance)
            if credits is not None:
                credits.append((end, increment))
            start = end
        return balance

    def project(self, months, credits=None):
        """The balance after `months` months; credits, if given, collects every period's
        (end month, interest) in the projection's call order."""
        t = self.terms
        if t.mode == NONE and months <= 0:
            # The initial deposit's one period, also of a count of 0 or less.
            balance, increment = self.period(months, t.deposit)
            if credits is not None:
                credits.append((months, increment))
            return balance
        s = self.amount_periods(max(months, 0), 0, t.deposit, credits)
        for b in range(1, months):
            if t.mode in (NONE, MONTHLY):
                v = self.amount_periods(b, months - b, t.top_up, credits)
            else:
                v = self.amount_periods(months - b, b, t.top_up, credits)
            s = dbl(F(v) + F(s))
        return s

    def interest_total(self, credits):
        total = 0.0
        for _, increment in credits:
            total = dbl(F(total) + F(increment))
        return total


# ---------------------------------------------------------------------------------------------
# The existing rule's figures (for the self-check)


def refinancing_rule_figures(terms, months):
    projection = Projection(terms)
    credits = []
    final = projection.project(months, credits)
    interest = projection.interest_total(credits)
    taxable = 0.0
    if terms.rate > terms.refinancing_rate:
        taxable = dbl(
            ext(ext(ext(F(terms.rate) - F(terms.refinancing_rate)) * F(interest)) / F(terms.rate))
        )
    tax = dbl(F(taxable) * F(terms.tax_rate))
    return dict(months=months, interest=interest, taxable=taxable, tax=tax,
                net=ext(F(interest) - F(tax)), final=final)


# ---------------------------------------------------------------------------------------------
# The income-tax rule

SEARCH_BOUND = 1200
INSURANCE_LIMIT_KOPECKS = 1_400_000_00


def tax_free_kopecks(year, key_rate):
    if year == 2023:
        return 150_000_00
    if year in (2024, 2025):
        return 210_000_00
    return kopecks(ext(1_000_000 * F(key_rate)))


def exempt_year(year):
    """Federal Law 67-FZ of 26.03.2022: interest received in 2021 and 2022 is not taxed."""
    return year <= 2022


def threshold_kopecks(year):
    return 5_000_000_00 if year <= 2024 else 2_400_000_00


def base(x, allowance):
    return max(0, x - allowance)


def tax_roubles(x, allowance, threshold):
    """13 % up to the threshold and 15 % above it, to whole roubles, half a rouble up."""
    b = base(x, allowance)
    hundredths_of_kopecks = 13 * min(b, threshold) + 15 * max(0, b - threshold)
    return (hundredths_of_kopecks + 5000) // 10000


class IncomeTaxCase:
    """One console call under the income-tax rule, given as the texts the tool is handed."""

    def __init__(self, texts):
        self.texts = texts
        self.terms = Terms(read_amount(texts["deposit"]), read_amount(texts["top-up"]),
                           read_percentage(texts["rate"]), texts["mode"])
        year, month = texts["start"].split("-")
        self.start_index = int(year) * 12 + int(month) - 1
        self.key_rate = read_percentage(texts["key-rate"])
        self.other = kopecks(read_amount(texts["other-interest"]))

    def months(self, projection):
        if self.texts["task"] == "size":
            return int(self.texts["term"])
        target = read_thousands(self.texts["target"])
        for m in range(SEARCH_BOUND + 1):
            if projection.project(m) > target:
                return m
        raise ValueError("the target is out of the search's reach")

    def solve(self, months=None, projection=None):
        """The month count (the task's, unless given), the final savings, the interest total
        and each year's interest."""
        projection = projection or Projection(self.terms)
        if months is None:
            months = self.months(projection)
        credits = []
        final = projection.project(months, credits)
        interest = projection.interest_total(credits)
        by_year = {}
        for end, increment in credits:
            if end < 1:
                # The one period of a term of 0 months or less ends in no month of the term
                # (months count from 1), so no year receives it.
                continue
            year = (self.start_index + end) // 12
            by_year[year] = dbl(F(by_year.get(year, 0.0)) + F(increment))
        return months, final, interest, by_year

    def report(self, separator=",", months=None, projection=None):
        """The report's lines from the separator on: the result lines, the years' lines and
        the deposit-insurance line; for the given term, if one is given."""
        months, final, interest, by_year = self.solve(months, projection)
        year_lines, taxable_total, tax_total = [], 0, 0
        # Tax Code art. 214.2 p. 1: a deposit whose rate never passes 1 % a year is left out of
        # the base; the rate here never changes.
        low_rate = self.terms.rate <= dbl(F(1, 100))
        for year in sorted(by_year):
            received = kopecks(by_year[year])
            if exempt_year(year) or low_rate:
                # Neither taxed nor using the tax-free amount: all of it is tax-free.
                allowance, taxable, tax = received, 0, 0
            else:
                allowance = tax_free_kopecks(year, self.key_rate)
                threshold = threshold_kopecks(year)
                o = self.other
                taxable = base(received + o, allowance) - base(o, allowance)
                tax = tax_roubles(received + o, allowance, threshold) - tax_roubles(
                    o, allowance, threshold)
            taxable_total += taxable
            tax_total += tax
            year_lines.append(f"{year}: проценты {kopeck_text(received, separator)} руб., "
                              f"необлагаемый доход {kopeck_text(allowance, separator)} руб., "
                              f"налог {tax} руб.")

        net = ext(F(interest) - tax_total)
        lines = [
            "-" * 42,
            "Продолжительность сбережений: " + f"{months:>10}" + " мес.",
            "Сумма начисленных процентов:  " + fixed_field(interest, separator) + " руб.",
            "Налогооблагаемый доход:       " + kopeck_text(taxable_total, separator).rjust(10)
            + " руб.",
            "Сумма налога:                 " + fixed_field(tax_total, separator) + " руб.",
            "Чистая прибыль:               " + fixed_field(net, separator) + " руб.",
            "Сумма сбережений:             " + fixed_field(final, separator) + " руб.",
        ] + year_lines
        limit = F(INSURANCE_LIMIT_KOPECKS, 100)
        if F(final) > limit:
            above = kopeck_text(kopecks(F(final) - limit), separator)
            # Since the calendar month in which the savings first passed the limit, the
            # opening month when the deposit alone passes it.
            projection = projection or Projection(self.terms)
            first = next(m for m in range(0, months + 1)
                         if F(self.terms.deposit if m == 0 else projection.project(m)) > limit)
            year, month = divmod(self.start_index + first, 12)
            lines.append(f"Сверх страхового возмещения (1400000{separator}00 руб.): {above} руб., "
                         f"с {month + 1:02d}.{year}")
        return lines

    def header_values(self, separator=","):
        """The three header lines that this rule puts in place of the tax lines, each as
        (label, figure) without the padding."""
        month = self.start_index % 12 + 1
        year = self.start_index // 12
        return [
            ("Начало вклада:", f"{month:02d}.{year}"),
            ("Ключевая ставка:", kopeck_text(kopecks(ext(F(self.key_rate) * 100)), separator)),
            ("Проценты по другим вкладам:", kopeck_text(self.other, separator)),
        ]


# ---------------------------------------------------------------------------------------------
# Self-check against figures worked out by hand


def self_check():
    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: got {got!r}, expected {wanted!r}")

    rate, refin, tax = read_percentage("12"), read_percentage("11"), read_percentage("35")
    expect("12 % is the double nearest 0.12", rate, 0.12)
    expect("35 % is the double nearest 0.35", tax, 0.35)
    expect("rounding to 64 bits: ties to even", round_bits(F(2**64 + 1), 64), F(2**64))
    expect("rounding to 64 bits: above the tie", round_bits(F(2**65 + 3), 64), F(2**65 + 4))
    # A double rounding that differs from rounding once: 1 + 2^-53 + 2^-64 goes to 1 + 2^-53
    # in 64 bits and then, a tie, to 1.
    expect("double rounding", dbl(1 + F(1, 2**53) + F(1, 2**64)), 1.0)

    for value, text in [(F(1, 8), "0,13"), (F(-1, 8), "-0,13"), (F(2.675), "2,67"),
                        (F(-1, 1000), "0,00"), (F(123456789, 10), "12345678,90")]:
        expect(f"field of {value}", kopeck_text(kopecks(value)), text)

    # One period, 12 months on 12 000 at 12 % with 35 % above 11 %.
    one = Projection(Terms(12000.0, 0.0, rate, NONE, tax, refin))
    expect("one period", one.period(12, 12000.0), (13398.0, 1440.0))

    # The worked quarterly schedule: 10 000 plus 1 000 a month, 5 months.
    worked = Projection(Terms(10000.0, 1000.0, rate, QUARTERLY, tax, refin))
    credits = []
    final = worked.project(5, credits)
    expect("worked schedule balance", kopecks(final), 14588_72)
    expect("worked schedule interest", kopecks(worked.interest_total(credits)), 606_41)
    expect("worked schedule increments",
           [round(float(i), 3) for _, i in credits],
           [300, 205.825, 20, 20.388, 10, 20.194, 20, 10])
    expect("worked schedule crediting months", [e for e, _ in credits], [3, 5, 3, 5, 3, 5, 5, 5])

    table = [
        (NONE, 12000.0, 0.0, 12, 13398.0, 1440.0),
        (MONTHLY, 12000.0, 0.0, 12, 13475_12, 1519_43),
        (QUARTERLY, 12000.0, 0.0, 12, 13460_27, 1504_14),
        (HALF_YEARLY, 12000.0, 0.0, 12, 13438_72, 1481_94),
        (YEARLY, 12000.0, 0.0, 12, 13398.0, 1440.0),
        (YEARLY, 10000.0, 1000.0, 15, 26528_22, 2604_17),
        (QUARTERLY, 10000.0, 1000.0, 2, 11203.875, 210.0),
        (NONE, 10000.0, 1000.0, -3, 9708.75, -300.0),
        (MONTHLY, 10000.0, 1000.0, -3, 10000.0, 0.0),
        (MONTHLY, 10000.0, 1000.0, 0, 10000.0, 0.0),
    ]
    for mode, deposit, top_up, months, balance, total in table:
        p = Projection(Terms(deposit, top_up, rate, mode, tax, refin))
        credits = []
        got_balance = p.project(months, credits)
        got_total = p.interest_total(credits)
        if isinstance(balance, int):
            got_balance, got_total = kopecks(got_balance), kopecks(got_total)
        expect(f"mode {mode}, {months} months", (got_balance, got_total), (balance, total))
    for mode in range(5):
        p = Projection(Terms(10000.0, 1000.0, rate, mode, tax, refin))
        credits = []
        got = (kopecks(p.project(1, credits)), p.interest_total(credits))
        expect(f"mode {mode}, one month", got, (10097_08, 100.0))

    # The window's initial terms: 121 months to pass 100 thousand.
    initial = Terms(50000.0, 0.0, read_percentage("10"), NONE, tax, refin)
    p = Projection(initial)
    months = next(m for m in range(1300) if p.project(m) > read_thousands("100"))
    figures = refinancing_rule_figures(initial, months)
    expect("initial terms, time task",
           (months, kopecks(figures["interest"]), kopecks(figures["final"])),
           (121, 50416_67, 100416_67))
    initial.mode = MONTHLY
    p = Projection(initial)
    months = next(m for m in range(1300) if p.project(m) > read_thousands("100"))
    expect("initial terms, monthly, time task",
           (months, kopecks(refinancing_rule_figures(initial, months)["final"])),
           (84, 100396_01))
    small = refinancing_rule_figures(Terms(12000.0, 0.0, rate, NONE, tax, refin), 12)
    expect("12 000 at 12 %, taxable and tax",
           (kopecks(small["taxable"]), kopecks(small["tax"]), kopecks(small["net"])),
           (120_00, 42_00, 1398_00))

    # The new user's deposit under the existing rule: 1 000 000 at 16 %, monthly, 12 months.
    million = refinancing_rule_figures(
        Terms(1e6, 0.0, read_percentage("16"), MONTHLY, tax, refin), 12)
    expect("a million under the existing rule",
           (kopecks(million["tax"]), kopecks(million["final"])), (18689_44, 1152185_47))

    # The same deposit under the income-tax rule.
    def million_case(start, **more):
        texts = {"deposit": "1000000", "top-up": "0", "rate": "16", "mode": MONTHLY,
                 "task": "size", "term": "12", "start": start, "key-rate": "16",
                 "other-interest": "0"}
        texts.update(more)
        return IncomeTaxCase(texts).report()

    december = million_case("2026-12")
    expect("opened in December 2026", december[1:], [
        "Продолжительность сбережений:         12 мес.",
        "Сумма начисленных процентов:   172270,80 руб.",
        "Налогооблагаемый доход:         12270,80 руб.",
        "Сумма налога:                    1595,00 руб.",
        "Чистая прибыль:                170675,80 руб.",
        "Сумма сбережений:             1172270,80 руб.",
        "2027: проценты 172270,80 руб., необлагаемый доход 160000,00 руб., налог 1595 руб.",
    ])
    june = million_case("2026-06")
    expect("opened in June 2026: no tax", june[4], "Сумма налога:                       0,00 руб.")
    expect("opened in June 2026: two years", [line[:5] for line in june[7:]], ["2026:", "2027:"])

    # A quarterly term of 5 months opened in November credits at the ends of months 3 and 5,
    # February and April; a monthly one from December on.
    for mode, years in [(QUARTERLY, ["2027:"]), (MONTHLY, ["2026:", "2027:"]),
                        (NONE, ["2027:"])]:
        lines = IncomeTaxCase({"deposit": "100000", "top-up": "1000", "rate": "12", "mode": mode,
                               "task": "size", "term": "5", "start": "2026-11",
                               "key-rate": "16", "other-interest": "0"}).report()
        expect(f"mode {mode} opened in November: years", [line[:5] for line in lines[7:]], years)

    # A term of no months credits nothing to any year; its interest total stays untaxed.
    for mode, term, interest in [(NONE, "0", "0,00"), (NONE, "-3", "-300,00"),
                                 (MONTHLY, "0", "0,00")]:
        lines = IncomeTaxCase({"deposit": "10000", "top-up": "1000", "rate": "12", "mode": mode,
                               "task": "size", "term": term, "start": "2026-12",
                               "key-rate": "16", "other-interest": "0"}).report()
        expect(f"mode {mode}, term {term}", (len(lines), lines[2].split()[-2]), (7, interest))

    # The tax in whole roubles and at the margin.
    for x, wanted in [(160000_00 + 3_84, 0), (160000_00 + 3_85, 1), (160000_00, 0),
                      (160000_00 + 2_400_000_00 + 100_00, 312_000 + 15)]:
        expect(f"tax of {x} kopecks", tax_roubles(x, 160000_00, 2_400_000_00), wanted)
    expect("the tax-free amount from the key rate", tax_free_kopecks(2027, read_percentage("16")),
           160000_00)
    expect("the tax-free amount of 2024", tax_free_kopecks(2024, read_percentage("16")), 210000_00)

    return failures


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    problems = self_check()
    for problem in problems:
        print(problem)
    print("model self-check:", "FAILED" if problems else "passed")
    sys.exit(1 if problems else 0)
