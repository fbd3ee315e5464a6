# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""Takes the pictures in docs/ of the running program (see scripts/screenshots)."""
import subprocess
import sys
import time

import pyatspi


def wait_for(what, find, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"screenshots: no {what} after {seconds} s")


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "qtx-basic":
            return app
    return None


def named(root, role, name):
    return pyatspi.findDescendant(root, lambda n: n.getRoleName() == role and n.name == name)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def snap(node, path):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path], check=True)


def main(folder):
    app = wait_for("program", program)
    window = wait_for("main window", lambda: pyatspi.findDescendant(app, lambda n: n.name == "QTX basic"))
    wait_for("clock", lambda: pyatspi.findDescendant(app, lambda n: n.getRoleName() == "label" and n.name != "00:00:00" and ":" in n.name))
    # Without a window manager the window sits in the corner, and the punch list,
    # centred over it, would reach off the screen.
    subprocess.run(["xdotool", "search", "--name", "^QTX basic$", "windowmove", "100", "100"], check=True)
    wait_for("moved window", lambda: window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[1] >= 100)
    time.sleep(0.3)  # let the first paint settle
    snap(window, f"{folder}/main-window.png")

    named(app, "push button", "Read Card").queryAction().doAction(0)
    grid = wait_for("punch list", lambda: (lambda t: t if showing(t) else None)(
        pyatspi.findDescendant(app, lambda n: n.name == "Punches")))
    time.sleep(0.3)
    snap(grid.parent, f"{folder}/punch-list.png")


if __name__ == "__main__":
    main(sys.argv[1])
