# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""The Windows qtx-basic-cli, unpacked from the zip, under wine on the simulated
desk: status in its three states, format, read in both outputs, a setup card's
countdown, the command cards, bad input refused before any reader traffic, and
the permanent reader ended by Ctrl+C (wine passes SIGINT on as the console's
Ctrl+C event) while another program holds the result file, and a second
permanent reader refused beside the first; and the permanent reader writing
into a PostgreSQL server of the run's own on the Linux side (127.0.0.1), its
password from the pgpass.conf of the Windows user's application data.

usage: cli_e2e_windows.py --cli FOLDER\\qtx-basic-cli.exe --desk-tool qtx-desk.exe
                          --hold-file hold-file.exe --work FOLDER

scripts/test-windows starts this with the wine prefix and the desk folder set;
the simulated hidapi.dll stands in the CLI's folder in the real one's place.
"""

import argparse
import glob
import json
import os
import queue
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from cli_steps import CommandLine, check, failures, held_by_hold_file  # noqa: E402
from desk import Desk  # noqa: E402
from languages import Texts, environment  # noqa: E402
from postgres_server import PostgresServer  # noqa: E402
from e2e_steps import changes  # noqa: E402
from wine_registry import user_software  # noqa: E402

WAIT_S = 20.0
POLL_S = 0.1


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def windows_cli(exe, desk, hold_file):
    """The program under wine, whose console ends lines in CR LF; hold-file holds
    a file without sharing."""
    def hold(path):
        return held_by_hold_file(lambda held: ["wine", hold_file, windows_path(held)], path)
    return CommandLine(["wine", exe], desk.signals, crlf=True, hold=hold, timeout=120)


def status_in_three_states(cli, desk):
    desk.run("reset")
    cli.expect(["status"], 0, out="Reader ready\n", signalled=0)
    desk.run("unplug")
    cli.expect(["status"], 3, out="No reader found\n")
    desk.run("plug")
    desk.run("deny")
    cli.expect(["status"], 3, out="Reader found but cannot be opened\n")
    desk.run("allow")


def operations(cli, desk):
    desk.run("reset")
    cli.expect(["format", "1234"], 1, err="not formatted", signalled=0)
    desk.run("put", "--zero")
    cli.expect(["format", "1234"], 0, signalled=1)
    check("the formatted card holds its number", "number 1234" in desk.show(), desk.show())
    desk.run("put", "--number", "1234", "--punch", "S@10:00:00", "--punch", "31@10:05:12", "--punch", "F@10:15:30")
    out, _ = cli.expect(["read"], 0, signalled=1)
    check("read prints the number, then the clipboard lines",
          out == "Card\t1234\nStart\t10:00:00\n31\t10:05:12\nFinish\t10:15:30\n", repr(out))
    out, _ = cli.expect(["read", "--json"], 0, signalled=1)
    try:
        punches = json.loads(out)
    except ValueError:
        punches = None
    check("read --json prints one object", punches == {"card": 1234, "punches": [
        {"label": "Start", "code": 241, "time": "10:00:00"}, {"label": "31", "code": 31, "time": "10:05:12"},
        {"label": "Finish", "code": 240, "time": "10:15:30"}]}, repr(out))
    for word in ("on", "off", "battery"):
        cli.expect(["command", word], 0, signalled=1)
        check(f"command {word} makes a command card", "command card" in desk.show().lower(), desk.show()[:300])
    cli.expect(["read"], 1, err="is a command card", signalled=0)
    desk.run("put", "--zero")
    out, _ = cli.expect(["setup", "control", "31"], 0, signalled=1)
    check("setup counts 3 2 1 0", out.split() == ["3", "2", "1", "0"], repr(out))
    check("the card is a setup card for control 31", "setup card: control 31" in desk.show(), desk.show()[:300])
    cli.expect(["format", "99x"], 2, err="from 0 to 39999", signalled=0)
    cli.expect(["format", "45000"], 2, err="45000 is out of range", signalled=0)
    cli.expect(["setup", "control", "256"], 2, signalled=0)


class Lines:
    """The lines of a running program's output, read as they come by a thread of
    their own, so that waiting for one never outlasts its timeout."""

    def __init__(self, stream):
        self.queue = queue.Queue()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            self.queue.put(line.replace("\r\n", "\n"))

    def next(self, timeout=WAIT_S):
        """The next line that is not wine's own, or "" when none came in time."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                line = self.queue.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                return ""
            if not line.startswith("wine:"):
                return line


