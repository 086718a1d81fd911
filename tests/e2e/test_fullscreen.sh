#!/usr/bin/env bash
# Full screen on a real X server: `--fullscreen` fills the screen with the whole game scaled
# uniformly and centred; the board is solved by clicks at the scaled size, "You Win !" comes
# above the game, and F11 returns to the exact 777 x 517 window, centred on the screen; a
# window the player moved goes back to its place, title bar and all, after each way out.
# Usage: test_fullscreen.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
e2e_start_x
e2e_start_game --fullscreen

# The Start card is full screen too, scaled as the game will be (its menu bar about 19 px),
# centred: START is where the scale puts it, and a tap at its middle starts the game.
START_WIN=$(e2e_wait_size "$E2E_SCREEN_W" "$E2E_SCREEN_H" 20) || e2e_fail "the Start card is not full screen"
read -r SX SY <<<"$(awk -v w="$E2E_SCREEN_W" -v h="$E2E_SCREEN_H" 'BEGIN {
    s = w / 777; if (h / 536 < s) s = h / 536
    printf "%d %d\n", (w - 581 * s) / 2 + 516.5 * s, (h - 393 * s) / 2 + 332.5 * s }')"
e2e_shot start
# START's face, about twice as large as laid out (73 x 25), round that point.
face=$(e2e_share "$E2E_SHOT" 100 30 $((SX - 50)) $((SY - 15)) E0E0E0)
awk -v f="$face" 'BEGIN { exit !(f >= 0.6) }' || e2e_fail "START is not round $SX,$SY (see $E2E_SHOT)"
e2e_click "$SX" "$SY"
MAIN_WIN=$(e2e_wait_name "$E2E_MAIN_RE" 20) || e2e_fail "START did not open the Main window"
full_size() {
    e2e_geometry "$MAIN_WIN" && [ "$GX" -eq 0 ] && [ "$GY" -eq 0 ] &&
        [ "$GW" -eq "$E2E_SCREEN_W" ] && [ "$GH" -eq "$E2E_SCREEN_H" ]
}
e2e_wait 10 full_size || e2e_fail "Main is ${GW}x$GH at $GX,$GY, not the whole screen"

