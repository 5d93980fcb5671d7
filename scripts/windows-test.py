#!/usr/bin/env python3
"""Runs the Windows build of the core under Wine; scripts/windows-test.sh prepares and calls it.

Every unit test program of the core must pass, and nakopus-report.exe must print byte for byte
what the Linux build's nakopus-report prints (stdout, stderr and the exit status) on the fixed
cases of the console tests and on seeded random cases, and show the same text on a console. Wine runs from a fresh prefix with one
wineserver kept alive throughout. A Wine start that fails in Wine itself (status 1 and no
output at all under parallel load, or the loader's assertion at exit) is run once more, and
the output says so.
"""

import argparse
import collections
import concurrent.futures
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

LINE_LOCK = threading.Lock()


def say(text):
    with LINE_LOCK:
        print(text, flush=True)


class Outcome:
    def __init__(self, code, out, err):
        self.code, self.out, self.err = code, out, err

    def key(self):
        return (self.code, self.out, self.err)

    # What went wrong in Wine itself rather than in the program, or None: a start that ends
    # with status 1 and no output at all under parallel load, or the Linux loader under Wine
    # tripping over its own assertion while the process exits (seen once in a few thousand).
    def wine_flake(self):
        if self.code == 1 and not self.out and not self.err:
            return 'the Wine start ended with status 1 and no output'
        if b'Inconsistency detected by ld.so' in self.err:
            return "Wine's loader failed an assertion at exit"
        return None


def run(command, env, timeout):
    # Files, not pipes: Wine's own service processes, started along with a program, inherit
    # its standard handles and would hold a pipe open long after the program has ended.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        try:
            code = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                  env=env, timeout=timeout, check=False).returncode
        except subprocess.TimeoutExpired:
            code = 'timeout after %d s' % timeout
        out.seek(0)
        err.seek(0)
        return Outcome(code, out.read(), err.read())


class Wine:
    """One fresh prefix and one wineserver for the whole run."""

    def __init__(self, prefix, locales):
        self.env = dict(os.environ)
        self.env.update(WINEPREFIX=str(prefix), WINEDEBUG='-all',
                        # No installer dialogs for Wine's .NET and HTML engines.
                        WINEDLLOVERRIDES='mscoree,mshtml=',
                        LC_ALL='C.UTF-8', LANG='C.UTF-8')
        self.russian_env = dict(self.env, LC_ALL='ru_RU.UTF-8', LANG='ru_RU.UTF-8',
                                LOCPATH=str(locales))
        self.retries = 0
        self.retry_lock = threading.Lock()

    def start(self):
        started = time.monotonic()
        # The server first, kept alive across all the short runs; wineboot then makes the
        # prefix under it.
        Path(self.env['WINEPREFIX']).mkdir(parents=True)
        subprocess.run(['wineserver', '-p'], env=self.env, check=True)
        boot = run(['wineboot', '-i'], self.env, 600)
        if boot.code != 0:
            sys.exit('wineboot -i failed (%s):\n%s' % (boot.code, boot.err.decode(errors='replace')))
        say('Wine prefix made in %.1f s' % (time.monotonic() - started))

    def stop(self):
        subprocess.run(['wineserver', '-k'], env=self.env, check=False)

    def run(self, command, label, timeout, russian=False):
        env = self.russian_env if russian else self.env
        outcome = run(['wine'] + command, env, timeout)
        flake = outcome.wine_flake()
        if flake:
            with self.retry_lock:
                self.retries += 1
            say('retried %s: %s' % (label, flake))
            outcome = run(['wine'] + command, env, timeout)
        return outcome


