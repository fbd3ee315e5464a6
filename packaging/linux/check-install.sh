#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Installs the build into a staging folder and checks what a desktop needs:
# the program, its menu entry, icon and metadata, and the reader's udev rule;
# and beside them the manual pages, the completion and the readout station.
# Usage: check-install.sh CMAKE BUILD_DIR STAGE_DIR APP_ID BINDIR DATADIR UDEV_RULES_DIR
#                         UNIT_DIR SYSUSERS_DIR TMPFILES_DIR VERSION LIBEXECDIR
# (BINDIR to TMPFILES_DIR and LIBEXECDIR as absolute install paths; they are
# looked up under STAGE_DIR; VERSION the project's).
set -eu

cmake=$1 build=$2 stage=$3 id=$4 bindir=$5 datadir=$6 rulesdir=$7 unitdir=$8 sysusersdir=$9 tmpfilesdir=${10} version=${11}
libexecdir=${12}

# shellcheck source=SCRIPTDIR/tests/failures.sh
. "$(dirname "$0")/tests/failures.sh"

rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build" >/dev/null

program=$stage$bindir/qtx-basic
desktop=$stage$datadir/applications/$id.desktop
icon=$stage$datadir/icons/hicolor/scalable/apps/$id.svg
metainfo=$stage$datadir/metainfo/$id.metainfo.xml
rule=$stage$rulesdir/70-qtx-reader.rules

[ -f "$program" ] && [ -x "$program" ] || fail "program missing or not executable: $program"
station="$stage$unitdir/qtx-basic-permanent.service $stage$sysusersdir/qtx-basic.conf
    $stage/etc/default/qtx-basic-permanent $stage$tmpfilesdir/qtx-basic.conf
    $stage$libexecdir/qtx-basic/qtx-basic-permanent $stage$datadir/qtx-basic/qtx-basic-permanent-database.conf
    $stage$datadir/qtx-basic/qtx_readout.sql"
manpages="$stage$datadir/man/man1/qtx-basic.1.gz $stage$datadir/man/man1/qtx-basic-cli.1.gz"
completion=$stage$datadir/bash-completion/completions/qtx-basic-cli
translations=$(ls "$build"/translations/qtx-basic_*.qm 2>/dev/null | sed "s|^$build/translations/|$stage$datadir/qtx-basic/translations/|")
[ -n "$translations" ] || fail "the build has no compiled translations"
# shellcheck disable=SC2086 # the lists split at white space
for f in "$desktop" "$icon" "$metainfo" "$rule" $station $manpages "$completion" $translations; do
    [ -f "$f" ] || fail "missing: $f"
done

# The rule must sort before 73-seat-late.rules, where uaccess is applied; the
# group is the readout station's.
expected='KERNEL=="hidraw*", ATTRS{idVendor}=="2047", ATTRS{idProduct}=="0301", TAG+="uaccess", GROUP="qtx-basic", MODE="0660"'
if [ -f "$rule" ] && [ "$(grep -v '^#' "$rule")" != "$expected" ]; then
    fail "udev rule differs: $(grep -v '^#' "$rule")"
fi

# The validators check each file alone; these check that the files agree.
if [ -f "$desktop" ]; then
    grep -qx 'Exec=qtx-basic' "$desktop" || fail "desktop entry does not start qtx-basic"
    grep -qx "Icon=$id" "$desktop" || fail "desktop entry does not name the icon $id"
    # X11 windows carry the program's name as their class (Qt takes it from the
    # executable when the program sets no application name).
    grep -qx 'StartupWMClass=qtx-basic' "$desktop" || fail "desktop entry's StartupWMClass is not qtx-basic"
fi
if [ -f "$metainfo" ]; then
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo names no licence"
    for shot in main-window punch-list; do
        grep -q "<image[^>]*>[^<]*/$shot.png</image>" "$metainfo" || fail "metainfo lacks the screenshot $shot.png"
    done
    grep -q "<release [^>]*version=\"$version\"" "$metainfo" || fail "metainfo has no release $version (NEWS.md)"
fi
# The station starts the program this install put there, whatever the prefix.
unit=$stage$unitdir/qtx-basic-permanent.service
if [ -f "$unit" ]; then
    grep -qx "ExecStart=$libexecdir/qtx-basic/qtx-basic-permanent $bindir/qtx-basic-cli" "$unit" ||
        fail "the unit does not start $bindir/qtx-basic-cli: $(grep '^ExecStart=' "$unit")"
fi
if [ -f "$icon" ]; then
    grep -q '<svg' "$icon" || fail "icon is not an SVG image"
fi

if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
    echo "appstreamcli not installed: metainfo not validated"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed files are complete"
