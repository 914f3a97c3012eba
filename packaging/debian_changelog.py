#!/usr/bin/env python3
"""Writes the Debian changelog of the latest release in NEWS.md.

Usage: debian_changelog.py NEWS.md PACKAGE MAINTAINER OUTPUT
NEWS.md's entries start with "## VERSION (YYYY-MM-DD)" and list their changes as
"- " items, which may go on over indented lines."""

import datetime
import email.utils
import re
import sys
import textwrap

HEADING = re.compile(r"^## (\S+) \((\d{4}-\d{2}-\d{2})\)$")


def latest_release(lines):
    """The version, the date and the items of the first entry."""
    version = date = None
    items = []
    for line in lines:
        heading = HEADING.match(line)
        if heading:
            if version is not None:
                break
            version, date = heading.groups()
        elif version is not None and line.startswith("- "):
            items.append(line[2:].strip())
        elif version is not None and line.startswith("  ") and items:
            items[-1] += " " + line.strip()
    if version is None or not items:
        sys.exit("NEWS.md has no entry with changes")
    return version, datetime.date.fromisoformat(date), items


def main():
    news, package, maintainer, output = sys.argv[1:5]
    with open(news, encoding="utf-8") as text:
        version, date, items = latest_release(text.read().splitlines())
    noon = datetime.datetime(date.year, date.month, date.day, 12, tzinfo=datetime.timezone.utc)
    lines = [f"{package} ({version}) unstable; urgency=medium", ""]
    for item in items:
        lines += textwrap.wrap(item.replace("`", ""), 78, initial_indent="  * ",
                               subsequent_indent="    ")
    lines += ["", f" -- {maintainer}  {email.utils.format_datetime(noon)}", ""]
    with open(output, "w", encoding="utf-8") as changelog:
        changelog.write("\n".join(lines))


if __name__ == "__main__":
    main()
