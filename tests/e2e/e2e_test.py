# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""The built qtx-basic on the simulated desk, driven as an operator drives it.

Every click and every keystroke goes through the program's accessibility interface
(AT-SPI), or through the X server as the pointer and keyboard; the desk is changed
and inspected with qtx-desk. run-e2e starts this under its own X server and D-Bus
session; run it through run-e2e, not by hand.

Each wait polls for its condition until a deadline. A failed step names itself,
leaves a screenshot and the program's output in the output folder, and the script
exits with 1.
"""

import argparse
import fcntl
import os
import pwd
import re
import shutil
import signal
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import e2e_steps
from desk import Desk
from e2e_steps import StepFailed, changes, folder_tree, read_bytes
from languages import Texts, environment, locales

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi
except (ImportError, ValueError) as error:
    sys.exit(
        f"e2e: the AT-SPI Python bindings are missing ({error}); scripts/install-deps installs "
        "python3-pyatspi and at-spi2-core. Run this with /usr/bin/python3."
    )

WAIT_S = 10.0  # long enough for a loaded machine, short enough to fail within the test's timeout
STATUS_S = 3.0  # the reader status line follows a change on the desk within this
POLL_S = 0.05
# What another Qt program's file dialog left in the settings all Qt programs share.
OTHER_PROGRAMS_QT_SETTINGS = b"[FileDialog]\nhistory=file:///tmp\nlastVisited=file:///tmp\nviewMode=Detail\n"
CLOCK_PATTERN = re.compile(r"^\d\d:\d\d:\d\d$")

PUNCHED_CARD = ["--punch", "S@10:00:00", "--punch", "31@10:05:12", "--punch", "F@10:15:30"]


def wait_for(what, probe, accept=bool, timeout=WAIT_S):
    """Polls probe() until accept(value) holds and returns the value. The program's
    tree changes under the probe while windows open and close; such an error counts
    as not yet."""
    return e2e_steps.wait_for(what, probe, accept, timeout, POLL_S, transient=(GLib.Error,))


# --- The program's accessibility tree -------------------------------------------


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def children(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(acc):
    """Depth first, skipping whatever does not show: a hidden widget's children are
    hidden too."""
    for child in children(acc):
        if showing(child):
            yield child
            yield from descendants(child)


def find(root, role, name):
    """The showing control of that role whose accessible name matches (a string
    exactly, or a compiled pattern), or None."""
    for acc in descendants(root):
        if acc.getRole() != role:
            continue
        if name.match(acc.name) if isinstance(name, re.Pattern) else acc.name == name:
            return acc
    return None


def describe(role, name):
    return f"a {Atspi.role_get_name(role)} '{name.pattern if isinstance(name, re.Pattern) else name}'"


def wait_for_control(root, role, name, timeout=WAIT_S):
    return wait_for(f"{describe(role, name)} to show", lambda: find(root, role, name), timeout=timeout)


def text_of(field):
    return field.queryText().getText(0, -1)


# Qt's double-click time is 400 ms: two clicks on one button closer than this are
# one double-click, which runs one operation.
DOUBLE_CLICK_S = 0.5
last_clicks = {}


def apart_from_last_click(control):
    """Waits until a click on the control is a click of its own, not the second
    half of a double-click with the click before."""
    key = (control.getRole(), control.name)
    wait = last_clicks.get(key, 0.0) + DOUBLE_CLICK_S - time.monotonic()
    if wait > 0:
        time.sleep(wait)
    last_clicks[key] = time.monotonic()


def press(button, name="Press"):
    """The button's press action (or a check box's "Toggle"): what a click does,
    without the pointer."""
    apart_from_last_click(button)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise StepFailed(f"'{button.name}' has no {name} action (actions: {names})")
    action.doAction(names.index(name))


def click_with_pointer(control):
    """A real pointer click through the X server. For a button whose click opens a
    modal dialog: its press action would answer only when the dialog closes."""
    box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_B1C)


def type_keys(text):
    """Types text on the keyboard into whatever has the focus."""
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


class Program:
    """qtx-basic, started on the simulated desk, and its accessibility tree."""

    def __init__(self, command, preload, folder, log_path, env=None):
        """command: the program, after its emulator for a cross build's program; env:
        the environment in place of this script's."""
        self.command = command
        env = dict(env or os.environ, LD_PRELOAD=preload)
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(
            command, cwd=folder, env=env, stdout=self.log, stderr=subprocess.STDOUT
        )
        self.app = None
        self.main = None

    def wait_until_ready(self):
        self.app = wait_for("the program to appear on the accessibility bus", self._application, timeout=30)
        # Every question goes to the program: the labels change all the time.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.main = wait_for(
            "the main window to show", lambda: self.window_with(pyatspi.ROLE_PUSH_BUTTON, "Format Card")
        )
        # The clock reads 00:00:00 until its first tick, and a unit setup takes its
        # time from the clock: the operator starts once the clock shows the time.
        Clock(self).wait_ticks(1)

    def _application(self):
        if self.process.poll() is not None:
            raise StepFailed(f"the program ended at start with code {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        return [window for window in children(self.app) if showing(window)]

    def window_with(self, role, name):
        """The showing top-level window holding that control, or None."""
        for window in self.windows():
            if find(window, role, name) is not None:
                return window
        return None

    def find(self, role, name):
        for window in self.windows():
            found = find(window, role, name)
            if found is not None:
                return found
        return None

    def wait_for_control(self, role, name, timeout=WAIT_S):
        return wait_for(f"{describe(role, name)} to show", lambda: self.find(role, name), timeout=timeout)

    def button(self, name):
        return wait_for_control(self.main, pyatspi.ROLE_PUSH_BUTTON, name)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


class Clock:
    """The main window's clock label, which the program's timer sets every second."""

    def __init__(self, program):
        self.label = wait_for_control(program.main, pyatspi.ROLE_LABEL, CLOCK_PATTERN)

    def text(self):
        return self.label.name

    def wait_ticks(self, ticks):
        """Waits until the clock has moved on `ticks` times: the program's own timers
        have run for at least ticks - 1 seconds."""
        for _ in range(ticks):
            before = self.text()
            wait_for("the clock to move on", self.text, lambda now: now != before)


# --- Scenarios ---------------------------------------------------------------------


def reader_status(program, desk):
    """The status line under Read Card follows the reader: plugged in, unplugged,
    listed but denied, each within 3 s, with no operation running."""
    line = wait_for_control(program.main, pyatspi.ROLE_LABEL, "Reader status")
    wait_for("the status line to read 'Reader ready'", lambda: text_of(line), lambda t: t == "Reader ready")
    steps = [
        ("unplug", "No reader found"),
        ("plug", "Reader ready"),
        ("deny", "Reader found but cannot be opened"),
        ("unplug", "No reader found"),
        ("plug", "Reader found but cannot be opened"),
        ("allow", "Reader ready"),
    ]
    for command, expected in steps:
        desk.run(command)
        wait_for(
            f"the status line to read '{expected}' after qtx-desk {command}",
            lambda: text_of(line),
            lambda t, expected=expected: t == expected,
            timeout=STATUS_S,
        )
        if line.description != expected:
            raise StepFailed(f"the status line's description is {line.description!r}, not {expected!r}")
    if desk.signals() != 0:
        raise StepFailed("the reader signalled while only its status was checked")


def format_card(program, desk):
    number = wait_for_control(program.main, pyatspi.ROLE_TEXT, "Number")

    def type_the_number_and_format():
        number.queryEditableText().setTextContents("1234")
        wait_for("the Number field to read 1234", lambda: text_of(number), lambda t: t == "1234")
        press(program.button("Format Card"))

    desk.present_and_wait([], type_the_number_and_format)
    card = desk.show()
    if "Card         number 1234, last punch cell 05" not in card:
        raise StepFailed(f"the card is not a blank card numbered 1234:\n{card}")


def double_click_formats_once(program, desk):
    """An operator's double-click on Format Card, with Increment on, formats and
    numbers one card and steps the number on once: no number is skipped."""
    desk.run("put")
    # A reader's replies take a few milliseconds: a format lasts about a second,
    # and the second click comes while it runs.
    desk.run("delay", "4")
    before = desk.signals()
    number = wait_for_control(program.main, pyatspi.ROLE_TEXT, "Number")
    number.queryEditableText().setTextContents("500")
    wait_for("the Number field to read 500", lambda: text_of(number), lambda t: t == "500")
    increment = wait_for_control(number.parent, pyatspi.ROLE_CHECK_BOX, "Increment")
    press(increment, "Toggle")
    wait_for("Increment to be checked", lambda: increment.getState().contains(pyatspi.STATE_CHECKED))
    double_click(program.button("Format Card"))
    desk.wait_for_signals(before + 1)
    desk.run("delay", "0")
    wait_for("the Number field to step on to 501", lambda: text_of(number), lambda t: t == "501")
    Clock(program).wait_ticks(2)  # a second format would have signalled by now
    if desk.signals() != before + 1 or text_of(number) != "501":
        raise StepFailed(f"{desk.signals() - before} formats, number field {text_of(number)}")
    if "Card         number 500, last punch cell 05" not in desk.show():
        raise StepFailed(f"the card is not a blank card numbered 500:\n{desk.show()}")
    press(increment, "Toggle")
    wait_for("Increment to be unchecked", lambda: not increment.getState().contains(pyatspi.STATE_CHECKED))


def double_click(control):
    """A real double-click through the X server, at the control's middle."""
    apart_from_last_click(control)
    box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_B1D)


