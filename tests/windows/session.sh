# Driving the packaged program under Wine as a user does, on the X display DISPLAY names:
# sourced by the package tests. Keys go through the X server (XTEST) to the window that
# has the focus, as typed keys do. Needs WINEPREFIX.

export WINEDEBUG=-all
unset WAYLAND_DISPLAY WINEPATH

LOOKUP_TITLE='Skyvarna A-Z - (Tolvane Solutions)'

# Fails the test, ending the program started last if it still runs.
fail() {
    echo "FAIL: $*" >&2
    [ -z "${program:-}" ] || kill "$program" 2>/dev/null || true
    exit 1
}

# The X window of the visible window titled exactly $1, once there is one; fails when
# none comes within a minute.
window_titled() {
    pattern="^$(printf '%s' "$1" | sed 's/[][().*^$+?{}|\\]/\\&/g')\$"
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Gives window $1 the keyboard and types the keys $2...
keys() {
    window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 80 "$@"
}

# Clicks the lookup window $1's "Exit" button with the mouse: the button's middle in the
# client area of 534 x 379 pixels, which stands below the menu bar.
click_exit() {
    height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$1" 491 $((height - 379 + 275)) click 1
}

# Starts the Windows program $1 (a Windows or a Unix path) under Wine, in the
# background; its process id is in $program.
start_program() {
    wine "$@" </dev/null >/dev/null 2>&1 &
    program=$!
}

# Waits for the program started last to end and checks that it ended with code 0; one
# still running after a minute is ended, and fails the test.
expect_clean_exit() {
    for _ in $(seq 600); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program" 2>/dev/null; then
        fail "the program did not end"
    fi
    status=0
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with code $status"
}

# What the program put on the clipboard, as Wine hands it to the X clipboard.
clipboard_text() {
    for _ in $(seq 50); do
        text=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ] && break
        sleep 0.1
    done
    printf '%s' "$text"
}
