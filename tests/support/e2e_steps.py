# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
"""What the end-to-end runs on Linux and under wine share: waiting for a condition,
named steps that leave a screenshot and the program's last output when they fail,
reading files and the clipboard without failing on their absence, and what a run
changed in a folder or the registry."""

import contextlib
import os
import re
import subprocess
import time
import traceback


class StepFailed(Exception):
    pass


def wait_for(what, probe, accept, timeout, poll, transient=()):
    """Polls probe() until accept(value) holds and returns the value. An error of
    one of the transient kinds counts as not yet."""
    deadline = time.monotonic() + timeout
    seen = None
    while True:
        try:
            seen = probe()
            if accept(seen):
                return seen
        except transient as error:
            seen = error
        if time.monotonic() > deadline:
            raise StepFailed(f"{what}: not within {timeout:g} s (last seen: {seen!r})")
        time.sleep(poll)


def read_bytes(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except FileNotFoundError:
        return b"<no file>"


def folder_tree(path):
    """Every folder and file below path, a file with what it holds."""
    tree = {}
    for folder, folders, files in os.walk(path):
        for name in folders:
            tree[os.path.relpath(os.path.join(folder, name), path) + "/"] = None
        for name in files:
            tree[os.path.relpath(os.path.join(folder, name), path)] = read_bytes(os.path.join(folder, name))
    return tree


def changes(before, after):
    """What differs between two trees (name -> content): names that came, went or
    hold something else, one line each."""
    return (
        [f"new {name}" for name in sorted(after.keys() - before.keys())]
        + [f"gone {name}" for name in sorted(before.keys() - after.keys())]
        + [f"changed {name}" for name in sorted(before.keys() & after.keys()) if before[name] != after[name]]
    )


def clipboard(timeout):
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=timeout)
    return done.stdout.decode(errors="replace") if done.returncode == 0 else f"<xclip: {done.stderr.decode().strip()}>"


def screenshot(path, timeout):
    try:
        done = subprocess.run(["import", "-window", "root", path], capture_output=True, timeout=timeout)
        if done.returncode == 0:
            return path
        return f"none ({done.stderr.decode().strip()})"
    except (OSError, subprocess.TimeoutExpired) as error:
        return f"none ({error})"


@contextlib.contextmanager
def step(label, name, output, program_log, timeout=10.0):
    """One named step; its messages start with label. A failure leaves
    <output>/<label>-failure-<step>.png and shows the program's last output."""
    print(f"{label}: {name}", flush=True)
    started = time.monotonic()
    try:
        yield
    except Exception as error:
        if not isinstance(error, StepFailed):
            traceback.print_exc()
        slug = re.sub(r"[^a-z0-9]+", "-", name.lower()).strip("-")
        shot = screenshot(f"{output}/{label}-failure-{slug}.png", timeout)
        print(f"{label}: FAILED in step '{name}': {error}", flush=True)
        print(f"{label}: screenshot: {shot}", flush=True)
        print(f"{label}: the program's output ({program_log}):", flush=True)
        for line in read_bytes(program_log).decode(errors="replace").splitlines()[-20:]:
            print(f"{label}:   {line}", flush=True)
        raise
    print(f"{label}:   done in {time.monotonic() - started:.1f} s", flush=True)
