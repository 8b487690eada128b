#!/usr/bin/env bash
# gnome-shell-session.sh WORK APP_ID: run by gnome-shell-search.sh on the test's session
# bus. Starts the shell with the unsafe-mode extension, types "fra" into the overview's
# search, reads back the results of the program (whose desktop entry is APP_ID's) and
# chooses the FRA row.
set -euo pipefail
work=$1
<<<<<<< HEAD
id=$2
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.shell enabled-extensions "['unsafe-mode@skyvarna.example']"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM gnome-shell --headless --wayland --no-x11 \
    --virtual-monitor 1280x800 >"$work/shell.log" 2>&1 &
shell=$!
=======
source "$(dirname "$0")/unsafe-shell.sh"
>>>>>>> main
source "$(dirname "$0")/bus-processes.sh"
# The shell segfaults on SIGTERM, which does no harm here.
shell=
trap 'end_bus_processes; kill $shell 2>/dev/null || true' EXIT
start_shell "$work"
shellEval "Main.overview.show()" >/dev/null
shellEval 'Main.overview.searchEntry.set_text("fra")' >/dev/null
ours='Main.overview._overview.controls._searchController._searchResults._providers.find(p => p.appInfo && p.appInfo.get_id() === "'"$id"'.desktop")'
results="(() => { const p = $ours; return p ? Object.values(p.display._resultDisplays).map(r => r.metaInfo.id + \"=\" + r.metaInfo.name + \" | \" + r.metaInfo.description).join(\"; \") : \"no provider\"; })()"
out=$(waitFor "$results" "code:511") || { echo "the overview shows no FRA row: $out" >&2; exit 1; }
echo "GNOME Shell shows: $out"
grep -q "code:511=FRA | Frankfurt, Germany : Frankfurt" <<<"$out" || { echo "the FRA row is not as expected" >&2; exit 1; }

shellEval "$ours.display._resultDisplays[\"code:511\"].activate()" >/dev/null
windows='global.get_window_actors().map(a => a.meta_window.get_title()).join("; ")'
out=$(waitFor "$windows" "Skyvarna A-Z") || { echo "choosing the FRA row opens no lookup window: $out" >&2; exit 1; }
echo "GNOME Shell shows the windows: $out"
