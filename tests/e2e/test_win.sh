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

e2e_solve_board "$E2E_ART/startup.png"

# --- You Win !: borderless, centred on Main, the yellow label, OK focused.
WIN=$WIN_WINDOW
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