def double_clicks_run_once(program, desk):
    """With the reader answering at once, the first click's operation has ended
    before the second click of a double-click comes: On, Format Card and Read Card
    still run once each."""
    desk.run("delay", "0")
    for name in ["On", "Format Card", "Read Card"]:
        before = desk.present_and_wait(["--number", "1234", *PUNCHED_CARD],
                                       lambda: double_click(program.button(name)))
        Clock(program).wait_ticks(2)  # a second operation would have signalled by now
        if desk.signals() != before + 1:
            raise StepFailed(f"a double-click on {name} made {desk.signals() - before} operations")
    punch_list = program.window_with(pyatspi.ROLE_TABLE, "Punches")
    press(wait_for_control(punch_list, pyatspi.ROLE_PUSH_BUTTON, "Hide"))
    wait_for("the punch list to hide", lambda: showing(punch_list), lambda shown: not shown)


def second_start_brings_the_first_forward(program, desk, args, output):
    """Starting the program again while it runs opens no second window: the new copy
    brings the running one's window to the front and ends, and the first copy
    keeps working."""
    before = desk.present_and_wait(["--number", "1234", *PUNCHED_CARD], lambda: press(program.button("Read Card")))
    punch_list = program.window_with(pyatspi.ROLE_TABLE, "Punches")
    started = time.monotonic()
    with open(os.path.join(output, "e2e-second-program.log"), "w") as log:
        second = subprocess.run(
            program.command,
            cwd=args.work,
            env=dict(os.environ, LD_PRELOAD=args.preload),
            stdout=log,
            stderr=subprocess.STDOUT,
            timeout=WAIT_S,
        )
    if second.returncode != 0:
        raise StepFailed(f"the second copy ended with code {second.returncode}")
    if time.monotonic() - started > STATUS_S:
        raise StepFailed("the second copy took its time: it did not find the first at once")
    wait_for(
        "the first copy's main window to come forward",
        lambda: program.main.getState().contains(pyatspi.STATE_ACTIVE),
    )
    if desk.signals() != before + 1:
        raise StepFailed("the second copy spoke to the reader")
    press(wait_for_control(punch_list, pyatspi.ROLE_PUSH_BUTTON, "Hide"))
    wait_for("the punch list to hide", lambda: showing(punch_list), lambda shown: not shown)
    format_card(program, desk)