def start_permanent(cli, path):
    """qtx-basic-cli permanent into path, once it has looked at the empty reader: a
    card already there at the start is not a newly presented one. The simulated
    desk says where it is at the program's first look. Returns the process and
    its two outputs."""
    reader = cli.start("permanent", windows_path(path))
    out, err = Lines(reader.stdout), Lines(reader.stderr)
    started = err.next(timeout=120)
    check("the permanent reader starts", started.startswith("libqtx-desk"), repr(started))
    time.sleep(1.5)
    return reader, out, err


def permanent_then_ctrl_c_with_held_file(cli, desk, work):
    desk.run("reset")
    folder = os.path.join(work, "results")
    os.makedirs(folder)
    result = os.path.join(folder, "results.csv")
    reader, out, err = start_permanent(cli, result)
    try:
        desk.run("put", "--number", "7", "--punch", "31@10:05:12", "--punch", "F@10:15:30")
        line = out.next()
        check("card 7 is written", line == "7\t2\twritten\n", repr(line))
        desk.run("take")
        time.sleep(1.5)
        with cli.hold(result):
            desk.run("put", "--number", "9", "--punch", "31@10:05:12")
            line = out.next()
            check("card 9 waits", line == "9\t1\twaiting\n", repr(line))
            warning = err.next()
            check("the warning names the other program", "another program" in warning, repr(warning))
            reader.send_signal(signal.SIGINT)
            code = reader.wait(timeout=WAIT_S)
        check("permanent exits 1 with lines in the recovery file", code == 1, code)
    finally:
        if reader.poll() is None:
            reader.kill()
            reader.wait()
    recovery = glob.glob(os.path.join(folder, "results.csv.unsaved-*.csv"))
    check("one recovery file beside the result file", len(recovery) == 1, recovery)
    if recovery:
        with open(recovery[0], "rb") as file:
            text = file.read()
        check("the recovery file holds card 9", b";9;" in text and text.count(b"\r\n") == 1, repr(text))


def a_second_permanent_is_refused_and_a_killed_one_replaced(cli, desk, work):
    """One permanent reader a machine, through the global mutex: the second exits 4
    naming the first; each card goes into the first one's file once; after a kill
    the next one starts at once."""
    desk.run("reset")
    first_file, second_file = os.path.join(work, "first.csv"), os.path.join(work, "second.csv")
    first, first_out, _ = start_permanent(cli, first_file)
    try:
        stdout, _ = cli.expect(["status"], 0, out="Reader ready\n")
        check("status names the running permanent reader",
              "Permanent reader: qtx-basic-cli permanent (user " in stdout
              and f"reads cards into {windows_path(first_file)}." in stdout, repr(stdout))
        code, _, err = cli.run("permanent", windows_path(second_file))
        check("the second permanent exits 4", code == 4, (code, err))
        check("it names the first: program, user, process, file",
              "qtx-basic-cli permanent (user " in err and ", process " in err
              and f"reads cards into {windows_path(first_file)}" in err, repr(err))
        desk.run("put", "--number", "17", "--punch", "31@10:05:12")
        line = first_out.next()
        check("the first reads the card", line == "17\t1\twritten\n", repr(line))
        desk.run("take")
        time.sleep(1.5)
    finally:
        first.kill()
        first.wait()
    with open(first_file, "rb") as file:
        text = file.read()
    check("the card is in the first one's file once", text.count(b";17;") == 1, repr(text))
    check("the second made no file", not os.path.exists(second_file))

    after, after_out, _ = start_permanent(cli, os.path.join(work, "after-kill.csv"))
    try:
        desk.run("put", "--number", "18", "--punch", "31@10:05:12")
        line = after_out.next()
        check("after a kill the next permanent reader reads", line == "18\t1\twritten\n", repr(line))
        desk.run("take")
        after.send_signal(signal.SIGINT)
        check("it ends with 0", after.wait(timeout=WAIT_S) == 0)
    finally:
        if after.poll() is None:
            after.kill()
            after.wait()


def windows_folder(cli, variable):
    """A folder of the Windows user's, such as %APPDATA%, as a Linux path."""
    echoed = subprocess.run(["wine", "cmd", "/c", f"echo %{variable}%"], capture_output=True, text=True)
    folder = echoed.stdout.strip().splitlines()[-1] if echoed.stdout.strip() else ""
    unix = subprocess.run(["winepath", "-u", folder], capture_output=True, text=True).stdout.strip()
    check(f"wine names the user's {variable}", bool(folder) and bool(unix), repr(echoed.stdout))
    return unix