# The fixed cases: those of tests/report/report_tool_test.cmake, the README's example and the
# tables of the report and hostile-text tests, as options of the tool.
def fixed_cases():
    cases = [
        ['--sep', ','], ['--sep', ',', '--task', 'size'], ['--sep', ',', '--profit', 'abc'],
        ['--sep', ',', '--task', 'size', '--profit', '0', '--refin', '-1'],
        ['--bogus', '1'], ['--cap', '5'],
        ['--sep', '.', '--task', 'size', '--term', '2', '--cap', '2', '--begin', '10000',
         '--renewal', '1000', '--profit', '12', '--schedule'],
        ['--sep', ',', '--profit', 'abc', '--schedule'],
        ['--sep', ',', '--task', 'size', '--term', '10', '--cap', '1', '--begin', '1e307',
         '--profit', '1200', '--refin', '1200', '--schedule'],
        ['--sep', ',', '--profit', '0', '--schedule'], ['--task', 'size', '--term', '1201', '--schedule'],
        ['--help'], ['--version'], ['--schedule', '--bogus'], ['--schedule', '1'],
        ['--sep'], ['--sep', ',,'], ['--task', 'both'], ['--cap', '-2'], [],
        # One character but two bytes in UTF-8: bad usage, unless the arguments were squeezed
        # through a code page on the way.
        ['--sep', 'é'], ['--sep', 'ё'], ['--sep', '٫'],
        # What was wrong: the reason for a usage error, the option and text of an input error.
        ['-h'], ['--frobnicate'], ['--sep', ',', 'extra'], ['--rate', '10', '--deposit'],
        ['--schedule', '--yield'], ['--schedule=1'], ['--sep', 'ab'], ['--sep', '5'],
        ['--capitalisation', 'Monthly'], ['--task', 'both'], ['--deposit=abc'],
        ['--sep=,', '--task=size', '--deposit=12000'], ['--tax', 'x', '--deposit', '1e400'],
        ['--target', '1e306'], ['--task', 'size', '--term', '2147483648'],
        ['--deposit', 'Ёлка'], ['--compare', 'c.nakopus', '--rate', '10'],
    ]
    terms = ['--sep', ',', '--task', 'size', '--cap', '2', '--renewal', '1000']
    cases.append(terms + ['--term', '36', '--schedule'])
    cases += [terms + ['--term', str(month)] for month in range(1, 37)]
    cases += [['--sep', sep, '--cap', str(cap), '--task', task]
              for sep in ',.' for cap in range(-1, 5) for task in ('time', 'size')]
    cases += [['--profit', '0'], ['--profit', '12', '--tax', '100', '--refin', '0'],
              ['--sep', ',', '--begin', '1,7e308', '--task', 'size']]
    fields = ['--begin', '--renewal', '--profit', '--target', '--tax', '--refin']
    for blank in ('', ' ', '   '):
        cases += [[field, blank] for field in fields]
        cases += [['--task', 'size', '--term', blank], ['--term', blank],
                  ['--task', 'size', '--target', blank]]
    zeros = '0' * 20000
    cases += [['--begin', zeros + '50000'], ['--begin', '50000' + ' ' * 20000],
              ['--profit', '1' * 20000], ['--profit', '0,' + zeros + '1'],
              ['--profit', '10,' + '1' * 20000], ['--task', 'size', '--term', zeros + '12'],
              ['--task', 'size', '--term', '$' + zeros]]
    for text in ['nan', 'NaN', 'inf', '-inf', 'Infinity', '1.#INF', '0x', '0x10', '$', '$10', '-',
                 '+', '1e4932', '1E5000', '1e500', '1 000', '1_000', '1e3e3', '1,2,3', '--1',
                 '+-1', 'e5', '5\t', '1e308', ',e', '1e306']:
        cases.append(['--begin', text])
    for text in ['0x', '$', 'x', '-', '+', '12,5', '1e3', '12 ', '0x1G', '$100000000', '2147483648',
                 '-2147483649', 'nan', '0x10', '$C', '2147483647', '1201']:
        cases.append(['--task', 'size', '--term', text])
    cases += [['--task', 'size', '--term', '-2147483648', '--cap', '0'],
              ['--task', 'size', '--term', '-2147483648', '--cap', '1'],
              ['--task', 'size', '--term', '-$80000000', '--cap', '4'],
              ['--task', 'size', '--term', '1200', '--cap', '1'],
              ['--renewal', ','], ['--profit', ','], ['--profit', '.'], ['--profit', '10.5'],
              ['--profit', '.5'], ['--profit', '10,5.'], ['--profit', '10,,5'],
              ['--sep', '.', '--profit', '.'], ['--sep', '.', '--profit', '10,5'],
              ['--profit', '1E-4999']]
    for tax in ('-35', '2000'):
        cases.append(['--task', 'size', '--cap', '0', '--begin', '12000', '--profit', '12',
                      '--tax', tax])
    for text in ['\u0665\u0660\u0660\u0660\u0660', '\u06F5\u06F0\u06F0\u06F0\u06F0',
                 '\uFF15\uFF10\uFF10\uFF10\uFF10', '\u0965\u0966', '\u00A050000', '50000\u00A0',
                 '\u22125', '5\u066B5', '\ufeff50000']:
        cases += [['--begin', text], ['--task', 'size', '--term', text]]
    cases += [['--task', 'size', '--begin', '1e308', '--profit', '1e6'],
              ['--task', 'size', '--begin', '1,7e308', '--renewal', '1,7e308', '--profit', '0',
               '--refin', '0', '--term', '2'],
              ['--cap', '1', '--begin', '1e300', '--profit', '1e300', '--target', '1e303'],
              ['--profit', '0', '--renewal', '100', '--refin', '-1'],
              ['--cap', '0', '--target', '1e300'], ['--cap', '1', '--target', '-1e300'],
              ['--sep', ',', '--task', 'size', '--cap', '1', '--term', '1200', '--renewal', '1000',
               '--schedule']]
    # The yield lines, and a saved comparison's table (a path of the same file for both).
    saved = Path(__file__).resolve().parent.parent / 'tests' / 'report'
    cases += [['--sep', ',', '--yield'], ['--sep', ',', '--task', 'size', '--cap', '1', '--yield'],
              terms + ['--term', '36', '--yield'], ['--yield', '--schedule'],
              ['--sep', ',', '--compare', str(saved / 'comparison.nakopus')],
              ['--sep', '.', '--compare', str(saved / 'comparison.nakopus')],
              ['--compare', str(saved / 'default_report.txt')],
              ['--compare', str(saved / 'missing.nakopus')], ['--compare']]
    # The income-tax rule: its year lines and totals in every mode, both tasks, the schedule,
    # the yield, the insurance line, and its values out of form or range.
    rule = ['--sep', ',', '--tax-rule', 'income-tax', '--deposit', '1000000', '--rate', '16']
    for cap in ('none', 'monthly', 'quarterly', 'half-yearly', 'yearly'):
        for start in ('2023-11', '2025-06', '2026-12'):
            cases += [rule + ['--capitalisation', cap, '--start', start, '--task', 'size',
                              '--term', '30', '--other-interest', '150000'],
                      rule + ['--capitalisation', cap, '--start', start, '--target', '1500']]
    cases += [rule + ['--start', '2026-12', '--task', 'size', '--term', '24', '--schedule'],
              rule + ['--start', '2026-12', '--task', 'size', '--yield', '--key-rate', '21'],
              rule + ['--start', '2030-01', '--task', 'size', '--term', '120',
                      '--other-interest', '3000000,5'],
              rule + ['--start', '2022-12'], rule + ['--start', '2026-13'],
              rule + ['--key-rate', '101'], rule + ['--other-interest', '-1'],
              ['--tax-rule', 'ndfl'], ['--tax-rule', 'refinancing', '--key-rate', 'x']]
    # The dated deposit: every crediting day, card and basis, operations and rate steps, both
    # tasks, the statement and the yield, its refusals, and a comparison with a dated offer.
    dated = ['--sep', ',', '--open', '2026-12-16', '--deposit', '1000000', '--rate', '18',
             '--rate-step', '2027-03-16:15', '--operation', '2027-05-20:200000',
             '--operation', '2027-09-01:-300000', '--min-balance', '500000']
    for cap in ('none', 'monthly', 'quarterly', 'half-yearly', 'yearly'):
        for day in ('opening', 'month-end'):
            cases += [dated + ['--capitalisation', cap, '--credit-day', day, '--task', 'size',
                               '--term', '24', '--yield'],
                      dated + ['--capitalisation', cap, '--credit-day', day, '--interest-to',
                               'card', '--day-basis', '365', '--target', '1300']]
    cases += [dated + ['--capitalisation', 'monthly', '--task', 'size', '--schedule'],
              dated + ['--task', 'size', '--term-days', '367', '--schedule'],
              dated + ['--task', 'size', '--min-balance', '1000000'],
              dated + ['--task', 'size', '--operation', '2027-02-31:1'],
              dated + ['--tax', '13'], ['--term-days', '30'],
              ['--compare', str(saved / 'dated_comparison.nakopus')]]
    return [('fixed %d' % (i + 1), case, False) for i, case in enumerate(cases)]


