#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Checks the unattended readout station's files: systemd accepts the unit, its
# sandbox keeps a low exposure, the unit, its settings file, the sysusers and
# tmpfiles files and the udev rule agree on the user, the group, the defaults
# and the reader lock, and hidapi's reader enumeration needs nothing that the
# sandbox takes away.
# Usage: check-station-service.sh SOURCE_DIR MAN_DIR WORK_DIR
# (SOURCE_DIR: packaging/linux; MAN_DIR: holds man1/ with the built pages).
set -eu

src=$(cd "$1" && pwd) man=$2 work=$3
unit=$src/service/qtx-basic-permanent.service.in
tmpfiles=$src/service/qtx-basic.conf
defaults=$src/service/qtx-basic-permanent.default
sysusers=$src/service/qtx-basic.sysusers
rule=$src/70-qtx-reader.rules

# shellcheck source=SCRIPTDIR/failures.sh
. "$(dirname "$0")/failures.sh"

rm -rf "$work"
mkdir -p "$work/bin"

# --- systemd accepts the unit -------------------------------------------------
# verify needs the program to exist: the unit as an install in $work/bin makes
# it, its program a stub.
printf '#!/bin/sh\nexit 0\n' >"$work/bin/qtx-basic-cli"
chmod +x "$work/bin/qtx-basic-cli"
sed "s#@QTX_UNIT_BINDIR@#$work/bin#g" "$unit" >"$work/qtx-basic-permanent.service"
grep -q "^ExecStart=$work/bin/qtx-basic-cli " "$work/qtx-basic-permanent.service" ||
    fail "ExecStart does not start qtx-basic-cli from the install's program folder"
# An unknown or misspelt setting is only a warning to verify, so any output
# fails; MANPATH lets it find the page that Documentation= names.
if ! out=$(MANPATH=$man systemd-analyze verify "$work/qtx-basic-permanent.service" 2>&1) || [ -n "$out" ]; then
    fail "systemd-analyze verify: $out"
fi

# The sandbox: an exposure of 0.7 or less, what it has reached.
if out=$(systemd-analyze security --offline=yes --threshold=7 "$work/qtx-basic-permanent.service" 2>&1); then
    echo "$out" | grep 'Overall exposure level'
else
    echo "$out"
    fail "systemd-analyze security: exposure above 0.7"
fi

# --- the files agree ------------------------------------------------------------
unit_value() { sed -n "s/^$1=//p" "$unit"; }
[ "$(unit_value User)" = qtx-basic ] || fail "User= is not qtx-basic"
[ "$(unit_value Group)" = qtx-basic ] || fail "Group= is not qtx-basic"
[ "$(unit_value EnvironmentFile)" = -/etc/default/qtx-basic-permanent ] ||
    fail "EnvironmentFile= is not the optional /etc/default/qtx-basic-permanent"
# Every variable that ExecStart uses has a default in the unit equal to the
# one in the settings file, so a missing settings file changes nothing; and
# each is one argument: ${VAR}, never $VAR, which systemd splits at spaces.
for var in RESULT_FILE FORMAT; do
    in_unit=$(sed -n "s/^Environment=$var=//p" "$unit")
    in_file=$(sed -n "s/^$var=//p" "$defaults")
    [ -n "$in_unit" ] || fail "the unit has no default for $var"
    [ "$in_unit" = "$in_file" ] || fail "$var: '$in_unit' in the unit, '$in_file' in the settings file"
    unit_value ExecStart | grep -q "\${$var}" || fail "ExecStart does not pass \${$var}"
done
if unit_value ExecStart | grep -q '\$[A-Z]'; then
    fail "ExecStart splits a variable at spaces: $(unit_value ExecStart)"
fi
[ "$(sed -n 's/^RESULT_FILE=//p' "$defaults")" = /var/lib/qtx-basic/results.csv ] ||
    fail "the default result file is not in the state folder /var/lib/qtx-basic"
# What the reader and the last lines need, which the exposure score would not miss:
# the hidraw device behind DevicePolicy=closed, a private /dev would hide it,
# SIGTERM is what saves the pending lines, and their write needs time.
unit_value DeviceAllow | grep -qx 'char-hidraw rw' || fail "DeviceAllow= does not let the reader be opened"
if unit_value PrivateDevices | grep -qx yes; then
    fail "PrivateDevices=yes hides the reader"
fi
[ "$(unit_value KillSignal)" = SIGTERM ] || fail "KillSignal= is not SIGTERM"
stop=$(unit_value TimeoutStopSec | sed 's/s$//')
[ "${stop:-0}" -ge 10 ] 2>/dev/null || fail "TimeoutStopSec=$stop leaves too little time for the last write"
[ "$(unit_value StateDirectory)" = qtx-basic ] || fail "StateDirectory= is not qtx-basic"
# The journal lies in the state folder, not hidden under the user's home.
unit_value Environment | grep -qx 'XDG_DATA_HOME=%S' ||
    fail "the data folder (the journal's place) is not the state folder"
