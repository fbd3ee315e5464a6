#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""Prints the Add/Remove Programs entries named NAME in a wine prefix's machine
registry: for each a line "entry KEY", then a line "  name=value" a value.

    uninstall_entries.py WINEPREFIX NAME

Reads system.reg itself: wine writes it when its server ends (wineserver -w)."""
import re
import sys

SECTION = re.compile(r'^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\([^\]]+)\]')
VALUE = re.compile(r'^"([^"]+)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-fA-F]{8}))$')


def entries(prefix):
    found, current = [], None
    with open(f"{prefix}/system.reg", encoding="utf-8", errors="replace") as registry:
        for line in registry:
            line = line.rstrip("\n")
            if line.startswith("["):
                match = SECTION.match(line)
                current = {"key": match.group(1).replace("\\\\", "\\")} if match else None
                if current is not None:
                    found.append(current)
            elif current is not None:
                value = VALUE.match(line)
                if value:
                    text = value.group(2)
                    current[value.group(1)] = (str(int(value.group(3), 16)) if text is None
                                               else text.replace('\\"', '"').replace("\\\\", "\\"))
    return found


def main():
    prefix, name = sys.argv[1], sys.argv[2]
    for entry in entries(prefix):
        if entry.get("DisplayName") == name:
            print(f"entry {entry.pop('key')}")
            for value_name, value in entry.items():
                print(f"  {value_name}={value}")


if __name__ == "__main__":
    main()
