#!/usr/bin/env bash
# "You Win !" and a minimised game: Alt+F4 on "You Win !" (it comes back), the game minimised
# at once, then restored: the game window comes back with "You Win !" above it, and after OK
# the game window is up. Played on a 2 x 2 board, twice round before OK.
# Usage: test_winminimised.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
E2E_GRID=2
E2E_GAME_ARGS=(--grid 2)
e2e_start_x
e2e_start_game
e2e_open_main
e2e_solve_board "$E2E_ART/startup.png"
WIN=$WIN_WINDOW

# shown <window>: mapped and viewable, and not hidden (minimised) by the window manager.
shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
        ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN
}
# above <a> <b>: a is stacked above b.
above() {
    local order a b
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n')
    a=$(grep -n -x "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)
    b=$(grep -n -x "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}
both_up() { shown "$MAIN_WIN" && shown "$WIN" && above "$WIN" "$MAIN_WIN"; }
states() {
    local w
    for w in "$MAIN_WIN" "$WIN"; do
        printf '%s: %s %s; ' "$w" "$(xwininfo -id "$w" 2>/dev/null | awk '/Map State/ {print $3}')" \
            "$(xprop -id "$w" _NET_WM_STATE 2>/dev/null | sed 's/.*= *//')"
    done
}
# The "You Win !" window now up (it may come back as a new window).
win_window() {
    local w
    for w in $(xdotool search --all --pid "$E2E_GAME_PID" --name '' 2>/dev/null); do
        e2e_override_redirect "$w" && continue
        e2e_geometry "$w" || continue
        if [ "$GW" -eq 217 ] && [ "$GH" -eq 103 ] &&
            xwininfo -id "$w" | grep -q 'Map State: Is\(Viewable\|UnMapped\)' &&
            xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'window state'; then
            echo "$w"
        fi
    done | tail -1
}

for round in 1 2; do
    xdotool windowactivate --sync "$WIN" 2>/dev/null || true
    # Closed with the window manager's Alt+F4, and the game minimised before it is back.
    xdotool key alt+F4
    xdotool windowminimize "$MAIN_WIN"
    came_back() { WIN=$(win_window) && [ -n "$WIN" ]; }
    e2e_wait 10 came_back || e2e_fail "round $round: \"You Win !\" did not come back after Alt+F4"
    sleep 0.5
    e2e_log "round $round: after the minimise: $(states)"
    # The player restores the game (the taskbar's request to activate it).
    xdotool windowactivate "$MAIN_WIN" 2>/dev/null || true
    if ! e2e_wait 5 both_up; then
        e2e_shot restored
        e2e_fail "round $round: restoring the game left $(states)(see $E2E_SHOT)"
    fi
    e2e_log "round $round: restored: $(states)"
done

e2e_shot win-over-main
xdotool windowactivate --sync "$WIN" 2>/dev/null || true
xdotool key Return
e2e_wait 10 e2e_window_gone "$WIN" || e2e_fail "Return did not close \"You Win !\""
e2e_wait 5 shown "$MAIN_WIN" || e2e_fail "after OK no game window shows: $(states)"
e2e_wait 20 e2e_board_shows "$E2E_ART/gallery/01.png" ||
    e2e_fail "after OK the board does not show gallery picture 1 (see $E2E_SHOT)"
e2e_log "after OK the game window shows the next picture"

echo "PASS: $E2E_NAME"
