#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# apt_source_entries (scripts/apt-sources) on sample apt configurations: the
# deb-src entries it makes name the machine's own mirrors, suites and keys, and
# apt reads them (apt-get --print-uris update lists the Sources indexes it would
# fetch, without the network).
# Usage: apt_sources_test.sh SCRIPTS_DIR WORK_DIR
set -eu

. "$1/apt-sources"
work=$2
# shellcheck source=SCRIPTDIR/../../packaging/linux/tests/failures.sh
. "$(dirname "$0")/../../packaging/linux/tests/failures.sh"

rm -rf "$work"
mkdir -p "$work/etc/sources.list.d"
cat >"$work/etc/sources.list" <<'LIST'
# a comment, and a source entry that must not come twice
deb http://mirror.example/debian bookworm main contrib
deb-src http://mirror.example/debian bookworm main
  deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.example/debian-security bookworm-security main
LIST
cat >"$work/etc/sources.list.d/extra.list" <<'LIST'
deb http://extra.example/repo stable extra
LIST
cat >"$work/etc/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a comment inside the stanza
URIs: http://stanza.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://only-source.example/debian
Suites: bookworm
Components: main

Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
Enabled: no

types: deb deb-src
URIs: http://both.example/debian
Suites: bookworm
Components: non-free
SOURCES

apt_source_entries "$work/etc/sources.list" "$work/etc/sources.list.d" "$work/out"

expected_list='deb-src http://mirror.example/debian bookworm main contrib
deb-src [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.example/debian-security bookworm-security main
deb-src http://extra.example/repo stable extra'
[ "$(cat "$work/out/sources.list")" = "$expected_list" ] ||
    fail "one-line entries: $(cat "$work/out/sources.list")"

# What apt makes of it: the Sources index of each suite and component of the
# deb entries, and nothing of the disabled or source-only stanzas.
mkdir -p "$work/state/lists/partial" "$work/cache"
apt-get -o Dir::Etc::SourceList="$work/out/sources.list" -o Dir::Etc::SourceParts="$work/out/sources.list.d" \
    -o Dir::State::Lists="$work/state/lists" -o Dir::Cache="$work/cache" -o Debug::NoLocking=1 \
    --print-uris update >"$work/uris" 2>&1 || fail "apt rejects the entries: $(cat "$work/uris")"
for index in mirror.example/debian/dists/bookworm/main/source/Sources \
    mirror.example/debian/dists/bookworm/contrib/source/Sources \
    mirror.example/debian-security/dists/bookworm-security/main/source/Sources \
    extra.example/repo/dists/stable/extra/source/Sources \
    stanza.example/debian/dists/bookworm/main/source/Sources \
    stanza.example/debian/dists/bookworm-updates/main/source/Sources \
    both.example/debian/dists/bookworm/non-free/source/Sources; do
    grep -q "$index" "$work/uris" || fail "no Sources index $index"
done
for absent in only-source.example disabled.example '/binary-'; do
    if grep -q -- "$absent" "$work/uris"; then
        fail "an index of $absent: $(grep -- "$absent" "$work/uris" | head -n 1)"
    fi
done
grep -q 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' "$work/out/sources.list.d/debian.sources" ||
    fail "the stanza lost its key"

[ "$failures" -eq 0 ] || exit 1
echo "the deb-src entries follow the apt configuration"
