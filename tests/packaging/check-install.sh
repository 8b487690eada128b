#!/usr/bin/env bash
# check-install.sh BUILD_DIR APP_ID DEB_DIR: installs BUILD_DIR, a plain build, into a
# fresh temporary prefix and checks that it holds exactly the files of the Debian package
# in DEB_DIR but Debian's own (the package's changelog, the users' one under Debian's
# name, lintian's overrides), with the users' changelog as CHANGELOG.md instead (so that a
# packager's `cmake --install` gives the program's files and nothing of Debian's), and
# what a desktop needs of it: the program (its command line, and the window program it
# hands over to), a valid desktop entry that starts it by its whole path and names the
# icon, the icon in the hicolor theme at each size from 16 to 256 pixels, AppStream
# metainfo with no warning or error even among the pedantic hints, that launches the
# desktop entry, gives a secure home page and provides the program and its bus name, and
# the search services: the bus's service file that starts the installed program, GNOME
# Shell's provider file that names the desktop entry and KRunner's valid plugin file.
set -euo pipefail
build=$1
id=$2
deb_dir=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

deb=$(find "$deb_dir" -maxdepth 1 -name 'skyvarna_*.deb')
[ -n "$deb" ] || fail "no skyvarna_*.deb in $deb_dir"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
debian_own='^share/(doc/skyvarna/changelog(\.Debian)?\.gz|lintian/overrides/skyvarna)$'
shipped=$( (dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' |
            grep -Ev "$debian_own"; echo share/doc/skyvarna/CHANGELOG.md) | sort)
[ "$installed" = "$shipped" ] ||
    fail "the installation and the package differ:"$'\n'"$(diff <(echo "$installed") <(echo "$shipped"))"

program=$prefix/bin/skyvarna
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

[ -x "$program" ] || fail "no program at $program"
# The front answers the command line itself and hands a start of the window over to the
# window program installed beside it, which says it has no display here.
[ "$("$program" --find FRA --by-code --limit 1)" = "FRA : Frankfurt, Germany : Frankfurt " ] ||
    fail "the installed command line does not find FRA"
handed=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>&1) && fail "the window started without a display"
[[ "$handed" == *"no graphical display"* ]] || fail "the front did not start the window program: $handed"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"

desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -qxF "Exec=$program" "$desktop" || fail "desktop entry does not start $program"
# A prefix whose path wants quoting in the Exec key.
odd="$prefix/odd place \$HOME"
cmake --install "$build" --prefix "$odd" >/dev/null
desktop-file-validate "$odd/share/applications/$id.desktop" || fail "quoted desktop entry does not validate"
grep -qxF "Exec=\"$prefix/odd place \\\\\$HOME/bin/skyvarna\"" "$odd/share/applications/$id.desktop" ||
    fail "the desktop entry in $odd quotes its program otherwise: $(grep ^Exec= "$odd/share/applications/$id.desktop")"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"

icons=""
for side in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${side}x$side/apps/$id.png
    [ -f "$icon" ] || fail "no icon at $icon"
    # The PNG header: signature, then IHDR with width and height as 32-bit big-endian.
    [ "$(od -An -c -j1 -N3 "$icon" | tr -d ' ')" = PNG ] || fail "$icon is no PNG"
    size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
    [ "$size" = "${side}x$side" ] || fail "$icon is $size pixels"
    icons+=" $side"
done

report=$(appstreamcli validate --pedantic --no-net "$metainfo") || fail "metainfo does not validate: $report"
echo "$report"
! grep -Eq '^[EW]:' <<<"$report" || fail "metainfo has warnings or errors"
grep -qF '<binary>skyvarna</binary>' "$metainfo" || fail "metainfo does not provide the program"
grep -qF "<dbus type=\"user\">$id</dbus>" "$metainfo" || fail "metainfo does not provide the bus name"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch the desktop entry"
grep -q '<url type="homepage">https://' "$metainfo" || fail "metainfo's home page is not https"

service=$prefix/share/dbus-1/services/$id.service
provider=$prefix/share/gnome-shell/search-providers/$id.search-provider.ini
runner=$prefix/share/krunner/dbusplugins/$id.desktop
for file in "$service" "$provider" "$runner"; do
    [ -f "$file" ] || fail "no $file"
done
grep -qx "Name=$id" "$service" || fail "the service file names another bus name"
grep -qxF "Exec=$program --search-service" "$service" || fail "the service file starts another program"
grep -qx "DesktopId=$id.desktop" "$provider" || fail "the search provider names another desktop entry"
grep -qx "BusName=$id" "$provider" || fail "the search provider names another bus name"
grep -qx "X-Plasma-DBusRunner-Service=$id" "$runner" || fail "KRunner's plugin names another bus name"
desktop-file-validate "$runner" || fail "KRunner's plugin file does not validate"
grep -qxF "ObjectPath=/${id//.//}/SearchProvider" "$provider" || fail "the search provider names another path"
grep -qxF "X-Plasma-DBusRunner-Path=/${id//.//}/KRunner" "$runner" || fail "KRunner's plugin names another path"
[ -f "$prefix/share/doc/skyvarna/copyright" ] || fail "no copyright in share/doc/skyvarna"
echo "installed and valid: $program, $desktop, icons of$icons pixels, $metainfo, $service, $provider, $runner"