# Without --sep the tool takes the separator of the user's regional settings: a comma in
# Russian on both systems.
def russian_cases():
    cases = [[], ['--profit', '10,5'], ['--profit', '10.5'], ['--task', 'size', '--schedule'],
             ['--sep', '.', '--profit', '10.5']]
    return [('Russian locale %d' % (i + 1), case, True) for i, case in enumerate(cases)]


class CaseMaker:
    """Random but reproducible options: every field's text from a small grammar of valid,
    odd and invalid forms, both separators, every capitalisation item, both tasks, the
    schedule on some, and terms chosen to end in faults and notices now and then."""

    ODD_TEXTS = ['', ' ', 'abc', 'nan', 'inf', '-inf', '0x10', '$10', '1,2,3', '1 000', '--1',
                 '+-1', 'e5', '1e', '-', '+', '"5"', '5\\', '\\"', '\'5\'', 'a b', '5\t',
                 '\u00a05', '５', '−5', '5\u066b5', 'Ёлка', '\U0001F4B0', '1e4932', '-1e4933',
                 '1e-5000', '1E499', '0,0', ',', '.', '1e3e3', '\\', '"']

    def __init__(self, seed):
        self.rng = random.Random(seed)

    def digits(self, low, high):
        return ''.join(self.rng.choice('0123456789') for _ in range(self.rng.randint(low, high)))

    def number(self, whole_max, decimals, sep):
        rng = self.rng
        text = str(rng.randint(0, whole_max))
        if decimals and rng.random() < 0.6:
            text += sep + self.digits(1, decimals)
        return text

    def real(self, sep, whole_max, decimals):
        rng = self.rng
        r = rng.random()
        if r < 0.5:
            return self.number(whole_max, decimals, sep)
        if r < 0.6:  # exponent forms
            mantissa = self.number(99, 3, sep)
            return mantissa + rng.choice('eE') + rng.choice(['', '+', '-']) + str(rng.randint(0, 12))
        if r < 0.72:  # odd but valid: blanks, signs, leading zeros, lone separators
            forms = [' ' * rng.randint(1, 3) + self.number(whole_max, decimals, sep),
                     self.number(whole_max, decimals, sep) + ' ' * rng.randint(1, 3),
                     rng.choice('+-') + self.number(whole_max, decimals, sep),
                     '0' * rng.randint(1, 30) + self.number(whole_max, decimals, sep),
                     sep, '-' + sep, sep + self.digits(1, 5), self.digits(1, 3) + sep,
                     self.digits(1, 3) + 'e', sep + 'E5', '1e0000000003']
            return rng.choice(forms)
        if r < 0.8:  # long digit strings, some far beyond the significand
            return self.digits(1, 40) + sep + self.digits(0, rng.choice([20, 300, 3000]))
        if r < 0.86:  # extremes
            return rng.choice(['1e308', '1,7e308', '-1e308', '1e-320', '1e-400', '4e-4951',
                               '1E500', '1,18973149535723176502e4932', '0,' + '0' * 400 + '1',
                               '1e300', '1e-300', '-0', '1e15', '123456789012345678901234'
                               ]).replace(',', sep)
        if r < 0.92:  # the other separator
            other = '.' if sep == ',' else ','
            return self.number(whole_max, 3, other)
        return rng.choice(self.ODD_TEXTS)

    def whole(self, term_max):
        rng = self.rng
        r = rng.random()
        if r < 0.7:
            return str(rng.randint(0, term_max))
        if r < 0.8:
            return rng.choice(['-', '']) + rng.choice(['$', 'x', 'X', '0x', '0X']) + \
                '%x' % rng.randint(0, 200)
        if r < 0.88:
            return rng.choice([str(rng.randint(1201, 2**31 - 1)), str(-rng.randint(0, 2**31)),
                               ' ' * rng.randint(1, 3) + str(rng.randint(0, 99)),
                               '+' + str(rng.randint(0, 99)), '0' * 50 + '7', '2147483648',
                               '-2147483649', '$FFFFFFFF', '0x80000000', '-$80000000'])
        return rng.choice(['', ' ', '12 ', '12,5', '1e3', 'abc', '0x1G', '$', '0x', '١٢', '"12"'])

    def case(self):
        rng = self.rng
        args = []
        sep = rng.choice([',', '.'])
        sep_choice = rng.random()
        if sep_choice < 0.85:
            args += ['--sep', sep]
        elif sep_choice < 0.97:
            sep = '.'  # the locale's under C.UTF-8
        else:
            args += ['--sep', rng.choice(['', ',.', 'ab'])]
        time_task = rng.random() < 0.5
        schedule = rng.random() < 0.15
        options = []
        cap = rng.random()
        if cap < 0.6:
            options.append(['--cap', str(rng.randint(-1, 4))])
        elif cap < 0.9:
            options.append(['--capitalisation', rng.choice(
                ['none', 'monthly', 'quarterly', 'half-yearly', 'yearly'])])
        elif cap < 0.95:
            options.append(['--cap', rng.choice(['5', 'x', '', '01', '-0'])])
        task = rng.random()
        if task < 0.9:
            options.append(['--task', 'time' if time_task else 'size'])
        elif task < 0.93:
            options.append(['--task', rng.choice(['', 'Time', 'sizes'])])
        # Each field under its name or its earlier one.
        fields = [(('--deposit', '--begin'), 10**7, 2), (('--top-up', '--renewal'), 10**5, 2),
                  (('--rate', '--profit'), 30, 3), (('--target',), 10**4, 3),
                  (('--tax',), 100, 2), (('--refinancing-rate', '--refin'), 30, 2)]
        for names, whole_max, decimals in fields:
            if rng.random() < 0.6:
                options.append([rng.choice(names), self.real(sep, whole_max, decimals)])
        if rng.random() < 0.6:
            # A schedule has a row for each month: keep most of them short.
            options.append(['--term', self.whole(120 if schedule else 1300)])
        special = rng.random()
        if special < 0.04:  # faults
            options.append(rng.choice([
                ['--task', 'size', '--profit', '0', '--refin', '-1'],
                ['--task', 'size', '--begin', '1e308', '--profit', '1e6'],
                ['--begin', '1e300', '--profit', '1e300', '--target', '1e303', '--cap', '1'],
                ['--task', 'size', '--begin', '1e307', '--profit', '1200', '--refin', '1200',
                 '--cap', '1', '--term', str(rng.randint(1, 20))],
            ]))
        elif special < 0.08:  # notices
            options.append(rng.choice([
                ['--profit', '0', '--renewal', '0', '--task', 'time'],
                ['--target', '1e300', '--task', 'time'],
                ['--task', 'size', '--term', str(rng.randint(1201, 5000))],
            ]))
        if schedule:
            options.append(['--schedule'])
        if rng.random() < 0.02:
            options.append([rng.choice(['--help', '--version', '--bogus'])])
        rng.shuffle(options)
        for option in options:
            args += option
        if rng.random() < 0.02:
            args.append(rng.choice(['--profit', '--term', '--sep']))  # an option without its value
        return args


