#!/usr/bin/env bash
# A picture of the game in play for the README: the Main window after a couple of swaps,
# with the hint window beside it when the screen has room, else where the game put it.
# Given a second file, it also pictures the Main window alone with another gallery picture
# dealt, for the software-centre listing.
# Usage: [E2E_LANGUAGE=<language>] screenshot.sh <build>/bin/tessaro <out.png> [<gallery.png>]
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
OUT=${2:-}
if [ -z "$OUT" ]; then
    echo "usage: $0 <build>/bin/tessaro <out.png>" >&2
    exit 2
fi
OUT=$(cd "$(dirname "$OUT")" && pwd)/$(basename "$OUT")
OUT2=${3:-}
[ -z "$OUT2" ] || OUT2=$(cd "$(dirname "$OUT2")" && pwd)/$(basename "$OUT2")
e2e_init "$0" "$1"
e2e_start_x
e2e_start_game
e2e_open_main

# Two swaps, so the board looks played rather than fresh.
e2e_read_board "$E2E_SHOT"
BEFORE=("${CELLS[@]}")
e2e_click_cell 0
e2e_click_cell 5
e2e_click_cell 10
e2e_click_cell 15
swapped() {
    e2e_shot swaps
    e2e_read_board "$E2E_SHOT"
    [ "${CELLS[0]}" = "${BEFORE[5]}" ] && [ "${CELLS[15]}" = "${BEFORE[10]}" ]
}
e2e_wait 5 swapped || e2e_fail "the swaps did not show (see $E2E_SHOT)"

e2e_click $((CX + 530 + 77)) $((CY + 261 + 27))
# Found by its size, so the picture can be taken in any language (E2E_LANGUAGE=de).
HINT=$(e2e_wait_size 233 275 10) || e2e_fail "the hint button opened no hint"
# Off the button, so no tool tip lands in the picture.
xdotool mousemove --sync $((E2E_SCREEN_W - 1)) $((E2E_SCREEN_H - 1))

# frame <window>: prints left top right bottom of the window with its frame.
frame() {
    local ext l r t b
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r l r t b <<<"${ext:-0,0,0,0}"
    e2e_geometry "$1"
    echo "$((GX - l)) $((GY - t)) $((GX + GW + r)) $((GY + GH + b))"
}
read -r ml mt mr mb < <(frame "$MAIN_WIN")
read -r hl ht hr hb < <(frame "$HINT")
gap=8
hint_w=$((hr - hl))
left=$ml top=$mt right=$mr bottom=$mb
if [ $((mr + gap + hint_w)) -le "$E2E_SCREEN_W" ]; then
    target=$((mr + gap))
    at_target() {
        read -r hl ht hr hb < <(frame "$HINT")
        [ "$hl" -eq "$target" ] && [ "$ht" -eq "$mt" ]
    }
    # Where a move request puts the frame depends on the window's gravity: ask, look, and
    # ask again corrected by what was seen.
    xdotool windowmove "$HINT" "$target" "$mt"
    e2e_wait 2 at_target ||
        xdotool windowmove "$HINT" $((2 * target - hl)) $((2 * mt - ht))
    e2e_wait 5 at_target || e2e_log "the hint did not move beside Main; it stays at $hl,$ht"
    [ "$hr" -le "$right" ] || right=$hr
    [ "$hb" -le "$bottom" ] || bottom=$hb
fi
# The player's window is the active one, with the hint still on top of it.
xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true
e2e_wait 2 e2e_not e2e_window_gone "$HINT" || e2e_fail "the hint window closed"

e2e_shot readme
convert "$E2E_SHOT" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$OUT"
e2e_log "wrote $OUT ($((right - left))x$((bottom - top)))"

[ -n "$OUT2" ] || exit 0
# Next, one picture at a time, to the cat: each click deals once its sound has played.
for n in 01 02 03 04 05 06 07; do
    e2e_click $((CX + 612 + 36)) $((CY + 167 + 44))
    e2e_wait 20 e2e_board_shows "$E2E_ART/gallery/$n.png" ||
        e2e_fail "Next did not deal gallery picture $n (see $E2E_SHOT)"
done
xdotool mousemove --sync $((E2E_SCREEN_W - 1)) $((E2E_SCREEN_H - 1))
e2e_shot gallery
convert "$E2E_SHOT" -crop "$((mr - ml))x$((mb - mt))+$ml+$mt" +repage "$OUT2"
e2e_log "wrote $OUT2 ($((mr - ml))x$((mb - mt)))"
