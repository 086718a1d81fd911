#!/usr/bin/env bash
# A family photo played from the command line: `tessaro PHOTO` with a camera's 4032 x 3024
# JPEG that stands on its side (Exif orientation 6). After START the Chooser opens on it;
# Return plays the proposed square, the largest in the middle of the upright photo, and the
# board, solved, shows that square. A second run drags the frame to the top of the photo
# and plays that square. A third opens full screen, the Chooser at the game's scale over it.
# Usage: test_photo.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
HERE=$(cd "$(dirname "$0")" && pwd)
readonly CHOOSER_RE='^ Choose Your Square ! $'
# The mean difference per colour channel a played square may show against the same square
# scaled here: JPEG and two scalings, never a wrong or turned square (those differ by 20 and more).
readonly LIKE=12

W=$E2E_WORK
python3 "$HERE/photo.py" make "$W"
PHOTO=$W/Holiday\ PHOTO.JPG
[ "$(identify -format '%wx%h %[orientation]' "$PHOTO")" = "4032x3024 RightTop" ] ||
    e2e_fail "the test photo is not a 4032 x 3024 JPEG with orientation 6"

e2e_start_x

# start_with_photo [argument…]: START, then the Chooser over the game. Sets CHOOSER.
start_with_photo() {
    e2e_start_game "$@" "$PHOTO"
    if [ "${1:-}" = --fullscreen ]; then
        # The card fills the screen at the game's scale, centred (see test_fullscreen).
        e2e_wait_size "$E2E_SCREEN_W" "$E2E_SCREEN_H" 20 >/dev/null ||
            e2e_fail "the Start card is not full screen"
        e2e_click $(awk -v w="$E2E_SCREEN_W" -v h="$E2E_SCREEN_H" 'BEGIN {
            s = w / 777; if (h / 536 < s) s = h / 536
            printf "%d %d\n", (w - 581 * s) / 2 + 516.5 * s, (h - 393 * s) / 2 + 332.5 * s }')
    else
        START_WIN=$(e2e_wait_size 581 393 20) || e2e_fail "the Start card did not appear"
        e2e_geometry "$START_WIN"
        e2e_click $((GX + 480 + 36)) $((GY + 320 + 12))
    fi
    CHOOSER=$(e2e_wait_name "$CHOOSER_RE" 30) || e2e_fail "START did not open the Chooser"
    sleep 0.5  # its first paint
    e2e_shot chooser
}

# board_like <picture png> <label>: the board shows the picture's squares, each once; SHOWS
# holds the square each cell shows, OFF the mean difference with every cell in its place.
board_like() {
    local main
    main=$(e2e_wait_name "$E2E_MAIN_RE" 10) || e2e_fail "$2: no Main window"
    sleep 1  # the deal played out
    e2e_shot "$2"
    e2e_measure_main "$main" "$E2E_SHOT"
    mapfile -t SHOWS < <(python3 "$HERE/photo.py" board "$E2E_SHOT" "$BX" "$BY" 4 "$1")
    OFF=${SHOWS[16]}
    unset 'SHOWS[16]'
    [ "$(printf '%s\n' "${SHOWS[@]}" | sort -n | uniq | wc -l)" -eq 16 ] ||
        e2e_fail "$2: the board does not show each square of $(basename "$1") once (see $E2E_SHOT)"
    awk -v off="$OFF" -v like="$LIKE" 'BEGIN { exit !(off < like) }' ||
        e2e_fail "$2: the board differs from $(basename "$1") by $OFF on average (see $E2E_SHOT)"
}

# solve: puts the cells in order by swaps, from what SHOWS says, and waits for "You Win !".
solve() {
    local i j t
    for i in $(seq 0 15); do
        [ "${SHOWS[$i]}" -ne "$i" ] || continue
        for j in $(seq $((i + 1)) 15); do
            [ "${SHOWS[$j]}" -ne "$i" ] || break
        done
        e2e_click_cell "$j"
        e2e_click_cell "$i"
        sleep 0.2
        t=${SHOWS[$i]}
        SHOWS[i]=$i
        SHOWS[j]=$t
    done
    e2e_wait_name '^You Win !$' 15 >/dev/null || e2e_wait_size 217 103 5 >/dev/null ||
        e2e_fail "the solved photo brought no \"You Win !\""
}

# --- Return on the fresh Chooser plays the middle square of the upright photo.
start_with_photo
e2e_geometry "$CHOOSER"
[ "$GW" -eq 432 ] && [ "$GH" -eq 532 ] || e2e_fail "the Chooser is ${GW}x$GH, not 432x532"
xdotool key Return
e2e_wait 10 e2e_window_gone "$CHOOSER" || e2e_fail "Return left the Chooser up"
board_like "$W/centre.png" centre
e2e_log "Return played the middle square of the upright photo (mean difference $OFF)"
solve
e2e_log "the photo's square solved"
e2e_stop_pid "$E2E_GAME_PID"
E2E_GAME_PID=""

# --- A drag of the frame to the top of the photo plays that square. The upright photo is
# shown 300 x 400 in the Chooser's 400 x 400 view at (16, 48), its 300 x 300 frame 50
# pixels from the top: a drag from the middle 80 pixels up takes it to the top.
start_with_photo
e2e_geometry "$CHOOSER"
x=$((GX + 16 + 200)) y=$((GY + 48 + 200))
xdotool mousemove --sync "$x" "$y" mousedown 1
for d in 20 40 60 80; do
    xdotool mousemove --sync "$x" $((y - d))
done
xdotool mouseup 1
sleep 0.3
e2e_shot dragged
e2e_click $((GX + 200 + 52)) $((GY + 476 + 22)) # Play !
e2e_wait 10 e2e_window_gone "$CHOOSER" || e2e_fail "Play ! left the Chooser up"
board_like "$W/top.png" top
e2e_log "a drag of the frame played the top square (mean difference $OFF)"
e2e_stop_pid "$E2E_GAME_PID"
E2E_GAME_PID=""

# --- Full screen: the Chooser at the game's scale, over the game.
start_with_photo --fullscreen
e2e_geometry "$CHOOSER"
wide=$GW
[ "$wide" -gt 600 ] || e2e_fail "the Chooser over the full-screen game is only $wide wide (see $E2E_SHOT)"
xdotool key Escape
e2e_wait 10 e2e_window_gone "$CHOOSER" || e2e_fail "Escape left the Chooser up"
main=$(e2e_wait_name "$E2E_MAIN_RE" 10) || e2e_fail "no Main window"
e2e_geometry "$main"
[ "$GW" -eq "$E2E_SCREEN_W" ] || e2e_fail "Escape in the Chooser left full screen"
e2e_log "full screen: the Chooser opened $wide wide over the game; Escape closed only it"
echo "PASS: test_photo"