def show(outcome):
    def lines(data):
        return data.decode('utf-8', errors='backslashreplace').splitlines()
    return 'exit %s; stdout %d lines, first %r; stderr %r' % (
        outcome.code, len(lines(outcome.out)), lines(outcome.out)[:1], lines(outcome.err)[:2])


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a.splitlines(), b.splitlines())):
        if x != y:
            return 'line %d: %r vs %r' % (i + 1, x[:200], y[:200])
    return 'lengths %d vs %d bytes' % (len(a), len(b))


def compare(wine, linux_tool, windows_tool, name, args, russian):
    linux_env = wine.russian_env if russian else wine.env
    expected = run([str(linux_tool)] + args, linux_env, 600)
    got = wine.run([str(windows_tool)] + args, name, 600, russian)
    if expected.key() == got.key():
        return True, expected.code
    shown = shlex.join(args)
    if len(shown) > 300:
        shown = shown[:300] + '… (%d characters)' % len(shown)
    details = ['FAIL %s: %s' % (name, shown),
               '  Linux:   ' + show(expected), '  Windows: ' + show(got)]
    for label, x, y in (('stdout', expected.out, got.out), ('stderr', expected.err, got.err)):
        if x != y:
            details.append('  %s differs at %s' % (label, first_difference(x, y)))
    say('\n'.join(details))
    return False, expected.code


