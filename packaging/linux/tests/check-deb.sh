#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Builds the Debian package and checks it: every file in its place, the settings
# file a conffile, the manual pages compressed as Debian wants, a machine-readable
# copyright file and a changelog of the package's version, maintainer scripts
# that never enable or start the station and depend on what they call, hardened
# programs, programs and dependencies of the architecture it names, and lintian
# with no error, no warning and no information that is not overridden.
# Usage: check-deb.sh CPACK BUILD_DIR WORK_DIR UNIT_DIR SOURCE_DIR WITH_CLI
# (UNIT_DIR: the systemd unit folder inside the package; WITH_CLI: 1 when this
# build has qtx-basic-cli).
set -eu

cpack=$1 build=$2 work=$3 unitdir=$4 src=$5 with_cli=$6

# shellcheck source=SCRIPTDIR/failures.sh
. "$(dirname "$0")/failures.sh"

rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/qtx-basic_*.deb)
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
root=$work/root

files="
/usr/bin/qtx-basic
$unitdir/qtx-basic-permanent.service
/usr/libexec/qtx-basic/qtx-basic-permanent
/usr/share/qtx-basic/qtx-basic-permanent-database.conf
/usr/share/qtx-basic/qtx_readout.sql
/usr/lib/sysusers.d/qtx-basic.conf
/usr/lib/tmpfiles.d/qtx-basic.conf
/etc/default/qtx-basic-permanent
/usr/lib/udev/rules.d/70-qtx-reader.rules
/usr/share/man/man1/qtx-basic.1.gz
/usr/share/man/man1/qtx-basic-cli.1.gz
/usr/share/bash-completion/completions/qtx-basic-cli
/usr/lib/tmpfiles.d/qtx-basic.conf
/usr/share/doc/qtx-basic/copyright
/usr/share/doc/qtx-basic/changelog.Debian.gz
/usr/share/doc/qtx-basic/changelog.gz
/usr/share/doc/qtx-basic/README.md
/usr/share/doc/qtx-basic/user-guide.md
"
# The operator's languages, one compiled translation each.
for ts in "$src"/../../translations/qtx-basic_*.ts; do
    name=$(basename "$ts" .ts)
    files="$files /usr/share/qtx-basic/translations/$name.qm"
done
[ "$with_cli" = 1 ] && files="$files /usr/bin/qtx-basic-cli"
for f in $files; do
    [ -f "$root$f" ] || fail "the package lacks $f"
done
[ "$with_cli" = 1 ] || echo "this build has no qtx-basic-cli: the package is checked without it"

# The files as they are in the tree, so the checks of the tree hold for the package.
for file in qtx-basic-permanent.service.in qtx-basic-permanent-database.conf; do
    sed -e 's#@QTX_UNIT_BINDIR@#/usr/bin#g' -e 's#@QTX_UNIT_LIBEXECDIR@#/usr/libexec#g' \
        -e 's#@QTX_UNIT_DATADIR@#/usr/share/qtx-basic#g' "$src/service/$file" >"$work/$file"
