#!/bin/sh
# The zipped program's letters as a Windows user reads them, at the given display scales
# (LogPixels, 96 to 192) and with each smoothing setting (Windows' default, smoothing off
# as over Remote Desktop, ClearType): an OCR of the lookup window after "fr" reads the
# menu, the search text, the detail line, the list's fifteen rows and the buttons, and
# the detail line's bold text is as wide as on Linux. Each setting runs in a prefix of
# its own, copied from the given one.
#   legibility-test.sh <Skyvarna-...-win64.zip> <Wine prefix> <code table> "<dpi> ..."
#                      [pictures folder]
set -eu
zip=$1
base_prefix=$2
table=$3
scales=$4
pictures=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"
private_scratch

unzip -q "$zip" -d "$scratch/app"
exe=$(find "$scratch/app" -name Skyvarna.exe)
[ -n "$exe" ] || fail "no Skyvarna.exe in $zip"

# What the window shows after "fr": the FRA row and the fourteen below it.
expected=$scratch/expected.txt
{
    echo "International Airports World Air Companies About.."
    echo "fr"
    /usr/bin/python3 -c '
import sys
rows = open(sys.argv[1], encoding="cp1251").read().split("\n")
first = next(i for i, row in enumerate(rows) if row.startswith("FR"))
print(rows[first].rstrip())
print("\n".join(row.rstrip() for row in rows[first:first + 15]))
' "$table"
    echo "Search by Abbreviation Search by Name Air Companies Goto URL Exit"
} >"$expected"

# The width of the detail line's ink, the FRA row in the emboldened 13-pixel Tahoma, in
# the Linux program at the same scales (QT_SCALE_FACTOR 1 to 2 under Xvfb), measured as
# below.
linux_detail_width() {
    case $1 in 96) echo 211 ;; 120) echo 264 ;; 144) echo 318 ;; 168) echo 370 ;; 192) echo 423 ;; esac
}

failures=0
for dpi in $scales; do
    for smoothing in default off cleartype; do
        use_prefix_copy "$base_prefix" "$dpi-$smoothing"
        desktop='HKCU\Control Panel\Desktop'
        wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
        case $smoothing in
        off) wine reg add "$desktop" /v FontSmoothing /d 0 /f >/dev/null 2>&1 ;;
        cleartype)
            wine reg add "$desktop" /v FontSmoothing /d 2 /f >/dev/null 2>&1
            wine reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null 2>&1
            ;;
        esac
        start_program "$exe"
        window=$(window_titled "$LOOKUP_TITLE") || fail "no window at $dpi dpi"
        keys "$window" f r
        shot=$scratch/shot-$dpi-$smoothing.png
        # The window as the screen shows it, once the list has moved to FRA.
        sleep 1
        import -window "$window" "$shot"
        close_program "$window" "$dpi"

        # The client area (534 x 379 pixels at 96 dpi) stands at the bottom of the window,
        # below the menu bar; the OCR reads the window down to the buttons, left of the
        # list's scroll bar, enlarged to rows of some 40 pixels and in grey.
        height=$(identify -format '%h' "$shot")
        top=$(awk -v h="$height" -v d="$dpi" 'BEGIN { printf "%d", h - 379 * d / 96 }')
        geometry=$(awk -v t="$top" -v d="$dpi" 'BEGIN {
            s = d / 96; printf "%dx%d+0+0", 512 * s, t + 290 * s }')
        enlarge=$(awk -v d="$dpi" 'BEGIN { printf "%d%%", 300 * 96 / d }')
        convert "$shot" -crop "$geometry" +repage -filter Lanczos -resize "$enlarge" \
            -colorspace Gray "$scratch/read.png"
        # One thread: the scales run side by side, and tesseract's threads, each of which
        # spins for a core of its own, would hold one another up for minutes.
        OMP_THREAD_LIMIT=1 tesseract "$scratch/read.png" "$scratch/read" --psm 6 >/dev/null 2>&1
        score=$("$here/ocr_score.py" "$expected" "$scratch/read.txt")
        share=$(echo "$score" | head -n 1)

        # The detail line's text, its ink's bounding box.
        detail=$(awk -v t="$top" -v d="$dpi" 'BEGIN {
            s = d / 96; printf "%dx%d+%d+%d", 521 * s, 24 * s, 8 * s, t + 32 * s }')
        width=$(convert "$shot" -crop "$detail" +repage -colorspace Gray -threshold 50% \
            -negate -format '%@' info: | cut -dx -f1)
        linux=$(linux_detail_width "$dpi")

        echo "$dpi dpi, smoothing $smoothing: OCR $share, detail line $width px (Linux $linux)"
        if ! awk -v s="$share" 'BEGIN { exit !(s >= 0.97) }'; then
            echo "$score" | tail -n +2
            failures=$((failures + 1))
        fi
        if ! awk -v w="$width" -v l="$linux" 'BEGIN { exit !(w >= l * 0.98 && w <= l * 1.02) }'; then
            echo "  the detail line is $width px wide, not within 2 % of $linux"
            failures=$((failures + 1))
        fi
        [ -z "$pictures" ] || cp "$shot" "$pictures/"
        end_prefix
    done
done
[ "$failures" -eq 0 ] || fail "$failures figures out of bounds"
echo "legibility: every smoothing at $scales dpi read at 0.97 or better, the detail line as wide as on Linux"
