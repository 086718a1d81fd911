#!/usr/bin/env bash
# Winning: solve the start-up board by clicks as a player would, reading the screen before
# every move; "You Win !" opens only then; its OK deals gallery picture 1.
# Usage: test_win.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
e2e_start_x
e2e_start_game
e2e_open_main

mapfile -t SQUARES < <(e2e_picture_squares "$E2E_ART/startup.png")
win_window() { e2e_find_size 217 103; }

# placed <j>: cell j shows its own square (a twin square counts, as it does for the game).
placed() { [ "${CELLS[$1]}" = "${SQUARES[$1]}" ]; }
# shown_placed <j>: a fresh screenshot shows cell j right, or the Win window has come.
shown_placed() {
    win_window >/dev/null && return 0
    e2e_shot move
    e2e_read_board "$E2E_SHOT"
    placed "$1"
}

MODEL=()
moves=0
while :; do
    e2e_shot solve
    # Looked for after the screenshot: a Win window that maps meanwhile may cover cells.
    if win_window >/dev/null; then
        break
    fi
    e2e_read_board "$E2E_SHOT"
    # A square the picture does not have means the screen is not what was dealt.
    for i in $(seq 0 15); do
        printf '%s\n' "${SQUARES[@]}" | grep -qx "${CELLS[$i]}" ||
            e2e_fail "cell $i shows no square of startup.png (see $E2E_SHOT)"
    done
    from=-1
    for i in $(seq 0 15); do
        if ! placed "$i"; then
            from=$i
            break
        fi
    done
    if [ "$from" -lt 0 ]; then
        MODEL=("${CELLS[@]}")
        break
    fi
    # Drop it on a wrong cell that wants what it shows.
    to=-1
    for j in $(seq 0 15); do
        if [ "$j" -ne "$from" ] && ! placed "$j" && [ "${SQUARES[$j]}" = "${CELLS[$from]}" ]; then
            to=$j
            break
        fi
    done
    [ "$to" -ge 0 ] || e2e_fail "no wrong cell wants the square in cell $from (see $E2E_SHOT)"
    moves=$((moves + 1))
    [ "$moves" -le 15 ] || e2e_fail "16 moves and the board is still not whole"
    e2e_click_cell "$from"
    e2e_click_cell "$to"
    MODEL=("${CELLS[@]}")
    MODEL[to]=${CELLS[$from]}
    MODEL[from]=${CELLS[$to]}
    e2e_wait 5 shown_placed "$to" ||
        e2e_fail "moving cell $from to $to did not show on the board (see $E2E_SHOT)"
done
for i in $(seq 0 15); do
    [ "${MODEL[$i]}" = "${SQUARES[$i]}" ] ||
        e2e_fail "\"You Win !\" came with cell $i still wrong, after $moves moves"
done
e2e_log "board whole after $moves moves"

# --- You Win !: borderless, centred on Main, the yellow label, OK focused.
WIN=$(e2e_wait 20 win_window >/dev/null && win_window) ||
    e2e_fail "\"You Win !\" did not open on the whole board"
e2e_geometry "$MAIN_WIN"
main_cx=$((GX + GW / 2))
main_cy=$((GY + GH / 2))
e2e_geometry "$WIN"
dx=$((GX + GW / 2 - main_cx))
dy=$((GY + GH / 2 - main_cy))
e2e_log "You Win ! at $GX,$GY (centre off Main's by $dx,$dy)"
if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
    e2e_fail "\"You Win !\" is not centred on Main (off by $dx,$dy)"
fi
e2e_shot win
yellow=$(e2e_share "$E2E_SHOT" 191 47 $((GX + 13)) $((GY + 9)) FFFF00)
awk -v y="$yellow" 'BEGIN { exit !(y > 0.5) }' ||
    e2e_fail "the Win label is only $yellow #FFFF00 (see $E2E_SHOT)"

# Return presses the focused button, which must be OK !.
xdotool key Return
e2e_wait 10 e2e_window_gone "$WIN" || e2e_fail "Return did not close \"You Win !\""
e2e_wait 20 e2e_board_shows "$E2E_ART/gallery/01.png" ||
    e2e_fail "after OK the board does not show the squares of gallery picture 1 (see $E2E_SHOT)"
e2e_log "OK dealt gallery picture 1"

echo "PASS: $E2E_NAME"
