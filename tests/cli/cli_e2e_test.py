#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""qtx-basic-cli end to end: the built program with the simulated desk preloaded,
in a home, runtime folder, desk, reader lock and system bus (with a mock logind)
of the run's own.

usage: cli_e2e_test.py QTX-BASIC-CLI LIBQTX-DESK.SO QTX-DESK LIBQTX-FILE-FAULTS.SO [EMULATOR...]
EMULATOR: what runs the programs of a cross build (qemu-aarch64-static); the
preload goes to the program it starts. The file faults, preloaded as well, hold
the program after a chosen sync to be killed there, or make a folder read-only."""

import contextlib
import fcntl
import glob
import json
import os
import pwd
import shutil
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from cli_steps import CommandLine, check, failures  # noqa: E402
from languages import Texts, environment, locales  # noqa: E402
from e2e_steps import changes, folder_tree  # noqa: E402
from mock_logind import PrivateSystemBus  # noqa: E402

EMULATOR = sys.argv[5:]
CLI, DESK = ([*EMULATOR, os.path.realpath(p)] for p in (sys.argv[1], sys.argv[3]))
PRELOAD = os.path.realpath(sys.argv[2])
FAULTS = os.path.realpath(sys.argv[4])
for library in (PRELOAD, FAULTS):
    if not os.path.isfile(library):
        # The loader only warns about a missing preload, and the run would test
        # a program without it.
        sys.exit(f"cli_e2e_test.py: no {library}; build it first")
WORK = tempfile.mkdtemp(prefix="qtx-cli-e2e.")
ENV = dict(os.environ)
for name in ("HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
    ENV[name] = os.path.join(WORK, name.lower())
    os.makedirs(ENV[name], mode=0o700)
ENV.update(QTX_DESK_DIR=os.path.join(WORK, "desk"), QTX_READER_LOCK=os.path.join(WORK, "reader.lock"),
           LC_ALL="C.UTF-8")
CLI_ENV = dict(ENV, LD_PRELOAD=PRELOAD)


def desk(*args):
    return subprocess.run([*DESK, *args], env=ENV, check=True, capture_output=True, text=True).stdout


def signals():
    return int(desk("signals"))


PROGRAM = CommandLine(CLI, signals, env=CLI_ENV)
cli = PROGRAM.run
expect_run = PROGRAM.expect


def help_version_and_usage_errors_touch_nothing():
    """Before a command runs, nothing is made: no data folder, no lock file, no
    file in the home."""
    fresh = tempfile.mkdtemp(dir=WORK)
    places = {name: os.path.join(fresh, name) for name in ("home", "data")}
    for folder in places.values():
        os.makedirs(folder)
    lock = os.path.join(fresh, "reader.lock")
    env = dict(CLI_ENV, HOME=places["home"], XDG_DATA_HOME=places["data"], QTX_READER_LOCK=lock)
    for args, code in ((["--help"], 0), (["--version"], 0), (["read", "--help"], 0), ([], 2),
                       (["frobnicate"], 2), (["format", "99x"], 2), (["read", "--nonsense"], 2)):
        name = "qtx-basic-cli " + " ".join(args)
        got, _, err = cli(*args, env=env)
        check(f"{name} exits {code}", got == code, (got, err))
        made = {name: os.listdir(folder) for name, folder in places.items() if os.listdir(folder)}
        check(f"{name} leaves the home and the data folder empty", not made, made)
        check(f"{name} makes no lock file", not os.path.exists(lock))


def status_in_three_states():
    desk("reset")
    expect_run(["status"], 0, out="Reader ready\n", signalled=0)
    desk("unplug")
    expect_run(["status"], 3, out="No reader found\n")
    desk("plug")
    desk("deny")
    expect_run(["status"], 3, out="Reader found but cannot be opened\n")
    desk("allow")


def format_read_command():
    desk("reset")
    expect_run(["format", "1234"], 1, err="not formatted", signalled=0)
    desk("put", "--zero")
    expect_run(["format", "1234"], 0, signalled=1)
    check("the formatted card holds its number", "number 1234" in desk("show"), desk("show"))
    out, _ = expect_run(["read"], 0, signalled=1)
    check("read of a blank card prints its number only", out == "Card\t1234\n", repr(out))
    out, _ = expect_run(["read", "--json"], 0, signalled=1)
    check("read --json of a blank card", json.loads(out) == {"card": 1234, "punches": []}, repr(out))
    desk("put", "--number", "1234", "--punch", "S@10:00:00", "--punch", "31@10:05:12", "--punch", "F@10:15:30")
    out, _ = expect_run(["read"], 0, signalled=1)
    check("read prints the number, then the clipboard lines",
          out == "Card\t1234\nStart\t10:00:00\n31\t10:05:12\nFinish\t10:15:30\n", repr(out))
    out, _ = expect_run(["read", "--json"], 0, signalled=1)
    check("read --json prints one object", json.loads(out) == {"card": 1234, "punches": [
        {"label": "Start", "code": 241, "time": "10:00:00"}, {"label": "31", "code": 31, "time": "10:05:12"},
        {"label": "Finish", "code": 240, "time": "10:15:30"}]} and out.count("\n") == 1, repr(out))
    for word, kind in (("on", "switch on"), ("off", "switch off"), ("battery", "battery check")):
        expect_run(["command", word], 0, signalled=1)
        check(f"command {word} makes a command card", "command card" in desk("show").lower(), desk("show")[:400])
        out, _ = expect_run(["read"], 1, err=f"Card 1234 is a command card ({kind})", signalled=0)
        check(f"read of a command card ({word}) prints nothing", out == "", repr(out))
    expect_run(["format", "99x"], 2, err="from 0 to 39999", signalled=0)
    for number in ("40000", "45000", "-5"):
        expect_run(["format", number], 2, err=f"{number} is out of range: a card holds 0 to 39999", signalled=0)
    check("no refused format changed the card", "number 1234" in desk("show"), desk("show")[:300])
    out, _ = expect_run(["format", "--help"], 0, out="Usage: qtx-basic-cli format [options] NUMBER")
    check("format --help lists no --help-all", "--help-all" not in out, out)
    expect_run(["--help-all"], 2, err="Unknown option 'help-all'")
    desk("unplug")
    expect_run(["command", "on"], 3, err="No reader found")
    desk("plug")


def setup_counts_down():
    desk("reset")
    desk("put", "--zero")
    before = signals()
    started = time.monotonic()
    out, _ = expect_run(["setup", "control", "31"], 0)
    check("setup counts 3 2 1 0, one line each", out.split() == ["3", "2", "1", "0"], repr(out))
    check("setup lasts the countdown", time.monotonic() - started > 2.5, time.monotonic() - started)
    check("the reader signals at 0", signals() - before == 1, signals() - before)
    check("the card is a setup card for control 31", "setup card: control 31" in desk("show"), desk("show")[:300])
    expect_run(["read"], 1, err="is a setup card", signalled=0)
    expect_run(["setup", "control", "256"], 2, signalled=0)
    for how in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        before = signals()
        setup = PROGRAM.start("setup", "start")
        try:
            check(f"setup counts from 3 ({how.name})", wait_for_line(setup.stdout) == "3\n")
            setup.send_signal(how)
            code = setup.wait(timeout=15)
            check(f"setup ended by {how.name} in its countdown exits 1", code == 1, (code, setup.stderr.read()))
            check(f"no signal after {how.name}", signals() == before, signals() - before)
        finally:
            if setup.poll() is None:
                setup.kill()
                setup.wait()


class SaidLines:
    """What a running program says on one of its pipes, line by line, never waiting
    past a deadline; the desk's own notes are left out."""

    def __init__(self, pipe):
        self.fd, self.buffer = pipe.fileno(), b""

    def next(self, timeout=15):
        deadline = time.monotonic() + timeout
        while True:
            if b"\n" in self.buffer:
                line, self.buffer = self.buffer.split(b"\n", 1)
                if line.startswith(b"libqtx-desk"):
                    continue
                return line.decode(errors="replace")
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return ""
            chunk = os.read(self.fd, 4096)
            if not chunk:
                return ""
            self.buffer += chunk


    def until(self, text, timeout=15):
        """The first line that holds text; empty when none comes in time."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            line = self.next(deadline - time.monotonic())
            if text in line:
                return line
        return ""


def wait_for_line(stream, timeout=15):
    """The next line of a running program's output."""
    deadline = time.monotonic() + timeout
    line = ""
    while time.monotonic() < deadline:
        line = stream.readline()
        if line:
            return line
    return line


