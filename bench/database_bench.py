#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""What the stations' database costs, on the built qtx-basic-cli with the
simulated desk, against a PostgreSQL 15 server of the run's own (loopback):

- the time from a card put on the reader to its row on stdout (the signal comes
  just before), with a database and without;
- from the signal to the committed row (the server's inserted_at): median, 99th
  percentile;
- rows a second through one station while the server catches up after an
  outage of 1000 waiting cards (a journal of an ended copy holding them);
- the station's peak memory (VmHWM) with 300 and with 10,000 rows waiting;
- three stations at once, CARDS cards each: every card once, and how long.

usage: database_bench.py QTX-BASIC-CLI LIBQTX-DESK.SO QTX-DESK [CARDS]"""

import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "tests", "support"))
from postgres_server import PostgresServer  # noqa: E402

CLI, PRELOAD, DESK = (os.path.realpath(p) for p in sys.argv[1:4])
CARDS = int(sys.argv[4]) if len(sys.argv) > 4 else 200
WORK = tempfile.mkdtemp(prefix="qtx-database-bench.")
os.chmod(WORK, 0o755)


def fnv1a(data, value=2166136261):
    for byte in data:
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value


def record(kind, fields):
    payload = b"".join(str(len(f)).encode() + b":" + f for f in fields)
    checksum = fnv1a(payload, fnv1a(kind))
    return b"QJ" + kind + b" " + str(len(payload)).encode() + b" " + f"{checksum:08x}".encode() + b"\n" + payload + b"\n"


def waiting_journal(folder, rows, station="feedfacefeedfacefeedfacefeedface"):
    """A journal of a copy that ended with rows waiting for the database."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "journal-00000000000000aa.qtxj"), "wb") as file:
        for number in range(1, rows + 1):
            line = f"QTX;04.01.2027;10:15:30;{number};S;10:00:00;31;10:05:12;F;10:15:30"
            file.write(record(b"N", [b"", b"", station.encode(), str(number).encode(), b"bench",
                                     str(number).encode(), b"2027-01-04T10:15:30+01:00",
                                     b'[{"code":"S","time":"10:00:00"},{"code":"31","time":"10:05:12"},'
                                     b'{"code":"F","time":"10:15:30"}]', line.encode()]))


class Station:
    def __init__(self, name):
        self.name = name
        self.folder = os.path.join(WORK, name)
        self.env = dict(os.environ, LC_ALL="C.UTF-8", QTX_DESK_DIR=os.path.join(self.folder, "desk"),
                        QTX_READER_LOCK=os.path.join(self.folder, "reader.lock"))
        for key in ("HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
            self.env[key] = os.path.join(self.folder, key.lower())
            os.makedirs(self.env[key], mode=0o700, exist_ok=True)
        self.data = os.path.join(self.env["XDG_DATA_HOME"], "qtx-basic")
        self.rows = []

    def desk(self, *args):
        subprocess.run([DESK, *args], env=self.env, check=True, capture_output=True)

    def start(self, *args):
        self.desk("reset")
        self.rows = []
        self.reader = subprocess.Popen([CLI, "permanent", *args], env=dict(self.env, LD_PRELOAD=PRELOAD),
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        threading.Thread(target=lambda: [self.rows.append((time.time(), line)) for line in self.reader.stdout],
                         daemon=True).start()
        time.sleep(1.2)

    def present(self, number):
        """Seconds from the put to the card's row on stdout, and when the row came."""
        self.desk("put", "--number", str(number), "--punch", "31@10:05:12")
        put = time.time()
        while not any(line.startswith(f"{number}\t") for _, line in self.rows):
            time.sleep(0.002)
        came = next(at for at, line in self.rows if line.startswith(f"{number}\t"))
        self.desk("take")
        time.sleep(0.55)
        return came - put, came

    def memory_kib(self, field):
        with open(f"/proc/{self.reader.pid}/status") as status:
            return int(next(line for line in status if line.startswith(field)).split()[1])

    def end(self):
        self.reader.terminate()
        self.reader.wait(timeout=30)


def count(server, where):
    return int(server.sql(f"SELECT count(*) FROM qtx_readout WHERE {where}", server.conninfo(dbname="events")))


def main():
    with PostgresServer(os.path.join(WORK, "postgres")) as server:
        server.sql("CREATE DATABASE events")
        events = server.conninfo(dbname="events")
        subprocess.run([CLI, "database", "init", events], check=True, capture_output=True)
        print(f"{'what':58} figure")

        # The signal with a database and without.
        station = Station("one")
        for label, args in (("without a database", [os.path.join(station.folder, "r.csv")]),
                            ("with a database", [os.path.join(station.folder, "r.csv"), "--database", events,
                                                 "--station", "one"])):
            station.start(*args)
            times, came = zip(*(station.present(n) for n in range(1000, 1030)))
            station.end()
            print(f"{'put to signalled row, ' + label + ' (median, p99)':58} "
                  f"{statistics.median(times) * 1000:.0f} ms, {sorted(times)[-1] * 1000:.0f} ms")
        committed = server.sql("SELECT card_number, extract(epoch FROM inserted_at) FROM qtx_readout "
                               "WHERE station_name = 'one' ORDER BY card_number", events).split()
        at = {int(committed[i]): float(committed[i + 1]) for i in range(0, len(committed), 2)}
        lags = sorted(at[n] - c for n, c in zip(range(1000, 1030), came))
        # inserted_at is the transaction's start; the station prints the row
        # once the batch has gone, so the commit may come before it.
        print(f"{'signalled row (stdout) to inserted_at (median, p99)':58} "
              f"{statistics.median(lags) * 1000:.0f} ms, {lags[int(len(lags) * 0.99)] * 1000:.0f} ms")

        # Catching up after an outage of 1000 cards.
        catch = Station("catch")
        waiting_journal(catch.data, 1000)
        catch.start("--database", events, "--station", "bench")
        while count(server, "station_name = 'bench'") < 1000:
            time.sleep(0.01)
        catch.end()
        first, last, batches = (float(v) for v in server.sql(
            "SELECT extract(epoch FROM min(inserted_at)), extract(epoch FROM max(inserted_at)), "
            "count(DISTINCT inserted_at) FROM qtx_readout WHERE station_name = 'bench'", events).split())
        # inserted_at is each batch's start: the rows before the last batch went
        # in the time from the first batch's start to the last one's.
        span = last - first
        print(f"{'1000 waiting rows: batches, first to last batch start':58} {batches:.0f}, {span * 1000:.0f} ms"
              + (f", {(1000 - 1000 / batches) / span:.0f} rows/s" if span > 0 else ""))

        # Memory with many rows waiting: the server away.
        server.stop("fast")
        for rows in (300, 10000):
            memory = Station(f"memory{rows}")
            waiting_journal(memory.data, rows)
            memory.start("--database", events, "--station", "bench")
            time.sleep(3)
            peak, now = memory.memory_kib("VmHWM"), memory.memory_kib("VmRSS")
            memory.end()
            print(f"{'memory, %d rows waiting: peak (VmHWM), then (VmRSS)' % rows:58} "
                  f"{peak / 1024:.1f} MiB, {now / 1024:.1f} MiB")
        server.start()

        # Three stations at once.
        if CARDS == 0:
            return
        stations = [Station(f"s{i}") for i in range(3)]
        for s in stations:
            s.start(os.path.join(s.folder, "r.csv"), "--database", events, "--station", s.name)
        started = time.time()
        runs = [threading.Thread(target=lambda s=s: [s.present(n) for n in range(1, CARDS + 1)]) for s in stations]
        for run in runs:
            run.start()
        for run in runs:
            run.join()
        time.sleep(1.5)
        for s in stations:
            s.end()
        seconds = time.time() - started
        once = all(count(server, f"station_name = '{s.name}'") == CARDS and
                   int(server.sql(f"SELECT count(DISTINCT card_number) FROM qtx_readout WHERE station_name = "
                                  f"'{s.name}'", events)) == CARDS for s in stations)
        print(f"{'three stations, %d cards each' % CARDS:58} {seconds:.0f} s, "
              f"{'every card once' if once else 'CARDS MISSING OR DOUBLED'}")


try:
    main()
finally:
    subprocess.run(["rm", "-rf", WORK])
