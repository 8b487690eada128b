#!/usr/bin/env bash
# check-package.sh BUILD_DIR APP_ID: makes the Debian package of BUILD_DIR in a temporary
# folder and inspects it: its name and fields, the runtime packages it depends on, and
# that it holds the installed files under /usr.
set -euo pipefail
build=$1
id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(find "$out" -maxdepth 1 -name 'skyvarna_*.deb')
[ -n "$deb" ] || fail "cpack made no skyvarna_*.deb"
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = skyvarna ] || fail "package name is $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# The libraries the program links, as dpkg-shlibdeps names their packages, and the
# Wayland platform plugin.
for package in libc6 libstdc++6 libqt6core6 libqt6widgets6 qt6-wayland; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
[ -z "$(field Recommends)" ] || fail "the fonts are built in, yet it recommends '$(field Recommends)'"
# Package managers show the description as it stands: a summary, then short lines.
if field Description | awk 'length > 80 { found = 1 } END { exit !found }'; then
    fail "a line of the description is longer than 80 characters"
fi

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
echo "$contents"
for path in ./usr/bin/skyvarna \
            "./usr/share/applications/$id.desktop" \
            "./usr/share/icons/hicolor/48x48/apps/$id.png" \
            "./usr/share/metainfo/$id.metainfo.xml"; do
    grep -qx -- "$path" <<<"$contents" || fail "package lacks $path"
done
# Nothing of the build or of the tests goes into the package.
if grep -Eq '_tests$|\.a$|/include/' <<<"$contents"; then
    fail "package holds build or test files"
fi
