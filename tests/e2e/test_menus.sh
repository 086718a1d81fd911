#!/usr/bin/env bash
# The game's menus and keys on a real desktop: F1 opens the help beside the game, Escape puts
# it away; About opens over the game, whole on the screen, transient for it, and stays above
# it when the game is clicked; the Board menu deals the picture again at the size chosen,
# which a screen reader hears too; Ctrl+M and File > Play quietly switch the sound; File >
# Exit, its last item, ends the game.
# Usage: test_menus.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
e2e_start_x
e2e_start_a11y
e2e_start_game
e2e_open_main

# --- F1: the help contents; Escape puts it away.
xdotool key F1
HELP=$(e2e_wait_name '^Tessaro 4\.0 Help$' 10) || e2e_fail "F1 opened no help window"
e2e_log "F1 opened the help window $HELP"
# Beside the game, narrower where the screen is a little short of room, so nothing of it (its
# Contents button first) goes under the game when the game is clicked.
e2e_geometry "$MAIN_WIN"
main_right=$((GX + GW))
read -r fx _ < <(e2e_frame_origin "$HELP")
e2e_geometry "$HELP"
[ "$fx" -ge "$main_right" ] && [ $((GX + GW)) -le "$E2E_SCREEN_W" ] ||
    e2e_fail "the help window's frame at x $fx (${GW} wide) is not beside the game, which ends at $main_right"
xdotool key Escape
e2e_wait 5 e2e_window_gone "$HELP" || e2e_fail "Escape left the help window up"
xdotool windowactivate --sync "$MAIN_WIN" 2>/dev/null || true

# --- Help > About: the fourth of four items in the third menu.
e2e_open_menu 3
e2e_click_menu_item 4 4
ABOUT=$(e2e_wait_name '^  About Tessaro 4\.0$' 10) || e2e_fail "Help > About opened no About window"
e2e_log "About window $ABOUT"
transient=$(xprop -id "$ABOUT" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
[ -n "$transient" ] && [ $((transient)) -eq $((MAIN_WIN)) ] ||
    e2e_fail "About is not transient for the game window ($MAIN_WIN): WM_TRANSIENT_FOR '$transient'"
e2e_log "About is transient for the game window"

# Whole on the screen, its middle over the game window's.
e2e_geometry "$MAIN_WIN"
mx=$((GX + GW / 2)) my=$((GY + GH / 2)) mainX=$GX mainY=$GY mainW=$GW mainH=$GH
read -r fx fy < <(e2e_frame_origin "$ABOUT")
e2e_geometry "$ABOUT"
ax=$((GX + GW / 2)) ay=$((GY + GH / 2))
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((GX + GW)) -le "$E2E_SCREEN_W" ] &&
    [ $((GY + GH)) -le "$E2E_SCREEN_H" ] || e2e_fail "About at $fx,$fy (${GW}x$GH) is off the screen"
[ "$ax" -gt "$mainX" ] && [ "$ax" -lt $((mainX + mainW)) ] && [ "$ay" -gt "$mainY" ] &&
    [ "$ay" -lt $((mainY + mainH)) ] ||
    e2e_fail "About's middle $ax,$ay is not over the game window's $mx,$my"
e2e_log "About opened at $GX,$GY, its middle $ax,$ay over the game's $mx,$my"

# above <a> <b>: window a is stacked above window b by the window manager.
above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' |
        while read -r w; do echo $((w)); done)
    local ia ib
    ia=$(grep -nx "$(($1))" <<<"$order" | cut -d: -f1)
    ib=$(grep -nx "$(($2))" <<<"$order" | cut -d: -f1)
    [ -n "$ia" ] && [ -n "$ib" ] && [ "$ia" -gt "$ib" ]
}
# A click on the game's ground, clear of About: the game is active, About stays above it.
e2e_click $((CX + 20)) $((CY + 490))
active_main() { [ $(($(xdotool getactivewindow 2>/dev/null || echo 0))) -eq $((MAIN_WIN)) ]; }
e2e_wait 5 active_main || e2e_fail "a click on the game window did not activate it"
sleep 0.3
above "$ABOUT" "$MAIN_WIN" || e2e_fail "About fell behind the game window after a click on it"
e2e_shot about-above
e2e_log "after a click on the game About is still above it"
e2e_click $((GX + 16 + 240 + 32)) $((GY + 112 + 136 + 12))
e2e_wait 5 e2e_window_gone "$ABOUT" || e2e_fail "Close left About open"

# --- Board > 3 x 3 tiles: the picture dealt again at that size, heard as 9 cells.
e2e_open_menu 2
e2e_click_menu_item 2 5
E2E_GRID=3
e2e_wait 20 e2e_board_shows "$E2E_ART/startup.png" ||
    e2e_fail "Board > 3 x 3 does not show startup.png in 9 squares (see $E2E_SHOT)"
heard=$(e2e_wait 10 e2e_not e2e_stale_a11y 9 && e2e_a11y_cells) ||
    e2e_fail "a screen reader does not find 9 cells after Board > 3 x 3"
e2e_log "Board > 3 x 3 dealt the picture again in 9 squares, and a screen reader hears 9 cells"
e2e_open_menu 2
e2e_click_menu_item 5 5
E2E_GRID=6
e2e_wait 20 e2e_board_shows "$E2E_ART/startup.png" ||
    e2e_fail "Board > 6 x 6 does not show startup.png in 36 squares (see $E2E_SHOT)"
e2e_log "Board > 6 x 6 dealt it in 36 squares"

# --- Ctrl+M: the title says the sound is off; File > Play quietly, the second item (after
# Play a Photo), brings it back.
xdotool key ctrl+m
e2e_wait 5 e2e_find_name 'Sound off' >/dev/null || e2e_fail "Ctrl+M did not turn the sound off"
e2e_open_menu 1
xdotool key Down Down Return
e2e_wait 5 e2e_find_name "$E2E_MAIN_RE" >/dev/null ||
    e2e_fail "File > Play quietly did not turn the sound back on"
e2e_log "Ctrl+M and File > Play quietly switch the sound"

# --- File > Exit, the last item.
e2e_open_menu 1
xdotool key Up Return
e2e_wait_game_exit 10 || e2e_fail "File > Exit did not end the program within 10 s"
[ "$GAME_RC" -eq 0 ] || e2e_fail "File > Exit ended the program with status $GAME_RC"
e2e_log "File > Exit ended the program"
