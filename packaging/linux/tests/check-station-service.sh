#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The qtx-basic developers
# Checks the unattended readout station's files: systemd accepts the unit, alone
# and with the database's drop-in, its sandbox keeps a low exposure and no
# network without the drop-in, the settings reach the program as the arguments
# they mean, the unit, its settings file, the sysusers and tmpfiles files and
# the udev rule agree on the user, the group, the defaults and the reader lock,
# and hidapi's reader enumeration needs nothing that the sandbox takes away.
# Usage: check-station-service.sh SOURCE_DIR MAN_DIR WORK_DIR
# (SOURCE_DIR: packaging/linux; MAN_DIR: holds man1/ with the built pages).
set -eu

src=$(cd "$1" && pwd) man=$2 work=$3
unit=$src/service/qtx-basic-permanent.service.in
starter=$src/service/qtx-basic-permanent
dropin=$src/service/qtx-basic-permanent-database.conf
tmpfiles=$src/service/qtx-basic.conf
defaults=$src/service/qtx-basic-permanent.default
sysusers=$src/service/qtx-basic.sysusers
rule=$src/70-qtx-reader.rules

# shellcheck source=SCRIPTDIR/failures.sh
. "$(dirname "$0")/failures.sh"

rm -rf "$work"
mkdir -p "$work/bin" "$work/libexec/qtx-basic" "$work/alone" "$work/database/qtx-basic-permanent.service.d"

# --- systemd accepts the unit -------------------------------------------------
# verify needs the programs to exist: the unit as an install in $work makes
# them, the starter as it is, its program a stub that prints its arguments, one
# a line.
printf '#!/bin/sh\nprintf "%%s\\n" "$@"\n' >"$work/bin/qtx-basic-cli"
cp "$starter" "$work/libexec/qtx-basic/"
chmod +x "$work/bin/qtx-basic-cli" "$work/libexec/qtx-basic/qtx-basic-permanent"
installed() {
    sed -e "s#@QTX_UNIT_BINDIR@#$work/bin#g" -e "s#@QTX_UNIT_LIBEXECDIR@#$work/libexec#g" \
        -e "s#@QTX_UNIT_DATADIR@#/usr/share/qtx-basic#g" "$1"
}
installed "$unit" >"$work/alone/qtx-basic-permanent.service"
# With the database: the drop-in beside it, where verify and security find it.
installed "$unit" >"$work/database/qtx-basic-permanent.service"
installed "$dropin" >"$work/database/qtx-basic-permanent.service.d/database.conf"
grep -qx "ExecStart=$work/libexec/qtx-basic/qtx-basic-permanent $work/bin/qtx-basic-cli" \
    "$work/alone/qtx-basic-permanent.service" ||
    fail "ExecStart does not start qtx-basic-cli from the install's program folder through qtx-basic-permanent"