def expect_on_screen(program, window, what):
    """The window lies wholly on the screen: with the main window at its top edge a
    window centred over it would stick out above."""
    screen = pyatspi.Registry.getDesktop(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    main = program.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    box = wait_for(
        f"the {what} to have its place",
        lambda: window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS),
        lambda b: b.width > 0 and b.height > 0,
    )
    inside = (
        box.x >= screen.x
        and box.y >= screen.y
        and box.x + box.width <= screen.x + screen.width
        and box.y + box.height <= screen.y + screen.height
    )
    if not inside:
        raise StepFailed(
            f"the {what} at {box.x},{box.y} {box.width}x{box.height} leaves the screen "
            f"{screen.width}x{screen.height} (main window at {main.x},{main.y} {main.width}x{main.height})"
        )


def read_card_and_copy(program, desk):
    desk.run("put", "--number", "1234", *PUNCHED_CARD)
    before = desk.signals()
    press(program.button("Read Card"))
    table = program.wait_for_control(pyatspi.ROLE_TABLE, "Punches")
    desk.wait_for_signals(before + 1)
    listed = [cell.name for cell in descendants(table) if cell.getRole() == pyatspi.ROLE_TABLE_CELL]
    if listed[:6] != ["Start", "10:00:00", "31", "10:05:12", "Finish", "10:15:30"] or any(listed[6:]):
        raise StepFailed(f"the punch list shows {listed}")
    punch_list = program.window_with(pyatspi.ROLE_TABLE, "Punches")
    expect_on_screen(program, punch_list, "punch list")
    press(wait_for_control(punch_list, pyatspi.ROLE_PUSH_BUTTON, "Copy"))
    expected = "Start\t10:00:00\r\n31\t10:05:12\r\nFinish\t10:15:30\r\n"
    wait_for("the clipboard to hold the punch list", clipboard, lambda text: text == expected)
    press(wait_for_control(punch_list, pyatspi.ROLE_PUSH_BUTTON, "Hide"))
    wait_for("the punch list to hide", lambda: showing(punch_list), lambda shown: not shown)


