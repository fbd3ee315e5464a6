# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""HKEY_CURRENT_USER\\Software of the wine prefix in WINEPREFIX, to compare before
and after a run (e2e_steps.changes)."""

import os
import subprocess
import tempfile

# Keys wine keeps for itself and fills in when a program first draws text: not
# the program's doing.
WINE_OWN_KEYS = (
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
    "HKEY_CURRENT_USER\\Software\\Wine",
)


def wine_own(key):
    return any(key == own or key.startswith(own + "\\") for own in WINE_OWN_KEYS)


def user_software():
    """Every key below HKEY_CURRENT_USER\\Software, with its values as regedit
    exports them. Wine is ended first, so that this is what it keeps: volatile
    keys (wine's own temporary system parameters among them) end with it. The
    keys wine fills in for itself are left out."""
    subprocess.run(["wineserver", "-k"], capture_output=True)
    subprocess.run(["wineserver", "-w"], capture_output=True, timeout=120)
    with tempfile.TemporaryDirectory(prefix="qtx-registry.") as folder:
        path = os.path.join(folder, "software.reg")
        subprocess.run(
            ["wine", "regedit", "/E", "Z:" + path.replace("/", "\\"), "HKEY_CURRENT_USER\\Software"],
            check=True, capture_output=True, timeout=120,
        )
        with open(path, "rb") as file:
            text = file.read().decode("utf-16")
    keys = {}
    values = None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            values = keys.setdefault(line[1:-1], [])
        elif line and values is not None:
            values.append(line)
    return {key: tuple(values) for key, values in keys.items() if not wine_own(key)}
