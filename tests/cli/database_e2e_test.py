#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""qtx-basic-cli's stations writing into one PostgreSQL database end to end: the
built program with the simulated desk preloaded, each station in a desk, reader
lock and home of its own, against a PostgreSQL 15 server of the run's own.

usage: database_e2e_test.py QTX-BASIC-CLI LIBQTX-DESK.SO QTX-DESK LIBQTX-FILE-FAULTS.SO"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from cli_steps import check, failures  # noqa: E402
from postgres_server import PostgresServer, free_port  # noqa: E402

CLI, PRELOAD, DESK, FAULTS = (os.path.realpath(p) for p in sys.argv[1:5])
WORK = tempfile.mkdtemp(prefix="qtx-database-e2e.")
os.chmod(WORK, 0o755)  # the server's own user reaches its folder in here
PASSWORD = "secret-of-the-station"


class Station:
    """One readout station: a desk, a reader lock, a home and data folder of its own."""

    def __init__(self, name, server, home=None):
        self.name, self.server = name, server
        self.folder = os.path.join(WORK, name)
        self.env = dict(os.environ, LC_ALL="C.UTF-8", QTX_DESK_DIR=os.path.join(self.folder, "desk"),
                        QTX_READER_LOCK=os.path.join(self.folder, "reader.lock"))
        self.move_home(home or "home")
        self.reader, self.out, self.err = None, [], []

    def move_home(self, home):
        """A home and data folder of its own (another data folder of the same station)."""
        for name in ("HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
            self.env[name] = os.path.join(self.folder, home, name.lower())
            os.makedirs(self.env[name], mode=0o700, exist_ok=True)
        pgpass = os.path.join(self.env["HOME"], ".pgpass")
        with open(pgpass, "w") as file:
            for role in ("station", "reader_only", "slow"):
                file.write(f"*:*:*:{role}:{PASSWORD}\n")
            file.write("*:*:*:wrongpw:not-its-password\n")
        os.chmod(pgpass, 0o600)

    def desk(self, *args):
        return subprocess.run([DESK, *args], env=self.env, check=True, capture_output=True, text=True).stdout

    def signals(self):
        return int(self.desk("signals"))

    def cli(self, *args, env=None):
        done = subprocess.run([CLI, *args], env=dict(env or self.env, LD_PRELOAD=PRELOAD), capture_output=True,
                              text=True, timeout=60)
        return done.returncode, done.stdout, done.stderr

    def start(self, *args, env=None):
        self.desk("reset")
        self.out, self.err = [], []
        env = env or dict(self.env, LD_PRELOAD=PRELOAD)
        self.reader = subprocess.Popen([CLI, "permanent", *args], env=env,
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        for pipe, lines in ((self.reader.stdout, self.out), (self.reader.stderr, self.err)):
            threading.Thread(target=lambda p=pipe, l=lines: [l.append(line.rstrip("\n")) for line in p],
                             daemon=True).start()
        time.sleep(1.2)  # a poll that finds the reader empty

    def said(self, text, timeout=15):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(text in line for line in self.err):
                return True
            time.sleep(0.05)
        return False

    def present(self, number):
        """A card put on the reader, read (its row on stdout) and taken away."""
        self.desk("put", "--number", str(number), "--punch", "S@10:00:00", "--punch", f"31@10:{number % 60:02}:12",
                  "--punch", "F@11:15:30")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and not any(line.startswith(f"{number}\t") for line in self.out):
            time.sleep(0.02)
        self.desk("take")
        time.sleep(0.55)  # a poll that finds the reader empty
        return next((line for line in self.out if line.startswith(f"{number}\t")), "")

    def end(self, how=signal.SIGTERM):
        self.reader.send_signal(how)
        code = self.reader.wait(timeout=30)
        time.sleep(0.1)
        return code

    def status(self):
        return self.cli("status")[1]


def rows(server, where="true"):
    return [line.split("\t") for line in server.sql(
        f"SELECT station, record, station_name, card_number FROM qtx_readout WHERE {where} ORDER BY station, record",
        server.conninfo(dbname="events")).splitlines()]


def cards_of(server, name):
    return [int(row[3]) for row in rows(server, f"station_name = '{name}'")]


def refusals_touch_nothing(server):
    """A connection string that cannot be read or holds a password: exit 2, the
    password's place said, the password never shown, no card read."""
    station = Station("refusals", server)
    station.desk("reset")
    result = os.path.join(station.folder, "results.csv")
    for args, said in (
            (["permanent", result, "--database", "host=127.0.0.1 port"], "cannot be read"),
            (["permanent", result, "--database", f"host=127.0.0.1 password={PASSWORD}"], ".pgpass"),
            (["permanent", "--database", f"postgresql://station:{PASSWORD}@127.0.0.1/events"], ".pgpass"),
            (["permanent", "--database", f"host=127.0.0.1 password {PASSWORD}"], "cannot be read"),
            (["database", "init", f"dbname=events password={PASSWORD}"], "systemd credential"),
            (["permanent", result, "--station", "north"], "--database"),
            (["permanent"], "a database"),
    ):
        code, out, err = station.cli(*args)
        name = " ".join(args).replace(PASSWORD, "***")
        check(f"{name}: exit 2", code == 2, (code, err))
        check(f"{name}: says {said!r}", said in err, err)
        check(f"{name}: never shows the password", PASSWORD not in out + err, err)
    check("no card was read", station.signals() == 0 and not os.path.exists(result))


def init_makes_the_table(server):
    admin = server.conninfo(dbname="events")
    station = Station("admin", server)
    for attempt in ("first", "again"):
        code, out, err = station.cli("database", "init", admin)
        check(f"database init ({attempt}) exits 0", code == 0 and "ready (schema version 1)" in out, (code, out, err))
    columns = server.sql("SELECT column_name, data_type FROM information_schema.columns WHERE table_name = "
                         "'qtx_readout' ORDER BY ordinal_position", admin).split()
    check("the table has its columns", columns == [
        "station", "text", "record", "bigint", "station_name", "text", "card_number", "integer", "read_at",
        "timestamp", "with", "time", "zone", "punches", "jsonb", "event_centre_line", "text", "inserted_at",
        "timestamp", "with", "time", "zone"], columns)
    for role in ("station", "reader_only", "slow", "wrongpw"):
        server.sql(f"CREATE ROLE {role} LOGIN PASSWORD '{'other' if role == 'wrongpw' else PASSWORD}'", admin)
    for role in ("station", "slow", "wrongpw"):
        server.sql(f"GRANT INSERT, SELECT ON qtx_readout TO {role}; GRANT SELECT ON qtx_schema_version TO {role}",
                   admin)
    server.sql("GRANT SELECT ON qtx_readout, qtx_schema_version TO reader_only", admin)
    server.sql("ALTER ROLE slow SET statement_timeout = '300ms'", admin)
    server.sql("CREATE DATABASE empty")
    server.sql("CREATE DATABASE future")
    future = server.conninfo(dbname="future")
    station.cli("database", "init", future)
    server.sql("UPDATE qtx_schema_version SET version = 2", future)
    code, _, err = station.cli("database", "init", future)
    check("database init on a table of another version exits 2", code == 2 and "version 2" in err, (code, err))
    station.desk("reset")
    station.start("--database", future)
    code = station.reader.wait(timeout=20)
    check("permanent on a table of another version exits 2 and says so",
          code == 2 and station.said("another version", 1), (code, station.err))


def three_stations_at_once(server):
    """Three stations, each with its own desk, reader lock and name, 100 cards
    each at the same time: every card once in the table, and in each result file."""
    stations = [Station(name, server) for name in ("north", "east", "west")]
    for station in stations:
        station.start(os.path.join(station.folder, "results.csv"), "--database",
                      server.conninfo("station", "events"), "--station", station.name)
    runs = [threading.Thread(target=lambda s=station: [s.present(n) for n in range(1, 101)]) for station in stations]
    for run in runs:
        run.start()
    for run in runs:
        run.join()
    time.sleep(1.5)
    for station in stations:
        code = station.end()
        check(f"{station.name}: every card signalled", station.signals() == 100, station.signals())
        check(f"{station.name}: exits 0 with every row in", code == 0, (code, station.err[-3:]))
        check(f"{station.name}: every card once in the table", cards_of(server, station.name) == list(range(1, 101)),
              cards_of(server, station.name)[:20])
        with open(os.path.join(station.folder, "results.csv"), encoding="utf-8-sig") as file:
            check(f"{station.name}: every card in the result file", len(file.read().splitlines()) == 100)
    check("three station ids", len({row[0] for row in rows(server, "station_name IN ('north', 'east', 'west')")}) == 3)


def two_data_folders_one_name(server):
    """Two data folders of one computer under the same station name, one after the
    other, each with its own record numbers: every card of both is in the table,
    and the event software hears of each."""
    # psql prints the notifications that came by the end of each command.
    listener = subprocess.Popen(["psql", "-X", "-d", server.conninfo(dbname="events")], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, text=True)
    listener.stdin.write("LISTEN qtx_readout;\n")
    listener.stdin.flush()
    station = Station("twin", server)
    for home, cards in (("home", (201, 202, 203)), ("station-home", (204, 205, 206))):
        station.move_home(home)
        station.start("--database", server.conninfo("station", "events"), "--station", "twin")
        for number in cards:
            station.present(number)
        time.sleep(1)
        check(f"twin in {home}: exits 0", station.end() == 0, station.err)
    check("every card of both folders is in the table",
          sorted(cards_of(server, "twin")) == [201, 202, 203, 204, 205, 206], cards_of(server, "twin"))
    keys = rows(server, "station_name = 'twin'")
    check("each folder under an id of its own", len({row[0] for row in keys}) == 2, keys)
    heard = listener.communicate("SELECT 1;\n", timeout=30)[0]
    payloads = [json.loads(line.split('payload "', 1)[1].rsplit('"', 1)[0]) for line in heard.splitlines()
                if "qtx_readout" in line and "payload" in line]
    check("a notification for every row, naming its station and record",
          sorted((p["station"], p["record"]) for p in payloads if p["station"] in {k[0] for k in keys}) ==
          sorted((k[0], int(k[1])) for k in keys), heard[-400:])


def faults_lose_nothing(server):
    """Each fault of the database: the card signalled and in the result file, its
    row waits in the journal and it is said; with the database back every row
    arrives once."""
    station = Station("faulty", server)
    result = os.path.join(station.folder, "results.csv")
    holder = None
    cases = (
        ("unknown host", dict(host="no-such-host.invalid"), "unknown"),
        ("connection refused", dict(port=free_port()), "refused"),
        ("wrong password", dict(user="wrongpw"), "password authentication failed"),
        ("no such database", dict(dbname="nosuch"), "does not exist"),
        ("a missing table", dict(dbname="empty"), "database init"),
        ("a role without INSERT", dict(user="reader_only"), "INSERT"),
        ("a statement timeout", dict(user="slow"), "statement timeout"),
    )
    for number, (name, words, said) in enumerate(cases, start=301):
        conninfo = dict(host="127.0.0.1", port=server.port, user="station", dbname="events")
        conninfo.update(words)
        if name == "a statement timeout":
            holder = subprocess.Popen(["psql", "-X", "-d", server.conninfo(dbname="events"), "-c",
                                       "BEGIN; LOCK TABLE qtx_readout; SELECT pg_sleep(6); COMMIT;"],
                                      stdout=subprocess.DEVNULL)
            time.sleep(0.5)
        before = station.signals() if station.reader else 0
        station.start(result, "--database", " ".join(f"{k}={v}" for k, v in conninfo.items()), "--station", "faulty")
        line = station.present(number)
        check(f"{name}: the card is signalled and written", line == f"{number}\t3\twritten" and station.signals() == 1,
              (line, before))
        check(f"{name}: it is said why the row waits", station.said(said, 10), station.err[-3:])
        check(f"{name}: and that it waits", station.said("for the database since", 1), station.err[-3:])
        status = station.status()
        check(f"{name}: the status says that a row waits, and why", "in the journal for the database" in status
              and "The station last said why they wait: " in status and said in status, status)
        check(f"{name}: ends with 5, the row waiting", station.end() == 5 and station.said("next start", 1),
              station.err[-2:])
        check(f"{name}: never shows the password", not any(PASSWORD in line for line in station.err))
    if holder:
        holder.wait(timeout=30)
    check("no row reached the table", cards_of(server, "faulty") == [])
    station.start(result, "--database", server.conninfo("station", "events"), "--station", "faulty")
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline and len(cards_of(server, "faulty")) < len(cases):
        time.sleep(0.2)
    check("with the database back, every waiting row arrives once, in order",
          cards_of(server, "faulty") == list(range(301, 301 + len(cases))), cards_of(server, "faulty"))
    check("then the station exits 0", station.end() == 0, station.err[-3:])
    with open(result, encoding="utf-8-sig") as file:
        check("every card is in the result file once", len(file.read().splitlines()) == len(cases))


def server_stopped_mid_run(server):
    """The server goes away while cards come, and comes back: every card
    signalled meanwhile arrives once, in order; stderr and status said so."""
    station = Station("south", server)
    result = os.path.join(station.folder, "results.csv")
    station.start(result, "--database", server.conninfo("station", "events"), "--station", "south")
    for number in (401, 402):
        station.present(number)
    time.sleep(1)
    server.stop("immediate")
    for number in (403, 404, 405):
        check(f"card {number} is signalled while the server is away", station.present(number) == f"{number}\t3\twritten")
    check("it is said that rows wait", station.said("for the database since", 10), station.err[-3:])
    check("the status counts them", "3 rows wait in the journal" in station.status(), station.status())
    server.start()
    check("it is said when they are in", station.said("Every row that waited is in the database", 40),
          station.err[-3:])
    check("every card once, in order", cards_of(server, "south") == [401, 402, 403, 404, 405], cards_of(server, "south"))
    check("the station exits 0", station.end() == 0)

    # Killed while rows wait for the server: the next start sends them.
    station.start(result, "--database", server.conninfo("station", "events"), "--station", "south")
    server.stop("immediate")
    station.present(406)
    station.end(signal.SIGKILL)
    server.start()
    station.start(result, "--database", server.conninfo("station", "events"), "--station", "south")
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline and 406 not in cards_of(server, "south"):
        time.sleep(0.2)
    check("a row that waited when the station was killed arrives at the next start, once",
          cards_of(server, "south") == [401, 402, 403, 404, 405, 406], cards_of(server, "south"))
    station.end()


def killed_between_the_commit_and_the_note(server):
    """kill -9 once the database has committed the row and before the journal
    notes it: the next start sends it again, and nothing doubles or conflicts."""
    station = Station("crash", server)
    mark = os.path.join(station.folder, "stopped")
    held = dict(station.env, LD_PRELOAD=PRELOAD + ":" + FAULTS, QTX_STOP_BEFORE_WRITE="QJK", QTX_STOP_MARK=mark)
    station.start("--database", server.conninfo("station", "events"), "--station", "crash", env=held)
    station.desk("put", "--number", "501", "--punch", "31@10:05:12")
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline and not os.path.exists(mark):
        time.sleep(0.05)
    check("the station stops before its note", os.path.exists(mark))
    check("with the row committed", cards_of(server, "crash") == [501], cards_of(server, "crash"))
    station.end(signal.SIGKILL)
    station.desk("take")
    check("the row waits in the journal", "1 row waits" in station.status(), station.status())
    station.start("--database", server.conninfo("station", "events"), "--station", "crash")
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline and "in the journal" in station.status():
        time.sleep(0.3)
    check("the next start sends it: none waits", "in the journal" not in station.status())
    check("and it is in the table once", cards_of(server, "crash") == [501], cards_of(server, "crash"))
    check("with no conflict said", not any("other content" in line for line in station.err), station.err)
    check("the station exits 0", station.end() == 0)


def a_row_of_other_content_is_kept(server):
    """The table holds the row's key with other content (a data folder restored
    from a backup): said, and the row stays in the journal."""
    station = Station("restored", server)
    conninfo = server.conninfo("station", "events")
    station.start("--database", conninfo, "--station", "restored")
    station.present(601)
    time.sleep(1)
    station.end()
    with open(os.path.join(station.env["XDG_DATA_HOME"], "qtx-basic", "station-records")) as file:
        words = file.read().split()
    station_id, next_record = words[1], max(int(w) for w in words[3::2])
    server.sql("INSERT INTO qtx_readout (station, record, station_name, card_number, read_at, punches, "
               f"event_centre_line) VALUES ('{station_id}', {next_record}, 'restored', 4242, now(), '[]', 'other')",
               server.conninfo(dbname="events"))
    station.start("--database", conninfo, "--station", "restored")
    station.present(602)
    check("the conflict is said", station.said(f"holds record {next_record}", 10), station.err[-3:])
    check("the station ends with 5, the row kept", station.end() == 5, station.err[-2:])
    check("the table's row is left as it was", cards_of(server, "restored") == [601, 4242], cards_of(server, "restored"))
    check("the status says that it waits", "1 row waits" in station.status(), station.status())


def throwaway_ca(folder, name):
    """A certificate authority of the test's own; returns its certificate's path
    and a function that makes a server certificate and key signed by it."""
    os.makedirs(folder, exist_ok=True)
    ca_key, ca_cert = os.path.join(folder, f"{name}.key"), os.path.join(folder, f"{name}.crt")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                    f"/CN={name}", "-keyout", ca_key, "-out", ca_cert], check=True, capture_output=True)

    def server_certificate():
        key, request, cert = (os.path.join(folder, f"server.{e}") for e in ("key", "csr", "crt"))
        names = os.path.join(folder, "names.ext")
        with open(names, "w") as file:
            file.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n")
        subprocess.run(["openssl", "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
                        "-keyout", key, "-out", request], check=True, capture_output=True)
        subprocess.run(["openssl", "x509", "-req", "-in", request, "-CA", ca_cert, "-CAkey", ca_key,
                        "-CAcreateserial", "-days", "2", "-extfile", names, "-out", cert], check=True,
                       capture_output=True)
        return cert, key
    return ca_cert, server_certificate


