#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Checks the manual pages as the build made them: man renders each without a
# warning, mandb can read its NAME line, each is dated from the build and covers
# what a user of either program meets (the journal, the reader lock and its
# other places, keeping the computer awake, the exit status), and the command
# line's page names every command that the bash completion offers.
# Usage: check-manpages.sh SOURCE_DIR PAGES_DIR (packaging/linux, and the folder
# of the built, uncompressed pages)
set -eu

src=$1 pages=$2
# shellcheck source=SCRIPTDIR/failures.sh
. "$(dirname "$0")/failures.sh"

for page in "$pages"/*.1; do
    name=$(basename "$page" .1)
    # groff's warnings (a bad macro, a line that cannot be broken) go to
    # standard error; a page is clean when nothing comes out there.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
        fail "$name: man failed"
    [ -z "$warnings" ] || fail "$name: $warnings"
    whatis=$(lexgrog "$page" 2>&1) || fail "$name: lexgrog finds no NAME line: $whatis"
    case $whatis in
        *": \"$name - "*) ;;
        *) fail "$name: the NAME line does not name $name: $whatis" ;;
    esac
    grep -q "^\.TH $(echo "$name" | tr '[:lower:]' '[:upper:]') 1 " "$page" || fail "$name: .TH names another page"
    date=$(sed -n 's/^\.TH [^ ]* 1 \([^ ]*\) .*/\1/p' "$page")
    expr "$date" : '20[0-9][0-9]-[01][0-9]-[0-3][0-9]$' >/dev/null || fail "$name: not dated from the build: '$date'"
    # What both programs share, as the rendered page says it.
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)
    for word in 'EXIT STATUS' QTX_READER_LOCK XDG_DATA_HOME XDG_RUNTIME_DIR /run/lock/qtx-basic-reader.lock \
        'journal-*.qtxj' systemd-inhibit; do
        echo "$text" | grep -qF -- "$word" || fail "$name: says nothing of $word"
    done
done

# The completion's first words are the commands; the page documents each.
commands=$(sed -n 's/^ *words="\(status[^"]*\)".*/\1/p' "$src/completion/qtx-basic-cli")
[ -n "$commands" ] || fail "no command list found in the completion"
for word in $commands; do
    case $word in
        --*) pattern="^\\.B \\\\-\\\\-${word#--}" ;;
        *) pattern="^\\.B qtx-basic-cli $word" ;;
    esac
    grep -q "$pattern" "$pages/qtx-basic-cli.1" || fail "the page lacks $word"
done
for status in 0 1 2 3 4; do
    sed -n '/^\.SH EXIT STATUS/,/^\.SH/p' "$pages/qtx-basic-cli.1" | grep -qx "\\.B $status" ||
        fail "exit status $status is not documented"
done

[ "$failures" -eq 0 ] || exit 1
echo "the manual pages render cleanly"
