#!/bin/sh
# Runs a Qt program as a client of a headless weston of its own, whose one output has
# the scale SCALE. Usage: run-under-weston.sh SCALE PROGRAM [ARGUMENT...]
# The compositor gets a private runtime folder, so that runs side by side never meet,
# and ends with the program; the program's exit status is the script's.
set -u
scale=$1
shift
runtime=$(mktemp -d)
XDG_RUNTIME_DIR=$runtime
export XDG_RUNTIME_DIR
weston --backend=headless-backend.so --scale="$scale" --socket=wayland-0 --no-config \
    --idle-time=0 --log="$runtime/weston.log" </dev/null >/dev/null 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT
# The socket appears once weston listens; give up if weston ends first.
while [ ! -S "$runtime/wayland-0" ]; do
    if ! kill -0 "$weston" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.05
done
# A headless weston has no seat: Qt's text-input support would look for one at the first
# key event and crash, so no input method is loaded.
WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland QT_IM_MODULE=none "$@"
