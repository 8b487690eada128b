#!/bin/sh
# copy-sources.sh SOURCE COPY: copies the files of the checkout SOURCE, as they stand
# (tracked ones and new ones git does not ignore, without the build folders), into the
# new folder COPY, every one with a modification time of its own: what a clone made
# elsewhere at another moment holds. The time is a day before the last commit, which no
# checkout has and which lies in the past, as the build tools want their sources.
# Printed: the time of the last commit, for the build of the copy, which has no history.
set -eu
source=$1
copy=$2
mkdir -p "$copy"
(cd "$source" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$source" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' -) |
    tar -C "$source" --null --files-from=- -cf - | tar -C "$copy" -xf -
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
find "$copy" -exec touch --no-dereference --date=@$((epoch - 86400)) {} +
echo "$epoch"
