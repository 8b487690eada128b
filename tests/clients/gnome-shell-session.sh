#!/usr/bin/env bash
# gnome-shell-session.sh WORK: run by gnome-shell-search.sh on the test's session bus.
# Starts the shell with the unsafe-mode extension, types "fra" into the overview's
# search, reads back the program's results and chooses the FRA row.
set -euo pipefail
work=$1
source "$(dirname "$0")/unsafe-shell.sh"
source "$(dirname "$0")/bus-processes.sh"
# The shell segfaults on SIGTERM, which does no harm here.
shell=
trap 'end_bus_processes; kill $shell 2>/dev/null || true' EXIT
start_shell "$work"
shellEval "Main.overview.show()" >/dev/null
shellEval 'Main.overview.searchEntry.set_text("fra")' >/dev/null
ours='Main.overview._overview.controls._searchController._searchResults._providers.find(p => p.appInfo && p.appInfo.get_id() === "example.tolvane.Skyvarna.desktop")'
results="(() => { const p = $ours; return p ? Object.values(p.display._resultDisplays).map(r => r.metaInfo.id + \"=\" + r.metaInfo.name + \" | \" + r.metaInfo.description).join(\"; \") : \"no provider\"; })()"
out=$(waitFor "$results" "code:511") || { echo "the overview shows no FRA row: $out" >&2; exit 1; }
echo "GNOME Shell shows: $out"
grep -q "code:511=FRA | Frankfurt, Germany : Frankfurt" <<<"$out" || { echo "the FRA row is not as expected" >&2; exit 1; }

shellEval "$ours.display._resultDisplays[\"code:511\"].activate()" >/dev/null
windows='global.get_window_actors().map(a => a.meta_window.get_title()).join("; ")'
out=$(waitFor "$windows" "Skyvarna A-Z") || { echo "choosing the FRA row opens no lookup window: $out" >&2; exit 1; }
echo "GNOME Shell shows the windows: $out"
