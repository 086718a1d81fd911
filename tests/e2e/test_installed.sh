#!/usr/bin/env bash
# The installed game finds its files: installed as a distribution does it, the executable in
# games/ and its audio, help and samples under share/games/tessaro, Help > How to Use shows
# the help page from there. Taken away, the same request shows the help viewer's "not found"
# page instead, so the two pictures must differ.
# Usage: test_installed.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"

prefix=$E2E_WORK/usr
cmake --install "$E2E_BUILD" --prefix "$prefix" >"$E2E_WORK/install.log" 2>&1 ||
    e2e_fail "cmake --install failed (see install.log)"
E2E_BIN=$prefix/games/tessaro
help_dir=$prefix/share/games/tessaro/help
[ -x "$E2E_BIN" ] && [ -f "$help_dir/Tessaro.html" ] ||
    e2e_fail "the install has no games/tessaro or share/games/tessaro/help/Tessaro.html"
[ ! -e "$prefix/games/help" ] || e2e_fail "help/ is installed beside the executable"

e2e_start_x
e2e_start_game
e2e_open_main

# help_picture <label>: asks for Help > How to Use and crops the help window to
# $E2E_WORK/<label>.png. The viewer stays open; a second request reads the file again.
help_picture() {
    e2e_open_menu 3
    e2e_click_menu_item 1 4
    local win
    win=$(e2e_wait_name '^Tessaro 4\.0 Help$' 10) || e2e_fail "How to Use opened no help window"
    sleep 1 # the page is laid out after the window maps
    e2e_shot "$1"
    e2e_geometry "$win"
    convert "$E2E_SHOT" -crop "${GW}x${GH}+$GX+$GY" +repage "$E2E_WORK/$1.png"
}

help_picture installed
mv "$help_dir" "$help_dir.away"
help_picture missing
mv "$help_dir.away" "$help_dir"

difference=$(e2e_rmse "$E2E_WORK/installed.png" "$E2E_WORK/missing.png")
e2e_log "the help page differs from the not-found page by $difference"
awk -v d="$difference" 'BEGIN { exit !(d > 0.02) }' ||
    e2e_fail "the installed game shows the same help page with and without its help folder"

echo "PASS: $E2E_NAME"