# The reader lock: tmpfiles.d makes it, the unit names it and may write it and
# the permanent reader's folder and nothing else in /run/lock; every user may
# take the reader lock, root and the reader's group alone the permanent
# reader's folder, whose lock tmpfiles.d makes as well.
lock=/run/lock/qtx-basic-reader.lock
permanent=/run/lock/qtx-basic-reader-permanent
[ "$(unit_value ReadWritePaths)" = "$lock $permanent" ] ||
    fail "ReadWritePaths= is not the reader lock and the permanent reader's folder alone: $(unit_value ReadWritePaths)"
unit_value Environment | grep -qx "QTX_STATION=1" || fail "the unit does not name the program the station"
unit_value Environment | grep -qx "QTX_READER_LOCK=$lock" || fail "the unit does not name the reader lock $lock"
mkdir -p "$work/tmproot/run/lock" "$work/tmproot/etc"
# The group comes from sysusers, as at boot.
systemd-sysusers --root="$work/tmproot" "$sysusers" >/dev/null 2>&1 || fail "systemd-sysusers rejects $sysusers"
reader_gid=$(sed -n 's/^qtx-basic:x:\([0-9]*\):.*/\1/p' "$work/tmproot/etc/group")
if systemd-tmpfiles --root="$work/tmproot" --create "$tmpfiles" >/dev/null 2>&1; then
    made=$(stat -c '%a %F' "$work/tmproot$lock" 2>/dev/null)
    [ "$made" = "666 regular empty file" ] || fail "tmpfiles.d does not make $lock open to all: '$made'"
    made=$(stat -c '%a %F %u %g' "$work/tmproot$permanent" 2>/dev/null)
    [ "$made" = "1770 directory 0 $reader_gid" ] ||
        fail "tmpfiles.d does not make $permanent a sticky folder of root's for the reader's group: '$made'"
    made=$(stat -c '%a %F %u %g %h' "$work/tmproot$permanent/owner.lock" 2>/dev/null)
    [ "$made" = "640 regular empty file 0 $reader_gid 1" ] ||
        fail "tmpfiles.d does not make $permanent/owner.lock root's, readable by the reader's group: '$made'"
else
    fail "systemd-tmpfiles rejects $tmpfiles"
fi

# systemd-sysusers creates the user and group in an empty root.
mkdir -p "$work/root/etc"
if systemd-sysusers --root="$work/root" "$sysusers" >/dev/null 2>&1; then
    grep -q '^qtx-basic:x:[0-9]*:[0-9]*:[^:]*:/var/lib/qtx-basic:/usr/sbin/nologin$' "$work/root/etc/passwd" ||
        fail "sysusers made no login-less user qtx-basic at home in /var/lib/qtx-basic: $(cat "$work/root/etc/passwd")"
    uid_gid=$(sed -n 's/^qtx-basic:x:\([0-9]*\):\([0-9]*\):.*/\1 \2/p' "$work/root/etc/passwd")
    gid=$(sed -n 's/^qtx-basic:x:\([0-9]*\):.*/\1/p' "$work/root/etc/group")
    if [ -z "$gid" ] || [ "${uid_gid#* }" != "$gid" ]; then
        fail "the user's group is not the group qtx-basic"
    fi
else
    fail "systemd-sysusers rejects $sysusers"
fi

# The rule keeps the desktop user's access and gives the station's group its own.
for key in 'TAG+="uaccess"' 'GROUP="qtx-basic"' 'MODE="0660"'; do
    grep -qF "$key" "$rule" || fail "the udev rule lacks $key"
done

# --- hidapi under the sandbox -----------------------------------------------------
# The unit allows only AF_UNIX sockets and hides the other processes under /proc;
# enumerating the readers must need neither.
python=/usr/bin/python3
if command -v strace >/dev/null 2>&1 && [ -x "$python" ] &&
    strace -f -qq -o /dev/null true 2>/dev/null; then
    strace -f -qq -e trace=socket,open,openat -o "$work/trace" "$python" -c '
import ctypes
hid = ctypes.CDLL("libhidapi-hidraw.so.0")
hid.hid_enumerate.restype = ctypes.c_void_p
hid.hid_init()
hid.hid_free_enumeration(ctypes.c_void_p(hid.hid_enumerate(0, 0)))
hid.hid_exit()'
    grep -q '/sys/class/hidraw' "$work/trace" || fail "the trace shows no enumeration of /sys/class/hidraw"
    if grep 'socket(' "$work/trace" | grep -v 'socket(AF_UNIX'; then
        fail "hidapi opens sockets that RestrictAddressFamilies=AF_UNIX refuses"
    fi
    if grep '"/proc/' "$work/trace" | grep -vE '"/proc/(self|thread-self|[0-9]+)(/|")'; then
        fail "hidapi reads /proc beyond its own process, which ProcSubset=pid hides"
    fi
else
    echo "strace cannot run here: hidapi's needs were not traced"
fi

# --- a live run -----------------------------------------------------------------
# A run under the real sandbox needs the installed package, its user and a
# running systemd; this check never changes the machine it runs on.
echo "not tried live: the sandbox is checked offline only"

[ "$failures" -eq 0 ] || exit 1
echo "the station's service files are consistent"
