# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""What both end-to-end runs of qtx-basic-cli share (on Linux with the desk
preloaded, and the Windows program under wine): named checks, and the program run
with its exit code, output and the reader's signals checked. What differs is
passed in: how the program is started, whether its lines end in CR LF, and how
another program holds a file."""

import contextlib
import fcntl
import subprocess

failures = []


def check(what, condition, detail=""):
    print(("ok    " if condition else "FAIL  ") + what + ("" if condition else f": {detail}"), flush=True)
    if not condition:
        failures.append(what)


@contextlib.contextmanager
def held_by_flock(path):
    """Another program's exclusive flock on the file, as an editor may take."""
    with open(path, "a") as held:
        fcntl.flock(held, fcntl.LOCK_EX)
        yield


@contextlib.contextmanager
def held_by_hold_file(start, path):
    """hold-file (started by start(path)) holds the file open without sharing, as a
    spreadsheet on Windows may, until it is told to let go."""
    holder = subprocess.Popen(start(path), stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        check("hold-file holds the file", holder.stdout.readline().strip() == b"holding")
        yield
    finally:
        holder.communicate(b"\n", timeout=60)


class CommandLine:
    """qtx-basic-cli as command starts it (its path, or wine and its path), in env
    (None: this one's), on the desk whose signal count signals() gives. crlf: its
    lines end in CR LF (wine's console). hold(path): a context in which another
    program holds the file."""

    def __init__(self, command, signals, env=None, crlf=False, hold=held_by_flock, timeout=60):
        self.command, self.signals, self.env, self.crlf, self.hold, self.timeout = (
            command, signals, env, crlf, hold, timeout)

    def lines(self, text):
        return text.replace("\r\n", "\n") if self.crlf else text

    def run(self, *args, env=None):
        done = subprocess.run([*self.command, *args], env=env or self.env, capture_output=True,
                              timeout=self.timeout)
        return (done.returncode, self.lines(done.stdout.decode(errors="replace")),
                self.lines(done.stderr.decode(errors="replace")))

    def start(self, *args, **options):
        """The program running, its output in text lines through pipes."""
        options.setdefault("stdout", subprocess.PIPE)
        options.setdefault("stderr", subprocess.PIPE)
        return subprocess.Popen([*self.command, *args], env=options.pop("env", self.env), text=True, bufsize=1,
                                **options)

    def expect(self, args, code, out=None, err=None, signalled=None):
        """Runs args and checks the exit code, what out and err hold, and how often
        the reader signalled; returns the output."""
        before = self.signals()
        got, stdout, stderr = self.run(*args)
        name = "qtx-basic-cli " + " ".join(args)
        check(f"{name} exits {code}", got == code, f"exit {got}, stderr {stderr!r}")
        if out is not None:
            check(f"{name} prints {out!r}", out in stdout, repr(stdout))
        if err is not None:
            check(f"{name} says {err!r}", err in stderr, repr(stderr))
        if signalled is not None:
            after = self.signals()
            check(f"{name} signals {signalled} times", after - before == signalled, after - before)
        return stdout, stderr