def permanent_then_sigterm_with_held_file():
    desk("reset")
    folder = os.path.join(WORK, "results")
    os.makedirs(folder)
    result = os.path.join(folder, "results.csv")
    reader = subprocess.Popen([*CLI, "permanent", result], env=CLI_ENV, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, bufsize=1)
    try:
        time.sleep(1.2)  # a poll that finds the reader empty
        for number in (7, 8):
            desk("put", "--number", str(number), "--punch", "31@10:05:12", "--punch", "F@10:15:30")
            line = wait_for_line(reader.stdout)
            check(f"card {number} is written", line == f"{number}\t2\twritten\n", repr(line))
            desk("take")
            time.sleep(1.2)
        with open(result, encoding="utf-8-sig") as file:
            lines = file.read().splitlines()
        check("the file holds both cards", len(lines) == 2 and ";7;" in lines[0] and ";8;" in lines[1], lines)
        # Another program holds the file: the next card waits.
        with PROGRAM.hold(result):
            desk("put", "--number", "9", "--punch", "31@10:05:12")
            line = wait_for_line(reader.stdout)
            check("card 9 waits", line == "9\t1\twaiting\n", repr(line))
            warning = wait_for_line(reader.stderr)
            while warning.startswith("libqtx-desk"):
                warning = wait_for_line(reader.stderr)
            check("the warning says the file is held", "held by another program" in warning, repr(warning))
            reader.send_signal(signal.SIGTERM)
            code = reader.wait(timeout=15)
        check("permanent exits 1 with lines in the recovery file", code == 1, code)
        rest = reader.stderr.read()
        recovery = glob.glob(os.path.join(folder, "results.csv.unsaved-*.csv"))
        check("one recovery file beside the result file", len(recovery) == 1, (recovery, rest))
        if recovery:
            with open(recovery[0], encoding="utf-8-sig") as file:
                text = file.read()
            check("the recovery file holds card 9", ";9;" in text and text.count("\n") == 1, repr(text))
            check("the message names the recovery file", recovery[0] in rest, repr(rest))
            check("the message counts one line as one", "1 line could not be written" in rest, repr(rest))
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()


def permanent_reads_on_when_its_output_closes():
    """permanent | head -n 1: once head has its line and is gone, the station goes
    on reading and writing cards."""
    desk("reset")
    result = os.path.join(WORK, "piped.csv")

    reader = subprocess.Popen([*CLI, "permanent", result], env=CLI_ENV, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL)
    head = subprocess.Popen(["head", "-n", "1"], stdin=reader.stdout, stdout=subprocess.PIPE, text=True)
    reader.stdout.close()  # head holds the only reading end
    try:
        for number in (61, 62, 63):
            time.sleep(1.2)  # a poll that finds the reader empty
            desk("put", "--number", str(number), "--punch", "31@10:05:12")
            deadline = time.monotonic() + 15
            while str(number) not in result_cards(result) and time.monotonic() < deadline:
                time.sleep(0.2)
            desk("take")
        check("head had its one line", head.communicate(timeout=15)[0] == "61\t1\twritten\n")
        check("the station read all three cards after head ended", result_cards(result) == ["61", "62", "63"],
              result_cards(result))
        reader.send_signal(signal.SIGTERM)
        check("the station ends with 0", reader.wait(timeout=15) == 0)
    finally:
        for program in (reader, head):
            if program.poll() is None:
                program.kill()
                program.wait()


def fill_pipe(write_end):
    """Fills the pipe, through a description of its own that never waits, with
    whole lines."""
    own = os.open(f"/proc/self/fd/{write_end}", os.O_WRONLY | os.O_NONBLOCK)
    try:
        while True:
            os.write(own, b"-" * 63 + b"\n")
    except BlockingIOError:
        pass
    finally:
        os.close(own)


def output_nobody_reads_never_stops_the_station():
    """Standard error, then standard output, full and not read: cards are read
    and written all the same, what did not fit is counted once the stream is read
    again, and SIGTERM ends the station at once."""
    desk("reset")
    result = os.path.join(WORK, "unread.csv")
    (out_read, out_write), (err_read, err_write) = os.pipe(), os.pipe()
    for read_end in (out_read, err_read):
        fcntl.fcntl(read_end, fcntl.F_SETPIPE_SZ, 4096)
    reader = subprocess.Popen([*CLI, "permanent", result], env=CLI_ENV, stdout=out_write, stderr=err_write)
    ends = [os.fdopen(end, "rb", buffering=0) for end in (out_read, err_read)]  # closed with them
    out, said = (SaidLines(end) for end in ends)
    try:
        time.sleep(1.2)  # a poll that finds the reader empty
        fill_pipe(err_write)
        desk("unplug")
        time.sleep(1.2)  # said, and not taken
        desk("plug")
        time.sleep(1.2)
        desk("put", "--number", "71", "--punch", "31@10:05:12")
        check("with standard error full the card is read", out.next() == "71\t1\twritten", result_cards(result))
        check("and is in the file", result_cards(result) == ["71"], result_cards(result))
        desk("take")
        line = said.until("standard error")
        check("once read again, standard error counts what it did not take",
              line.startswith("2 messages could not be written to standard error"), line)
        fill_pipe(out_write)
        time.sleep(1.2)
        desk("put", "--number", "72", "--punch", "31@10:05:12")
        deadline = time.monotonic() + 15
        while result_cards(result) != ["71", "72"] and time.monotonic() < deadline:
            time.sleep(0.2)
        check("with standard output full the next card is in the file", result_cards(result) == ["71", "72"],
              result_cards(result))
        desk("take")
        out.until("no such row", timeout=1)  # read again
        time.sleep(1.2)
        desk("put", "--number", "73", "--punch", "31@10:05:12")
        check("the rows go on once standard output is read", out.until("73\t") == "73\t1\twritten")
        line = said.until("standard output")
        check("the row that did not fit is counted on standard error",
              line.startswith("1 row could not be printed on standard output"), line)
        desk("take")
        fill_pipe(err_write)
        desk("unplug")
        time.sleep(1.2)  # said, and not taken
        started = time.monotonic()
        reader.send_signal(signal.SIGTERM)
        try:
            code = reader.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = "still running"
        check("SIGTERM ends the station at once with standard error full",
              code == 0 and time.monotonic() - started < 5, (code, time.monotonic() - started))
    finally:
        desk("plug")
        if reader.poll() is None:
            reader.kill()
            reader.wait()
        for end in (out_write, err_write):
            os.close(end)
        for end in ends:
            end.close()


def output_that_cannot_be_written_is_an_error():
    """> /dev/full: a message on standard error and an exit code of its own; read
    says that the card was read and signalled."""
    desk("reset")
    desk("put", "--number", "64", "--punch", "31@10:05:12")
    for args, said, signalled in ((["read"], "Card 64 was read and the reader signalled, but its text could not "
                                   "be printed", 1),
                                  (["status"], "Standard output could not be written", 0),
                                  (["--help"], "Standard output could not be written", 0)):
        name = "qtx-basic-cli " + " ".join(args) + " > /dev/full"
        before = signals()
        with open("/dev/full", "w") as full:
            done = subprocess.run([*CLI, *args], env=CLI_ENV, stdout=full, stderr=subprocess.PIPE, text=True,
                                  timeout=60)
        check(f"{name} exits 7", done.returncode == 7, (done.returncode, done.stderr))
        check(f"{name} says why", said in done.stderr and "No space left on device" in done.stderr, done.stderr)
        check(f"{name} signals {signalled} times", signals() - before == signalled, signals() - before)
    desk("take")


def a_link_at_the_lock_path_is_not_followed():
    """Run as root too: the victim keeps its mode, the lock is said unusable once,
    and the command runs."""
    desk("reset")
    victim = os.path.join(WORK, "victim")
    with open(victim, "w") as file:
        file.write("kept")
    os.chmod(victim, 0o600)
    link = os.path.join(WORK, "linked.lock")
    os.symlink(victim, link)
    env = dict(CLI_ENV, QTX_READER_LOCK=link)
    done = subprocess.run([*CLI, "status"], env=env, capture_output=True, text=True, timeout=60)
    check("status runs beside a linked lock", done.returncode == 0, (done.returncode, done.stderr))
    said = [line for line in done.stderr.splitlines() if "reader lock" in line]
    check("the linked lock is said once", len(said) == 1 and link in said[0] and "symbolic link" in said[0], said)
    check("the link's target keeps its mode", os.stat(victim).st_mode & 0o7777 == 0o600, oct(os.stat(victim).st_mode))
    check("the link stays a link", os.path.islink(link))


