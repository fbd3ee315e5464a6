# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""The Windows qtx-basic, unpacked from its zip, under wine on the simulated desk.

The program runs from a folder where the simulated hidapi.dll has taken the real
one's place; qtx-desk.exe changes and shows the desk. xdotool clicks and types on
the X display that wine draws on, at the places layout-probe reports for each
control. Wine's user locale is German with a short date of dd·MM·yyyy, so the
result file must carry the date in code page 1252 (· is byte B7).

scripts/test-windows starts this on its own Xvfb display with the wine prefix
and the desk folder set; a failed step leaves a screenshot and the exit code 1.
"""

import argparse
import contextlib
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e_steps
from desk import Desk
from e2e_steps import StepFailed, changes, read_bytes
from wine_registry import user_software

WAIT_S = 20.0  # wine starts programs slowly on a loaded machine
POLL_S = 0.1
PUNCHED_CARD = ["--punch", "S@10:00:00", "--punch", "31@10:05:12", "--punch", "F@10:15:30"]
PUNCHES = b"S;10:00:00;31;10:05:12;F;10:15:30"


def wait_for(what, probe, accept=bool, timeout=WAIT_S):
    return e2e_steps.wait_for(what, probe, accept, timeout, POLL_S)


def windows_path(path):
    """The path as wine's programs see it, on the Z: drive."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run(*command, **options):
    return subprocess.run(command, capture_output=True, timeout=WAIT_S * 3, **options)


class Layout:
    """Where layout-probe found the controls: window -> control -> centre."""

    def __init__(self, probe):
        done = run("wine", probe)
        if done.returncode != 0:
            raise StepFailed(f"layout-probe failed: {done.stderr.decode(errors='replace')}")
        self.controls = {}
        self.client = {}
        for line in done.stdout.decode().splitlines():
            parts = line.split()
            if len(parts) == 6 and parts[1] == "client":
                self.client[parts[0]] = tuple(int(p) for p in parts[2:])
            elif len(parts) == 4:
                self.controls.setdefault(parts[0], {})[parts[1]] = (int(parts[2]), int(parts[3]))
        if "QTXst" not in self.controls or "Form1" not in self.controls:
            raise StepFailed(f"layout-probe printed no windows:\n{done.stdout.decode()}")


def xdotool(*args):
    done = run("xdotool", *args)
    return done.stdout.decode().strip() if done.returncode == 0 else ""


def visible_windows(title=""):
    """The shown top-level windows whose title matches; wine maps only those.
    Wine's own dialogs have no title on the X side."""
    return [w for w in xdotool("search", "--onlyvisible", "--name", title).split() if w]


def new_window(what, shown_before):
    """A window shown since shown_before was taken (the punch list and the
    countdown monitor have no title of their own)."""
    return wait_for(what, lambda: [w for w in visible_windows() if w not in shown_before])[0]


def geometry(window):
    values = dict(
        line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).splitlines() if "=" in line
    )
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


class Program:
    def __init__(self, exe, layout, log_path):
        self.layout = layout
        self.log = open(log_path, "wb")
        self.started = time.monotonic()
        # Under wine, Qt's GDI font engine draws no text in edit fields with the
        # font that wine offers in place of Windows' own (docs/developing.md);
        # FreeType draws it, and the fields' digits are checked on the screen.
        self.process = subprocess.Popen(
            ["wine", exe, "-platform", "windows:fontengine=freetype"], stdout=self.log, stderr=subprocess.STDOUT
        )
        self.main = None
        self.startup_s = None

    def wait_until_ready(self):
        windows = wait_for("the main window", lambda: visible_windows("^QTX basic$"))
        self.startup_s = time.monotonic() - self.started
        self.main = windows[0]

    def centre(self, window, window_name, control):
        """Where on the screen the centre of a control that layout-probe found lies."""
        x, y, width, height = geometry(window)
        left, top, client_width, client_height = self.layout.client[window_name]
        # Wine's X window is either the client area or the whole frame.
        if (width, height) == (client_width, client_height):
            left, top = 0, 0
        cx, cy = self.layout.controls[window_name][control]
        return x + left + cx, y + top + cy

    def click(self, window, window_name, control):
        x, y = self.centre(window, window_name, control)
        xdotool("mousemove", "--sync", str(x), str(y))
        xdotool("click", "1")

    def type_into(self, window, window_name, control, text):
        self.click(window, window_name, control)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "20", text)

    def stop(self):
        subprocess.run(["wineserver", "-k"], capture_output=True)
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.wait(timeout=10)
        self.log.close()


def wait_seconds(seconds):
    time.sleep(seconds)


# --- Scenarios ---------------------------------------------------------------------