def tls_verify_full(server):
    """sslmode=verify-full with the server's CA connects, with another CA it is
    refused and said, and the row waits."""
    folder = os.path.join(WORK, "tls")
    right, server_certificate = throwaway_ca(folder, "event-ca")
    wrong, _ = throwaway_ca(folder, "other-ca")
    server.enable_tls(*server_certificate())
    station = Station("tls", server)
    result = os.path.join(station.folder, "results.csv")
    for ca, number in ((wrong, 701), (right, 702)):
        conninfo = server.conninfo("station", "events", sslmode="verify-full", sslrootcert=ca).replace(
            "host=127.0.0.1", "host=localhost")
        station.start(result, "--database", conninfo, "--station", "tls")
        station.present(number)
        if ca == wrong:
            check("another CA: refused, and said", station.said("certificate verify failed", 10), station.err[-3:])
            check("another CA: the station ends with the row waiting", station.end() == 5)
        else:
            deadline = time.monotonic() + 15
            while time.monotonic() < deadline and len(cards_of(server, "tls")) < 2:
                time.sleep(0.2)
            check("the event's CA: connects, and both rows are in", cards_of(server, "tls") == [701, 702],
                  (cards_of(server, "tls"), station.err[-3:]))
            used = server.sql("SELECT count(*) FROM pg_stat_ssl JOIN pg_stat_activity USING (pid) "
                              "WHERE ssl AND usename = 'station'", server.conninfo(dbname="events")).strip()
            check("over TLS", used == "1", used)
            check("the station exits 0", station.end() == 0)


