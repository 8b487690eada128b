#!/usr/bin/env bash
# gnome-shell-session.sh WORK: run by gnome-shell-search.sh on the test's session bus.
# Starts the shell with the unsafe-mode extension, types "heathrow" and "Zürich" into the
# overview's search, reads back the program's results and chooses the Zurich row.
set -euo pipefail
work=$1
source "$(dirname "$0")/unsafe-shell.sh"
source "$(dirname "$0")/bus-processes.sh"
# The shell segfaults on SIGTERM, which does no harm here.
shell=
trap 'end_bus_processes; kill $shell 2>/dev/null || true' EXIT
start_shell "$work"
shellEval "Main.overview.show()" >/dev/null
ours='Main.overview._overview.controls._searchController._searchResults._providers.find(p => p.appInfo && p.appInfo.get_id() === "example.tolvane.Skyvarna.desktop")'
results="(() => { const p = $ours; return p ? Object.values(p.display._resultDisplays).map(r => r.metaInfo.id + \"=\" + r.metaInfo.name + \" | \" + r.metaInfo.description).join(\"; \") : \"no provider\"; })()"
# Types TEXT and waits until the program's results hold the row ROW, shown as SHOWN.
search() {
    shellEval "Main.overview.searchEntry.set_text(\"$1\")" >/dev/null
    out=$(waitFor "$results" "$2=") || { echo "the overview shows no $2 for \"$1\": $out" >&2; exit 1; }
    echo "GNOME Shell shows for \"$1\": $out"
    grep -qF "$2=$3" <<<"$out" || { echo "the $2 row is not as expected" >&2; exit 1; }
}
search heathrow code:900 "LHR | London, England, United Kingdom : Heathrow"
search Zürich name:1917 "Zurich | Switzerland (ZRH) - Zurich"
search Zürich code:1943 "ZRH | Zurich, Switzerland : Zurich"

# Chosen, the row has no window to show in: the program says so in the bus's log.
shellEval "$ours.display._resultDisplays[\"name:1917\"].activate()" >/dev/null
logged="no graphical display found.*: the chosen result has no window to show in"
for _ in $(seq 600); do
    grep -q "$logged" "$work/bus.log" && exit 0
    sleep 0.1
done
echo "the program did not log the chosen result it could not show" >&2
exit 1
