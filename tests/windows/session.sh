# Sourced by the Windows tests: a scratch folder of the test's own, Wine prefixes copied
# for it, and the packaged program driven under Wine as a user does, on the X display
# DISPLAY names. Keys go through the X server (XTEST) to the window that has the focus,
# as typed keys do.

export WINEDEBUG=-all
unset WAYLAND_DISPLAY WINEPATH
# The display of the test's lane, if CTest gave it one.
. "$(dirname "$0")/../../cmake/windows/lane.sh"

LOOKUP_TITLE='Skyvarna A-Z - (Tolvane Solutions)'

# A scratch folder of the test's own, $scratch, removed when the test ends, however it
# ends: a time-out's TERM and an INT end it as a failure, and the Wine server of the
# prefix in use is ended with it.
private_scratch() {
    scratch=$(mktemp -d)
    trap 'end_prefix; rm -rf "$scratch"' EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
}

# Makes a copy of the prefix $1, named $2 inside $scratch, the prefix of what follows:
# what a test changes there stays there.
use_prefix_copy() {
    end_prefix
    WINEPREFIX=$scratch/prefix-$2
    export WINEPREFIX
    cp -a "$1" "$WINEPREFIX"
}

# Ends the Wine server of the prefix in use, and with it whatever still runs there, and
# removes the prefix if it is a copy in $scratch.
end_prefix() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    wineserver -k 2>/dev/null || true
    case $WINEPREFIX in "$scratch"/*) rm -rf "$WINEPREFIX" ;; esac
}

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

# Clicks the lookup window $1's "Exit" button with the mouse at $2 dots per inch (96 if
# not given): the button's middle in the client area of 534 x 379 pixels at 96, which
# stands below the menu bar.
click_exit() {
    dpi=${2:-96}
    height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$1" $((491 * dpi / 96)) $((height - 104 * dpi / 96)) click 1
}

# Ends the lookup window $1 (at $2 dots per inch) with a click on "Exit", and checks that
# the program ended with code 0.
close_program() {
    click_exit "$1" "${2:-96}"
    expect_clean_exit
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
