#!/bin/sh
# What Windows shows of the packages before anything runs: the program's, its console
# twin's and the installer's icon at every size Windows picks from (bitmaps up to 64
# pixels, PNG at 256), the programs' manifests (Windows 10 and 11; the program's
# per-monitor DPI awareness, the twin's none), the version information of the three files
# with one publisher and one version rule (the fixed versions and the FileVersion string
# the four numbers of VERSION4, the ProductVersion string VERSION), and the text files
# with Windows' line ends.
#   papers-test.sh <Skyvarna-...-win64.zip> <Skyvarna-...-win64.exe> VERSION VERSION4
set -eu
zip=$1
installer=$2
version=$3
version4=$4
. "$(dirname "$0")/session.sh"
private_scratch
unzip -q "$zip" -d "$scratch"
exe=$(find "$scratch" -name Skyvarna.exe)
[ -n "$exe" ] || fail "no Skyvarna.exe in $zip"
twin=$(find "$scratch" -name skyvarna-find.exe)
[ -n "$twin" ] || fail "no skyvarna-find.exe in $zip"

# The icon of each file: every size, in the coding Windows reads it in.
for file in "$exe" "$twin" "$installer"; do
    name=$(basename "$file")
    rm -rf "$scratch/icons"
    mkdir "$scratch/icons"
    wrestool -x --type=group_icon -o "$scratch/icons" "$file" 2>/dev/null
    icon=$(find "$scratch/icons" -name '*.ico' | head -n 1)
    [ -n "$icon" ] || fail "$name has no icon"
    # One entry per line: width, bit depth, and whether the picture is PNG-coded.
    sizes=$(icotool -l "$icon" | sed 's/.*--width=\([0-9]*\).*--bit-depth=\([0-9]*\).*/\1x\2/' | tr '\n' ' ')
    [ "$sizes" = "16x32 20x32 24x32 32x32 40x32 48x32 64x32 256x32 " ] ||
        fail "$name's icon holds $sizes"
    # The pictures as the file stores them: a PNG begins with its signature and names
    # its width at byte 16; a bitmap begins with its 40-byte header.
    mkdir "$scratch/icons/raw"
    wrestool -x --raw --type=icon -o "$scratch/icons/raw" "$file" 2>/dev/null
    codings=$(for picture in "$scratch"/icons/raw/*; do
        if [ "$(od -An -tx1 -N4 "$picture" | tr -d ' ')" = 89504e47 ]; then
            echo "png$(od -An -tu1 -j18 -N2 "$picture" | awk '{ print $1 * 256 + $2 }')"
        else
            echo bmp
        fi
    done | sort | tr '\n' ' ')
    [ "$codings" = "bmp bmp bmp bmp bmp bmp bmp png256 " ] || fail "$name's icon pictures are $codings"
done

# The manifest: what Windows reads before the program starts.
wrestool -x --raw --type=24 "$exe" >"$scratch/manifest.xml" 2>/dev/null
grep -q '<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>' "$scratch/manifest.xml" ||
    fail "the manifest declares no per-monitor-v2 DPI awareness"
wrestool -x --raw --type=24 "$twin" >"$scratch/twin-manifest.xml" 2>/dev/null
! grep -q '<dpiAware' "$scratch/twin-manifest.xml" || fail "the console twin's manifest declares a DPI awareness"
for manifest in "$scratch/manifest.xml" "$scratch/twin-manifest.xml"; do
    grep -q 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' "$manifest" ||
        fail "$(basename "$manifest") names no Windows 10 or 11"
    grep -q "<assemblyIdentity [^>]*version=\"$version4\"" "$manifest" ||
        fail "$(basename "$manifest")'s assembly version is not $version4"
done

# The version information, as the file's properties show it (UTF-16 in the file).
version_text() {
    wrestool -x --raw --type=16 "$1" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
        tr -c '[:print:]' '\n' | grep -v '^$'
}
version_text "$exe" >"$scratch/exe-version.txt"
version_text "$twin" >"$scratch/twin-version.txt"
version_text "$installer" >"$scratch/installer-version.txt"
# Task Manager names a running program by its file description.
while read -r file key value; do
    grep -A1 -x "$key" "$scratch/$file-version.txt" | tail -n 1 | grep -qxF "$value" ||
        fail "the $file's $key is not \"$value\""
done <<'FIELDS'
exe FileDescription Skyvarna
installer FileDescription Skyvarna Setup
exe CompanyName Tolvane Solutions
installer CompanyName Tolvane Solutions
exe LegalCopyright Copyright (C) 2026 Tolvane Solutions
installer LegalCopyright Copyright (C) 2026 Tolvane Solutions
exe ProductName Skyvarna
installer ProductName Skyvarna
twin FileDescription Skyvarna command line
twin CompanyName Tolvane Solutions
twin ProductName Skyvarna
twin OriginalFilename skyvarna-find.exe
FIELDS
for file in exe twin installer; do
    for field in "FileVersion $version4" "ProductVersion $version"; do
        key=${field% *}
        value=${field#* }
        grep -A1 -x "$key" "$scratch/$file-version.txt" | tail -n 1 | grep -qxF "$value" ||
            fail "the $file's $key is not \"$value\""
    done
done
# The fixed versions, the four 16-bit numbers after the fixed block's signature
# (FEEF04BD) and its own version: file version, then product version.
for file in "$exe" "$twin" "$installer"; do
    fixed=$(wrestool -x --raw --type=16 "$file" 2>/dev/null | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
ms, ls, pms, pls = struct.unpack_from("<4I", data, at + 8)
print("%d.%d.%d.%d %d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF,
                                   pms >> 16, pms & 0xFFFF, pls >> 16, pls & 0xFFFF))')
    [ "$fixed" = "$version4 $version4" ] ||
        fail "$(basename "$file")'s fixed file and product versions are $fixed, not $version4"
done

# The text files, each line ended by CR LF.
for text in $(find "$scratch" -name '*.txt' -path '*Skyvarna-*'); do
    if grep -q "$(printf '[^\r]$')" "$text"; then
        fail "$(basename "$text") has lines without Windows' line end"
    fi
done
echo "papers: icons at every size, the manifests, the version information ($version4, $version), Windows' line ends"
