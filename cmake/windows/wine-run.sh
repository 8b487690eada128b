#!/bin/sh
# Runs a cross-built program under Wine in the given prefix, with Qt's DLLs (in the given
# directory) and mingw's C++ runtime DLLs on Wine's search path, quiet about what Wine
# does not implement. Wine draws on the X display DISPLAY names, if any; never on Wayland.
#   wine-run.sh <wine prefix> <Qt's bin directory> <program> [arguments]
set -eu
prefix=$1
qt_bin=$2
shift 2

# Wine's drive Z: is the root of the file system.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
WINEPATH="$(windows_path "$qt_bin");$(windows_path "$runtime");$(windows_path "$pthread")"
export WINEPATH
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
unset WAYLAND_DISPLAY
exec wine "$@"
