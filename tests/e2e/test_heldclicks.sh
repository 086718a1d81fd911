#!/usr/bin/env bash
# Clicks that come while the game is busy are each handled afterwards, in order: a click on
# Next or Back followed at once by four clicks on cells (the middle two on one cell, quick
# enough to be a double-click) makes two pick-and-drops, and leaves no tile carried. Back,
# Next and then Load, all clicked while the game is busy, open the dialog once it is free.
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

# Back, Next 20 ms later, Load 0.15 s after that, all held: the pointer has moved on to Load
# before the game takes the clicks on Back and Next, and each still clicks where it was made.
load_x=$((CX + 609)) load_y=$((CY + 423))
for try in 1 2 3; do
    before=$(e2e_windows | wc -l)
    kill -STOP "$E2E_GAME_PID"
    xdotool mousemove "$back_x" "$back_y" click 1 sleep 0.02 mousemove "$next_x" "$next_y" \
        click 1 sleep 0.15 mousemove "$load_x" "$load_y" click 1
    sleep 0.2
    kill -CONT "$E2E_GAME_PID"
    dialog_shows() { [ "$(e2e_windows | wc -l)" -gt "$before" ]; }
    e2e_wait 10 dialog_shows || {
        e2e_shot load-missed
        e2e_fail "try $try: Back, Next and Load clicked while the game was busy: no open dialog (see $E2E_SHOT)"
    }
    xdotool key Escape
    e2e_wait 5 e2e_not dialog_shows || e2e_fail "try $try: Escape left the open dialog up"
    e2e_log "try $try: Back, Next, Load held: the open dialog came"
done

echo "PASS: $E2E_NAME"
