#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source package, once, into
# a cache outside the build tree, and writes the installed prefix to the given file.
# The cache is keyed by the Qt version, the configure flags and the compilers, so that
# every clone and every CI run on a machine shares one build and a change to any of them
# builds afresh. The host's Qt of the same version provides moc, rcc and uic.
#   build-qt.sh <file for the prefix> [jobs]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$(dirname "$1")"
prefix_file=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
jobs=${2:-$(nproc)}
toolchain=$here/../MinGW64Compilers.cmake

# The modules the program uses (Core, Gui, Widgets, Test), the Windows platform plugin and
# the Windows styles, and nothing else. FreeType (Qt's own copy) draws the text, as on
# Linux: the built-in faces then look the same at every scale and whatever the system's
# smoothing setting, which GDI's engine draws them without (no DirectWrite, no Direct2D);
# the source package lacks the tablet library, so tablet events are off. Left out too,
# as neither the program nor its tests use them, and so not compiled: the widgets and
# dialogs they do not show (graphics view, MDI, dock windows, calendars, file, font,
# colour, progress and error dialogs, wizards, ...), PDF, ODF and Markdown
# writing, movies, undo stacks, the tray icon, the MIME database, shared memory and the
# calendars other than the Gregorian.
flags=(
    -release -nomake tests -nomake examples
    -no-opengl -no-dbus -no-icu -no-zstd -no-libjpeg -no-gif -no-ico
    -no-direct2d -no-feature-directwrite3 -no-feature-tabletevent
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -no-feature-androiddeployqt
    -no-feature-graphicsview -no-feature-mdiarea -no-feature-dockwidget
    -no-feature-calendarwidget -no-feature-dial -no-feature-lcdnumber
    -no-feature-splashscreen -no-feature-wizard -no-feature-toolbox -no-feature-columnview
    -no-feature-undoview -no-feature-fontdialog -no-feature-colordialog
    -no-feature-filedialog -no-feature-fscompleter
    -no-feature-errormessage -no-feature-progressdialog -no-feature-keysequenceedit
    -no-feature-datawidgetmapper -no-feature-tablewidget -no-feature-treewidget
    -no-feature-commandlinkbutton -no-feature-fontcombobox
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-movie -no-feature-undocommand
    -no-feature-systemtrayicon -no-feature-mimetype -no-feature-sharedmemory
    -no-feature-systemsemaphore -no-feature-jalalicalendar -no-feature-hijricalendar
    -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
# Stripping at the install writes a time into each DLL's header unless SOURCE_DATE_EPOCH
# names one: 0, as the linker leaves it (MinGW64Compilers.cmake), so that every build of
# Qt with these flags gives the same DLLs.
install_env=SOURCE_DATE_EPOCH=0
key=$(printf '%s\n' "$version" "$compiler" "${flags[@]}" "$install_env" | cat - "$toolchain" |
    sha256sum | cut -c1-12)
cache=${SKYVARNA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/skyvarna}
prefix=$cache/qt-$upstream-mingw64-$key
mkdir -p "$cache"

# One build at a time per key; a second caller waits and then finds it done.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >"$prefix_file"
    exit 0
fi

work=$cache/qt-$upstream-mingw64-$key.work
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"

# apt-get source needs the source indexes of the suites the machine installs from.
if ! apt-get source --print-uris qt6-base="$version" >/dev/null 2>&1; then
    sudo=$([ "$(id -u)" -eq 0 ] || echo sudo)
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $sudo tee /etc/apt/sources.list.d/skyvarna-deb-src.sources >/dev/null
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $sudo tee /etc/apt/sources.list.d/skyvarna-deb-src.list >/dev/null
    fi
    $sudo apt-get update
fi
apt-get source qt6-base="$version"
src=$(find . -maxdepth 1 -type d -name 'qtbase*' -o -maxdepth 1 -type d -name 'qt6-base*' | head -n1)

mkdir build
cd build
nice "../$src/configure" -prefix "$prefix" -qt-host-path /usr "${flags[@]}" -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
nice cmake --build . --parallel "$jobs"
env "$install_env" cmake --install . --strip
touch "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix" >"$prefix_file"
