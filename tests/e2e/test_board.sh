#!/usr/bin/env bash
# The board on screen: the Start card, the Main window's size and place, the first deal, a
# swap by two clicks, and what must change nothing (right clicks, resize requests).
# Usage: test_board.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
e2e_start_x
e2e_start_game

# --- Start card: borderless, fixed size, centred, in its own colours.
START_WIN=$(e2e_wait_size 581 393 20) || e2e_fail "the Start card did not appear"
e2e_geometry "$START_WIN"
want_x=$(((E2E_SCREEN_W - 581) / 2))
want_y=$(((E2E_SCREEN_H - 393) / 2))
if [ $((GX - want_x)) -lt -1 ] || [ $((GX - want_x)) -gt 1 ] ||
    [ $((GY - want_y)) -lt -1 ] || [ $((GY - want_y)) -gt 1 ]; then
    e2e_fail "Start card at $GX,$GY, not centred at $want_x,$want_y"
fi
e2e_shot start
# Below the title picture the card's own green shows.
card=$(e2e_pixel "$E2E_SHOT" $((GX + 2)) $((GY + 300)))
[ "$card" = 97A98B ] || e2e_fail "Start card background is #$card, not #97A98B"
e2e_log "Start card ${GW}x$GH at $GX,$GY"

# --- Main: the client area is 777 x 517 under the menu bar, at the screen's top-left.
e2e_open_main
e2e_geometry "$MAIN_WIN"
read -r fx fy < <(e2e_frame_origin "$MAIN_WIN")
if [ "$fx" -ne 0 ] || [ "$fy" -ne 0 ]; then
    e2e_fail "Main's frame is at $fx,$fy, not 0,0"
fi
title=$(xdotool getwindowname "$MAIN_WIN")
[ "$title" = "$E2E_MAIN_TITLE" ] || e2e_fail "Main is titled '$title'"
menu=$((CY - GY))
e2e_log "Main ${GW}x$GH at $GX,$GY; client at $CX,$CY (menu bar $menu px)"
if [ "$menu" -lt 10 ] || [ "$menu" -gt 60 ]; then
    e2e_fail "menu bar is $menu px high"
fi
[ "$CX" -eq "$GX" ] || e2e_fail "client area starts at x $CX, window at $GX"
[ "$GW" -eq "$E2E_CLIENT_W" ] || e2e_fail "Main is $GW wide, not $E2E_CLIENT_W"
[ "$GH" -eq $((E2E_CLIENT_H + menu)) ] ||
    e2e_fail "Main is $GH high, not $E2E_CLIENT_H + menu bar $menu"

# e2e_open_main saw the 16 squares of startup.png, each once. Nothing may be carried yet.
e2e_read_board "$E2E_SHOT"
DEALT=("${CELLS[@]}")
for i in $(seq 0 15); do
    [ "${CELLS[$i]}" != "" ] || e2e_fail "cell $i is unreadable"
done


cell_plain() {
    e2e_shot "$1"
    local p
    p=$(e2e_cell_centre "$2")
    [ "$(e2e_plain "$E2E_SHOT" 100 100 $((${p% *} - 50)) $((${p#* } - 50)))" = "$E2E_CELL_COLOUR" ]
}

# --- A swap: two cells far apart with different pictures.
a=1
b=14
[ "${DEALT[$a]}" != "${DEALT[$b]}" ] || b=13
[ "${DEALT[$a]}" != "${DEALT[$b]}" ] || e2e_fail "the deal shows twin squares where none are"

e2e_click_cell "$a"
e2e_wait 5 cell_plain pick "$a" || e2e_fail "picked cell $a is not plain #$E2E_CELL_COLOUR"
e2e_read_board "$E2E_SHOT"
for i in $(seq 0 15); do
    [ "$i" -eq "$a" ] || [ "${CELLS[$i]}" = "${DEALT[$i]}" ] ||
        e2e_fail "picking cell $a changed cell $i (see $E2E_SHOT)"
done

SWAPPED=("${DEALT[@]}")
SWAPPED[a]=${DEALT[$b]}
SWAPPED[b]=${DEALT[$a]}
e2e_click_cell "$b"
e2e_expect_board drop "dropping on cell $b did not exchange cells $a and $b only" "${SWAPPED[@]}"
e2e_log "swap $a <-> $b shown"

# --- Right clicks neither pick up nor drop. Each is followed by a left click whose effect
# shows, so the right click has surely been handled by the time the screen is read.
c=6
d=9
e=3
e2e_click_cell "$c" 3
e2e_click_cell "$c" 3
e2e_click_cell "$d"
e2e_wait 5 cell_plain right-idle "$d" || e2e_fail "left click on cell $d after right clicks did not pick"
e2e_read_board "$E2E_SHOT"
for i in $(seq 0 15); do
    [ "$i" -eq "$d" ] || [ "${CELLS[$i]}" = "${SWAPPED[$i]}" ] ||
        e2e_fail "right clicks on cell $c changed cell $i (see $E2E_SHOT)"
done
e2e_click_cell "$e" 3
e2e_click_cell "$d"
e2e_expect_board right-carry "a right click on cell $e while carrying changed the board" "${SWAPPED[@]}"
e2e_log "right clicks changed nothing"

# --- Resize requests: the window keeps its size and the board its cells.
e2e_geometry "$MAIN_WIN"
W0=$GW
H0=$GH
# size_settled: the size has been the original for the last 10 polls (1 s).
SETTLE=0
size_settled() {
    e2e_geometry "$MAIN_WIN"
    if [ "$GW" -eq "$W0" ] && [ "$GH" -eq "$H0" ]; then
        SETTLE=$((SETTLE + 1))
    else
        SETTLE=0
    fi
    [ "$SETTLE" -ge 10 ]
}
for size in "900 700" "400 300" "$W0 $((H0 + 40))"; do
    # shellcheck disable=SC2086  # width and height
    xdotool windowsize "$MAIN_WIN" $size
    SETTLE=0
    e2e_wait 10 size_settled || e2e_fail "after a resize to $size Main is ${GW}x$GH, not ${W0}x$H0"
    e2e_shot "resize-${size// /x}"
    e2e_measure_main "$MAIN_WIN" "$E2E_SHOT"
    e2e_read_board "$E2E_SHOT"
    for i in $(seq 0 15); do
        [ "${CELLS[$i]}" = "${SWAPPED[$i]}" ] ||
            e2e_fail "after a resize to $size cell $i changed (see $E2E_SHOT)"
    done
done
e2e_log "resize requests left Main at ${W0}x$H0"

echo "PASS: $E2E_NAME"
