#!/bin/sh
# The portable package as a user meets it: unzipped anywhere, Skyvarna.exe starts with
# nothing but the files beside it, opens the lookup window, finds the row of what is
# typed, opens an airline's site in the browser the user chose for web links, and
# "Exit" ends it with code 0. It runs in a copy of the given prefix, whose web-link
# associations it replaces.
#   zip-test.sh <Skyvarna-...-win64.zip> <recording_browser.exe> <Wine prefix>
set -eu
zip=$1
browser=$2
. "$(dirname "$0")/session.sh"
private_scratch
use_prefix_copy "$3" zip
unzip -q "$zip" -d "$scratch"
exe=$(find "$scratch" -name Skyvarna.exe)
[ -n "$exe" ] || fail "no Skyvarna.exe in $zip"

# Typing "fr" selects the FRA row, which the detail line then shows: Tab to the detail
# line (the fourth Tab stop: "Search by Abbreviation" is off) selects its text, which
# Ctrl+C copies. Exit is three Tabs back.
start_program "$exe"
window=$(window_titled "$LOOKUP_TITLE") || fail "no window \"$LOOKUP_TITLE\""
keys "$window" f r
keys "$window" Tab Tab Tab Tab ctrl+c
detail=$(clipboard_text)
case $detail in
"FRA : Frankfurt"*) ;;
*) fail "after \"fr\" the detail line shows \"$detail\", not the FRA row" ;;
esac
keys "$window" shift+Tab shift+Tab shift+Tab space
expect_clean_exit

# Two stand-in browsers record where they were started from and their arguments: the
# user's choice for https links, and the one registered for HTML files, which web links
# pass by. In the airline list, "Goto URL" (the fifth Tab stop: "Air Companies" is off)
# opens the selected airline's site, with its scheme, through the chosen command whole,
# its own switches kept. The started browser takes the activation from the window; a
# click on "Exit" ends the program.
record=$scratch/opened.txt
cp "$browser" "$scratch/html-browser.exe"
wine reg add 'HKCR\SkyvarnaTest.WebLink\shell\open\command' /ve /f \
    /d "\"$(winepath -w "$browser")\" -osint -url \"%1\"" >/dev/null 2>&1
wine reg add 'HKCU\Software\Microsoft\Windows\Shell\Associations\UrlAssociations\https\UserChoice' \
    /v ProgId /f /d SkyvarnaTest.WebLink >/dev/null 2>&1
wine reg add 'HKCR\htmlfile\shell\open\command' /ve /f \
    /d "\"$(winepath -w "$scratch/html-browser.exe")\" \"%1\"" >/dev/null 2>&1
SKYVARNA_BROWSER_RECORD=$(winepath -w "$record")
export SKYVARNA_BROWSER_RECORD
start_program "$exe"
window=$(window_titled "$LOOKUP_TITLE") || fail "no window \"$LOOKUP_TITLE\""
keys "$window" alt+w l u f t h a n s a
keys "$window" Tab Tab Tab Tab Tab space
for _ in $(seq 100); do
    [ -f "$record" ] && break
    sleep 0.1
done
[ -f "$record" ] || fail "\"Goto URL\" started no browser"
opened_by=$(head -n 1 "$record")
[ "$opened_by" = "$(winepath -w "$browser")" ] || fail "the link went to $opened_by"
[ "$(sed -n 2,3p "$record" | tr '\n' ' ')" = "-osint -url " ] &&
    sed -n 4p "$record" | grep -q '^http://www\.lufthansagroup\.com' ||
    fail "the browser was given \"$(tail -n +2 "$record" | tr '\n' ' ')\""
click_exit "$window"
expect_clean_exit
echo "zip: the window searched, opened the browser and ended with code 0"
