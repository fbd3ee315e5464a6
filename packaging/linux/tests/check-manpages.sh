#!/bin/sh
# Checks the manual pages: man renders each without a warning, mandb can read
# its NAME line, and the command line's page names every command that the bash
# completion offers.
# Usage: check-manpages.sh SOURCE_DIR (packaging/linux)
set -eu

src=$1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for page in "$src"/man/*.1; do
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
done

# The completion's first words are the commands; the page documents each.
commands=$(sed -n 's/^ *words="\(status[^"]*\)".*/\1/p' "$src/completion/qtx-basic-cli")
[ -n "$commands" ] || fail "no command list found in the completion"
for word in $commands; do
    case $word in
        --*) pattern="^\\.B \\\\-\\\\-${word#--}" ;;
        *) pattern="^\\.B qtx-basic-cli $word" ;;
    esac
    grep -q "$pattern" "$src/man/qtx-basic-cli.1" || fail "the page lacks $word"
done
for status in 0 1 2 3 4; do
    sed -n '/^\.SH EXIT STATUS/,/^\.SH/p' "$src/man/qtx-basic-cli.1" | grep -qx "\\.B $status" ||
        fail "exit status $status is not documented"
done

[ "$failures" -eq 0 ] || exit 1
echo "the manual pages render cleanly"
