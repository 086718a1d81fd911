#!/usr/bin/env bash
# Clicks that come while the game is busy are each handled afterwards, in order: a click on
# Next or Back followed at once by four clicks on cells (the middle two on one cell, quick
# enough to be a double-click) makes two pick-and-drops, and leaves no tile carried.
# Usage: test_heldclicks.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
E2E_GRID=6  # the longest deal
E2E_GAME_ARGS=(--grid 6)
e2e_start_x
e2e_start_game
e2e_open_main

# burst <button x> <button y>: the button, then cells 0, 1, 1, 2, with no wait in between.
# The game is held still meanwhile, so all of it is waiting when it goes on, as when a deal
# or a cue keeps it busy for a while: the click on the button makes the game busy, and the
# clicks on the cells come while it is.
burst() {
    local c0 c1 c2
    kill -STOP "$E2E_GAME_PID"
    c0=$(e2e_cell_centre 0)
    c1=$(e2e_cell_centre 1)
    c2=$(e2e_cell_centre 2)
    xdotool mousemove "$1" "$2" click 1 mousemove ${c0% *} ${c0#* } click 1 \
        mousemove ${c1% *} ${c1#* } click 1 click 1 mousemove ${c2% *} ${c2#* } click 1
    sleep 0.2
    kill -CONT "$E2E_GAME_PID"
}
next_x=$((CX + 612 + 36)) next_y=$((CY + 167 + 44))
back_x=$((CX + 529 + 36)) back_y=$((CY + 165 + 44))
round=0
for step in next back next; do
    round=$((round + 1))
    if [ "$step" = next ]; then
        burst "$next_x" "$next_y"
        picture=01
    else
        burst "$back_x" "$back_y"
        picture=00
    fi
    # A carried tile leaves its cell bare: the board would lack one of the picture's squares.
    e2e_wait 10 e2e_board_shows "$E2E_ART/gallery/$picture.png" ||
        e2e_fail "round $round ($step): after four held clicks the board does not show each square of gallery picture $picture once: a tile is carried (see $E2E_SHOT)"
    e2e_log "round $round ($step): four clicks, two pick-and-drops, nothing carried"
done

echo "PASS: $E2E_NAME"
