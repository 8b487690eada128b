# Sourced by the scripts that run GNOME Shell headless. Shell's Eval answers only in
# unsafe mode, which a small extension of the test's own switches on; the shell needs a
# system bus to start, for the login manager that nothing answers for there.
# unsafe_mode_extension: installs the extension for the fresh user (fresh-user.sh).
unsafe_mode_extension() {
    local extension=unsafe-mode@skyvarna.example
    mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions/$extension"
    cat >"$XDG_DATA_HOME/gnome-shell/extensions/$extension/metadata.json" <<JSON
{"uuid": "$extension", "name": "Unsafe mode", "description": "Lets the tests read the shell back.", "shell-version": ["43"]}
JSON
    cat >"$XDG_DATA_HOME/gnome-shell/extensions/$extension/extension.js" <<'JS'
function init() {
    return {
        enable() { global.context.unsafe_mode = true; },
        disable() { global.context.unsafe_mode = false; },
    };
}
JS
}
# system_bus WORK: a system bus of the test's own (tests/clients/system-bus.conf); its
# process joins the caller's array pids.
system_bus() {
    dbus-daemon --config-file="$(dirname "${BASH_SOURCE[0]}")/system-bus.conf" --fork \
        --print-address=3 --print-pid=4 3>"$1/system.address" 4>"$1/system.pid"
    pids+=("$(cat "$1/system.pid")")
    DBUS_SYSTEM_BUS_ADDRESS=$(cat "$1/system.address")
    export DBUS_SYSTEM_BUS_ADDRESS
}
# in_shell_session PREFIX SESSION WHAT: a fresh user (fresh-user.sh) who has the program
# in PREFIX, the extension, a system bus of the test's own, and the script SESSION run
# with a work folder on a session bus of its own, the program a client of the shell's
# own display (its first Wayland socket in the fresh runtime folder). Where SESSION
# fails: "FAIL: WHAT" and the end of the shell's log, and the test fails. Everything is
# ended and removed however it ends.
in_shell_session() {
    local here
    here=$(dirname "${BASH_SOURCE[0]}")
    work=$(mktemp -d)
    pids=()
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
    source "$here/fresh-user.sh"
    fresh_user "$1" "$work"
    unsafe_mode_extension
    system_bus "$work"
    export WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
    if ! dbus-run-session -- "$2" "$work"; then
        echo "FAIL: $3" >&2
        [ -f "$work/shell.log" ] && tail -40 "$work/shell.log" >&2
        exit 1
    fi
}
# start_shell WORK: on the session bus, the shell with the extension, headless on a
# virtual monitor of its own, its log in WORK/shell.log and its process in $shell; returns
# once Eval answers.
start_shell() {
    gsettings set org.gnome.shell disable-user-extensions false
    gsettings set org.gnome.shell enabled-extensions "['unsafe-mode@skyvarna.example']"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM gnome-shell --headless --wayland --no-x11 \
        --virtual-monitor 1280x800 >"$1/shell.log" 2>&1 &
    shell=$!
    waitFor "1" "(true" >/dev/null || { echo "the shell does not answer Eval" >&2; return 1; }
}
shellEval() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null || true
}
# Asks until the answer holds $2, for up to a minute; prints the last answer.
waitFor() {
    local out=""
    for _ in $(seq 600); do
        out=$(shellEval "$1")
        if grep -q "$2" <<<"$out"; then
            echo "$out"
            return 0
        fi
        sleep 0.1
    done
    echo "$out"
    return 1
}
