#!/usr/bin/env python3
"""qtx-basic-cli end to end: the built program with the simulated desk preloaded,
in a home, runtime folder, desk, reader lock and system bus (with a mock logind)
of the run's own.

usage: cli_e2e_test.py QTX-BASIC-CLI LIBQTX-DESK.SO QTX-DESK [EMULATOR...]
EMULATOR: what runs the programs of a cross build (qemu-aarch64-static); the
preload goes to the program it starts."""

import fcntl
import glob
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from e2e_steps import changes, folder_tree  # noqa: E402
from mock_logind import PrivateSystemBus  # noqa: E402

EMULATOR = sys.argv[4:]
CLI, DESK = ([*EMULATOR, os.path.realpath(p)] for p in (sys.argv[1], sys.argv[3]))
PRELOAD = os.path.realpath(sys.argv[2])
WORK = tempfile.mkdtemp(prefix="qtx-cli-e2e.")
ENV = dict(os.environ)
for name in ("HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
    ENV[name] = os.path.join(WORK, name.lower())
    os.makedirs(ENV[name], mode=0o700)
ENV.update(QTX_DESK_DIR=os.path.join(WORK, "desk"), QTX_READER_LOCK=os.path.join(WORK, "reader.lock"),
           LC_ALL="C.UTF-8")
CLI_ENV = dict(ENV, LD_PRELOAD=PRELOAD)
failures = []


def desk(*args):
    return subprocess.run([*DESK, *args], env=ENV, check=True, capture_output=True, text=True).stdout


def signals():
    return int(desk("signals"))


def cli(*args, env=None):
    done = subprocess.run([*CLI, *args], env=env or CLI_ENV, capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


def check(what, condition, detail=""):
    print(("ok    " if condition else "FAIL  ") + what + ("" if condition else f": {detail}"), flush=True)
    if not condition:
        failures.append(what)


def expect_run(args, code, out=None, err=None, signalled=None):
    before = signals()
    got, stdout, stderr = cli(*args)
    name = "qtx-basic-cli " + " ".join(args)
    check(f"{name} exits {code}", got == code, f"exit {got}, stderr {stderr!r}")
    if out is not None:
        check(f"{name} prints {out!r}", out in stdout, repr(stdout))
    if err is not None:
        check(f"{name} says {err!r}", err in stderr, repr(stderr))
    if signalled is not None:
        check(f"{name} signals {signalled} times", signals() - before == signalled, signals() - before)
    return stdout, stderr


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
    desk("put", "--number", "1234", "--punch", "S@10:00:00", "--punch", "31@10:05:12", "--punch", "F@10:15:30")
    out, _ = expect_run(["read"], 0, signalled=1)
    check("read prints the clipboard lines", out == "Start\t10:00:00\n31\t10:05:12\nFinish\t10:15:30\n", repr(out))
    out, _ = expect_run(["read", "--json"], 0, signalled=1)
    check("read --json prints the punches", json.loads(out) == [
        {"label": "Start", "time": "10:00:00"}, {"label": "31", "time": "10:05:12"},
        {"label": "Finish", "time": "10:15:30"}], repr(out))
    for word, kind in (("on", "on"), ("off", "off"), ("battery", "battery")):
        expect_run(["command", word], 0, signalled=1)
        check(f"command {word} makes a command card", "command card" in desk("show").lower(), desk("show")[:400])
    expect_run(["format", "99x"], 2, err="from 0 to", signalled=0)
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
    expect_run(["setup", "control", "256"], 2, signalled=0)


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
        with open(result, "a") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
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
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()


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


def configuration_left_as_it_was(before):
    left = changes(before, folder_tree(ENV["XDG_CONFIG_HOME"]))
    check("the runs left the configuration folder as they found it", not left, ", ".join(left))


try:
    config_before = folder_tree(ENV["XDG_CONFIG_HOME"])
    with PrivateSystemBus() as LOGIND:
        CLI_ENV["DBUS_SYSTEM_BUS_ADDRESS"] = LOGIND.address
        for scenario in (status_in_three_states, format_read_command, setup_counts_down,
                         permanent_then_sigterm_with_held_file, two_formats_take_turns,
                         permanent_alongside_a_format_loses_no_card,
                         permanent_keeps_the_computer_awake_until_it_ends, permanent_without_logind_runs_as_before):
            print(f"--    {scenario.__name__}", flush=True)
            scenario()
    configuration_left_as_it_was(config_before)
finally:
    subprocess.run(["rm", "-rf", WORK])
if failures:
    print(f"{len(failures)} checks failed", file=sys.stderr)
    sys.exit(1)
