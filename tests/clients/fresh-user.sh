# Sourced by the client scripts. fresh_user PREFIX WORK: a user of their own in WORK, with
# an empty home and runtime folder, who has the program installed in PREFIX, whose bin is
# not on the path: the desktop finds the program by its entries alone.
fresh_user() {
    export HOME=$2/home XDG_RUNTIME_DIR=$2/runtime
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    export XDG_DATA_DIRS=$1/share:/usr/local/share:/usr/share
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}
