#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Checks that a Debian package fits the architecture it names: every program in
# it is built for that machine, and its dependencies, found by dpkg-shlibdeps,
# name the program's libraries as that architecture's packages. A cross build
# packaged as the build machine's, or its libraries looked up among the build
# machine's, fails here.
# Usage: check-deb-architecture.sh DEB [ARCHITECTURE]
# (ARCHITECTURE: the one the package must name; default whichever it names).
set -eu

deb=$1 expected=${2:-}

# shellcheck source=SCRIPTDIR/failures.sh
. "$(dirname "$0")/failures.sh"

arch=$(dpkg-deb -f "$deb" Architecture)
if [ -n "$expected" ] && [ "$arch" != "$expected" ]; then
    fail "the package is for $arch, not $expected"
fi

# How file(1) names each architecture's machine.
case $arch in
    amd64) machine="x86-64" ;;
    arm64) machine="ARM aarch64" ;;
    *)
        echo "FAIL: no machine known for the architecture $arch"
        exit 1
        ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/qtx-deb-arch.XXXXXX")
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
programs=0
for f in $(find "$work" -type f | sort); do
    description=$(file -b "$f")
    case $description in
        ELF*) ;;
        *) continue ;;
    esac
    programs=$((programs + 1))
    case $description in
        *", $machine,"*) ;;
        *) fail "${f#"$work"} is not built for $machine: $description" ;;
    esac
done
[ "$programs" -gt 0 ] || fail "the package holds no program"

# The libraries every build links. Each package named must be installed here
# for this architecture (multiarch gives them the same names on every one); a
# library taken from the cross compiler's own folder would name a package such
# as libstdc++6-arm64-cross, which no Raspberry Pi has.
depends=$(dpkg-deb -f "$deb" Depends)
# One name a line, without versions; alternatives count as names too.
names=$(echo "$depends" | tr ',|' '\n' | sed 's/(.*)//' | tr -d ' ' | sort -u)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libhidapi-hidraw0 libpq5; do
    echo "$names" | grep -qxF "$library" || fail "Depends lacks $library: $depends"
done
native=$(dpkg --print-architecture)
for name in $names; do
    # systemd, which the maintainer scripts call, cannot be installed for a second
    # architecture beside the machine's own: a tool, not a library, it is checked
    # as the machine has it.
    query_arch=$arch
    [ "$name" = systemd ] && query_arch=$native
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$name:$query_arch" 2>/dev/null || true)
    case $status in
        ii*) ;;
        *) fail "Depends names $name, which is not installed for $arch here" ;;
    esac
done

[ "$failures" -eq 0 ] || exit 1
echo "the package is for $arch: $programs programs for $machine, Depends: $depends"
