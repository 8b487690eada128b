#!/usr/bin/env bash
# gnome-shell-fullscreen-session.sh WORK: run by gnome-shell-fullscreen.sh on the test's
# session bus. Starts the shell and the program, takes the shell's pictures of the lookup
# window as it opens, while the shell has it full-screen (make_fullscreen) and once the
# shell has made it normal again (unmake_fullscreen), and compares each with the first:
# the window's own area, and after the return its title bar too.
set -euo pipefail
work=$1
source "$(dirname "$0")/unsafe-shell.sh"
source "$(dirname "$0")/bus-processes.sh"
shell=
program=
trap 'end_bus_processes; kill $program $shell 2>/dev/null || true' EXIT
start_shell "$work"

skyvarna >"$work/program.log" 2>&1 &
program=$!
window='global.get_window_actors().map(a => a.meta_window).find(w => w.get_title() === "Skyvarna A-Z - (Tolvane Solutions)")'
frame="(w => w ? (r => [r.x, r.y, r.width, r.height].join(\" \"))(w.get_frame_rect()) : \"none\")($window)"
# The session opens in the overview, which shows the windows smaller; it is left once the
# window is there.
waitFor "$window !== undefined && (Main.overview.hide(), !Main.overview.visible && !Main.overview.animationInProgress)" \
    "'true'" >/dev/null || { echo "the lookup window does not show" >&2; exit 1; }

# The shell's picture of the window's frame as `name`.png; prints the frame's size.
shot() {
    gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
        --method org.gnome.Shell.Screenshot.Screenshot false false "$work/screen.png" >/dev/null
    local x y w h
    read -r x y w h <<<"$(shellEval "$frame" | sed -n "s/.*'\"\([0-9 -]*\)\"'.*/\1/p")"
    convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/$1.png"
    echo "$w $h"
}
# Takes the picture `name` until it is `reference`'s, for up to twenty seconds: the
# compositor shows the window's new frames a moment after its state has changed. A few
# pixels may differ, the text cursor's as it blinks.
matches() {
    local pixels=""
    for _ in $(seq 100); do
        shot "$1" >/dev/null
        pixels=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
        [ "$pixels" -lt 200 ] 2>/dev/null && return 0
        sleep 0.2
    done
    echo "$1: $pixels pixels differ from $2" >&2
    [ -n "${SKYVARNA_SHOTS:-}" ] && cp "$work/$1.png" "$work/$2.png" "$SKYVARNA_SHOTS/"
    return 1
}

# The window as it opened, once two pictures in a row are the same.
for _ in $(seq 100); do
    read -r width height <<<"$(shot opened)"
    cp "$work/opened.png" "$work/previous.png"
    shot opened >/dev/null
    [ "$(compare -metric AE "$work/opened.png" "$work/previous.png" null: 2>&1 || true)" = 0 ] && break
    sleep 0.2
done
shellEval "$window.make_fullscreen()" >/dev/null
# Without its title bar and borders, which Qt draws itself and not in full screen.
waitFor "$window.is_fullscreen() && $window.get_frame_rect().width < $width" "'true'" >/dev/null ||
    { echo "the shell does not make the window full-screen" >&2; exit 1; }
read -r _ _ inside_width inside_height <<<"$(shellEval "$frame" | sed -n "s/.*'\"\([0-9 -]*\)\"'.*/\1/p")"
side=$(((width - inside_width) / 2))
top=$((height - inside_height - side))
convert "$work/opened.png" -crop "${inside_width}x${inside_height}+${side}+${top}" +repage \
    "$work/opened-inside.png"
matches fullscreen opened-inside || { echo "the full-screen window has parts left undrawn" >&2; exit 1; }

shellEval "$window.unmake_fullscreen()" >/dev/null
waitFor "!$window.is_fullscreen() && $window.get_frame_rect().width == $width" "'true'" >/dev/null ||
    { echo "the shell does not make the window normal again" >&2; exit 1; }
matches returned opened || { echo "the window made normal again has parts left undrawn" >&2; exit 1; }
