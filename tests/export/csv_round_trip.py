#!/usr/bin/env python3
"""The command line's CSV files, read back by Python's own CSV reader, against
the texts the same commands print for the window's grid and schedule table."""

import csv
import io
import os
import re
import subprocess
import sys

PROGRAM = sys.argv[1]
ENV = dict(os.environ, LC_ALL="C")
ENV.pop("DISPLAY", None)
ENV.pop("QT_QPA_PLATFORM", None)

# Mode, its row, column and body decimals, and a few inputs away from the defaults.
CASES = [
    ("payment", 2, 3, 2, ["--loan", "180000", "--rate", "7.125", "--rate-step", "0.25"]),
    ("loan", 2, 3, 2, ["--payment", "1200.5", "--payment-step", "100"]),
    ("rate", 2, 2, 3, ["--loan", "50000", "--months", "60", "--payment", "1000"]),
    ("term", 2, 2, 2, ["--loan", "3000", "--payment", "100", "--payment-step", "10"]),
]


# Loans for --schedule: loan, rate, months and the payment if one is given.
SCHEDULES = [
    ("100000", "8.75", "360", None),
    ("2500.75", "0", "13", None),
    ("250000", "6.125", "240", "2300"),
    ("1e9", "19.99", "1", None),
]


def run(arguments, command="--spread"):
    result = subprocess.run([PROGRAM, command] + arguments, env=ENV, capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{arguments}: status {result.returncode}: {result.stderr.decode()}")
    return result.stdout.decode("utf-8")


def shown_value(text):
    """A number as the grid shows it under the C locale: '($2,000)' is -2000."""
    negative = text.startswith("(") or text.startswith("-")
    value = float(re.sub(r"[^0-9.E-]", "", text.replace("(", "").lstrip("-")))
    return -value if negative else value


failures = []
for mode, row_decimals, column_decimals, body_decimals, inputs in CASES:
    arguments = ["--mode", mode] + inputs
    raw = run(arguments + ["--csv"])
    if not raw.endswith("\r\n") or raw.replace("\r\n", "").count("\n"):
        failures.append(f"{mode}: lines must end with CR LF")
    rows = list(csv.reader(io.StringIO(raw, newline=""), strict=True))
    shown = [line.split("\t") for line in run(arguments).split("\n")[:12]]

    if len(rows) != 13 or any(len(row) != 8 for row in rows):
        failures.append(f"{mode}: {len(rows)} lines, fields {[len(r) for r in rows]}")
        continue
    if rows[0][0] != f"mode={mode}" or rows[0][6:] != ["", ""]:
        failures.append(f"{mode}: first line {rows[0]}")
    named = dict(field.split("=", 1) for field in rows[0] if field)
    for option, value in zip(inputs[::2], inputs[1::2]):
        name = option[2:]
        if name in named and float(named[name].replace("1/4", "0.25")) != float(value):
            failures.append(f"{mode}: {name}={named[name]}, given {value}")
    if rows[1][0] != shown[0][0]:
        failures.append(f"{mode}: corner {rows[1][0]!r}, shown {shown[0][0]!r}")

    for r in range(12):
        for c in range(8):
            if r == 0 and c == 0:
                continue
            field = rows[r + 1][c]
            decimals = row_decimals if c == 0 else column_decimals if r == 0 else body_decimals
            if not re.fullmatch(r"-?\d+\.\d{%d}" % decimals, field):
                failures.append(f"{mode}: ({c}, {r}) {field!r} is not plain with {decimals} decimals")
                continue
            text = shown[r][c]
            digits_shown = len(text.split(".")[1].rstrip("%")) if "." in text and "E" not in text else 0
            if round(float(field), digits_shown) != round(shown_value(text.rstrip("%")), digits_shown):
                failures.append(f"{mode}: ({c}, {r}) {field!r} against the shown {text!r}")


def cents(field):
    return round(float(field) * 100)


def check_schedule(loan, rate, months, payment):
    """The file's months add up, end at 0.00, and are the numbers the table shows."""
    arguments = ["--loan", loan, "--rate", rate, "--months", months]
    if payment:
        arguments += ["--payment", payment]
    name = " ".join(arguments)
    raw = run(arguments + ["--csv"], "--schedule")
    if not raw.endswith("\r\n") or raw.replace("\r\n", "").count("\n"):
        return [f"{name}: lines must end with CR LF"]
    rows = list(csv.reader(io.StringIO(raw, newline=""), strict=True))
    if any(len(row) != 7 for row in rows):
        return [f"{name}: fields {[len(r) for r in rows]}"]
    problems = []
    named = dict(field.split("=", 1) for field in rows[0] if field)
    if list(named) != ["loan", "rate", "months", "payment"]:
        problems.append(f"{name}: first line {rows[0]}")
    if cents(named["loan"]) != round(float(loan) * 100) or float(named["rate"]) != float(rate):
        problems.append(f"{name}: first line {rows[0]}")
    if named["months"] != months or (payment and cents(named["payment"]) != cents(payment)):
        problems.append(f"{name}: first line {rows[0]}")
    if rows[1] != [
        "Month", "Payment", "Extra", "Interest", "Principal", "Balance", "Cumulative Interest"
    ]:
        problems.append(f"{name}: header {rows[1]}")

    shown = [line.split("\t") for line in run(arguments, "--schedule").split("\n\n")[0].split("\n")]
    if len(shown) != len(rows) - 1:
        return problems + [f"{name}: {len(rows) - 2} months in the file, {len(shown) - 1} shown"]
    balance, cumulative = cents(named["loan"]), 0
    for number, (row, texts) in enumerate(zip(rows[2:], shown[1:]), start=1):
        if row[0] != str(number) or any(not re.fullmatch(r"-?\d+\.\d\d", f) for f in row[1:]):
            problems.append(f"{name}: month {number} reads {row}")
            continue
        paid, extra, interest, principal, owed, total = map(cents, row[1:])
        balance -= principal + extra
        cumulative += interest
        if paid != interest + principal or owed != balance or total != cumulative:
            problems.append(f"{name}: month {number} does not add up: {row}")
        if [round(shown_value(t) * 100) for t in texts[1:]] != [paid, extra, interest, principal, owed, total]:
            problems.append(f"{name}: month {number} {row} against the shown {texts}")
    if balance != 0:
        problems.append(f"{name}: the balance ends at {balance} cents")
    return problems


for schedule in SCHEDULES:
    failures += check_schedule(*schedule)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(CASES)} modes and {len(SCHEDULES)} schedules read back")