# Scenarios named after the programs run only those (and the table's setup).
SCENARIOS = [globals()[name] for name in sys.argv[5:]]
if SCENARIOS:
    SCENARIOS.insert(0, init_makes_the_table)

try:
    with PostgresServer(os.path.join(WORK, "postgres")) as SERVER:
        SERVER.sql("CREATE DATABASE events")
        def run(scenario):
            print(f"--    {scenario.__name__}", flush=True)
            started = time.monotonic()
            scenario(SERVER)
            print(f"info  {scenario.__name__} in {time.monotonic() - started:.0f} s", flush=True)

        # The three stations read on while the other scenarios run, faults and
        # all, on the same server; the server is stopped only once they are done.
        run(init_makes_the_table)
        alongside = threading.Thread(target=run, args=(three_stations_at_once,))
        if not SCENARIOS:
            alongside.start()
        for scenario in SCENARIOS[1:] or (refusals_touch_nothing, two_data_folders_one_name, faults_lose_nothing,
                                          killed_between_the_commit_and_the_note, a_row_of_other_content_is_kept,
                                          tls_verify_full, alongside.join, server_stopped_mid_run):
            if scenario == alongside.join:
                alongside.join()
            else:
                run(scenario)
finally:
    subprocess.run(["rm", "-rf", WORK])
if failures:
    print(f"{len(failures)} checks failed", file=sys.stderr)
    sys.exit(1)