def format_card(program, desk):
    desk.run("put")
    before = desk.signals()
    program.type_into(program.main, "QTXst", "FCnum", "1234")
    program.click(program.main, "QTXst", "SpeedButton1")
    desk.wait_for_signals(before + 1)
    card = desk.show()
    if "Card         number 1234, last punch cell 05" not in card:
        raise StepFailed(f"the card is not a blank card numbered 1234:\n{card}")


def text_pixels(x, y, half_width, half_height):
    """How many pixels of the screen around (x, y) stand out from the background
    there, as text does: dark on white, or white on a selection's colour."""
    box = f"{2 * half_width}x{2 * half_height}+{x - half_width}+{y - half_height}"
    shot = subprocess.run(["import", "-window", "root", "-crop", box, "-colorspace", "Gray", "-depth", "8", "txt:-"],
                          capture_output=True, text=True, check=True).stdout
    levels = [int(line.split("(")[1].split(",")[0].rstrip(")")) for line in shot.splitlines()[1:]]
    background = sorted(levels)[len(levels) // 2]
    return sum(1 for level in levels if abs(level - background) > 100)


def fields_show_their_digits(program):
    """Number (1234 after the format) and Control number (31) show their digits:
    inside each field, away from its frame, pixels that stand out as text."""
    for control, text in (("FCnum", "1234"), ("CNumber", "31")):
        x, y = program.centre(program.main, "QTXst", control)
        found = text_pixels(x, y, 28, 7)
        if found < 12:
            raise StepFailed(f"{control} shows no digits of {text}: {found} text pixels inside it")


def clipboard():
    return e2e_steps.clipboard(WAIT_S)


def read_card_and_copy(program, desk):
    desk.run("put", "--number", "1234", *PUNCHED_CARD)
    before = desk.signals()
    shown = set(visible_windows())
    program.click(program.main, "QTXst", "CheckControls")
    desk.wait_for_signals(before + 1)
    punch_list = new_window("the punch list window", shown)
    program.click(punch_list, "Form1", "SpeedButton1")  # Copy
    # Wine hands the text to X with its line ends as they are or as LF. The run is
    # German, yet the copied list is data: Start and Finish stay as they are.
    expected = "Start\t10:00:00\n31\t10:05:12\nFinish\t10:15:30\n"
    wait_for("the punch list on the clipboard", lambda: clipboard().replace("\r\n", "\n"), lambda t: t == expected)
    program.click(punch_list, "Form1", "SpeedButton2")  # Hide
    wait_for("the punch list to hide", lambda: punch_list in visible_windows(), lambda s: not s)


def control_countdown(program, desk):
    desk.run("put", "--number", "1234")
    before = desk.signals()
    shown = set(visible_windows())
    program.click(program.main, "QTXst", "SetAsControl")
    monitor = new_window("the countdown monitor", shown)
    card = desk.show()
    if "setup card: control 31" not in card:
        raise StepFailed(f"the card is not a setup card for control 31:\n{card}")
    if desk.signals() != before:
        raise StepFailed("the reader signalled before the countdown ended")
    wait_for("the countdown to end", lambda: monitor in visible_windows(), lambda s: not s, 15)
    desk.wait_for_signals(before + 1)
    wait_seconds(2)
    if desk.signals() != before + 1:
        raise StepFailed(f"{desk.signals() - before} signals for one countdown")


def choose_result_file(program, path):
    shown = set(visible_windows())
    program.click(program.main, "QTXst", "OpenReaderOut")
    dialog = new_window("the file dialog", shown)
    # Keys go to the window under the pointer (there is no window manager); the
    # dialog puts the focus into its file name field.
    x, y, width, height = geometry(dialog)
    xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
    wait_seconds(1)
    xdotool("type", "--delay", "20", windows_path(path))
    xdotool("key", "Return")
    wait_for("the file dialog to close", lambda: dialog in visible_windows(), lambda s: not s)


@contextlib.contextmanager
def held_by_another_program(hold_file, path):
    """hold-file holds the file open without sharing, as a spreadsheet may, while
    the block runs; it may have ended with the block (a session's end)."""
    holder = subprocess.Popen(["wine", hold_file, windows_path(path)], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        if holder.stdout.readline().strip() != b"holding":
            raise StepFailed("hold-file could not hold the result file")
        yield
    finally:
        with contextlib.suppress(Exception):
            holder.communicate(b"\n", timeout=WAIT_S)


def permanent_reader(program, desk, work, hold_file):
    path = os.path.join(work, "results", "day1.csv")
    os.makedirs(os.path.dirname(path))
    choose_result_file(program, path)
    program.click(program.main, "QTXst", "PermanentReader")  # Start
    desk.run("take")
    wait_seconds(1.5)  # a poll finds the reader empty: the next card is new
    before = desk.signals()
    desk.run("put", "--number", "2345", *PUNCHED_CARD)
    desk.wait_for_signals(before + 1)
    date = time.strftime("%d\xb7%m\xb7%Y").encode("cp1252")
    line = re.compile(rb"QTX;" + re.escape(date) + rb";\d\d:\d\d:\d\d;2345;" + re.escape(PUNCHES) + rb"\r\n")
    written = wait_for("the card's line in code page 1252", lambda: read_bytes(path), lambda d: line.fullmatch(d))

    # Another program holds the file open without sharing: the next card's line
    # waits until it lets go.
    with held_by_another_program(hold_file, path):
        desk.run("take")
        wait_seconds(1.5)
        desk.run("put", "--number", "2346", *PUNCHED_CARD)
        desk.wait_for_signals(before + 2)
        wait_seconds(2)  # several ticks try to write
        if read_bytes(path) != written:
            raise StepFailed(f"a line got into the held file: {read_bytes(path)!r}")
    second = re.compile(rb"QTX;" + re.escape(date) + rb";\d\d:\d\d:\d\d;2346;" + re.escape(PUNCHES) + rb"\r\n")
    wait_for(
        "the pending line once the file is let go",
        lambda: read_bytes(path),
        lambda d: d.startswith(written) and second.fullmatch(d[len(written) :]),
    )
    program.click(program.main, "QTXst", "PermanentReader")  # Stop


def session_end_keeps_pending_lines(program, desk, work, hold_file):
    """The desktop session ends while another program holds the result file and a
    card's line waits: Windows asks the program's windows (WM_QUERYENDSESSION,
    WM_ENDSESSION; wineboot --end-session sends them), and the line goes into a
    recovery file beside the result file before the program ends."""
    path = os.path.join(work, "results", "day1.csv")
    written = read_bytes(path)
    program.click(program.main, "QTXst", "PermanentReader")  # Start
    with held_by_another_program(hold_file, path):
        desk.run("take")
        wait_seconds(1.5)
        before = desk.signals()
        desk.run("put", "--number", "2347", *PUNCHED_CARD)
        desk.wait_for_signals(before + 1)
        wait_seconds(2)
        subprocess.run(["wine", "wineboot", "--end-session"], capture_output=True, timeout=WAIT_S * 3)
        wait_for("the program to end with the session", program.process.poll, lambda code: code is not None)
    if read_bytes(path) != written:
        raise StepFailed("a line got into the held file")
    folder = os.path.dirname(path)
    recovered = [name for name in os.listdir(folder) if name.startswith("day1.csv.unsaved-")]
    if len(recovered) != 1:
        raise StepFailed(f"recovery files beside the result file: {recovered}")
    line = re.compile(rb"QTX;[^;\r\n]+;\d\d:\d\d:\d\d;2347;" + re.escape(PUNCHES) + rb"\r\n")
    content = read_bytes(os.path.join(folder, recovered[0]))
    if not line.fullmatch(content):
        raise StepFailed(f"the recovery file holds {content!r}")


# --- Running --------------------------------------------------------------------


def step(name, output, log_path):
    return e2e_steps.step("e2e-windows", name, output, log_path, WAIT_S)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="qtx-basic.exe in its unpacked folder")
    parser.add_argument("--desk-tool", required=True, help="qtx-desk.exe")
    parser.add_argument("--layout-probe", required=True)
    parser.add_argument("--hold-file", required=True)
    parser.add_argument("--work", required=True, help="an empty folder for the result file")
    parser.add_argument("--output", required=True, help="where screenshots and logs go")
    args = parser.parse_args()

    log_path = os.path.join(args.output, "e2e-windows-program.log")
    desk = Desk(["wine", args.desk_tool], WAIT_S, POLL_S, call_timeout_s=WAIT_S * 3)
    program = None
    try:
        with step("read the registry as the program finds it", args.output, log_path):
            registry_before = user_software()
        with step("find the controls", args.output, log_path):
            layout = Layout(args.layout_probe)
            desk.run("reset")
        program = Program(args.program, layout, log_path)
        with step("start the program", args.output, log_path):
            program.wait_until_ready()
            print(f"e2e-windows:   the main window showed {program.startup_s:.2f} s after wine was started")
        with step("format a card", args.output, log_path):
            format_card(program, desk)
        with step("the number fields show their digits", args.output, log_path):
            fields_show_their_digits(program)
        with step("read a card and copy its punches", args.output, log_path):
            read_card_and_copy(program, desk)
        with step("set up a control and count down", args.output, log_path):
            control_countdown(program, desk)
        with step("run the permanent reader into a held file", args.output, log_path):
            permanent_reader(program, desk, args.work, args.hold_file)
        with step("end the session with a line waiting", args.output, log_path):
            session_end_keeps_pending_lines(program, desk, args.work, args.hold_file)
        with step("the registry is as the program found it", args.output, log_path):
            left = changes(registry_before, user_software())
            if left:
                raise StepFailed(f"in HKEY_CURRENT_USER\\Software: {', '.join(left)}")
    except Exception:
        return 1
    finally:
        if program:
            program.stop()
    print("e2e-windows: all steps passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