def permanent_says_what_keeps_it_from_the_reader():
    """No reader, one that cannot be opened, another program that holds the reader:
    each said once on standard error as it comes and as it goes, while the station
    keeps trying; then it reads the next card and ends with 0."""
    desk("reset")
    desk("unplug")
    result = os.path.join(WORK, "watched.csv")
    reader = subprocess.Popen([*CLI, "permanent", result], env=CLI_ENV, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, bufsize=0)
    said = SaidLines(reader.stderr)
    try:
        line = said.next()
        check("no reader is said at the start", "No reader found" in line and "goes on looking" in line, line)
        desk("plug")
        line = said.next()
        check("the reader's return is said", "Reader ready again" in line, line)
        desk("deny")
        line = said.next()
        check("a reader that cannot be opened is said with status's advice",
              "cannot be opened" in line and "70-qtx-reader.rules" in line and "goes on trying" in line, line)
        desk("allow")
        line = said.next()
        check("the reader's return is said again", "Reader ready again" in line, line)
        with open(ENV["QTX_READER_LOCK"], "a") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            line = said.next()
            check("another program that holds the reader is named",
                  "held by another program (python3, process %d)" % os.getpid() in line and "keeps trying" in line,
                  line)
        line = said.next()
        check("the reader free again is said, with how long it was held", "free again after" in line, line)
        time.sleep(1.2)  # a poll that finds the reader empty
        desk("put", "--number", "81", "--punch", "31@10:05:12")
        check("the station reads on", SaidLines(reader.stdout).next() == "81\t1\twritten", result)
        reader.send_signal(signal.SIGTERM)
        check("the station ends with 0", reader.wait(timeout=15) == 0)
        check("nothing more was said", said.next(timeout=1) == "")
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()


