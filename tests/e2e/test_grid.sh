#!/usr/bin/env bash
# Board sizes: a 3 x 3 and a 5 x 5 board show 9 and 25 cells to a screen reader, and restored
# by clicks, read off the screen, they bring "You Win !", whose OK deals gallery picture 1 at
# that size. (Sizes the game refuses: tests/packaging/command_line.sh.)
# Usage: test_grid.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"

e2e_start_x
e2e_start_a11y
for E2E_GRID in 3 5; do
    E2E_GAME_ARGS=(--grid "$E2E_GRID")
    cells=$((E2E_GRID * E2E_GRID))
    e2e_start_game
    e2e_open_main

    heard=$(e2e_wait 10 e2e_not e2e_stale_a11y "$cells" && e2e_a11y_cells) ||
        e2e_fail "a screen reader does not find $cells cells on the $E2E_GRID x $E2E_GRID board"
    grep -q "^tile $cells of $cells, " <<<"$heard" ||
        e2e_fail "no cell tells a screen reader it holds tile $cells of $cells: $heard"
    e2e_log "a screen reader finds $cells cells"

    e2e_solve_board "$E2E_ART/startup.png"
    xdotool key Return
    e2e_wait 10 e2e_window_gone "$WIN_WINDOW" || e2e_fail "Return did not close \"You Win !\""
    e2e_wait 20 e2e_board_shows "$E2E_ART/gallery/01.png" ||
        e2e_fail "after OK the board does not show gallery picture 1 (see $E2E_SHOT)"
    e2e_log "$E2E_GRID x $E2E_GRID won; OK dealt gallery picture 1"

    e2e_stop_pid "$E2E_GAME_PID"
    E2E_GAME_PID=""
done

echo "PASS: $E2E_NAME"
