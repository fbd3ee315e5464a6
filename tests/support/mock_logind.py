# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""A system bus of the test's own, with python-dbusmock's logind on it or not, so
that no test takes an inhibitor of the machine's logind.

As a module: `with PrivateSystemBus() as bus:` gives bus.address (for
DBUS_SYSTEM_BUS_ADDRESS) and bus.inhibitors(), logind's own list. As a program
(for the Qt tests): prints the address on one line, then keeps the bus and logind
until its standard input closes."""

import os
import subprocess
import sys
import time

import dbus

LOGIND = "org.freedesktop.login1"


class PrivateSystemBus:
    def __init__(self, logind=True):
        self.logind = logind
        self.address = None
        self._daemon = None
        self._mock = None
        self._bus = None

    def __enter__(self):
        # A session bus's rules: anyone on it may call anything.
        self._daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self._daemon.stdout.readline().strip()
        if not self.address:
            self.__exit__()
            raise RuntimeError("dbus-daemon gave no address")
        self._bus = dbus.bus.BusConnection(self.address)
        if self.logind:
            self._mock = subprocess.Popen(
                [sys.executable, "-m", "dbusmock", "--template", "logind"],
                env=dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address),
                stdout=subprocess.DEVNULL)
            deadline = time.monotonic() + 15
            while not self._bus.name_has_owner(LOGIND):
                if time.monotonic() > deadline or self._mock.poll() is not None:
                    self.__exit__()
                    raise RuntimeError("the mock logind did not come up")
                time.sleep(0.05)
        return self

    def inhibitors(self):
        """logind's inhibitors as (what, who, why, mode) tuples."""
        manager = self._bus.get_object(LOGIND, "/org/freedesktop/login1")
        listed = manager.ListInhibitors(dbus_interface=LOGIND + ".Manager")
        return [tuple(str(field) for field in entry[:4]) for entry in listed]

    def wait_for_inhibitors(self, count, timeout=10):
        """logind's inhibitors once there are count of them, or as they are at the timeout:
        the mock sees a released one only when its event loop next runs."""
        deadline = time.monotonic() + timeout
        listed = self.inhibitors()
        while len(listed) != count and time.monotonic() < deadline:
            time.sleep(0.05)
            listed = self.inhibitors()
        return listed

    def __exit__(self, *exc):
        if self._bus:
            self._bus.close()
        for process in (self._mock, self._daemon):
            if process and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)
        if self._daemon:
            self._daemon.stdout.close()
        return False


if __name__ == "__main__":
    with PrivateSystemBus(logind="--no-logind" not in sys.argv) as bus:
        print(bus.address, flush=True)
        sys.stdin.read()