def a_relative_result_path_keeps_its_folder():
    """The line of a card that waited when the station was killed goes, at the next
    start in another folder, to the file the station was started with."""
    desk("reset")
    first, elsewhere = (os.path.join(WORK, name) for name in ("first-folder", "elsewhere"))
    for folder in (first, elsewhere):
        os.makedirs(folder)
    reader = subprocess.Popen([*CLI, "permanent", "relative.csv"], env=CLI_ENV, cwd=first,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
    try:
        for number, held in ((91, False), (92, True)):
            time.sleep(1.2)  # a poll that finds the reader empty
            with contextlib.ExitStack() as stack:
                if held:
                    stack.enter_context(PROGRAM.hold(os.path.join(first, "relative.csv")))
                desk("put", "--number", str(number), "--punch", "31@10:05:12")
                line = wait_for_line(reader.stdout)
                check(f"card {number} is {'waiting' if held else 'written'}",
                      line == f"{number}\t1\t{'waiting' if held else 'written'}\n", repr(line))
                if held:
                    reader.kill()
                    reader.wait()
            desk("take")
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()
    code, err = start_then_end("other.csv", cwd=elsewhere)
    check("the next start elsewhere runs", code == 0, (code, err))
    cards = result_cards(os.path.join(first, "relative.csv"))
    check("the waiting card went to the first folder's file", cards == ["91", "92"], cards)
    check("no file of that name elsewhere", not os.path.exists(os.path.join(elsewhere, "relative.csv")))


def waiting_lines_say_what_became_of_the_file():
    """The result file goes, then a folder and a pipe take its place: each card's
    waiting line says which, and the lines go into the file once it is back."""
    desk("reset")
    folder = os.path.join(WORK, "become")
    os.makedirs(folder)
    result = os.path.join(folder, "results.csv")
    reader = subprocess.Popen([*CLI, "permanent", result], env=CLI_ENV, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, bufsize=0)
    out, said = SaidLines(reader.stdout), SaidLines(reader.stderr)
    try:
        steps = ((101, lambda: None, None), (102, lambda: os.remove(result), "has gone"),
                 (103, lambda: os.mkdir(result), "A folder lies at the result file's place"),
                 (104, lambda: (os.rmdir(result), os.mkfifo(result)), "Something other than a file"))
        for number, become, text in steps:
            become()
            time.sleep(1.2)  # a poll that finds the reader empty
            desk("put", "--number", str(number), "--punch", "31@10:05:12")
            line = out.next()
            check(f"card {number} is {'waiting' if text else 'written'}",
                  line == f"{number}\t1\t{'waiting' if text else 'written'}", line)
            if text:
                line = said.until(text)
                check(f"the waiting line says: {text}", "lines wait" in line, line)
                check(f"and not that another program may hold it, nor a full disk ({number})",
                      "may hold" not in line and "disk may be full" not in line, line)
            desk("take")
        os.remove(result)
        open(result, "w").close()
        deadline = time.monotonic() + 15
        cards = []
        while cards != ["102", "103", "104"] and time.monotonic() < deadline:
            time.sleep(0.2)
            cards = result_cards(result)
        check("the waiting lines went into the file once it was back", cards == ["102", "103", "104"], cards)
        reader.send_signal(signal.SIGTERM)
        check("the station ends with 0", reader.wait(timeout=15) == 0)
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()


def result_paths_that_keep_no_lines_are_refused():
    desk("reset")
    fifo = os.path.join(WORK, "pipe.csv")
    os.mkfifo(fifo)
    for path, said in (("/dev/null", "is not a regular file"), (fifo, "is not a regular file"),
                       (WORK, "is a folder"), ("results/", "is a folder"),
                       ("/proc/self/results.csv", "lies in /proc, where the system shows its devices")):
        expect_run(["permanent", path], 2, err=said, signalled=0)


def read_one_card_then_end(reader, number, how):
    """Lets the running permanent reader take card number, then ends it by the signal how."""
    time.sleep(1.2)  # a poll that finds the reader empty
    desk("put", "--number", str(number), "--punch", "31@10:05:12")
    line = wait_for_line(reader.stdout)
    check(f"card {number} is written", line == f"{number}\t1\twritten\n", repr(line))
    desk("take")
    reader.send_signal(how)
    return reader.wait(timeout=15)


def permanent_keeps_the_computer_awake_until_it_ends():
    """logind's list says who holds sleep off: permanent, from its start to its end,
    however it ends."""
    for how, code, number in ((signal.SIGTERM, 0, 41), (signal.SIGKILL, -signal.SIGKILL, 42)):
        desk("reset")
        check("no inhibitor before the start", LOGIND.inhibitors() == [], LOGIND.inhibitors())
        reader = subprocess.Popen([*CLI, "permanent", os.path.join(WORK, "awake.csv")], env=CLI_ENV,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        try:
            held = LOGIND.wait_for_inhibitors(1)
            check("permanent holds sleep and idle off, blocking, as QTX basic",
                  [entry[:2] + entry[3:] for entry in held] == [("sleep:idle", "QTX basic", "block")], held)
            check("logind is told why", held and "permanent reader" in held[0][2], held)
            got = read_one_card_then_end(reader, number, how)
            check(f"permanent ends with {code} on {how.name}", got == code, got)
            left = LOGIND.wait_for_inhibitors(0)
            check(f"the inhibitor is gone once permanent has ended ({how.name})", left == [], left)
            if how == signal.SIGTERM:
                said = reader.stderr.read()
                check("nothing said about sleep", "awake" not in said, repr(said))
        finally:
            if reader.poll() is None:
                reader.kill()
                reader.wait()


def permanent_without_logind_runs_as_before():
    """No system bus, or no logind on it: the cards are read as ever, and a note says
    the computer may sleep."""
    with PrivateSystemBus(logind=False) as bare:
        for place, address in (("no system bus", "unix:path=" + os.path.join(WORK, "no-bus")),
                               ("a system bus without logind", bare.address)):
            desk("reset")
            env = dict(CLI_ENV, DBUS_SYSTEM_BUS_ADDRESS=address)
            reader = subprocess.Popen([*CLI, "permanent", os.path.join(WORK, "asleep.csv")], env=env,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
            try:
                got = read_one_card_then_end(reader, 50, signal.SIGTERM)
                check(f"permanent on {place} exits 0", got == 0, got)
                said = [line for line in reader.stderr.read().splitlines() if not line.startswith("libqtx-desk")]
                check(f"permanent on {place} notes once that the computer may sleep",
                      len(said) == 1 and "could not be kept awake" in said[0], said)
            finally:
                if reader.poll() is None:
                    reader.kill()
                    reader.wait()


def two_formats_take_turns():
    """Two programs formatting at once: two whole formats, one after the other."""
    desk("reset")
    desk("put", "--zero")
    desk("delay", "1")
    started = time.monotonic()
    first = subprocess.Popen([*CLI, "format", "111"], env=CLI_ENV, stderr=subprocess.PIPE, text=True)
    second = subprocess.Popen([*CLI, "format", "222"], env=CLI_ENV, stderr=subprocess.PIPE, text=True)
    codes = (first.wait(timeout=60), second.wait(timeout=60))
    elapsed = time.monotonic() - started
    check("both formats succeed", codes == (0, 0), (codes, first.stderr.read(), second.stderr.read()))
    check("the reader signalled twice", signals() == 2, signals())
    shown = desk("show")
    check("the card holds one whole format", "number 111" in shown or "number 222" in shown, shown[:300])
    print(f"info  two formats one after the other in {elapsed:.1f} s", flush=True)
    desk("delay", "0")


def permanent_alongside_a_format_loses_no_card():
    desk("reset")
    result = os.path.join(WORK, "alongside.csv")
    reader = subprocess.Popen([*CLI, "permanent", result], env=CLI_ENV, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, bufsize=1)
    try:
        time.sleep(1.2)
        for number in (31, 32, 33):
            desk("put", "--number", str(number), "--punch", "31@10:05:12")
            # A format on the card just put, started as the permanent reader finds it.
            code, _, err = cli("format", str(number + 100))
            check(f"the format beside the permanent reader succeeds ({number})", code == 0, (code, err))
            line = wait_for_line(reader.stdout)
            check(f"the permanent reader took the card ({number})",
                  line.split("\t")[0] in (str(number), str(number + 100)) and line.endswith("written\n"), repr(line))
            desk("take")
            time.sleep(1.2)
    finally:
        reader.send_signal(signal.SIGTERM)
        check("permanent exits 0 when every line reached the file", reader.wait(timeout=15) == 0)
    with open(result, encoding="utf-8-sig") as file:
        check("the file holds three cards", len(file.read().splitlines()) == 3)


def wait_for_owner(env=None, timeout=15):
    """status's output once it names a permanent reader."""
    deadline = time.monotonic() + timeout
    out = ""
    while time.monotonic() < deadline and "reads cards" not in out:
        out = cli("status", env=env)[1]
        time.sleep(0.2)
    return out


def end_permanent(reader):
    if reader.poll() is None:
        reader.send_signal(signal.SIGTERM)
        try:
            reader.wait(timeout=15)
        except subprocess.TimeoutExpired:
            reader.kill()
            reader.wait()
    return reader.returncode


def lines_of(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8-sig") as file:
        return file.read().splitlines()


def said_lines(text):
    return [line for line in text.splitlines() if not line.startswith("libqtx-desk")]


def a_second_permanent_is_refused():
    """Two permanent readers on one machine: the second ends at once, names the
    first, and each card goes into the first one's file once."""
    desk("reset")
    first_file, second_file = os.path.join(WORK, "first.csv"), os.path.join(WORK, "second.csv")
    first = PROGRAM.start("permanent", first_file)
    try:
        user = pwd.getpwuid(os.geteuid()).pw_name
        out = wait_for_owner()
        check("status names the running permanent reader",
              out == f"Reader ready\nPermanent reader: qtx-basic-cli permanent (user {user}) reads cards into "
              f"{first_file}.\n", repr(out))
        check("status exits 0 beside it", cli("status")[0] == 0)
        started = time.monotonic()
        code, out, err = cli("permanent", second_file)
        check("the second permanent exits 4 at once", code == 4 and time.monotonic() - started < 5, (code, err))
        said = said_lines(err)
        check("it says in one line which reader runs: program, user, process, file",
              len(said) == 1 and f"qtx-basic-cli permanent (user {user}, process {first.pid}) reads cards into "
              f"{first_file}" in said[0], said)
        check("the second made no result file", not os.path.exists(second_file))
        time.sleep(1.2)
        for number in (61, 62):
            desk("put", "--number", str(number), "--punch", "31@10:05:12")
            line = wait_for_line(first.stdout)
            check(f"the first reads card {number}", line == f"{number}\t1\twritten\n", repr(line))
            desk("take")
            time.sleep(1.2)
        # One-off operations still take their turn at the reader.
        expect_run(["read"], 1, signalled=0)
    finally:
        code = end_permanent(first)
    check("the first ends with 0", code == 0, code)
    lines = lines_of(first_file)
    check("each card is in the first one's file once",
          len(lines) == 2 and all(sum(f";{n};" in text for text in lines) == 1 for n in (61, 62)), lines)
    code, out, _ = cli("status")
    check("once it has ended, status names none", code == 0 and out == "Reader ready\n", repr(out))


def a_killed_owner_owns_nothing():
    """kill -9 of the permanent reader: a new one starts at once and reads."""
    desk("reset")
    killed = PROGRAM.start("permanent", os.path.join(WORK, "killed.csv"))
    check("the first owns permanent reading", "reads cards" in wait_for_owner())
    killed.kill()
    killed.wait()
    after = PROGRAM.start("permanent", os.path.join(WORK, "after-kill.csv"))
    try:
        time.sleep(1.2)
        desk("put", "--number", "71", "--punch", "31@10:05:12")
        line = wait_for_line(after.stdout)
        check("the new permanent reader reads the card", line == "71\t1\twritten\n", (line, after.poll()))
    finally:
        code = end_permanent(after)
    check("the new permanent reader ends with 0", code == 0, (code, after.stderr.read()))


def programs_for_other_users():
    """The program and the preloaded desk copied where every user can run them:
    the clone may lie in a folder other users cannot enter (root's home is
    0700). The command to start the copy, and its environment."""
    folder = os.path.join(WORK, "programs")
    if not os.path.isdir(folder):
        os.makedirs(folder)
        for program in (CLI[-1], PRELOAD):
            shutil.copy2(program, folder)
    for place in (WORK, folder):
        os.chmod(place, 0o755)
    subprocess.run(["chmod", "-R", "a+rwX", ENV["QTX_DESK_DIR"]], check=True)
    return ([*EMULATOR, os.path.join(folder, os.path.basename(CLI[-1]))],
            dict(CLI_ENV, LD_PRELOAD=os.path.join(folder, os.path.basename(PRELOAD))))


@contextlib.contextmanager
def throwaway_users():
    """Two users of the machine: a member of a reader's group of its own, as the
    station's user is, and an outsider who may not use the reader. Yields the
    member, the outsider and the group."""
    group, member, outsider = (f"qtx{role}{os.getpid()}" for role in ("readers", "member", "outsider"))
    subprocess.run(["groupadd", "--system", group], check=True)
    made = []
    try:
        for user, groups in ((member, [group]), (outsider, [])):
            subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                            *(["--groups", ",".join(groups)] if groups else []), user], check=True)
            made.append(user)
        yield member, outsider, group
    finally:
        for user in made:
            subprocess.run(["userdel", user], check=False)
        subprocess.run(["groupdel", group], check=False)


def shared_lock_place(name):
    """A shared, sticky folder for the locks, as /run/lock is: the reader lock's path."""
    shared = os.path.join(WORK, name)
    os.makedirs(shared)
    os.chmod(shared, 0o1777)
    return os.path.join(shared, "reader.lock")


def as_the_package_makes_it(lock, group):
    """The permanent reader's folder and its lock as tmpfiles.d makes them: root's,
    for the reader's group alone. The folder's path."""
    folder = lock.removesuffix(".lock") + "-permanent"
    os.mkdir(folder)
    shutil.chown(folder, "root", group)
    os.chmod(folder, 0o1770)
    owner_lock = os.path.join(folder, "owner.lock")
    with open(owner_lock, "w"):
        pass
    shutil.chown(owner_lock, "root", group)
    os.chmod(owner_lock, 0o640)
    return folder


def home_of(user, name):
    home = os.path.join(WORK, name)
    os.makedirs(home)
    shutil.chown(home, user, user if user != "root" else "root")
    return home


def user_env(env, home, lock, **more):
    return dict(env, HOME=home, XDG_RUNTIME_DIR=home, XDG_DATA_HOME=home, XDG_CONFIG_HOME=home,
                XDG_CACHE_HOME=home, QTX_READER_LOCK=lock, **more)


def refused_at_once(command, env, result, **options):
    """permanent into result, which must end within 10 s: exit code and stderr."""
    started = subprocess.Popen([*command, "permanent", result], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, **options)
    try:
        _, err = started.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        started.kill()
        _, err = started.communicate()
        return "still running", err
    return started.returncode, "\n".join(said_lines(err))


def the_station_of_another_user_refuses_a_desktop_permanent():
    """The station as a user of its own in the reader's group, the desktop user
    (root here) beside it, the permanent reader's folder as the package makes it."""
    if os.geteuid() != 0:
        print("skip  the station as a user of its own: only as root, which can make a throwaway user", flush=True)
        return
    station = None
    with throwaway_users() as (user, _, group):
        try:
            desk("reset")
            command, env = programs_for_other_users()
            lock = shared_lock_place("shared")
            as_the_package_makes_it(lock, group)
            home = home_of(user, "station-home")
            result = os.path.join(home, "results.csv")
            station_env = user_env(env, home, lock, QTX_STATION="1",
                                   DBUS_SYSTEM_BUS_ADDRESS="unix:path=" + os.path.join(home, "no-bus"))
            station = subprocess.Popen([*command, "permanent", result], env=station_env, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True, bufsize=1, user=user, group=user,
                                       extra_groups=[group])
            desktop_env = dict(CLI_ENV, QTX_READER_LOCK=lock)
            out = wait_for_owner(desktop_env)
            check("the desktop user's status names the station",
                  f"Permanent reader: the station (user {user}) reads cards into {result}." in out, repr(out))
            code, _, err = cli("permanent", os.path.join(WORK, "desktop.csv"), env=desktop_env)
            check("the desktop user's permanent exits 4", code == 4, (code, err))
            check("and names the station, its user, process and file",
                  f"the station (user {user}, process {station.pid}) reads cards into {result}" in err, repr(err))
            time.sleep(1.2)
            desk("put", "--number", "81", "--punch", "31@10:05:12")
            line = wait_for_line(station.stdout)
            check("the station reads the card", line == "81\t1\twritten\n", (line, station.poll()))
            desk("take")
        finally:
            if station:
                end_permanent(station)
    lines = lines_of(result)
    check("the card is in the station's file once", len(lines) == 1 and ";81;" in lines[0], lines)
    check("the desktop user made no result file", not os.path.exists(os.path.join(WORK, "desktop.csv")))


def no_other_user_can_defeat_the_ownership():
    """Another user of the machine, outside the reader's group, cannot make a second
    permanent reader start, hold or fake the ownership, or make root's program
    write through a link; when ownership cannot be established, nothing starts."""
    if os.geteuid() != 0:
        print("skip  ownership against another user: only as root, which can make throwaway users", flush=True)
        return
    with throwaway_users() as (member, outsider, group):
        command, env = programs_for_other_users()

        def outsiders(path, mode):
            os.chown(path, pwd.getpwnam(outsider).pw_uid, pwd.getpwnam(outsider).pw_gid, follow_symlinks=False)
            if not os.path.islink(path):
                os.chmod(path, mode)

        def package(folder):
            return as_the_package_makes_it(folder, group)

        def laid_lock(make):
            def lay(lock):
                owner_lock = os.path.join(package(lock), "owner.lock")
                os.unlink(owner_lock)
                make(owner_lock)
            return lay

        def own_folder(lock, mode=0o1777, owner=None):
            folder = lock.removesuffix(".lock") + "-permanent"
            os.mkdir(folder)
            os.chmod(folder, mode)
            if owner:
                outsiders(folder, 0o1777)
            return folder

        def hard_link(path):
            target = os.path.join(os.path.dirname(os.path.dirname(path)), "elsewhere")
            open(target, "w").close()
            os.link(target, path)

        # What another user lays in the lock's place, and what root must then say.
        laid = {
            "the folder is another user's": (lambda lock: own_folder(lock, owner=outsider), "belongs to user"),
            "the folder is open to every user, though sticky": (own_folder, "every user may write in it"),
            "the folder's group may write and it is not sticky":
                (lambda lock: os.chmod(package(lock), 0o770), "not sticky"),
            "the folder is a link": (lambda lock: os.symlink(WORK, lock.removesuffix(".lock") + "-permanent"),
                                     "symbolic link"),
            "the lock is another user's file": (laid_lock(lambda p: (open(p, "w").close(), outsiders(p, 0o600))),
                                                "belongs to user"),
            "the lock is a FIFO": (laid_lock(lambda p: (os.mkfifo(p), outsiders(p, 0o666))), "not a regular file"),
            "the lock is a folder": (laid_lock(os.mkdir), "not a regular file"),
            "the lock is a symbolic link": (laid_lock(lambda p: os.symlink("/etc/passwd", p)), "symbolic link"),
            "the lock is a hard link": (laid_lock(hard_link), "more than one name"),
        }
        for number, (case, (lay, reason)) in enumerate(laid.items()):
            lock = shared_lock_place(f"laid-{number}")
            lay(lock)
            result = os.path.join(WORK, f"laid-{number}.csv")
            code, err = refused_at_once(CLI, dict(CLI_ENV, QTX_READER_LOCK=lock), result)
            check(f"{case}: root's permanent does not start, exits 4 and says why",
                  code == 4 and "No permanent reader starts" in err and reason in err, (code, err))
            check(f"{case}: no result file", not os.path.exists(result))
            code, out, _ = cli("status", env=dict(CLI_ENV, QTX_READER_LOCK=lock))
            check(f"{case}: status says so too, rather than that none runs",
                  "No permanent reader starts" in out and reason in out, (code, out))

        lock = shared_lock_place("package")
        folder = package(lock)
        outsider_home = home_of(outsider, "outsider-home")
        code, err = refused_at_once(command, user_env(env, outsider_home, lock),
                                    os.path.join(outsider_home, "outsider.csv"), user=outsider, group=outsider)
        check("the outsider's permanent exits 4 and names the group that takes part",
              code == 4 and f"only root and the members of group {group}" in err, (code, err))
        tries = subprocess.run([sys.executable, "-c", "import fcntl, sys\n"
                                f"held = open({os.path.join(folder, 'owner.lock')!r})\n"
                                "fcntl.flock(held, fcntl.LOCK_SH | fcntl.LOCK_NB)"],
                               user=outsider, group=outsider, capture_output=True, text=True)
        check("the outsider can neither hold the lock nor look in its folder",
              tries.returncode != 0 and "Permission denied" in tries.stderr, tries.stderr)
        check("the outsider left nothing in the folder", os.listdir(folder) == ["owner.lock"], os.listdir(folder))

        # A hard link laid at root's description, to a file of root's: never written through.
        precious = os.path.join(WORK, "precious")
        with open(precious, "w") as file:
            file.write("keep\n")
        os.link(precious, os.path.join(folder, "0.owner"))
        desk("reset")
        root_env = dict(CLI_ENV, QTX_READER_LOCK=lock)
        reader = PROGRAM.start("permanent", os.path.join(WORK, "beside-link.csv"), env=root_env)
        try:
            check("root's permanent runs beside the hard link", "reads cards" in wait_for_owner(root_env))
        finally:
            end_permanent(reader)
        with open(precious) as file:
            check("the file behind the hard link is as it was", file.read() == "keep\n")


def permanent_needs_a_data_folder():
    """No HOME and no XDG_DATA_HOME: the journal goes below the home the user
    database gives; with none there either, permanent does not start."""
    if os.geteuid() != 0:
        print("skip  the data folder from the user database: only as root", flush=True)
        return
    command, env = programs_for_other_users()
    for name in ("HOME", "XDG_DATA_HOME"):
        env.pop(name, None)
    user = f"qtxhome{os.getpid()}"
    home = os.path.join(WORK, "database-home")
    subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", home, "--shell",
                    "/usr/sbin/nologin", user], check=True)
    try:
        os.makedirs(home)
        shutil.chown(home, user, user)
        desk("reset")
        lock = shared_lock_place("data-folder")
        reader = subprocess.Popen([*command, "permanent", os.path.join(home, "results.csv")],
                                  env=dict(env, QTX_READER_LOCK=lock), cwd=home, user=user, group=user,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        try:
            time.sleep(1.2)
            desk("put", "--number", "91", "--punch", "31@10:05:12")
            line = wait_for_line(reader.stdout)
            check("permanent reads the card without a home in its environment", line.startswith("91\t"), line)
            desk("take")
        finally:
            end_permanent(reader)
        check("its journal lies below the home the user database gives",
              os.path.isdir(os.path.join(home, ".local", "share", "qtx-basic")), folder_tree(home))
        check("and not in the folder it was started in", not glob.glob(os.path.join(home, "journal-*")))
    finally:
        subprocess.run(["userdel", user], check=False)
    # A user the database does not know.
    code, err = refused_at_once(command, dict(env, QTX_READER_LOCK=shared_lock_place("no-user")),
                                os.path.join(WORK, "nobody.csv"), user=54321, group=54321, cwd="/")
    check("without any home, permanent exits 2 and says why",
          code == 2 and "no home folder" in err and "XDG_DATA_HOME" in err, (code, err))


def station_run(env, result):
    """permanent under env for one card: its line on standard output and the result file's bytes."""
    desk("reset")
    reader = subprocess.Popen([*CLI, "permanent", result], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, bufsize=1)
    try:
        time.sleep(1.2)  # a poll that finds the reader empty
        desk("put", "--number", "60", "--punch", "S@10:00:00", "--punch", "31@10:05:12", "--punch", "F@10:15:30")
        line = wait_for_line(reader.stdout)
        desk("take")
        reader.send_signal(signal.SIGTERM)
        reader.wait(timeout=15)
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()
    with open(result, "rb") as file:
        return line, file.read()


def result_date(data):
    """The date of the result file's first line."""
    return data.lstrip(b"\xef\xbb\xbf").split(b"\n")[0].split(b";")[1]


def without_date_and_clock(data):
    """The result file's bytes with each line's date and time of readout blanked: the
    date follows the locale, the clock the moment of the run."""
    lines = []
    for line in data.split(b"\n"):
        fields = line.split(b";")
        # The date is the locale's short date in digits: 12/14/26, 14.12.2026, 2026-12-14.
        if len(fields) > 3 and fields[0].endswith(b"QTX") and fields[1] and re.fullmatch(rb"\d\d:\d\d:\d\d", fields[2]):
            fields[1:3] = [b"DATE", b"CLOCK"]
        lines.append(b";".join(fields))
    return b"\n".join(lines)


def read_card(env, *args):
    """read under env of a card with a start, a control and a finish: exit code and stdout."""
    desk("reset")
    desk("put", "--number", "61", "--punch", "S@10:00:00", "--punch", "31@10:05:12", "--punch", "F@10:15:30")
    code, out, _ = cli("read", *args, env=env)
    desk("take")
    return code, out


def every_language():
    """Under each language's locale (and those that take a close language's file):
    the help of the program and of each command, usage errors in that language; the
    station's row, read's rows and JSON, and the result file as under C.UTF-8 but
    for the date, which is digits."""
    english_line, english = station_run(CLI_ENV, os.path.join(WORK, "station-C.csv"))
    english_rows = read_card(CLI_ENV)
    english_json = read_card(CLI_ENV, "--json")
    check("C.UTF-8: read gives Start and Finish", english_rows[1].startswith("Card\t61\nStart\t")
          and "\nFinish\t" in english_rows[1], english_rows)
    commands = ["status", "format", "read", "setup", "command", "permanent"]
    for locale_name, language in locales():
        texts = Texts(language)
        env = environment(CLI_ENV, language, locale_name)
        name = f"{locale_name} ({language})"
        code, out, _ = cli("--help", env=env)
        usage = texts("QCommandLineParser", "Usage: %1")
        check(f"{name}: --help describes the program and its usage in the language",
              code == 0 and texts("cli", "The QTX desk reader from the command line.") in out
              and out.startswith(usage.replace("%1", "qtx-basic-cli "))
              and texts("cli", "\nCommands:\n") in out, out[:400])
        for command in commands:
            code, out, _ = cli(command, "--help", env=env)
            check(f"{name}: {command} --help names the command in its usage line",
                  code == 0 and out.startswith(usage.replace("%1", f"qtx-basic-cli {command} ")), out[:200])
        code, _, err = cli("bogus", env=env)
        check(f"{name}: an unknown command is a usage error in the language",
              code == 2 and texts("cli", 'Unknown command "%1".').replace("%1", "bogus") in err, (code, err))
        code, _, err = cli("status", "--bogus", env=env)
        check(f"{name}: an unknown option is a usage error in the language",
              code == 2 and texts("QCommandLineParser", "Unknown option '%1'.").replace("%1", "bogus") in err,
              (code, err))
        line, data = station_run(env, os.path.join(WORK, f"station-{locale_name}.csv"))
        check(f"{name}: the station's row is the C.UTF-8 one", line == english_line == "60\t3\twritten\n",
              (line, english_line))
        check(f"{name}: the result file is the C.UTF-8 one but for the date",
              without_date_and_clock(data) == without_date_and_clock(english) and b"DATE;CLOCK;" in
              without_date_and_clock(data), (data, english))
        check(f"{name}: the result file's date is digits", re.fullmatch(rb"\d+[./-]\d+[./-]\d+", result_date(data)),
              result_date(data))
        check(f"{name}: read's rows and JSON are the C.UTF-8 ones",
              read_card(env) == english_rows and read_card(env, "--json") == english_json,
              (read_card(env), english_rows))


def result_cards(path):
    """The card numbers of an event-centre result file, line by line."""
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8-sig") as file:
        return [line.split(";")[3] for line in file.read().splitlines()]


def wait_for_file(path, timeout=15):
    deadline = time.monotonic() + timeout
    while not os.path.exists(path) and time.monotonic() < deadline:
        time.sleep(0.05)
    return os.path.exists(path)


def permanent_killed_at(result, aim, number):
    """permanent on result, held after the first sync of a file whose path holds aim
    while card number goes in, and killed there (kill -9). Returns the reader's
    signals for the card."""
    mark = os.path.join(WORK, "stopped")
    if os.path.exists(mark):
        os.remove(mark)
    env = dict(CLI_ENV, LD_PRELOAD=PRELOAD + ":" + FAULTS, QTX_STOP_AFTER_SYNC=aim, QTX_STOP_MARK=mark)
    before = signals()
    reader = subprocess.Popen([*CLI, "permanent", result], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.2)  # a poll that finds the reader empty
        desk("put", "--number", str(number), "--punch", "31@10:05:12")
        check(f"permanent stops after the sync of {aim}", wait_for_file(mark))
    finally:
        reader.kill()
        reader.wait()
    desk("take")
    return signals() - before


def start_then_end(result, env=None, cwd=None):
    """permanent on result, ended by SIGTERM once it reads cards (its start's
    recovery done): its exit code and what it said on standard error."""
    env = env or CLI_ENV
    reader = PROGRAM.start("permanent", result, env=env, cwd=cwd)
    try:
        wait_for_owner(env)
    finally:
        code = end_permanent(reader)
    return code, "\n".join(said_lines(reader.stderr.read()))


def killed_between_the_write_and_the_cut_then_started_again():
    """kill -9 once the line is synced in the result file and before the journal
    lets go of it: the next start writes no second copy, and says so."""
    desk("reset")
    result = os.path.join(WORK, "cut-gap.csv")
    check("the card was signalled before the kill", permanent_killed_at(result, "cut-gap.csv", 71) == 1)
    check("the line is in the file once the program is killed", result_cards(result) == ["71"], result_cards(result))
    code, err = start_then_end(result)
    check("the next start runs", code == 0, (code, err))
    check("the next start writes no second copy", result_cards(result) == ["71"], result_cards(result))
    check("the next start says the line was in its file", "in its file already" in err, repr(err))


def killed_before_the_signal_then_presented_again():
    """kill -9 once the card is in the journal and before the reader signals: the
    next start writes it, says where, and when the operator presents the card again
    it is signalled and not written twice."""
    desk("reset")
    result = os.path.join(WORK, "no-signal.csv")
    check("no signal before the kill", permanent_killed_at(result, ".qtxj", 72) == 0)
    check("nothing in the file yet", result_cards(result) == [], result_cards(result))
    with open(result, "w"):
        pass  # the operator's file is there, as it was before the run
    reader = PROGRAM.start("permanent", result)
    try:
        said = wait_for_line(reader.stderr)
        while said.startswith("libqtx-desk"):
            said = wait_for_line(reader.stderr)
        check("the start says the line was recovered into the result file",
              "recovered into" in said and result in said, repr(said))
        check("the recovered card is in the file", result_cards(result) == ["72"], result_cards(result))
        time.sleep(1.2)  # a poll that finds the reader empty
        before = signals()
        desk("put", "--number", "72", "--punch", "31@10:05:12")
        line = wait_for_line(reader.stdout)
        check("the card presented again is signalled", line == "72\t1\twritten\n" and signals() == before + 1,
              (repr(line), signals() - before))
        check("and is in the file once", result_cards(result) == ["72"], result_cards(result))
        desk("take")
        reader.send_signal(signal.SIGTERM)
        check("permanent ends with 0", reader.wait(timeout=15) == 0)
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()


def next_start_says(result, env=None, until="earlier run"):
    """permanent started again on result, and ended once it has said what became of
    the lines of an earlier run (or the text until): what it said on standard error.
    SIGTERM ends it at once, so what it is to have said must be waited for."""
    reader = PROGRAM.start("permanent", result, env=env or CLI_ENV)
    try:
        said = SaidLines(reader.stderr)
        first = said.until(until)
    finally:
        end_permanent(reader)
    return "\n".join(said_lines(first + "\n" + said.buffer.decode(errors="replace") + reader.stderr.read()))


def card_lines(path, number):
    """How many of the file's lines are card number's."""
    with open(path, "rb") as file:
        return sum(1 for line in file.read().splitlines() if line.split(b";")[3:4] == [str(number).encode()])


def killed_in_the_cut_gap_then_the_file_edited():
    """kill -9 once the line is in the result file and before the journal lets go of
    it, then the file edited away from the line (a header put at the top, the first
    line deleted, CR LF made LF in another line): the next start finds the line and
    writes no second copy."""
    desk("reset")
    result = os.path.join(WORK, "edited.csv")
    with open(result, "wb") as file:
        file.write(b"QTX;13.12.2025;10:20:05;5;31;10:05:12\r\nQTX;13.12.2025;10:20:05;6;31;10:05:12\r\n")
    check("the card was signalled before the kill", permanent_killed_at(result, "edited.csv", 74) == 1)
    with open(result, "rb") as file:
        first, second, line = file.read().split(b"\r\n")[:3]
    with open(result, "wb") as file:
        file.write(b"Kind;Date;Time;Card;Control;Punch\r\n" + second + b"\n" + line + b"\r\n")
    said = next_start_says(result)
    check("the next start writes no second copy of the edited file's line", card_lines(result, 74) == 1,
          (card_lines(result, 74), said))
    check("and says the line was in its file", "file already" in said, said)


def killed_in_the_cut_gap_then_the_file_made_read_only():
    """kill -9 in the same gap, then the result file can no longer be written (its
    folder read-only, or the file immutable): the next start only reads it to look,
    finds the line, and puts no second copy in a recovery file."""
    ways = ["a read-only folder"]
    if os.geteuid() == 0:
        ways.append("chattr +i")
    else:
        print("skip  an immutable result file: chattr +i only as root", flush=True)
    for way in ways:
        desk("reset")
        folder = os.path.join(WORK, "read-only " + way.replace(" ", "-"))
        os.makedirs(folder)
        result = os.path.join(folder, "kept.csv")
        check(f"the card was signalled before the kill ({way})", permanent_killed_at(result, "kept.csv", 75) == 1)
        env = CLI_ENV
        if way == "chattr +i":
            if subprocess.run(["chattr", "+i", result], capture_output=True).returncode != 0:
                print(f"skip  an immutable result file: the file system of {WORK} takes no chattr +i", flush=True)
                continue
        else:
            env = dict(CLI_ENV, LD_PRELOAD=PRELOAD + ":" + FAULTS, QTX_READ_ONLY_FOLDER=folder + "/")
        try:
            said = next_start_says(result, env)
        finally:
            subprocess.run(["chattr", "-i", result], capture_output=True)
        check(f"the next start finds the line in the file that cannot be written ({way})",
              "file already" in said and card_lines(result, 75) == 1, said)
        check(f"and puts no second copy anywhere ({way})", not glob.glob(os.path.join(folder, "*.unsaved-*"))
              and not glob.glob(os.path.join(ENV["XDG_DATA_HOME"], "qtx-basic", "*.unsaved-*")),
              os.listdir(folder))


def journal_record(kind, *fields):
    """A record of the journal, as the program writes it."""
    payload = b"".join(b"%d:%s" % (len(field), field) for field in fields)
    checksum = 2166136261
    for byte in kind + payload:  # FNV-1a
        checksum = ((checksum ^ byte) * 16777619) & 0xFFFFFFFF
    return b"QJ%s %d %08x\n%s\n" % (kind, len(payload), checksum, payload)


def journal_with_a_damaged_tail_is_kept_and_said():
    """A journal of an ended copy whose end the disk lost (zeros where the data never
    came after a power cut) or garbled: its whole records are recovered, and the
    journal is kept as .damaged and said to be damaged."""
    data = os.path.join(ENV["XDG_DATA_HOME"], "qtx-basic")
    os.makedirs(data, exist_ok=True)
    for number, (how, tail) in enumerate((("zeros", bytes(512)), ("garbage", b"\x17\xe9 no record at all")), 76):
        desk("reset")
        result = os.path.join(WORK, f"damaged-tail-{how}.csv")
        open(result, "w").close()
        line = b"QTX;13.12.2025;10:20:05;%d;31;10:05:12" % number
        journal = os.path.join(data, f"journal-{how}.qtxj")
        content = (journal_record(b"R", result.encode(), b"%d;1F100512" % number, line) +
                   journal_record(b"S", b"0") + tail)
        with open(journal, "wb") as file:
            file.write(content)
        said = next_start_says(result, until="was damaged")
        check(f"the whole records of a journal with {how} at its end are recovered", card_lines(result, number) == 1,
              said)
        check(f"the journal with {how} at its end is said to be damaged", "was damaged" in said, said)
        kept = journal + ".damaged"
        check(f"and kept as .damaged ({how})", os.path.isfile(kept) and open(kept, "rb").read() == content,
              os.listdir(data))
        for path in (journal, kept):
            if os.path.exists(path):
                os.remove(path)


def read_only_data_folder_writes_straight_to_the_file():
    """The journal cannot be made: the card is signalled all the same, its line is
    in the result file, and stderr says why."""
    desk("reset")
    result = os.path.join(WORK, "read-only-data.csv")
    data = os.path.join(ENV["XDG_DATA_HOME"], "qtx-basic") + "/"
    env = dict(CLI_ENV, LD_PRELOAD=PRELOAD + ":" + FAULTS, QTX_READ_ONLY_FOLDER=data)
    reader = PROGRAM.start("permanent", result, env=env)
    try:
        time.sleep(1.2)  # a poll that finds the reader empty
        before = signals()
        desk("put", "--number", "73", "--punch", "31@10:05:12")
        line = wait_for_line(reader.stdout)
        check("the card is signalled", line == "73\t1\twritten\n" and signals() == before + 1,
              (repr(line), signals() - before))
        check("its line is in the file", result_cards(result) == ["73"], result_cards(result))
        desk("take")
        reader.send_signal(signal.SIGTERM)
        reader.wait(timeout=15)
        said = [line for line in reader.stderr.read().splitlines() if not line.startswith("libqtx-desk")]
        journal = [line for line in said if "journal cannot be written" in line]
        check("stderr says once that the journal cannot be written, and why",
              len(journal) == 1 and "Read-only file system" in journal[0], said)
        check("and the limit: a card whose signal an end cuts off gets a second line when presented again",
              journal and "presented again, gets a second line" in journal[0], said)
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()


def journal_data():
    """The data folder that holds the journals, ending in a separator."""
    return os.path.join(ENV["XDG_DATA_HOME"], "qtx-basic") + "/"


def with_faults(**faults):
    return dict(CLI_ENV, LD_PRELOAD=PRELOAD + ":" + FAULTS, **faults)


def a_journal_that_can_neither_sync_nor_cut_back_writes_no_card_twice():
    """The journal's sync fails, and so does its cut: the card's record may be on
    the disk, so its lines do not go straight into the file as well. No signal and
    no row; the next start writes the card once, and presented again it is
    signalled with no second line."""
    desk("reset")
    result = os.path.join(WORK, "failing-journal.csv")
    open(result, "w").close()
    reader = PROGRAM.start("permanent", result, env=with_faults(QTX_FAIL_SYNC=".qtxj", QTX_FAIL_CUT=".qtxj"))
    out, said = SaidLines(reader.stdout), SaidLines(reader.stderr)
    try:
        time.sleep(1.2)  # a poll that finds the reader empty
        before = signals()
        desk("put", "--number", "74", "--punch", "31@10:05:12")
        line = said.until("Card 74")
        check("the card is said not signalled, as the journal could not take back what went in",
              "not signalled" in line and "could not take back" in line, line)
        check("no row: its lines are nowhere the row could name", out.next(timeout=2) == "")
        check("no signal", signals() == before, signals() - before)
        check("and no line in the file", result_cards(result) == [], result_cards(result))
    finally:
        reader.kill()
        reader.wait()
    desk("take")
    reader = PROGRAM.start("permanent", result)
    try:
        check("the next start writes the card from the journal", "recovered into" in SaidLines(reader.stderr).next())
        check("once", result_cards(result) == ["74"], result_cards(result))
        time.sleep(1.2)
        desk("put", "--number", "74", "--punch", "31@10:05:12")
        check("presented again, it is written already", SaidLines(reader.stdout).next() == "74\t1\twritten")
        check("and in the file once", result_cards(result) == ["74"], result_cards(result))
        desk("take")
    finally:
        code = end_permanent(reader)
    check("the station ends with 0", code == 0, code)


def every_row_word_is_true_when_printed():
    """unconfirmed only for lines in the file whose journal could not be cut; a
    card that waits afterwards is waiting. A card presented again whose lines an
    earlier start put into a recovery file is recovered, and err names the file."""
    desk("reset")
    result = os.path.join(WORK, "words.csv")
    cut_fails = os.path.join(WORK, "cut-fails")
    open(cut_fails, "w").close()
    reader = PROGRAM.start("permanent", result, env=with_faults(QTX_FAIL_CUT=".qtxj", QTX_FAULTS_WHILE=cut_fails))
    out = SaidLines(reader.stdout)
    try:
        time.sleep(1.2)
        desk("put", "--number", "75", "--punch", "31@10:05:12")
        check("lines in the file, the journal not cut: unconfirmed", out.next() == "75\t1\tunconfirmed")
        check("and they are in the file", result_cards(result) == ["75"], result_cards(result))
        desk("take")
        os.remove(cut_fails)
        time.sleep(1.2)  # the cut succeeds at the next poll
        with PROGRAM.hold(result):
            desk("put", "--number", "76", "--punch", "31@10:05:12")
            check("the next card, held from the file, is waiting", out.next() == "76\t1\twaiting")
            desk("take")
        deadline = time.monotonic() + 15
        while result_cards(result) != ["75", "76"] and time.monotonic() < deadline:
            time.sleep(0.2)
        check("the waiting card went in once the file was free", result_cards(result) == ["75", "76"],
              result_cards(result))
    finally:
        code = end_permanent(reader)
    check("the station ends with 0", code == 0, code)

    desk("reset")
    gone = os.path.join(WORK, "never-made.csv")
    check("no signal before the kill", permanent_killed_at(gone, ".qtxj", 77) == 0)
    reader = PROGRAM.start("permanent", gone)
    said = SaidLines(reader.stderr)
    try:
        line = said.until("recovered into")
        recovery = glob.glob(gone + ".unsaved-*.csv")
        check("the start recovers the card into a recovery file", len(recovery) == 1 and recovery[0] in line,
              (line, recovery))
        time.sleep(1.2)
        desk("put", "--number", "77", "--punch", "31@10:05:12")
        check("presented again it is recovered, not written", SaidLines(reader.stdout).next() == "77\t1\trecovered")
        line = said.until("presented again")
        check("err names the recovery file it is in", recovery and recovery[0] in line and "by hand" in line, line)
        check("the result file was never made", not os.path.exists(gone))
        desk("take")
    finally:
        code = end_permanent(reader)
    check("its lines in a recovery file, the station ends with 1", code == 1, code)


def permanent_exit_codes_say_where_the_lines_are():
    """5: lines left in the journal, when no recovery file can be made; 6: cards
    that went unsignalled, neither the journal nor the file taking them, named at
    the end."""
    folder = os.path.join(WORK, "codes")
    os.makedirs(folder)
    result = os.path.join(folder, "codes.csv")
    open(result, "w").close()
    no_recovery = f"{result}.unsaved-:{journal_data()}codes.csv.unsaved-"
    rows = (("lines in the journal", no_recovery, True, [84], 5, "stays in the journal"),
            ("cards not kept", f"{folder}/:{journal_data()}", False, [85, 86], 6,
             "2 cards were not signalled and their lines are in no file: 85, 86"))
    for name, read_only, held, cards, code, said in rows:
        desk("reset")
        reader = PROGRAM.start("permanent", result, env=with_faults(QTX_READ_ONLY_FOLDER=read_only))
        try:
            with contextlib.ExitStack() as stack:
                if held:
                    stack.enter_context(PROGRAM.hold(result))
                for number in cards:
                    time.sleep(1.2)
                    desk("put", "--number", str(number), "--punch", "31@10:05:12")
                    time.sleep(1.2)
                    desk("take")
                got = end_permanent(reader)
        finally:
            if reader.poll() is None:
                reader.kill()
                reader.wait()
        err = "\n".join(said_lines(reader.stderr.read()))
        check(f"{name}: permanent ends with {code}", got == code, (got, err))
        check(f"{name}: and says so at the end", said in err, err)
        check(f"{name}: no recovery file", not glob.glob(os.path.join(folder, "*.unsaved-*")))
    code, _ = start_then_end(result)
    check("the next start writes the line left in the journal", result_cards(result) == ["84"], result_cards(result))

    # A card of an ended copy presented again while its lines still wait in that
    # copy's journal, as neither the result file nor a recovery file took them.
    desk("reset")
    check("no signal before the kill", permanent_killed_at(result, ".qtxj", 87) == 0)
    with PROGRAM.hold(result):
        reader = PROGRAM.start("permanent", result, env=with_faults(QTX_READ_ONLY_FOLDER=no_recovery))
        try:
            time.sleep(1.2)
            desk("put", "--number", "87", "--punch", "31@10:05:12")
            word = SaidLines(reader.stdout).next()
            desk("take")
        finally:
            got = end_permanent(reader)
    check("presented again, its lines wait", word == "87\t1\twaiting", word)
    check("their card presented again, permanent ends with 5", got == 5, got)
    start_then_end(result)
    check("the next start writes its line", result_cards(result) == ["84", "87"], result_cards(result))


def only_permanent_writes_the_lines_of_an_ended_copy():
    """A card journalled and not signalled before a kill: status shows its line
    waiting, read and command say so, and the journal stays as it is; permanent
    then writes it once, and presented again it gets no second line."""
    desk("reset")
    result = os.path.join(WORK, "left-behind.csv")
    open(result, "w").close()
    check("no signal before the kill", permanent_killed_at(result, ".qtxj", 78) == 0)
    journals = {path: open(path, "rb").read() for path in glob.glob(journal_data() + "*.qtxj")}
    waits = f"1 line of an ended run waits in its journal for {result}"
    for args, stream in ((["status"], 1), (["read"], 2), (["command", "on"], 2)):
        done = cli(*args)
        check(f"{args[0]} says the line waits, on {'stdout' if stream == 1 else 'stderr'}",
              waits in done[stream], done)
    check("the journal is as it was", {path: open(path, "rb").read()
                                       for path in glob.glob(journal_data() + "*.qtxj")} == journals)
    check("nothing written by those commands", result_cards(result) == [], result_cards(result))
    reader = PROGRAM.start("permanent", result)
    try:
        check("permanent writes it", "recovered into" in SaidLines(reader.stderr).next())
        time.sleep(1.2)
        desk("put", "--number", "78", "--punch", "31@10:05:12")
        check("presented again it is written already", SaidLines(reader.stdout).next() == "78\t1\twritten")
        desk("take")
    finally:
        end_permanent(reader)
    check("the card is in the file once", result_cards(result) == ["78"], result_cards(result))
    check("status then shows no waiting line", "waits" not in cli("status")[1])


def the_station_waits_for_permanent_reading_and_says_why_each_minute():
    """Who reads permanently cannot be established (a lock folder every user may
    write in): the station does not end for its service to start it again every
    few seconds, but tries again itself, saying why once (and again each minute);
    once the folder is sound it reads. A signal ends the wait."""
    desk("reset")
    lock = shared_lock_place("station-wait")
    folder = lock.removesuffix(".lock") + "-permanent"
    os.mkdir(folder)
    os.chmod(folder, 0o1777)
    env = dict(CLI_ENV, QTX_READER_LOCK=lock, QTX_STATION="1")
    result = os.path.join(WORK, "station-wait.csv")
    station = PROGRAM.start("permanent", result, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    said = SaidLines(station.stderr)
    try:
        line = said.until("No permanent reader starts")
        check("the station says why it cannot read, and that it tries again",
              "every user may write in it" in line and "tries again every 5 s" in line, line)
        check("it says it once while it tries", said.until("No permanent reader starts", timeout=12) == "")
        check("and still runs", station.poll() is None, station.poll())
        os.chmod(folder, 0o700)
        check("it reads once the folder is sound", "could be taken now" in said.until("could be taken", timeout=15))
        time.sleep(1.2)
        desk("put", "--number", "87", "--punch", "31@10:05:12")
        check("and reads the card", SaidLines(station.stdout).next() == "87\t1\twritten")
        desk("take")
    finally:
        code = end_permanent(station)
    check("the station ends with 0", code == 0, code)
    os.chmod(folder, 0o1777)
    station = PROGRAM.start("permanent", result, env=env)
    try:
        said = SaidLines(station.stderr)
        check("refused again", "No permanent reader starts" in said.until("No permanent reader starts"))
        started = time.monotonic()
        station.send_signal(signal.SIGTERM)
        code = station.wait(timeout=15)
        check("a signal ends the wait at once, with 4", code == 4 and time.monotonic() - started < 3, code)
    finally:
        if station.poll() is None:
            station.kill()
            station.wait()


def configuration_left_as_it_was(before):
    left = changes(before, folder_tree(ENV["XDG_CONFIG_HOME"]))
    check("the runs left the configuration folder as they found it", not left, ", ".join(left))


try:
    config_before = folder_tree(ENV["XDG_CONFIG_HOME"])
    with PrivateSystemBus() as LOGIND:
        CLI_ENV["DBUS_SYSTEM_BUS_ADDRESS"] = LOGIND.address
        for scenario in (help_version_and_usage_errors_touch_nothing, status_in_three_states,
                         format_read_command, setup_counts_down, permanent_then_sigterm_with_held_file,
                         permanent_reads_on_when_its_output_closes, output_nobody_reads_never_stops_the_station,
                         output_that_cannot_be_written_is_an_error, a_link_at_the_lock_path_is_not_followed,
                         permanent_says_what_keeps_it_from_the_reader, a_relative_result_path_keeps_its_folder,
                         result_paths_that_keep_no_lines_are_refused, waiting_lines_say_what_became_of_the_file,
                         killed_between_the_write_and_the_cut_then_started_again,
                         killed_before_the_signal_then_presented_again,
                         killed_in_the_cut_gap_then_the_file_edited,
                         killed_in_the_cut_gap_then_the_file_made_read_only,
                         journal_with_a_damaged_tail_is_kept_and_said,
                         read_only_data_folder_writes_straight_to_the_file,
                         a_journal_that_can_neither_sync_nor_cut_back_writes_no_card_twice,
                         every_row_word_is_true_when_printed, permanent_exit_codes_say_where_the_lines_are,
                         only_permanent_writes_the_lines_of_an_ended_copy,
                         the_station_waits_for_permanent_reading_and_says_why_each_minute,
                         two_formats_take_turns,
                         permanent_alongside_a_format_loses_no_card,
                         permanent_keeps_the_computer_awake_until_it_ends, permanent_without_logind_runs_as_before,
                         a_second_permanent_is_refused, a_killed_owner_owns_nothing,
                         the_station_of_another_user_refuses_a_desktop_permanent,
                         no_other_user_can_defeat_the_ownership, permanent_needs_a_data_folder, every_language):
            print(f"--    {scenario.__name__}", flush=True)
            scenario()
    configuration_left_as_it_was(config_before)
finally:
    subprocess.run(["rm", "-rf", WORK])
if failures:
    print(f"{len(failures)} checks failed", file=sys.stderr)
    sys.exit(1)
