#!/usr/bin/env bash
# The other windows and the ways out: the hint shows the picture at 200 x 200, Help > About
# opens About, File > Exit ends the program cleanly, and CANCEL on the Start card ends it
# before the Main window ever shows.
# Usage: test_windows.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
e2e_start_x
e2e_start_game
e2e_open_main

# --- Hint button: " Your Tessaro Hint ! " with the start-up picture scaled to 200 x 200.
# The hint draws its own frame: a 1 px border and an 18 px caption bar around 231 x 255.
e2e_click $((CX + 530 + 77)) $((CY + 261 + 27))
HINT=$(e2e_wait_name '^ Your Tessaro Hint ! $' 10) || e2e_fail "the hint button opened no hint"
e2e_geometry "$HINT"
if [ "$GW" -ne 233 ] || [ "$GH" -ne 275 ]; then
    e2e_fail "the hint window is ${GW}x$GH, not 233x275"
fi
HX=$((GX + 1))
HY=$((GY + 19))
e2e_shot hint
# The image box draws a one-pixel border over the picture's edge, so compare inside it.
convert "$E2E_SHOT" -crop "198x198+$((HX + 17))+$((HY + 17))" +repage "$E2E_WORK/hint.png"
rmse_of() {
    convert "$1" -resize '200x200!' -crop 198x198+1+1 +repage "$E2E_WORK/want.png"
    e2e_rmse "$E2E_WORK/hint.png" "$E2E_WORK/want.png"
}
startup=$(rmse_of "$E2E_ART/startup.png")
other=$(rmse_of "$E2E_ART/gallery/01.png")
e2e_log "hint differs from startup.png by $startup, from gallery picture 1 by $other"
# Scaling filters differ a little; another picture differs by far more.
awk -v s="$startup" -v o="$other" 'BEGIN { exit !(s < 0.04 && o > 0.15) }' ||
    e2e_fail "the hint does not show startup.png at 200 x 200 (see $E2E_SHOT)"

# --- The hint belongs to Main: beside it (never over the board), a transient tool window
# that stays above Main when the board is played, with no taskbar entry.
read -r mfx mfy < <(e2e_frame_origin "$MAIN_WIN")
e2e_geometry "$MAIN_WIN"
main_right=$((GX + GW))
read -r hfx hfy < <(e2e_frame_origin "$HINT")
e2e_log "hint frame at $hfx,$hfy; Main's frame at $mfx,$mfy, Main ends at x $main_right"
[ "$hfx" -ge "$main_right" ] || e2e_fail "the hint opened over Main (frame at $hfx,$hfy)"
owner=$(xprop -id "$HINT" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((owner))" -eq "$((MAIN_WIN))" ] || e2e_fail "the hint is transient for '$owner', not Main"
xprop -id "$HINT" _NET_WM_WINDOW_TYPE | grep -q UTILITY || e2e_fail "the hint is no tool window"
e2e_click_cell 5
e2e_click_cell 5
above_main() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n')
    local m h
    m=$(grep -n -x "$(printf '0x%x' "$MAIN_WIN")" <<<"$order" | cut -d: -f1)
    h=$(grep -n -x "$(printf '0x%x' "$HINT")" <<<"$order" | cut -d: -f1)
    [ -n "$m" ] && [ -n "$h" ] && [ "$h" -gt "$m" ]
}
e2e_wait 5 above_main || e2e_fail "after a click on the board the hint is below Main"
e2e_log "the hint stays beside and above Main"

# --- Its caption bar: dragged, it moves the window; its close box closes it.
e2e_geometry "$HINT"
x0=$GX
y0=$GY
xdotool mousemove --sync $((x0 + 60)) $((y0 + 9)) mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((x0 + 60 - 8 * step)) $((y0 + 9 + 10 * step))
done
xdotool mouseup 1
moved() { e2e_geometry "$HINT" && [ "$GX" -eq $((x0 - 40)) ] && [ "$GY" -eq $((y0 + 50)) ]; }
e2e_wait 5 moved || e2e_fail "dragging the caption moved the hint from $x0,$y0 to $GX,$GY, not by -40,+50"
e2e_log "dragging the caption moved the hint to $GX,$GY"
e2e_shot hint-moved
e2e_click $((GX + 1 + 231 - 2 - 7)) $((GY + 1 + 9))
e2e_wait 5 e2e_window_gone "$HINT" || e2e_fail "the caption's close box left the hint open"
e2e_game_running || e2e_fail "the caption's close box ended the game"
e2e_log "the caption's close box closed the hint"

# --- Help > About: the fourth of four items.
e2e_open_menu 3
e2e_click_menu_item 4 4
ABOUT=$(e2e_wait_name '^  About Tessaro 4\.0$' 10) || e2e_fail "Help > About opened no About window"
e2e_log "About window $ABOUT"

# --- File > Exit: the program ends with status 0 and leaves no window behind.
e2e_open_menu 1
xdotool key Up Return  # Exit, the last item
e2e_wait_game_exit 10 || e2e_fail "File > Exit did not end the program within 10 s"
[ "$GAME_RC" -eq 0 ] || e2e_fail "File > Exit ended the program with status $GAME_RC"
left=$(xdotool search --onlyvisible --class tessaro 2>/dev/null || true)
[ -z "$left" ] || e2e_fail "windows left after Exit: $left"
e2e_log "File > Exit ended the program with status 0"

# --- A fresh start, CANCEL: the program ends and the Main window never shows.
e2e_start_game
START_WIN=$(e2e_wait_size 581 393 20) || e2e_fail "the Start card did not appear again"
e2e_geometry "$START_WIN"
e2e_click $((GX + 480 + 36)) $((GY + 352 + 12))
main_seen=""
ended_without_main() {
    if e2e_find_name "$E2E_MAIN_RE" >/dev/null; then
        main_seen=yes
    fi
    ! e2e_game_running
}
e2e_wait 10 ended_without_main || e2e_fail "CANCEL did not end the program within 10 s"
[ -z "$main_seen" ] || e2e_fail "CANCEL showed the Main window"
e2e_wait_game_exit 1
[ "$GAME_RC" -eq 0 ] || e2e_fail "CANCEL ended the program with status $GAME_RC"
e2e_log "CANCEL ended the program with status 0"

echo "PASS: $E2E_NAME"
