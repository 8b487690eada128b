#!/bin/sh
# Two builds of one commit give the same bytes: the program, the DLLs, the zip and the
# installer of a second, clean build of a copy of the sources in another folder, whose
# files have another time (what a clone made elsewhere at another moment holds), built
# in a folder of its own with the same settings, are those of the build folder's own
# packages.
#   reproducible-test.sh <source folder> <build folder>
set -eu
source=$1
build=$2
. "$(dirname "$0")/session.sh"
private_scratch

setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# The packages' time is the one the build folder's packages were given, so that a commit
# made since does not count; it is read as the build is configured (the linker would
# write it into the program's header).
epoch=$(sed -n 's/^set(CPACK_SKYVARNA_EPOCH "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
SOURCE_DATE_EPOCH=$epoch "$source/tests/packaging/copy-sources.sh" "$source" "$scratch/clone" >/dev/null
SOURCE_DATE_EPOCH=$epoch cmake -S "$scratch/clone" -B "$scratch/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$(setting CMAKE_TOOLCHAIN_FILE)" \
    -DCMAKE_BUILD_TYPE="$(setting CMAKE_BUILD_TYPE)" \
    -DSKYVARNA_QT_PREFIX="$(setting SKYVARNA_QT_PREFIX)" \
    -DGTest_DIR="$(setting GTest_DIR)" -DSKYVARNA_MAP_PATHS="$(setting SKYVARNA_MAP_PATHS)" \
    >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "configure"; }
# What the packages hold, and nothing else: no test is built.
cmake --build "$scratch/build" --target skyvarna skyvarna-find runtime_dlls >"$scratch/log" 2>&1 ||
    { cat "$scratch/log"; fail "build"; }
(cd "$scratch/build" && cpack >"$scratch/log" 2>&1) || { cat "$scratch/log"; fail "cpack"; }

for package in "$build"/Skyvarna-*-win64.zip "$build"/Skyvarna-*-win64.exe; do
    name=$(basename "$package")
    [ -f "$scratch/build/$name" ] || fail "the second build made no $name"
    if ! cmp -s "$package" "$scratch/build/$name"; then
        # Which of the files differ, for the report.
        case $name in
        *.zip)
            mkdir "$scratch/one" "$scratch/two"
            unzip -q "$package" -d "$scratch/one"
            unzip -q "$scratch/build/$name" -d "$scratch/two"
            diff -rq "$scratch/one" "$scratch/two" >&2 || true
            ;;
        esac
        fail "two builds give different $name"
    fi
done
echo "reproducible: a second build, of a copy elsewhere, gives the same program, DLLs, zip and installer"
