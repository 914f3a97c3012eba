#!/usr/bin/env python3
"""The command line's CSV, read back by Python's own CSV reader, against the
texts the same command prints for the window's grid."""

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


def run(arguments):
    result = subprocess.run([PROGRAM, "--spread"] + arguments, env=ENV, capture_output=True)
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

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(CASES)} modes read back")