done
for pair in "$work/qtx-basic-permanent.service.in $unitdir/qtx-basic-permanent.service" \
    "$work/qtx-basic-permanent-database.conf /usr/share/qtx-basic/qtx-basic-permanent-database.conf" \
    "service/qtx-basic-permanent /usr/libexec/qtx-basic/qtx-basic-permanent" \
    "../../database/qtx_readout.sql /usr/share/qtx-basic/qtx_readout.sql" \
    "service/qtx-basic.conf /usr/lib/tmpfiles.d/qtx-basic.conf" \
    "debian/copyright /usr/share/doc/qtx-basic/copyright" \
    "service/qtx-basic.sysusers /usr/lib/sysusers.d/qtx-basic.conf" \
    "service/qtx-basic-permanent.default /etc/default/qtx-basic-permanent" \
    "70-qtx-reader.rules /usr/lib/udev/rules.d/70-qtx-reader.rules" \
    "completion/qtx-basic-cli /usr/share/bash-completion/completions/qtx-basic-cli"; do
    from=${pair% *} to=${pair#* }
    case $from in /*) ;; *) from=$src/$from ;; esac
    [ -f "$root$to" ] && { cmp -s "$from" "$root$to" || fail "$to differs from $from"; }
done

# The licence, as Debian's tools read it, and the changes of this version.
doc=$root/usr/share/doc/qtx-basic
if [ -f "$doc/copyright" ]; then
    head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not machine-readable"
    sed -n '/^Files: \*$/,/^$/p' "$doc/copyright" | grep -qx 'License: GPL-3.0-or-later' ||
        fail "the copyright file does not license the files GPL-3.0-or-later"
fi
version=$(dpkg-deb -f "$deb" Version)
if [ -f "$doc/changelog.Debian.gz" ]; then
    zcat "$doc/changelog.Debian.gz" >"$work/changelog"
    logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1) || fail "changelog.Debian: $logged"
    [ "$logged" = "$version" ] || fail "changelog.Debian's top entry is $logged, the package $version"
fi

[ -x "$root/usr/libexec/qtx-basic/qtx-basic-permanent" ] || fail "the station's starter is not executable"

# dpkg keeps an administrator's changes to a conffile over upgrades.
grep -qx /etc/default/qtx-basic-permanent "$work/control/conffiles" 2>/dev/null ||
    fail "/etc/default/qtx-basic-permanent is not a conffile"

# gzip -9n: no file name and no time stamp in the header, so the same page
# always gives the same bytes.
for page in "$root"/usr/share/man/man1/*.gz; do
    gzip -t "$page" || fail "$page is not gzip"
    header=$(od -An -tx1 -N8 "$page" | tr -d ' \n')
    case $header in
        1f8b0800000000*) ;;
        *) fail "$(basename "$page") carries a name or a time stamp: $header" ;;
    esac
done

depends=$(dpkg-deb -f "$deb" Depends)
for script in postinst prerm postrm; do
    s=$work/control/$script
    [ -x "$s" ] || { fail "$script missing or not executable"; continue; }
    if grep -nE '(systemctl|deb-systemd-helper|deb-systemd-invoke) +(--[a-z-]+ +)*(enable|start|restart|reenable)\b' "$s"; then
        fail "$script enables or starts the station"
    fi
    # Policy: units are handled through init-system-helpers, not systemctl.
    if grep -n 'systemctl' "$s" | grep -v 'daemon-reload'; then
        fail "$script calls systemctl for more than daemon-reload"
    fi
    # What a script calls comes from a package it depends on, or an essential one.
    for pair in systemd-sysusers:systemd systemd-tmpfiles:systemd \
        deb-systemd-helper:init-system-helpers deb-systemd-invoke:init-system-helpers; do
        grep -q "^[^#]*${pair%%:*}" "$s" || continue
        [ "$(dpkg-query -W -f='${Essential}' "${pair#*:}" 2>/dev/null)" = yes ] && continue
        echo ", $depends," | grep -qE "[ ,]${pair#*:}( |,)" ||
            fail "$script calls ${pair%%:*}, the package does not depend on ${pair#*:}"
    done
    sh -n "$s" || fail "$script: syntax error"
done
grep -q 'systemd-sysusers qtx-basic.conf' "$work/control/postinst" || fail "postinst does not create the station user"
grep -q 'systemd-tmpfiles --create qtx-basic.conf' "$work/control/postinst" || fail "postinst does not create the reader lock"

sh "$(dirname "$0")/check-deb-architecture.sh" "$deb" || fail "the package does not fit its architecture"

# Debian's hardening: position-independent, relocations read-only and bound at
# start, the stack protector and glibc's checked functions in use.
for program in qtx-basic qtx-basic-cli; do
    p=$root/usr/bin/$program
    [ -f "$p" ] || continue
    readelf -hldW --dyn-syms "$p" >"$work/$program.elf"
    grep -qE '^ *Type: +DYN ' "$work/$program.elf" || fail "$program is not position-independent (PIE)"
    grep -q 'GNU_RELRO' "$work/$program.elf" || fail "$program has no RELRO"
    grep -qE '\((FLAGS|FLAGS_1)\).*\bNOW\b' "$work/$program.elf" || fail "$program is not bound at start (BIND_NOW)"
    grep -q '__stack_chk_fail' "$work/$program.elf" || fail "$program has no stack protector"
    grep -qE ' __[a-z_]+_chk(@| )' "$work/$program.elf" || fail "$program uses none of glibc's checked functions (_FORTIFY_SOURCE)"
done

if command -v lintian >/dev/null 2>&1; then
    # --allow-root: the package is only read. Every tag kept has its override,
    # with the reason, in the package's lintian overrides.
    if ! lintian --allow-root --display-info --fail-on error,warning,info --tag-display-limit 0 "$deb" \
        >"$work/lintian.txt" 2>&1 || grep -qE '^[EWI]:' "$work/lintian.txt"; then
        cat "$work/lintian.txt"
        fail "lintian reports errors, warnings or information without an override"
    fi
else
    echo "lintian not installed: the package was not linted"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the Debian package is complete"
