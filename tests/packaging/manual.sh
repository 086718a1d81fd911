#!/usr/bin/env bash
# The manual page and the package description tell the game as it is: the manual's synopsis
# and options name every option the game's --help lists, and both texts name the board the
# game deals unless told otherwise and the smallest and largest it offers.
# Usage: manual.sh <tessaro executable> <manual page source> <package description>
set -euo pipefail
bin=$1
page=$2
description=$3

fail=0
bad() {
    echo "FAIL: $*"
    fail=1
}

# The page as words: roff's escapes for the minus and the times sign made plain.
section() {
    sed -n "/^\.SH $1\$/,/^\.SH /p" "$page" | sed '1d;$d' |
        sed -e 's/\\-/-/g' -e 's/\\(mu/x/g' -e 's/^\.[A-Z]* //' -e 's/"//g'
}
synopsis=$(section SYNOPSIS | tr '\n' ' ')
options=$(section OPTIONS | tr '\n' ' ')
text=$(section DESCRIPTION | tr '\n' ' ')

# In English, as the manual is, whatever language the tests run in.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen LANGUAGE=en "$bin" --help |
    tr -s ' \n' '  ')
mapfile -t long < <(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
[ ${#long[@]} -ge 3 ] || bad "--help lists only ${long[*]}"
for option in "${long[@]}"; do
    grep -qF -- "[ $option" <<<"$synopsis" || bad "the manual's synopsis lacks $option: $synopsis"
    grep -qF -- "$option" <<<"$options" || bad "the manual's options lack $option"
done

# "from 2 to 6 (default 4)", as --help words it.
if [[ $help =~ from\ ([0-9]+)\ to\ ([0-9]+)\ \(default\ ([0-9]+)\) ]]; then
    sizes=("${BASH_REMATCH[@]:1}")
else
    bad "--help names no board sizes: $help"
    sizes=()
fi
boards() { tr '\n' ' ' | sed -E 's/([0-9]) ?x ?([0-9])/\1x\2/g'; }
manual_boards=$(boards <<<"$text")
package_boards=$(boards <<<"$description")
for n in "${sizes[@]}"; do
    grep -qw "${n}x${n}" <<<"$manual_boards" || bad "the manual does not name the $n x $n board"
    grep -qw "${n}x${n}" <<<"$package_boards" ||
        bad "the package description does not name the $n x $n board"
done

[ $fail -eq 0 ] && echo "the manual and the package description name every option and board size"
exit $fail