def clipboard():
    return e2e_steps.clipboard(WAIT_S)


def control_countdown(program, desk):
    desk.run("put", "--number", "1234")
    before = desk.signals()
    press(program.button("Control"))
    unit_name = program.wait_for_control(pyatspi.ROLE_LABEL, "Control 31")
    monitor = unit_name.parent
    expect_on_screen(program, monitor, "countdown monitor")
    # From the top: unit name, count, unit time.
    _, count, unit_time = [label for label in children(monitor) if label.getRole() == pyatspi.ROLE_LABEL]
    unit_time_text = unit_time.name
    # Increment is on: the next control is 32.
    control_number = wait_for_control(program.main, pyatspi.ROLE_TEXT, "Control number")
    wait_for("the control number to move on to 32", lambda: text_of(control_number), lambda t: t == "32")

    counts = []

    def note_count():
        if not showing(monitor):
            return False
        if not counts or counts[-1] != count.name:
            counts.append(count.name)
        return True

    wait_for("the countdown to end and the monitor to hide", note_count, lambda shown: not shown, timeout=15)
    if counts[-1:] != ["0"] or len(counts) < 2 or counts != sorted(counts, reverse=True):
        raise StepFailed(f"the monitor counted {counts}, not down to 0")
    desk.wait_for_signals(before + 1)
    card = desk.show()
    if f"setup card: control 31, unit time {unit_time_text}" not in card or "05 1F" not in card:
        raise StepFailed(f"the card is not a setup card for control 31 at {unit_time_text}:\n{card}")
    # A second signal would be the reader beeping while the card is on a unit.
    Clock(program).wait_ticks(2)
    if desk.signals() != before + 1:
        raise StepFailed(f"{desk.signals() - before} signals for one countdown")


