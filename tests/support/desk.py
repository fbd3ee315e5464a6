# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""The simulated desk as both end-to-end runs see it: changed and shown through its
qtx-desk tool, run natively on Linux and under wine for the Windows build."""

import subprocess

import e2e_steps
from e2e_steps import StepFailed


class Desk:
    def __init__(self, command, wait_s, poll_s, call_timeout_s=None):
        """command: how to start qtx-desk, as a list (["wine", "qtx-desk.exe"] under
        wine). wait_s and poll_s: how long to wait for the reader's signals and how
        often to look; call_timeout_s: the longest one call of the tool may take
        (default wait_s)."""
        self.command = list(command)
        self.wait_s = wait_s
        self.poll_s = poll_s
        self.call_timeout_s = call_timeout_s or wait_s

    def run(self, *args):
        done = subprocess.run([*self.command, *args], capture_output=True, timeout=self.call_timeout_s)
        if done.returncode != 0:
            raise StepFailed(f"qtx-desk {' '.join(args)} failed (exit {done.returncode}): "
                             f"{done.stderr.decode(errors='replace').strip()}")
        return done.stdout.decode(errors="replace")

    def signals(self):
        return int(self.run("signals"))

    def show(self):
        return self.run("show")

    def present_and_wait(self, card, action=None):
        """Puts a card on the reader (card: the arguments of qtx-desk put), does
        action() (none: a running permanent reader takes the card by itself) and
        waits for the reader's one signal. Returns the signal count before."""
        before = self.signals()
        self.run("put", *card)
        if action:
            action()
        self.wait_for_signals(before + 1)
        return before

    def wait_for_signals(self, count, timeout=None):
        """Waits until the reader has signalled count times in all; a signal more
        than that fails at once."""
        seen = e2e_steps.wait_for(
            f"the reader's signal count to reach {count}",
            self.signals,
            lambda n: n >= count,
            timeout or self.wait_s,
            self.poll_s,
        )
        if seen != count:
            raise StepFailed(f"the reader signalled {seen} times, not {count}")
        return seen
