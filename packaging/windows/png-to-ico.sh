#!/bin/sh
# Wraps a square PNG picture of at most 256 pixels into a Windows icon file holding that
# one picture, as Windows reads icons since Vista: the icon directory, then the PNG.
#   png-to-ico.sh <picture.png> <icon.ico>
set -eu
png=$1
ico=$2

# The width: bytes 16 to 19 of the PNG, big-endian. 256 is written as 0.
width=$(od -An -tu1 -j16 -N4 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
size=$(wc -c <"$png")
le16() { printf '\\x%02x\\x%02x' $(($1 % 256)) $(($1 / 256 % 256)); }
le32() { printf '%s%s' "$(le16 $(($1 % 65536)))" "$(le16 $(($1 / 65536)))"; }
side=$((width % 256))

{
    # Reserved, type 1 (icon), one picture.
    env printf "$(le16 0)$(le16 1)$(le16 1)"
    # Width, height, no palette, reserved, one plane, 32 bits a pixel, size, offset.
    env printf "$(printf '\\x%02x\\x%02x' $side $side)\\x00\\x00$(le16 1)$(le16 32)"
    env printf "$(le32 "$size")$(le32 22)"
    cat "$png"
} >"$ico.tmp"
mv "$ico.tmp" "$ico"
