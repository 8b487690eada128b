#!/usr/bin/env bash
# check-package.sh DEB_DIR APP_ID SOURCE_DIR VERSION DATE QT_VERSION: inspects the Debian
# package in DEB_DIR (made by make-deb.sh): its name and fields, the runtime packages it
# depends on (Qt's private interface held at QT_VERSION, the one built against) and
# recommends, that it holds the installed files under /usr, and its papers: a changelog
# whose newest entry is of the program's VERSION released on DATE, the users' changelog
# under Debian's name, and a copyright file that covers the sources of the tables and the
# fonts built into the program.
set -euo pipefail
id=$2
tree=$3
version=$4
release_date=$5
qt_version=$6
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(find "$1" -maxdepth 1 -name 'skyvarna_*.deb')
[ -n "$deb" ] || fail "no skyvarna_*.deb in $1"
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = skyvarna ] || fail "package name is $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# The libraries the program links, as dpkg-shlibdeps names their packages: what it needs
# to start on X11; and ICU, which the accent fold loads.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
grep -qx 'libicu[0-9]*' <<<"$names" || fail "Depends lacks ICU: $depends"
# The program uses Qt's private interface: it holds to the Qt it was built against.
grep -qF "qt6-base-abi (= $qt_version)" <<<"$depends" || fail "Depends does not hold qt6-base-abi at $qt_version: $depends"
# Wayland's platform plugin is recommended, not needed: without it the program runs on
# XWayland. The window fonts are built into the program: it needs no font package.
! grep -qxF qt6-wayland <<<"$names" || fail "Depends names qt6-wayland: $depends"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"
# Package managers show the description as it stands: a summary, then short lines.
if field Description | awk 'length > 80 { found = 1 } END { exit !found }'; then
    fail "a line of the description is longer than 80 characters"
fi

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
echo "$contents"
for path in ./usr/bin/skyvarna ./usr/libexec/skyvarna/skyvarna-window \
            "./usr/share/applications/$id.desktop" \
            "./usr/share/icons/hicolor/16x16/apps/$id.png" \
            "./usr/share/icons/hicolor/256x256/apps/$id.png" \
            "./usr/share/metainfo/$id.metainfo.xml" \
            ./usr/share/man/man1/skyvarna.1.gz \
            "./usr/share/dbus-1/services/$id.service" \
            "./usr/share/gnome-shell/search-providers/$id.search-provider.ini" \
            "./usr/share/krunner/dbusplugins/$id.desktop" \
            ./usr/share/doc/skyvarna/copyright \
            ./usr/share/doc/skyvarna/changelog.Debian.gz \
            ./usr/share/doc/skyvarna/changelog.gz; do
    grep -qx -- "$path" <<<"$contents" || fail "package lacks $path"
done
# Nothing of the build or of the tests goes into the package.
if grep -Eq '_tests$|\.a$|/include/' <<<"$contents"; then
    fail "package holds build or test files"
fi

root=$out/root
dpkg-deb --extract "$deb" "$root"
doc=$root/usr/share/doc/skyvarna

# The bus starts the packaged program, at its place on the user's machine.
grep -qxF 'Exec=/usr/bin/skyvarna --search-service' "$root/usr/share/dbus-1/services/$id.service" ||
    fail "the package's service file does not start /usr/bin/skyvarna"

# The changelog is the source's, compressed with gzip -9n (no name, no time stamp, so that
# every build makes the same package), and its latest entry is the package's version.
gzip -9n -c "$tree/packaging/changelog" | cmp -s - "$doc/changelog.Debian.gz" ||
    fail "changelog.Debian.gz is not the source's changelog compressed with gzip -9n"
gunzip -c "$doc/changelog.Debian.gz" >"$out/changelog"
logged=$(dpkg-parsechangelog --file "$out/changelog" --show-field Version)
[ "$logged" = "$(field Version)" ] || fail "changelog's latest entry is $logged, package is $(field Version)"
[ "${logged%-*}" = "$version" ] || fail "changelog's latest entry is of ${logged%-*}, the program is $version"
# The package's first revision of a version is made on the day of its release.
released=$(date -u -d "$(dpkg-parsechangelog --file "$out/changelog" --show-field Date)" +%F)
[ "${logged##*-}" != 1 ] || [ "$released" = "$release_date" ] ||
    fail "changelog's entry for $logged is of $released, the release of $release_date"
# The users' changelog, under Debian's name.
gzip -9n -c "$tree/CHANGELOG.md" | cmp -s - "$doc/changelog.gz" ||
    fail "changelog.gz is not CHANGELOG.md compressed with gzip -9n"

# The manual page names every option the program's help names, and the bus's.
manual=$(gunzip -c "$root/usr/share/man/man1/skyvarna.1.gz" | sed 's/\\-/-/g')
options=$("$root/usr/bin/skyvarna" --help | grep -oE '^ +(-[a-z?], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
for option in $options --search-service; do
    grep -qF -- "$option" <<<"$manual" || fail "the manual page does not name $option"
done
grep -q '^1 when there is no graphical display' <<<"$manual" || fail "the manual page gives no exit status for a missing display"

copyright=$doc/copyright
"$(dirname "$0")/check-copyright.py" "$copyright" || fail "copyright is no valid machine-readable file"
# licence_of PATTERN: the licence of the copyright file's paragraph "Files: PATTERN".
licence_of() {
    awk -v files="Files: $1" '$0 == files { found = 1 } found && /^License:/ { sub(/^License: /, ""); print; exit }' \
        "$copyright"
}
# Every source that the tables' attribution names has its address in the copyright file.
addresses=$(sed -n '/^### Attribution/,/^## /p' "$tree/data/README.md" | grep -oE 'https?://[^) ]+')
[ -n "$addresses" ] || fail "data/README.md names no sources in its attribution"
for address in $addresses; do
    grep -qF "$address" "$copyright" || fail "copyright lacks the tables' source $address"
done
[ "$(licence_of 'data/*.txt')" = "ODbL-1.0 and CC-BY-4.0" ] ||
    fail "the tables' licence is '$(licence_of 'data/*.txt')'"
# Every font that the program names has a paragraph with its licence.
fonts=$(grep -rhoIE '[A-Za-z0-9_]+\.ttf' "$tree/ui" | sort -u)
[ -n "$fonts" ] || fail "the program names no font files"
for font in $fonts; do
    grep -q '^LGPL-2\.1+' <<<"$(licence_of "$font")" || fail "copyright gives $font no LGPL-2.1+ paragraph"
done
echo "papers: changelog $logged; copyright covers" $addresses $fonts
