#!/bin/sh
# The installer as a user without administrator rights meets it, in a Wine prefix as
# fresh as a new Windows account: /S installs silently into the user's programs folder,
# with a Start-menu shortcut and an entry in the installed programs; the installed
# program, started from drive C: as the shortcut starts it, opens its window; installed
# again into another folder (/D=), it leaves one copy, there; the uninstaller's /S takes
# all of it away again.
#   installer-test.sh <Skyvarna-...-win64.exe>
set -eu
installer=$1
. "$(dirname "$0")/session.sh"
private_scratch
export WINEPREFIX=$scratch/prefix

WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot --init </dev/null >/dev/null 2>&1
wineserver -w

wine "$installer" /S </dev/null >/dev/null 2>&1 || fail "the silent install failed"
wineserver -w
user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
programs=$user_dir/AppData/Local/Programs/Skyvarna
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Skyvarna.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Skyvarna'
[ -f "$programs/Skyvarna.exe" ] || fail "nothing installed in $programs"
[ -f "$programs/platforms/qwindows.dll" ] || fail "no platform plugin installed"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no entry in the installed programs"
wine reg query "$key" /v Publisher 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *Tolvane Solutions$' ||
    fail "the installed programs' entry names another publisher"

installed='C:\users\'"$(basename "$user_dir")"'\AppData\Local\Programs\Skyvarna'
cd "$WINEPREFIX/drive_c"
start_program "$installed\\Skyvarna.exe"
window=$(window_titled "$LOOKUP_TITLE") || fail "the installed program opened no window"
click_exit "$window"
expect_clean_exit
cd "$scratch"

# Installed again elsewhere: the earlier copy goes, and the installed programs' entry
# names the new folder.
wine "$installer" /S '/D=C:\Tools\Skyvarna' </dev/null >/dev/null 2>&1 || fail "the second install failed"
wineserver -w
[ -f "$WINEPREFIX/drive_c/Tools/Skyvarna/Skyvarna.exe" ] || fail "nothing installed in C:\Tools\Skyvarna"
[ ! -e "$programs" ] || fail "the second install left the first copy in $programs"
wine reg query "$key" /v InstallLocation 2>/dev/null | grep -qF 'C:\Tools\Skyvarna' ||
    fail "the installed programs' entry does not name the new folder"
programs=$WINEPREFIX/drive_c/Tools/Skyvarna
installed='C:\Tools\Skyvarna'

# The uninstaller runs on from a copy of itself; the prefix's server ends with it.
wine "$installed\\Uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the silent uninstall failed"
wineserver -w
[ ! -e "$programs" ] || fail "the uninstaller left $programs"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the installed programs' entry"
echo "installer: installed, started and uninstalled silently"
