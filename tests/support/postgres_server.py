#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""A PostgreSQL 15 server of a test's own: initdb into a folder of its own, run
as an unprivileged user (a throwaway system user when the tests run as root),
listening only on 127.0.0.1 on a free port, with its socket in that folder.

From Python:  with PostgresServer() as server: server.conninfo("station") ...
As a ctest fixture:  postgres_server.py start FOLDER  /  postgres_server.py stop FOLDER
(start writes FOLDER/conninfo, the administrator's connection string)."""

import contextlib
import os
import pwd
import shutil
import socket
import subprocess
import sys
import tempfile
import time

BIN = "/usr/lib/postgresql/15/bin"
USER = "qtxpostgres"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def server_user():
    """Root may not run the server: a system user of its own, made when missing."""
    if os.geteuid() != 0:
        return None
    try:
        pwd.getpwnam(USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", USER],
                       check=True, capture_output=True)
    return USER


class PostgresServer:
    """The server in folder (a new temporary one when none is given)."""

    def __init__(self, folder=None):
        self.folder = folder or tempfile.mkdtemp(prefix="qtx-postgres.")
        self.data = os.path.join(self.folder, "data")
        self.sockets = os.path.join(self.folder, "sockets")
        self.user = server_user()
        self.port = None

    def _as_server(self, *command, **options):
        prefix = ["runuser", "-u", self.user, "--"] if self.user else []
        return subprocess.run([*prefix, *command], check=True, capture_output=True, text=True, **options)

    def init(self):
        os.makedirs(self.sockets, exist_ok=True)
        os.chmod(self.folder, 0o755)
        if self.user:
            shutil.chown(self.folder, self.user)
            shutil.chown(self.sockets, self.user)
        self._as_server(f"{BIN}/initdb", "-D", self.data, "-U", "postgres", "--auth=trust", "-E", "UTF8",
                        "--no-sync", "--locale=C.UTF-8")
        with open(os.path.join(self.data, "pg_hba.conf"), "w") as hba:
            # The station's role logs in by password (from a .pgpass); the
            # administrator by trust, over the socket and loopback.
            hba.write("local all postgres trust\nhost all postgres 127.0.0.1/32 trust\n"
                      "local all all scram-sha-256\nhost all all 127.0.0.1/32 scram-sha-256\n")
        return self

    def start(self):
        if self.port is None:
            self.port = free_port()
        self._as_server(f"{BIN}/pg_ctl", "-D", self.data, "-l", os.path.join(self.folder, "log"), "-w",
                        "-o", f"-c listen_addresses=127.0.0.1 -p {self.port} -k {self.sockets} "
                              "-c fsync=off -c synchronous_commit=off -c full_page_writes=off", "start")
        return self

    def stop(self, mode="fast"):
        self._as_server(f"{BIN}/pg_ctl", "-D", self.data, "-m", mode, "-w", "stop")

    def enable_tls(self, cert, key):
        """TLS with this certificate and key, from the next connection on."""
        for source, name in ((cert, "server.crt"), (key, "server.key")):
            target = os.path.join(self.data, name)
            shutil.copyfile(source, target)
            os.chmod(target, 0o600)
            if self.user:
                shutil.chown(target, self.user)
        self.sql("ALTER SYSTEM SET ssl = on")
        self.sql("SELECT pg_reload_conf()")

    def admin(self):
        return f"host=127.0.0.1 port={self.port} user=postgres dbname=postgres"

    def conninfo(self, user="postgres", dbname="postgres", **more):
        words = [f"host=127.0.0.1 port={self.port} user={user} dbname={dbname}"]
        words += [f"{key}={value}" for key, value in more.items()]
        return " ".join(words)

    def sql(self, statement, conninfo=None):
        """psql's answer, rows unaligned, tab between columns."""
        return subprocess.run(["psql", "-X", "-q", "-A", "-t", "-F", "\t", "-v", "ON_ERROR_STOP=1",
                               "-d", conninfo or self.admin(), "-c", statement],
                              check=True, capture_output=True, text=True).stdout

    def __enter__(self):
        return self.init().start()

    def __exit__(self, *_):
        with contextlib.suppress(subprocess.CalledProcessError):
            self.stop("immediate")
        shutil.rmtree(self.folder, ignore_errors=True)


def main(action, folder):
    server = PostgresServer(folder)
    if action == "start":
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        server.init().start()
        with open(os.path.join(folder, "conninfo"), "w") as file:
            file.write(server.admin() + "\n")
    else:
        with contextlib.suppress(subprocess.CalledProcessError):
            server.stop("immediate")
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop"):
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