def console_text(data):
    """What a terminal shows, in words: Wine's console draws with escape sequences."""
    data = re.sub(rb'\x1b\][^\x07]*\x07', b'', data)
    data = re.sub(rb'\x1b\[(\d*)C', lambda m: b' ' * int(m.group(1) or 1), data)
    data = re.sub(rb'\x1b\[[?0-9;]*[A-Za-z]', b'', data)
    return data.decode('utf-8', errors='replace').split()


def compare_on_console(wine, linux_tool, windows_tool, args):
    """The tool on a console (Wine makes one of a pseudo-terminal): the same words as the
    Linux tool writes to its two streams, in UTF-8, and the same exit status."""
    expected = run([str(linux_tool)] + args, wine.env, 600)
    command = shlex.join(['wine', str(windows_tool)] + args)
    shown = run(['script', '-qec', command, '/dev/null'], wine.env, 600)
    words = console_text(expected.out + expected.err)
    if shown.code == expected.code and console_text(shown.out) == words:
        return True
    say('FAIL on a console: %s\n  expected %r\n  shown    %r' % (
        shlex.join(args), ' '.join(words)[:300], ' '.join(console_text(shown.out))[:300]))
    return False


def run_unit_tests(wine, build, jobs):
    programs = sorted(build.glob('tests/*/*_tests.exe'))
    if not programs:
        sys.exit('no unit test programs in %s/tests' % build)

    def one(program):
        started = time.monotonic()
        outcome = wine.run([str(program)], program.name, 1800)
        seconds = time.monotonic() - started
        last = outcome.out.decode(errors='replace').strip().splitlines()[-1:] or ['']
        if outcome.code == 0:
            say('ok   %s (%.1f s) %s' % (program.name, seconds, last[0]))
            return True
        text = (outcome.out + outcome.err).decode(errors='replace').splitlines()
        failed = [line for line in text if 'FAILED' in line or 'Failure' in line]
        say('FAIL %s (exit %s, %.1f s)\n  %s' % (program.name, outcome.code, seconds,
                                                 '\n  '.join((failed or text)[-20:])))
        return False

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(one, programs))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--linux-tool', type=Path, required=True)
    parser.add_argument('--build', type=Path, required=True, help='the Windows build folder')
    parser.add_argument('--prefix', type=Path, required=True, help='a new folder for Wine')
    parser.add_argument('--locales', type=Path, required=True,
                        help='a folder holding the ru_RU.UTF-8 locale')
    parser.add_argument('--seed', type=int, default=2024)
    parser.add_argument('--count', type=int, default=3000)
    parser.add_argument('--jobs', type=int, default=2)
    options = parser.parse_args()
    windows_tool = options.build / 'tools' / 'nakopus-report.exe'

    wine = Wine(options.prefix, options.locales)
    wine.start()
    try:
        started = time.monotonic()
        say('== unit tests under Wine')
        unit = run_unit_tests(wine, options.build, options.jobs)
        say('unit tests: %d of %d programs passed in %.0f s' % (
            sum(unit), len(unit), time.monotonic() - started))

        cases = fixed_cases()
        if (options.locales / 'ru_RU.UTF-8').is_dir():
            cases += russian_cases()
        else:
            say('skipped: the default separator under a Russian locale (no ru_RU.UTF-8 in %s)'
                % options.locales)
        maker = CaseMaker(options.seed)
        cases += [('random %d (seed %d)' % (i + 1, options.seed), maker.case(), False)
                  for i in range(options.count)]
        started = time.monotonic()
        say('== nakopus-report.exe against %s: %d cases' % (options.linux_tool, len(cases)))
        # Each Wine process that starts under another Unix locale than the last writes its
        # locale's settings into the prefix's registry, where the others read the decimal
        # separator: so the Russian cases run on their own, after the rest.
        compared = []
        for russian in (False, True):
            batch = [case for case in cases if case[2] == russian]
            with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
                compared += pool.map(
                    lambda case: compare(wine, options.linux_tool, windows_tool, *case), batch)
        same = [alike for alike, _ in compared]
        statuses = collections.Counter(code for _, code in compared)
        say('differential: %d of %d cases alike in %.0f s; exit statuses %s; %d with --schedule' % (
            sum(same), len(same), time.monotonic() - started,
            ', '.join('%s: %d' % item for item in sorted(statuses.items(), key=str)),
            sum('--schedule' in case[1] for case in cases)))
        say('== nakopus-report.exe on a console')
        console = [compare_on_console(wine, options.linux_tool, windows_tool, args)
                   for args in (['--sep', ',', '--task', 'size'], ['--sep', ',', '--profit', 'abc'],
                                ['--sep', ',', '--profit', '0', '--schedule'])]
        say('console: %d of %d cases alike' % (sum(console), len(console)))
    finally:
        wine.stop()

    results = unit + same + console
    passed = sum(results)
    if wine.retries:
        say('%d Wine start(s) retried after a fault of Wine itself' % wine.retries)
    say('%d passed, %d failed' % (passed, len(results) - passed))
    return 0 if passed == len(results) else 1


if __name__ == '__main__':
    sys.exit(main())