def permanent_into_database(cli, desk, work):
    """The table made by database init as the administrator; a connection string
    with a password refused; then each card into the result file and, once, into
    the table, by a role that may only insert and select, whose password comes from
    %APPDATA%\\postgresql\\pgpass.conf."""
    with PostgresServer() as server:
        cli.expect(["database", "init", server.admin()], 0)
        server.sql("CREATE ROLE station LOGIN PASSWORD 'wine-secret';"
                   "GRANT SELECT, INSERT ON qtx_readout TO station;"
                   "GRANT SELECT ON qtx_schema_version TO station;")
        station = server.conninfo("station")
        code, _, err = cli.run("permanent", "--database", station + " password=wine-secret")
        check("a connection string with a password is refused with 2", code == 2, (code, err))
        check("the refusal says where the password goes, and not the password",
              "pgpass" in err and "wine-secret" not in err, repr(err))
        folder = os.path.join(windows_folder(cli, "APPDATA"), "postgresql")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "pgpass.conf"), "w") as file:
            file.write(f"127.0.0.1:{server.port}:postgres:station:wine-secret\n")

        desk.run("reset")
        result = os.path.join(work, "database.csv")
        reader = cli.start("permanent", windows_path(result), "--database", station, "--station", "wine finish")
        out, err = Lines(reader.stdout), Lines(reader.stderr)
        try:
            started = err.next(timeout=120)
            check("the permanent reader starts", started.startswith("libqtx-desk"), repr(started))
            time.sleep(1.5)
            desk.run("put", "--number", "23", "--punch", "S@10:00:00", "--punch", "31@10:05:12",
                     "--punch", "F@10:15:30")
            line = out.next()
            check("card 23 is written", line == "23\t3\twritten\n", repr(line))
            desk.run("take")
            rows = ""
            deadline = time.monotonic() + WAIT_S
            while not rows and time.monotonic() < deadline:
                rows = server.sql("SELECT station_name, card_number, punches::text, event_centre_line,"
                                  " length(station) > 0, record FROM qtx_readout")
                time.sleep(POLL_S)
            reader.send_signal(signal.SIGINT)
            code = reader.wait(timeout=WAIT_S)
        finally:
            if reader.poll() is None:
                reader.kill()
                reader.wait()
        check("permanent ends with 0, every row in the database", code == 0, code)
        with open(result, "rb") as file:
            lines = file.read().decode("cp1252").split("\r\n")
        columns = rows.rstrip("\n").split("\t")
        check("one row, of the station's name and card 23", rows.count("\n") == 1 and columns[:2] == [
              "wine finish", "23"], repr(rows))
        check("its punches by code and time", len(columns) > 2 and columns[2] == (
            '[{"code": "S", "time": "10:00:00"}, {"code": "31", "time": "10:05:12"}, '
            '{"code": "F", "time": "10:15:30"}]'), repr(rows))
        check("its line is the result file's", len(columns) > 3 and columns[3] == lines[0], (rows, lines))
        check("its key is the journal folder's id and a record number", columns[4:] and columns[4] == "t"
              and columns[5].isdigit(), repr(rows))


def german(cli, desk):
    """A German user's language: the help, a usage error and the reader's status in
    German, from the translations beside the exe (Qt's own among them)."""
    texts = Texts("de")
    env = environment(os.environ, "de")
    desk.run("reset")
    code, out, _ = cli.run("--help", env=env)
    check("--help in German", code == 0 and texts("cli", "The QTX desk reader from the command line.") in out
          and texts("QCommandLineParser", "Usage: %1").replace("%1", "") in out, out[:400])
    code, _, err = cli.run("bogus", env=env)
    check("an unknown command in German", code == 2 and texts("cli", 'Unknown command "%1".').replace("%1", "bogus")
          in err, (code, err))
    code, out, _ = cli.run("status", env=env)
    check("the reader's status in German", code == 0 and texts("ReaderTexts", "Reader ready") in out, (code, out))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--desk-tool", required=True)
    parser.add_argument("--hold-file", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    desk = Desk(["wine", args.desk_tool], WAIT_S, POLL_S, call_timeout_s=WAIT_S * 3)
    cli = windows_cli(args.cli, desk, args.hold_file)
    registry_before = user_software()
    for scenario in (status_in_three_states, operations, german):
        print(f"--    {scenario.__name__}", flush=True)
        scenario(cli, desk)
    print("--    permanent_then_ctrl_c_with_held_file", flush=True)
    permanent_then_ctrl_c_with_held_file(cli, desk, args.work)
    print("--    a_second_permanent_is_refused_and_a_killed_one_replaced", flush=True)
    a_second_permanent_is_refused_and_a_killed_one_replaced(cli, desk, args.work)
    print("--    permanent_into_database", flush=True)
    permanent_into_database(cli, desk, args.work)
    left = changes(registry_before, user_software())
    check("the runs left HKEY_CURRENT_USER\\Software as they found it", not left, ", ".join(left))
    if failures:
        print(f"cli-e2e-windows: {len(failures)} checks failed", file=sys.stderr)
        return 1
    print("cli-e2e-windows: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
