#!/bin/sh
# build-deb.sh SOURCE BUILD: builds the Debian package of the sources in SOURCE in the
# folder BUILD, as Debian builds its own packages: with the compiler and linker flags
# that dpkg-buildflags gives with every hardening feature (stack protector, fortified
# functions, read-only relocations, immediate binding, position-independent executable),
# without the tests, with Debian's own files, and with the build's folders mapped out of
# the program. The package lands in BUILD. `make package` runs it; so do the package
# tests. JOBS, if set, is the number of compilers run at once.
set -eu
source=$(cd "$1" && pwd)
mkdir -p "$2"
build=$(cd "$2" && pwd)

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags maps the folder it runs in out of the debug information: the sources'.
flags() { (cd "$source" && dpkg-buildflags --get "$1"); }
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with the
# compiler's.
cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
    -DBUILD_TESTING=OFF -DSKYVARNA_BUILD_TOOLS=OFF \
    -DSKYVARNA_DEBIAN_FILES=ON -DSKYVARNA_MAP_PATHS=ON
cmake --build "$build" ${JOBS:+--parallel "$JOBS"}
cd "$build"
cpack