# The board's field (#685766, a ring of it shows round the board) gives the scale and the
# board's place: at scale 1 it runs from 43 to 457 of the client, the board from 50 to 450.
field() {
    e2e_shot "$1"
    local box
    box=$(convert "$E2E_SHOT" -crop "$((E2E_SCREEN_W * 62 / 100))x$E2E_SCREEN_H+0+0" +repage \
        -alpha off -fill black +opaque '#685766' -format '%@' info:)
    FW=${box%%x*}
    local rest=${box#*x}
    FH=${rest%%+*}
    rest=${rest#*+}
    FX=${rest%%+*}
    FY=${rest#*+}
}
# Once the game has drawn itself at the scale.
drawn() { field fullscreen 2>/dev/null && [ "$FW" -ge 600 ]; }
e2e_wait 10 drawn || true
SCALE_1000=$((FW * 1000 / 414))
want=$(awk -v w="$E2E_SCREEN_W" -v h="$E2E_SCREEN_H" 'BEGIN { s = w / 777; print int(s * 1000) }')
e2e_log "field ${FW}x$FH at $FX,$FY: scale $SCALE_1000/1000 (width fit $want/1000)"
[ $((FW - FH)) -ge -2 ] && [ $((FW - FH)) -le 2 ] || e2e_fail "the board is not square (see $E2E_SHOT)"
[ "$SCALE_1000" -ge 1300 ] || e2e_fail "the game is not scaled up (see $E2E_SHOT)"
[ $((SCALE_1000 - want)) -le 15 ] || e2e_fail "scaled by $SCALE_1000/1000, more than fits"
BOARD=$((FW * 400 / 414))
BX=$((FX + (FW - BOARD) / 2))
BY=$((FY + (FH - BOARD) / 2))
client_top=$((FY - 43 * SCALE_1000 / 1000))
client_bottom=$((client_top + 517 * SCALE_1000 / 1000))
margin=$(e2e_pixel "$E2E_SHOT" 20 $((E2E_SCREEN_H - 3)))
[ "$margin" = BEB8AD ] || e2e_fail "the margin below the game is #$margin, not #BEB8AD (see $E2E_SHOT)"
client_left=$((FX - 43 * SCALE_1000 / 1000))
# The screen's ground shows below a game that fills the width, beside one that fills the height.
[ $((E2E_SCREEN_H - client_bottom)) -ge 20 ] || [ "$client_left" -ge 20 ] ||
    e2e_fail "no margin round the game: client ends at $client_bottom (see $E2E_SHOT)"

# Cell signatures at any scale: the board and the picture shrunk to 8 x 8 per cell, each cell
# matched to the picture's nearest square. Prints, per cell, the square it shows.
read_cells() {
    e2e_shot "$1"
    local n=$((E2E_GRID * 8))
    /usr/bin/python3 - "$E2E_GRID" \
        <(convert "$E2E_SHOT" -crop "${BOARD}x$BOARD+$BX+$BY" +repage -alpha off \
            -resize "${n}x$n!" -depth 8 txt:-) \
        <(convert "$E2E_ART/startup.png" -alpha off -resize "${n}x$n!" -depth 8 txt:-) <<'PY'
import re, sys
g = int(sys.argv[1])
def load(path):
    px = {}
    for line in open(path):
        m = re.match(r"(\d+),(\d+):\s*\((\d+),(\d+),(\d+)", line)
        if m:
            x, y, r, gg, b = map(int, m.groups())
            px[x, y] = (r, gg, b)
    return [[px[(c % g) * 8 + x, (c // g) * 8 + y] for y in range(8) for x in range(8)]
            for c in range(g * g)]
board, pic = load(sys.argv[2]), load(sys.argv[3])
def cost(a, b):
    return sum(abs(p - q) for u, v in zip(a, b) for p, q in zip(u, v))
pairs = sorted((cost(board[c], pic[s]), c, s) for c in range(g * g) for s in range(g * g))
shows, used = {}, set()
for _, c, s in pairs:
    if c not in shows and s not in used:
        shows[c] = s
        used.add(s)
print(" ".join(str(shows[c]) for c in range(g * g)))
PY
}

cell_centre() {
    local c=$(($1 % E2E_GRID)) r=$(($1 / E2E_GRID)) side=$((BOARD / E2E_GRID))
    echo "$((BX + c * side + side / 2)) $((BY + r * side + side / 2))"
}
click_cell() {
    local p
    p=$(cell_centre "$1")
    e2e_click "${p% *}" "${p#* }"
}

# above_game <window>: later than Main in the window manager's stacking order.
above_game() {
    local stack w k=0 main_at=-1 at=-1
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for w in $stack; do
        [ $((w)) -eq "$MAIN_WIN" ] && main_at=$k
        [ $((w)) -eq "$1" ] && at=$k
        k=$((k + 1))
    done
    [ "$at" -gt "$main_at" ] || e2e_fail "window $1 is below the full-screen game ($stack)"
}
# scaled_window <w> <h>: the game's window other than Main of that laid-out size at the scale.
scaled_window() {
    local w want_w=$(($1 * SCALE_1000 / 1000)) want_h=$(($2 * SCALE_1000 / 1000))
    for w in $(e2e_windows); do
        [ "$w" -ne "$MAIN_WIN" ] && e2e_geometry "$w" && [ $((GW - want_w)) -le 4 ] &&
            [ $((want_w - GW)) -le 4 ] && [ $((GH - want_h)) -le 4 ] && [ $((want_h - GH)) -le 4 ] &&
            echo "$w" && return 0
    done
    return 1
}
# The hint at the game's scale, above it, its Close grown by the scale; on a wide screen the
# game moves over while it is open so it covers no control, and moves back when it closes.
client_x=$((FX - 43 * SCALE_1000 / 1000))
client_y=$((FY - 43 * SCALE_1000 / 1000))
e2e_click $((client_x + 607 * SCALE_1000 / 1000)) $((client_y + 288 * SCALE_1000 / 1000))
e2e_wait 10 scaled_window 233 275 >/dev/null || e2e_fail "the hint did not open at the game's scale"
HINT_WIN=$(scaled_window 233 275)
above_game "$HINT_WIN"
e2e_geometry "$HINT_WIN"
hx=$GX hy=$GY
e2e_shot hint
close=$(convert "$E2E_SHOT" -crop "${GW}x$GH+$GX+$GY" +repage -alpha off -fill black \
    +opaque '#FFFF80' -format '%@' info:)
close_w=${close%%x*} close_rest=${close#*x}
close_h=${close_rest%%+*} close_rest=${close_rest#*+}
close_x=$((hx + ${close_rest%%+*} + close_w / 2)) close_y=$((hy + ${close_rest#*+} + close_h / 2))
# Close is 89 x 25 as laid out, its bevel and focus frame round the yellow.
[ $((close_w * 1000)) -ge $(((89 - 8) * SCALE_1000)) ] && [ $((close_h * 1000)) -ge $(((25 - 8) * SCALE_1000)) ] ||
    e2e_fail "the hint's Close is ${close_w}x$close_h at scale $SCALE_1000/1000 (see $E2E_SHOT)"
if [ $((E2E_SCREEN_W * 100 / E2E_SCREEN_H)) -ge 160 ]; then
    field hint-open
    moved_x=$((FX - 43 * SCALE_1000 / 1000))
    [ "$moved_x" -lt "$client_x" ] || e2e_fail "the game did not move over for the hint"
    # The controls end at 714 of the client as laid out; only the game's frame lies beyond.
    [ "$hx" -ge $((moved_x + 714 * SCALE_1000 / 1000)) ] ||
        e2e_fail "the open hint at x $hx covers the picture controls (see $E2E_SHOT)"
fi
e2e_click "$close_x" "$close_y"
e2e_wait 10 e2e_window_gone "$HINT_WIN" || e2e_fail "a tap on the hint's Close did not close it"
field hint-closed
[ $((FX - 43 * SCALE_1000 / 1000)) -eq "$client_x" ] || e2e_fail "the game did not come back to the middle"
e2e_log "the hint at ${GW}x$GH, Close ${close_w}x$close_h, above the game and off its controls"

read -r -a SHOWS <<<"$(read_cells dealt)"
e2e_log "dealt: ${SHOWS[*]}"
sorted=$(printf '%s\n' "${SHOWS[@]}" | sort -n | tr '\n' ' ')
[ "$sorted" = "$(seq -s ' ' 0 $((E2E_GRID * E2E_GRID - 1))) " ] ||
    e2e_fail "the scaled board does not show each square of startup.png once (see $E2E_SHOT)"

# Solve: the tile in cell i goes to the cell it belongs to, swapping with what is there.
moves=0
for ((i = 0; i < E2E_GRID * E2E_GRID; i++)); do
    while [ "${SHOWS[$i]}" -ne "$i" ]; do
        to=${SHOWS[$i]}
        click_cell "$i"
        click_cell "$to"
        SHOWS[i]=${SHOWS[$to]}
        SHOWS[to]=$to
        moves=$((moves + 1))
        sleep 0.3
        [ "$moves" -lt 16 ] || e2e_fail "16 moves and the board is still not whole"
    done
done
e2e_log "board whole after $moves moves at the scaled size"

# "You Win !" at the game's scale: the board's own.
e2e_wait 20 scaled_window 217 103 >/dev/null ||
    e2e_fail "\"You Win !\" did not come over the full-screen game at its scale"
WIN_WINDOW=$(scaled_window 217 103)
# Above the game, and on screen.
above_game "$WIN_WINDOW"
e2e_geometry "$WIN_WINDOW"
e2e_shot win
ok_colour=$(e2e_pixel "$E2E_SHOT" $((GX + 3)) $((GY + GH - 3)))
[ "$ok_colour" != BEB8AD ] || e2e_fail "\"You Win !\" does not show on the screen (see $E2E_SHOT)"
# A tap in the middle of OK (144, 64, 57 x 33 as laid out) moves the game on.
e2e_click $((GX + (144 + 28) * SCALE_1000 / 1000)) $((GY + (64 + 16) * SCALE_1000 / 1000))
e2e_wait 10 e2e_window_gone "$WIN_WINDOW" || e2e_fail "a tap on OK did not close \"You Win !\""

# F11: back to the exact window.
sleep 0.5
xdotool key F11
windowed() {
    e2e_geometry "$MAIN_WIN" && [ "$GW" -eq "$E2E_CLIENT_W" ] && [ "$GH" -lt 600 ]
}
e2e_wait 10 windowed || e2e_fail "F11 left Main ${GW}x$GH, not the 777-wide window"
e2e_shot windowed
e2e_measure_main "$MAIN_WIN" "$E2E_SHOT"
[ "$CX" -eq "$GX" ] || e2e_fail "client area at x $CX, window at $GX"
[ "$GH" -eq $((E2E_CLIENT_H + CY - GY)) ] || e2e_fail "Main is $GH high, not 517 + menu bar"
# No resize grip: the window manager's frame is as thin below as at the sides.
no_grip() {
    local ext left bottom
    ext=$(xprop -id "$MAIN_WIN" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r left _ _ bottom <<<"$ext"
    [ "$bottom" -eq "$left" ] || e2e_fail "back in the window, the frame has a grip (extents $ext)"
}
no_grip
e2e_wait 10 e2e_board_shows "$E2E_ART/gallery/01.png" ||
    e2e_fail "back in the window the board does not show the next gallery picture exactly (see $E2E_SHOT)"
e2e_log "F11 returned to ${GW}x$GH, client 777 x 517 at $CX,$CY"

# title_bar_shown: the window manager's frame is round the window, its title bar on the screen.
title_bar_shown() {
    local ext top origin
    ext=$(xprop -id "$MAIN_WIN" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r _ _ top _ <<<"$ext"
    origin=$(e2e_frame_origin "$MAIN_WIN")
    [ "${top:-0}" -ge 10 ] && [ "${origin#* }" -ge 0 ] && [ "${origin% *}" -ge 0 ]
}
# Started full screen, it was never a window: out of full screen it is one, centred.
centred() {
    local origin fw fh
    e2e_wait 5 title_bar_shown || return 1
    origin=$(e2e_frame_origin "$MAIN_WIN")
    fw=$((GW + 2 * (GX - ${origin% *})))
    fh=$((GH + GY - ${origin#* } + GX - ${origin% *}))
    # In the work area: a window manager's panel is no part of it.
    local ax ay aw ah
    IFS=, read -r ax ay aw ah _ <<<"$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ' ')"
    local dx=$((${origin% *} - ax - (aw - fw) / 2)) dy=$((${origin#* } - ay - (ah - fh) / 2))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
e2e_wait 5 centred || e2e_fail "out of full screen, the window is at $(e2e_frame_origin "$MAIN_WIN"), not centred"

# wm_fullscreen <1|0>: the window manager's own full-screen command (a key or menu of its
# own), sent to Main as a _NET_WM_STATE request: into full screen (1) or out of it (0).
wm_fullscreen() {
    /usr/bin/python3 - "$MAIN_WIN" "$1" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
win = d.create_resource_object("window", int(sys.argv[1]))
state, full = d.intern_atom("_NET_WM_STATE"), d.intern_atom("_NET_WM_STATE_FULLSCREEN")
event = protocol.event.ClientMessage(window=win, client_type=state,
                                     data=(32, [int(sys.argv[2]), full, 0, 1, 0]))
d.screen().root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.flush()
PY
}

# F11 again and Escape: full screen and back once more.
xdotool key F11
e2e_wait 10 full_size || e2e_fail "F11 did not make the game full screen again"
xdotool key Escape
e2e_wait 10 windowed || e2e_fail "Escape did not return to the window"

# The window manager's way in is the game's full screen, scaled; its way out the exact window.
wm_fullscreen 1
e2e_wait 10 full_size || e2e_fail "the window manager's full screen left Main ${GW}x$GH"
scaled() { field wm-full && [ "$FW" -ge 600 ]; }
e2e_wait 10 scaled || e2e_fail "in the window manager's full screen the game is not scaled (see $E2E_SHOT)"
wm_fullscreen 0
e2e_wait 10 windowed || e2e_fail "out of the window manager's full screen Main is ${GW}x$GH"
e2e_shot wm-windowed
e2e_measure_main "$MAIN_WIN" "$E2E_SHOT"
[ "$GH" -eq $((E2E_CLIENT_H + CY - GY)) ] || e2e_fail "Main is $GH high, not 517 + menu bar"
# (openbox keeps the grip it drew while the window could take the screen's size: left by the
# window manager's hand, the window's size is fixed again only once the game hears of it, and
# openbox does not redraw its frame for that. The grip resizes nothing: the hints are fixed.)

# A window moved by the player: each way into full screen and out of it brings it back to the
# very same place, title bar and all, never to the screen's corner.
xdotool windowmove "$MAIN_WIN" 300 250
moved() {
    local origin
    origin=$(e2e_frame_origin "$MAIN_WIN")
    [ $((${origin% *} - 300)) -le 2 ] && [ $((${origin#* } - 250)) -le 21 ] && sleep 0.5 &&
        [ "$(e2e_frame_origin "$MAIN_WIN")" = "$origin" ]
}
e2e_wait 10 moved || e2e_fail "the window did not move to 300,250"
e2e_geometry "$MAIN_WIN"
PLACE="$GX $GY"
back_in_place() { e2e_geometry "$MAIN_WIN" && [ "$GX $GY" = "$PLACE" ] && title_bar_shown; }
for way in "F11 Escape" "F11 F11" "wm wm"; do
    for round in 1 2; do
        if [ "$way" = "wm wm" ]; then wm_fullscreen 1; else xdotool key F11; fi
        e2e_wait 10 full_size || e2e_fail "$way: not full screen (round $round)"
        sleep 0.3
        if [ "$way" = "wm wm" ]; then wm_fullscreen 0; else xdotool key "${way#* }"; fi
        e2e_wait 10 windowed || e2e_fail "$way: Main is ${GW}x$GH after leaving (round $round)"
        e2e_wait 5 back_in_place || e2e_fail "$way: the window came back at $GX,$GY (frame at \
$(e2e_frame_origin "$MAIN_WIN")), not at $PLACE with its title bar (round $round)"
        ! xprop -id "$MAIN_WIN" WM_NORMAL_HINTS | grep -q 'user specified location: 0, 0' ||
            e2e_fail "$way: the window asks to be at 0, 0 (round $round)"
    done
    [ "$way" = "wm wm" ] || no_grip
done
e2e_shot moved-back
e2e_log "out of full screen by F11, Escape and the window manager: back at $PLACE with its title bar"
e2e_log "full screen at scale $SCALE_1000/1000, solved, back with F11 and Escape; the window manager's own full screen followed"
