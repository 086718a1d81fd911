#!/usr/bin/env bash
# Leaving with clicks queued behind the close: Next, then at once Alt+F4 and clicks on a cell,
# Back or "Load Custom  Image", all of them kept back by the window system while the deal and
# its cue run. The game ends: its window never comes back unseen to keep it running.
# Usage: test_closequeued.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
e2e_start_x
E2E_GRID=6 # the longest deal
E2E_GAME_ARGS=(--grid 6)

for after in cell back load; do
    e2e_start_game
    e2e_open_main
    cell=$(e2e_cell_centre 1)
    case $after in
        cell) then_click=(mousemove --sync ${cell% *} ${cell#* } click 1) ;;
        back) then_click=(mousemove --sync $((CX + 565)) $((CY + 209)) click 1) ;;
        load) then_click=(mousemove --sync $((CX + 609)) $((CY + 423)) click 1) ;;
    esac
    xdotool mousemove --sync $((CX + 648)) $((CY + 211)) click 1 key alt+F4 key KP_Enter \
        mousemove --sync ${cell% *} ${cell#* } click 1 "${then_click[@]}"
    e2e_wait_game_exit 15 ||
        e2e_fail "after Next, Alt+F4 and a click on $after the game runs on; shown: $(e2e_windows | wc -l) windows"
    [ "$GAME_RC" -eq 0 ] || e2e_fail "the game ended with status $GAME_RC"
    e2e_log "Next, Alt+F4, then a click on $after: the game ended"
done

echo "PASS: $E2E_NAME"
