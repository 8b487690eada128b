#!/usr/bin/env bash
# check-install.sh BUILD_DIR APP_ID DEB_DIR: installs BUILD_DIR into a fresh temporary
# prefix and checks that it holds exactly the files of the Debian package in DEB_DIR (so
# that a packager's `cmake --install` gives what the package ships), and what a desktop
# needs of it: the program (its command line, and the window program it hands over to),
# a valid desktop entry that starts it and names the icon, the 48x48 icon in the hicolor
# theme, valid AppStream metainfo that launches the desktop
# entry and gives a secure home page, and the search services: the bus's service file
# that starts the installed program, GNOME Shell's provider file that names the desktop
# entry and KRunner's valid plugin file.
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
shipped=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
[ "$installed" = "$shipped" ] ||
    fail "the installation and the package differ:"$'\n'"$(diff <(echo "$installed") <(echo "$shipped"))"

program=$prefix/bin/skyvarna
desktop=$prefix/share/applications/$id.desktop
icon=$prefix/share/icons/hicolor/48x48/apps/$id.png
metainfo=$prefix/share/metainfo/$id.metainfo.xml

[ -x "$program" ] || fail "no program at $program"
# The front answers the command line itself and hands a start of the window over to the
# window program installed beside it, which says it has no display here.
[ "$("$program" --find FRA --by-code --limit 1)" = "FRA : Frankfurt, Germany : Frankfurt " ] ||
    fail "the installed command line does not find FRA"
handed=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>&1) && fail "the window started without a display"
[[ "$handed" == *"no graphical display"* ]] || fail "the front did not start the window program: $handed"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$icon" ] || fail "no icon at $icon"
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

# The PNG header: signature, then IHDR with width and height as 32-bit big-endian.
size=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
[ "$(od -An -c -j1 -N3 "$icon" | tr -d ' ')" = PNG ] || fail "icon is no PNG"
[ "$size" = 0000003000000030 ] || fail "icon is not 48x48 (IHDR size $size)"

appstreamcli validate --no-net "$metainfo" || fail "metainfo does not validate"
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
echo "installed and valid: $program, $desktop, $icon, $metainfo, $service, $provider, $runner"
