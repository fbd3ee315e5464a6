#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Checks the bash completion of qtx-basic-cli: for each partial command line
# (the cursor after its last word, "" for a new word) the words it offers.
# Usage: check-completion.sh COMPLETION_FILE WORK_DIR
set -eu

completion=$1 work=$2
# shellcheck source=/dev/null
source "$completion"

rm -rf "$work"
mkdir -p "$work/results"
: >"$work/results/day1.csv"
: >"$work/results/day2.csv"
cd "$work"

failures=0
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _qtx_basic_cli
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}

# command line (words separated by |) -> the words offered, sorted
cases=(
    'qtx-basic-cli|'                                  '--help --version command format permanent read setup status'
    'qtx-basic-cli|s'                                 'setup status'
    'qtx-basic-cli|--v'                               '--version'
    'qtx-basic-cli|setup|'                            '--help clear control finish start'
    'qtx-basic-cli|setup|c'                           'clear control'
    'qtx-basic-cli|setup|control|'                    ''
    'qtx-basic-cli|command|'                          '--help battery off on'
    'qtx-basic-cli|command|o'                         'off on'
    'qtx-basic-cli|read|'                             '--help --json'
    'qtx-basic-cli|format|'                           '--help'
    'qtx-basic-cli|format|12|'                        ''
    'qtx-basic-cli|permanent|results/d'               'results/day1.csv results/day2.csv'
    'qtx-basic-cli|permanent|--'                      '--format --help'
    'qtx-basic-cli|permanent|--format|'               'event-centre si-reader'
    'qtx-basic-cli|permanent|--format|s'              'si-reader'
    'qtx-basic-cli|permanent|results/day1.csv|'       '--format --help'
    'qtx-basic-cli|permanent|--format|si|results/d'   'results/day1.csv results/day2.csv'
    'qtx-basic-cli|permanent|results/day1.csv|--format|' 'event-centre si-reader'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    IFS='|' read -r -a words <<<"${cases[i]}"
    # read drops an empty last field: the cursor starts a new word.
    [[ ${cases[i]} == *'|' ]] && words+=("")
    got=$(offered "${words[@]}")
    if [[ $got != "${cases[i + 1]}" ]]; then
        echo "FAIL: '${cases[i]}': offered '$got', expected '${cases[i + 1]}'"
        failures=$((failures + 1))
    fi
done

((failures == 0)) || exit 1
echo "the completion offers the expected words for $((${#cases[@]} / 2)) command lines"