# An unknown or misspelt setting is only a warning to verify, so any output
# fails; MANPATH lets it find the page that Documentation= names. The sandbox:
# an exposure of 0.7 or less alone, what it has reached, and 1.5 or less with
# the network open to the database.
for pair in alone:7 database:15; do
    service=$work/${pair%:*}/qtx-basic-permanent.service threshold=${pair#*:}
    if ! out=$(MANPATH=$man systemd-analyze verify "$service" 2>&1) || [ -n "$out" ]; then
        fail "systemd-analyze verify (${pair%:*}): $out"
    fi
    if out=$(systemd-analyze security --offline=yes --threshold="$threshold" "$service" 2>&1); then
        echo "${pair%:*}: $(echo "$out" | grep 'Overall exposure level')"
    else
        echo "$out"
        fail "systemd-analyze security (${pair%:*}): exposure above $threshold/10"
    fi
done

# --- the files agree ------------------------------------------------------------
unit_value() { sed -n "s/^$1=//p" "$unit"; }
[ "$(unit_value User)" = qtx-basic ] || fail "User= is not qtx-basic"
[ "$(unit_value Group)" = qtx-basic ] || fail "Group= is not qtx-basic"
[ "$(unit_value EnvironmentFile)" = -/etc/default/qtx-basic-permanent ] ||
    fail "EnvironmentFile= is not the optional /etc/default/qtx-basic-permanent"
# The settings that are set have a default in the unit equal to the one in the
# settings file, so a missing settings file changes nothing; the others are
# there, commented out. systemd expands no variable on the command line: the
# starter turns them into arguments.
for var in RESULT_FILE FORMAT; do
    in_unit=$(sed -n "s/^Environment=$var=//p" "$unit")
    in_file=$(sed -n "s/^$var=//p" "$defaults")
    [ -n "$in_unit" ] || fail "the unit has no default for $var"
    [ "$in_unit" = "$in_file" ] || fail "$var: '$in_unit' in the unit, '$in_file' in the settings file"
done
for var in DATABASE STATION; do
    grep -q "^#$var=." "$defaults" || fail "the settings file has no example of $var"
    if grep -q "^$var=" "$defaults" || grep -q "^Environment=$var=" "$unit"; then
        fail "$var is set by default; the station would not run without a database"
    fi
done
if unit_value ExecStart | grep -q '\$'; then
    fail "ExecStart expands a variable: $(unit_value ExecStart)"
fi
# A password never comes through the environment the settings file makes.
unit_value UnsetEnvironment | grep -qw PGPASSWORD || fail "the unit passes PGPASSWORD from the settings file on"

# The settings as the program's arguments: expect_arguments EXPECTED SETTING...
# starts the starter with only the settings (VAR=value each) in its environment;
# the stub prints the arguments it gets, which must be EXPECTED, one a line.
# Each value is one argument, whatever it holds, and never runs as a command; a
# setting left empty gives none.
expect_arguments() {
    expected=$1
    shift
    got=$(env -i PATH=/usr/bin:/bin "$@" "$work/libexec/qtx-basic/qtx-basic-permanent" "$work/bin/qtx-basic-cli" 2>&1)
    [ "$got" = "$expected" ] || fail "the settings $* give the arguments:$nl$got${nl}not:$nl$expected"
}
nl='
'
# shellcheck disable=SC2016 # the value holds what a shell would run, unexpanded
tricky='host=db.example.org dbname="the event" user=$USER application_name=`touch '"$work"'/ran`;$(touch '"$work"'/ran)'
expect_arguments "permanent$nl/var/lib/qtx-basic/results.csv$nl--format${nl}event-centre" \
    RESULT_FILE=/var/lib/qtx-basic/results.csv FORMAT=event-centre
expect_arguments "permanent$nl/var/lib/qtx-basic/a b.csv$nl--format${nl}si-reader$nl--station${nl}finish 1" \
    "RESULT_FILE=/var/lib/qtx-basic/a b.csv" FORMAT=si-reader "STATION=finish 1"
expect_arguments "permanent$nl--database$nl$tricky" RESULT_FILE= FORMAT=event-centre "DATABASE=$tricky"
expect_arguments "permanent$nl/r.csv$nl--database${nl}service=event" RESULT_FILE=/r.csv FORMAT= DATABASE=service=event STATION=
[ ! -e "$work/ran" ] || fail "a setting's value ran as a command"

# Without a database the station has no network; the drop-in opens it to the
# database's addresses alone and hands over the password file as a credential.
[ "$(unit_value PrivateNetwork)" = yes ] || fail "the unit does not keep PrivateNetwork=yes"
[ "$(unit_value RestrictAddressFamilies)" = AF_UNIX ] || fail "the unit allows sockets beyond AF_UNIX"
[ "$(unit_value IPAddressDeny)" = any ] || fail "the unit does not deny every address"
dropin_value() { sed -n "s/^$1=//p" "$dropin"; }
[ "$(dropin_value PrivateNetwork)" = no ] || fail "the drop-in does not open the network"
for family in AF_INET AF_INET6; do
    dropin_value RestrictAddressFamilies | grep -qw "$family" || fail "the drop-in does not allow $family"
done
[ -n "$(dropin_value IPAddressAllow)" ] || fail "the drop-in allows no address"
if grep -q '^IPAddressDeny=' "$dropin"; then
    fail "the drop-in changes IPAddressDeny=, which must stay any"
fi
grep -qx 'LoadCredential=pgpass:/etc/qtx-basic/pgpass' "$dropin" || fail "the drop-in does not hand over the password file"
grep -qx 'Environment=PGPASSFILE=%d/pgpass' "$dropin" || fail "libpq is not told where the credential lies"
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