def choose_result_file(program, path):
    choose = program.button("Choose result file")
    click_with_pointer(choose)
    # A save dialog: the file need not exist yet.
    dialog = wait_for(
        "the file dialog to open", lambda: program.window_with(pyatspi.ROLE_PUSH_BUTTON, "Save")
    )
    name_field = wait_for_control(dialog, pyatspi.ROLE_TEXT, "File name:")
    wait_for(
        "the file name field to have the focus",
        lambda: name_field.getState().contains(pyatspi.STATE_FOCUSED),
    )
    type_keys(path)
    wait_for("the typed file name", lambda: text_of(name_field), lambda t: t == path)
    press(wait_for_control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Save"))
    wait_for("the file dialog to close", lambda: showing(dialog), lambda shown: not shown)
    result_field = wait_for_control(program.main, pyatspi.ROLE_TEXT, "Result file")
    wait_for("the chosen file in the Result file field", lambda: text_of(result_field), lambda t: t == path)



def permanent_reader(program, desk, folder):
    path = os.path.join(folder, "results", "day1.csv")
    os.makedirs(os.path.dirname(path))
    choose_result_file(program, path)
    choose = program.button("Choose result file")
    # The reader's own Start button, in the box with the result file.
    reader_box = choose.parent.parent
    start = wait_for_control(reader_box, pyatspi.ROLE_PUSH_BUTTON, "Start")
    press(start)
    wait_for("the reader button to turn into Stop", lambda: start.name, lambda name: name == "Stop")

    clock = Clock(program)
    desk.run("take")
    clock.wait_ticks(2)  # at least one poll finds the reader empty: the next card is new
    before = desk.present_and_wait(["--number", "2345", *PUNCHED_CARD])
    # run-e2e runs the program under a UTF-8 locale: a new file starts with the
    # byte-order mark.
    line = re.compile(
        rb"^\xef\xbb\xbfQTX;[^;\r\n]+;\d\d:\d\d:\d\d;2345;S;10:00:00;31;10:05:12;F;10:15:30\r\n$"
    )
    wait_for("the card's line in the result file", lambda: read_bytes(path), lambda data: line.match(data))
    written = read_bytes(path)

    clock.wait_ticks(2)  # the card still lies there: it is not read again
    if read_bytes(path) != written or desk.signals() != before + 1:
        raise StepFailed(f"the card lying on the reader was read again: {read_bytes(path)!r}")
    press(start)
    wait_for("the reader button to turn back into Start", lambda: start.name, lambda name: name == "Start")


def signal_keeps_pending_lines(program, desk, folder):
    """A card read while another program holds the result file open leaves its line
    pending; SIGTERM then ends the program without losing it: it goes into a
    recovery file beside the result file."""
    path = os.path.join(folder, "results", "day1.csv")
    written = read_bytes(path)
    lock_file = os.path.join(folder, "results", ".~lock.day1.csv#")
    with open(lock_file, "w") as lock:
        lock.write(",operator,desk,14.12.2026 08:41,operator;")

    reader_box = program.button("Choose result file").parent.parent
    start = wait_for_control(reader_box, pyatspi.ROLE_PUSH_BUTTON, "Start")
    press(start)
    wait_for("the reader button to turn into Stop", lambda: start.name, lambda name: name == "Stop")
    clock = Clock(program)
    desk.run("take")
    clock.wait_ticks(2)
    desk.present_and_wait(["--number", "3456", *PUNCHED_CARD])
    clock.wait_ticks(2)
    if read_bytes(path) != written:
        raise StepFailed("the line went into a file an office program holds open")

    program.process.send_signal(signal.SIGTERM)
    code = wait_for("the program to end", program.process.poll, lambda c: c is not None)
    if code != 0:
        raise StepFailed(f"the program ended with code {code}")
    recovered = [name for name in os.listdir(os.path.dirname(path)) if name.startswith("day1.csv.unsaved-")]
    if len(recovered) != 1 or not re.match(r"^day1\.csv\.unsaved-\d{8}-\d{6}\.csv$", recovered[0]):
        raise StepFailed(f"recovery files beside the result file: {recovered}")
    line = re.compile(rb"^(\xef\xbb\xbf)?QTX;[^;\r\n]+;\d\d:\d\d:\d\d;3456;S;10:00:00;31;10:05:12;F;10:15:30\r\n$")
    content = read_bytes(os.path.join(os.path.dirname(path), recovered[0]))
    if not line.match(content):
        raise StepFailed(f"the recovery file holds {content!r}")
    os.remove(lock_file)


def start_reader(program):
    """Presses Start; returns the Start/Stop button and the clock."""
    reader_box = program.button("Choose result file").parent.parent
    start = wait_for_control(reader_box, pyatspi.ROLE_PUSH_BUTTON, "Start")
    press(start)
    wait_for("the reader button to turn into Stop", lambda: start.name, lambda name: name == "Stop")
    return start, Clock(program)


def stop_reader(start):
    press(start)
    wait_for("the reader button to turn back into Start", lambda: start.name, lambda name: name == "Start")


def card_line(number):
    return re.compile(rb"(\xef\xbb\xbf)?QTX;[^;\r\n]+;\d\d:\d\d:\d\d;%d;S;10:00:00;31;10:05:12;F;10:15:30\r\n" % number)


def reader_dropout_reads_a_lying_card_once(program, desk, folder):
    """A card left lying on the reader after its signal is not read again when the
    reader drops out for a moment or its access changes."""
    path = os.path.join(folder, "results", "day1.csv")
    start, clock = start_reader(program)
    desk.run("take")
    clock.wait_ticks(2)
    before = desk.present_and_wait(["--number", "4567", *PUNCHED_CARD])
    for command in ["unplug", "plug", "deny", "allow"]:
        desk.run(command)
        clock.wait_ticks(2)
    lines = card_line(4567).findall(read_bytes(path))
    if desk.signals() != before + 1 or len(lines) != 1:
        raise StepFailed(f"the card lying on the reader was read {desk.signals() - before} times, "
                         f"{len(lines)} lines in the file")
    desk.run("take")
    stop_reader(start)


def vanished_folder_is_not_filled(program, desk, folder):
    """The result file's folder is replaced by an empty one (a stick pulled, its
    mount folder left): no new file is made there, the line waits, and goes in
    once the file is back."""
    path = os.path.join(folder, "results", "day1.csv")
    away = os.path.join(folder, "results-away")
    written = read_bytes(path)
    os.rename(os.path.dirname(path), away)
    os.mkdir(os.path.dirname(path))
    start, clock = start_reader(program)
    clock.wait_ticks(2)
    desk.present_and_wait(["--number", "5678", *PUNCHED_CARD])
    clock.wait_ticks(2)
    if os.listdir(os.path.dirname(path)):
        raise StepFailed(f"files made in the empty folder: {os.listdir(os.path.dirname(path))}")
    os.rmdir(os.path.dirname(path))
    os.rename(away, os.path.dirname(path))
    wait_for(
        "the waiting line in the file that is back",
        lambda: read_bytes(path),
        lambda data: data.startswith(written) and card_line(5678).fullmatch(data[len(written):]),
    )
    desk.run("take")
    stop_reader(start)


def killed_program_loses_no_line(program, desk, folder, preload, log_path):
    """kill -9 while a signalled card's line waits (an office program holds the
    file): the next start writes it into the result file. Returns the new program."""
    path = os.path.join(folder, "results", "day1.csv")
    written = read_bytes(path)
    lock_file = os.path.join(folder, "results", ".~lock.day1.csv#")
    with open(lock_file, "w") as lock:
        lock.write(",operator,desk,14.12.2026 08:41,operator;")
    start, clock = start_reader(program)
    desk.run("take")
    clock.wait_ticks(2)
    before = desk.signals()
    desk.run("put", "--number", "6789", *PUNCHED_CARD)
    desk.wait_for_signals(before + 1)
    program.process.kill()
    program.process.wait()
    program.stop()
    if read_bytes(path) != written:
        raise StepFailed("the line went into a file an office program holds open")
    os.remove(lock_file)
    desk.run("take")

    again = Program(program.command, preload, folder, log_path)
    again.wait_until_ready()
    content = read_bytes(path)
    if not (content.startswith(written) and card_line(6789).fullmatch(content[len(written):])):
        raise StepFailed(f"after the new start the result file ends in {content[len(written):]!r}")
    choose_result_file(again, path)
    return again


# --- Running --------------------------------------------------------------------


def every_language(args, emulator, log_path):
    """Started under each language's locale (and those that take a close language's
    file), the program shows its buttons in that language; the window's title stays
    the program's name. One copy at a time."""
    for locale_name, language in locales():
        texts = Texts(language)
        program = Program([*emulator, args.program], args.preload, args.work, f"{log_path}.{locale_name}",
                          env=environment(os.environ, language, locale_name))
        try:
            program.app = wait_for(f"the program in {language} on the accessibility bus", program._application,
                                   timeout=30)
            program.app.set_cache_mask(Atspi.Cache.NONE)
            caption = texts("MainWindowLayout", "Format Card")
            main = wait_for(f"the main window in {language}",
                            lambda: program.window_with(pyatspi.ROLE_PUSH_BUTTON, caption))
            for source in ("Read Card", "Control", "Clear", "Start", "Finish", "BatChk", "On", "Off"):
                wait_for_control(main, pyatspi.ROLE_PUSH_BUTTON, texts("MainWindowLayout", source))
            if main.name != "QTX basic":
                raise StepFailed(f"the window's title in {language} is {main.name!r}")
        finally:
            program.stop()


def a_station_keeps_start_from_starting(program, desk, folder, cli, preload):
    """The station reads cards: the window's Start does not start a second reader,
    the status line names the station, a click dropped for the reader kept busy
    says so, and each card goes into the station's file once."""
    path = os.path.join(folder, "station.csv")
    desk.run("take")
    env = dict(os.environ, LD_PRELOAD=preload, QTX_STATION="1")
    station = subprocess.Popen([*cli, "permanent", path], cwd=folder, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    try:
        user = pwd.getpwuid(os.geteuid()).pw_name
        running = f"the station (user {user}) reads cards into {path}"
        line = wait_for_control(program.main, pyatspi.ROLE_LABEL, "Reader status")
        wait_for("the status line to name the station", lambda: text_of(line),
                 lambda t: t == "Reader ready; " + running)

        reader_box = program.button("Choose result file").parent.parent
        start = wait_for_control(reader_box, pyatspi.ROLE_PUSH_BUTTON, "Start")
        press(start)
        refused = re.compile(re.escape(f"A permanent reader already runs: the station (user {user}, process "
                                       f"{station.pid}) reads cards into {path}."))
        message = wait_for("the message naming the station",
                           lambda: program.window_with(pyatspi.ROLE_LABEL, refused))
        if start.name != "Start":
            raise StepFailed(f"the reader button reads {start.name!r} beside the station")
        press(wait_for_control(message, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the message to close", lambda: showing(message), lambda shown: not shown)

        # Another program keeps the reader past the wait: the click is dropped, and said.
        with open(os.environ["QTX_READER_LOCK"], "a") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            # With the pointer: the press action would answer only once the click has waited.
            click_with_pointer(program.button("Format Card"))
            wait_for("the status line to say the click was not carried out", lambda: text_of(line),
                     lambda t: t == f"Reader ready; the station (user {user}) kept the reader busy; "
                                   "the click was not carried out")

        time.sleep(1.2)  # a poll of the station finds the reader empty
        before = desk.present_and_wait(["--number", "4567", *PUNCHED_CARD])
        wait_for("the card's line in the station's file", lambda: read_bytes(path) if os.path.exists(path) else b"",
                 lambda data: card_line(4567).fullmatch(data))
        time.sleep(1.2)  # the card still lies there: read by nobody again
        if desk.signals() != before + 1 or not card_line(4567).fullmatch(read_bytes(path)):
            raise StepFailed(f"the card was read again: {read_bytes(path)!r}")
        desk.run("take")
    finally:
        station.send_signal(signal.SIGTERM)
        station.wait(timeout=15)
    wait_for("the status line to name nobody once the station has ended", lambda: text_of(line),
             lambda t: t == "Reader ready")


def without_a_runtime_folder_the_place_is_the_users_own(args, emulator, log_path):
    """Without XDG_RUNTIME_DIR (sudo qtx-basic) the session's place is a folder of
    the user's own in /tmp: a lock held at the shared name of /tmp keeps no window
    from starting, and, as root, neither does a folder another user laid at the
    user's place, whose link is never followed."""
    env = {name: value for name, value in os.environ.items() if name != "XDG_RUNTIME_DIR"}
    display = re.sub(r"[^A-Za-z0-9._-]", "", os.environ.get("WAYLAND_DISPLAY") or os.environ["DISPLAY"])
    own = f"/tmp/qtx-basic-{os.getuid()}"
    victim = f"/tmp/qtx-basic-victim-{os.getpid()}"

    def starts(case):
        program = Program([*emulator, args.program], args.preload, args.work, f"{log_path}.{case}", env=env)
        try:
            program.wait_until_ready()
        finally:
            program.stop()

    try:
        with open(f"/tmp/qtx-basic-{display}.lock", "a") as shared:
            fcntl.flock(shared, fcntl.LOCK_EX)
            starts("shared-lock-held")
        status = os.lstat(own)
        if not stat.S_ISDIR(status.st_mode) or status.st_uid != os.getuid() or status.st_mode & 0o077:
            raise StepFailed(f"{own} is not a folder of this user's alone: mode {oct(status.st_mode)}")
        if os.geteuid() != 0:
            return
        shutil.rmtree(own)
        os.mkdir(own)
        os.chmod(own, 0o1777)
        os.chown(own, 65534, 65534)  # nobody's
        os.symlink(victim, os.path.join(own, f"qtx-basic-{display}.lock"))
        starts("another-users-folder")
        if os.path.lexists(victim):
            raise StepFailed(f"the link in another user's folder was followed: {victim} was made")
    finally:
        shutil.rmtree(own, ignore_errors=True)
        if os.path.lexists(victim):
            os.remove(victim)


def step(name, output, program_log):
    return e2e_steps.step("e2e", name, output, program_log, WAIT_S)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--preload", required=True, help="libqtx-desk.so")
    parser.add_argument("--desk-tool", required=True, help="qtx-desk")
    parser.add_argument("--work", required=True, help="an empty folder for the result file")
    parser.add_argument("--output", required=True, help="where screenshots and the program's output go")
    parser.add_argument("--cli", required=True, help="qtx-basic-cli")
    parser.add_argument("--emulator", help="runs the program and qtx-desk of a cross build (qemu-aarch64-static)")
    args = parser.parse_args()
    emulator = [args.emulator] if args.emulator else []

    started = time.monotonic()
    desk = Desk([*emulator, args.desk_tool], WAIT_S, POLL_S)
    desk.run("reset")
    program_log = os.path.join(args.output, "e2e-program.log")
    for name in os.listdir(args.output):
        if name.startswith("e2e-failure-"):
            os.remove(os.path.join(args.output, name))  # from an earlier run
    config = os.environ["XDG_CONFIG_HOME"]
    with open(os.path.join(config, "QtProject.conf"), "wb") as file:
        file.write(OTHER_PROGRAMS_QT_SETTINGS)
    config_before = folder_tree(config)
    program = Program([*emulator, args.program], args.preload, args.work, program_log)
    try:
        with step("start the program", args.output, program_log):
            program.wait_until_ready()
        with step("follow the reader's status: ready, not found, cannot be opened", args.output, program_log):
            reader_status(program, desk)
        with step("format a card", args.output, program_log):
            format_card(program, desk)
        with step("a double-click formats one card", args.output, program_log):
            double_click_formats_once(program, desk)
        with step("a double-click runs one operation, also after the first has ended", args.output, program_log):
            double_clicks_run_once(program, desk)
        with step("a second start brings the first copy forward and ends", args.output, program_log):
            second_start_brings_the_first_forward(program, desk, args, args.output)
        with step("read a card and copy its punches", args.output, program_log):
            read_card_and_copy(program, desk)
        with step("program a control and count down", args.output, program_log):
            control_countdown(program, desk)
        with step("run the permanent reader into a new CSV file", args.output, program_log):
            permanent_reader(program, desk, args.work)
        with step("the station reads cards: the window's Start does not start", args.output, program_log):
            a_station_keeps_start_from_starting(program, desk, args.work, [*emulator, args.cli], args.preload)
        with step("a reader dropout: a card lying there is read once", args.output, program_log):
            reader_dropout_reads_a_lying_card_once(program, desk, args.work)
        with step("a vanished result folder is not filled again", args.output, program_log):
            vanished_folder_is_not_filled(program, desk, args.work)
        with step("kill -9 loses no signalled line", args.output, program_log):
            program = killed_program_loses_no_line(program, desk, args.work, args.preload, program_log + ".2")
        with step("SIGTERM keeps a pending line in a recovery file", args.output, program_log):
            signal_keeps_pending_lines(program, desk, args.work)
        with step("the configuration folder is as the program found it", args.output, program_log):
            left = changes(config_before, folder_tree(config))
            if left:
                raise StepFailed(f"in {config}: {', '.join(left)}")
        program.stop()
        with step("without a runtime folder the session's place is the user's own", args.output, program_log):
            without_a_runtime_folder_the_place_is_the_users_own(args, emulator, program_log)
        with step("each language's buttons", args.output, program_log):
            every_language(args, emulator, program_log)
    except Exception:
        return 1
    finally:
        program.stop()
    print(f"e2e: all scenarios passed in {time.monotonic() - started:.1f} s", flush=True)
    return 0


if __name__ == "__main__":
    # run-e2e ends the whole session with SIGTERM; end the program with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
