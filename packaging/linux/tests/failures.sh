# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# What the shell checks share, sourced by each (POSIX sh): fail says what is
# wrong and counts it, and the check goes on; at its end a check exits 1 when
# $failures is not 0.
# shellcheck shell=sh

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
