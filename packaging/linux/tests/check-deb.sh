#!/bin/sh
# Builds the Debian package and checks it: every file in its place, the settings
# file a conffile, the manual pages compressed as Debian wants, maintainer
# scripts that never enable or start the station, programs and dependencies of
# the architecture it names, and no error from lintian.
# Usage: check-deb.sh CPACK BUILD_DIR WORK_DIR UNIT_DIR SOURCE_DIR WITH_CLI
# (UNIT_DIR: the systemd unit folder inside the package; WITH_CLI: 1 when this
# build has qtx-basic-cli).
set -eu

cpack=$1 build=$2 work=$3 unitdir=$4 src=$5 with_cli=$6

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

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
/usr/lib/sysusers.d/qtx-basic.conf
/etc/default/qtx-basic-permanent
/usr/lib/udev/rules.d/70-qtx-reader.rules
/usr/share/man/man1/qtx-basic.1.gz
/usr/share/man/man1/qtx-basic-cli.1.gz
/usr/share/bash-completion/completions/qtx-basic-cli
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
for pair in "service/qtx-basic-permanent.service $unitdir/qtx-basic-permanent.service" \
    "service/qtx-basic.sysusers /usr/lib/sysusers.d/qtx-basic.conf" \
    "service/qtx-basic-permanent.default /etc/default/qtx-basic-permanent" \
    "70-qtx-reader.rules /usr/lib/udev/rules.d/70-qtx-reader.rules" \
    "completion/qtx-basic-cli /usr/share/bash-completion/completions/qtx-basic-cli"; do
    from=${pair% *} to=${pair#* }
    [ -f "$root$to" ] && { cmp -s "$src/$from" "$root$to" || fail "$to differs from $from"; }
done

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

for script in postinst prerm postrm; do
    s=$work/control/$script
    [ -x "$s" ] || { fail "$script missing or not executable"; continue; }
    if grep -nE 'systemctl +(--[a-z-]+ +)*(enable|start|restart|reenable|unmask)\b|deb-systemd-invoke +start' "$s"; then
        fail "$script enables or starts the station"
    fi
    sh -n "$s" || fail "$script: syntax error"
done
grep -q 'systemd-sysusers qtx-basic.conf' "$work/control/postinst" || fail "postinst does not create the station user"

sh "$(dirname "$0")/check-deb-architecture.sh" "$deb" || fail "the package does not fit its architecture"

if command -v lintian >/dev/null 2>&1; then
    # --allow-root: the package is only read. The package has no copyright file
    # and no changelog until the project states its licence; those two errors
    # are shown but do not fail, every other error does.
    lintian --allow-root --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
    cat "$work/lintian.txt"
    if grep '^E:' "$work/lintian.txt" | grep -vE ': (no-copyright-file|no-changelog)( |$)'; then
        fail "lintian reports errors"
    fi
else
    echo "lintian not installed: the package was not linted"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the Debian package is complete"
