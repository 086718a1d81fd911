#!/usr/bin/env bash
# A child's habits on the real window system: double-clicks on cells, Space after mouse play,
# the keypad's Enter, F10 for the menus, and leaving at any moment: Alt+F4 during a deal or a
# cue, during the win fanfare, and the game window destroyed from outside.
# Usage: test_play.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
e2e_start_x
e2e_start_game
e2e_open_main

# shows_plain <label> <cell>: a fresh screenshot shows the cell empty (its tile in hand);
# inside the keyboard's focus frame, if it has one.
shows_plain() {
    e2e_shot "$1"
    local p
    p=$(e2e_cell_centre "$2")
    [ "$(e2e_plain "$E2E_SHOT" 76 76 $((${p% *} - 38)) $((${p#* } - 38)))" = "$E2E_CELL_COLOUR" ]
}
double_click_cell() {
    local p
    p=$(e2e_cell_centre "$1")
    xdotool mousemove --sync "${p% *}" "${p#* }"
    xdotool click --repeat 2 --delay 60 1
}
# two different-looking cells a and b of the board in CELLS
pick_pair() {
    a=$1
    b=$2
    [ "${CELLS[$a]}" != "${CELLS[$b]}" ] || b=$((b - 1))
}

# --- A double-click is one press: on an idle board it picks up, while carrying it drops.
e2e_read_board "$E2E_SHOT"
DEALT=("${CELLS[@]}")
pick_pair 2 13
double_click_cell "$a"
e2e_wait 5 shows_plain dbl-pick "$a" || e2e_fail "a double-click on idle cell $a did not leave a tile in hand (see $E2E_SHOT)"
SWAPPED=("${DEALT[@]}")
SWAPPED[a]=${DEALT[$b]}
SWAPPED[b]=${DEALT[$a]}
double_click_cell "$b"
e2e_expect_board dbl-drop "a double-click on cell $b while carrying did not just drop the tile" \
    "${SWAPPED[@]}"
# Nothing is in hand: the next click picks up, it does not drop.
e2e_click_cell 0
e2e_wait 5 shows_plain after-dbl 0 || e2e_fail "after the double-clicks a tile was still in hand (see $E2E_SHOT)"
sleep 0.5 # past the double-click time: a second click on the same spot, not a double-click
e2e_click_cell 0
e2e_expect_board put-back "putting the tile back on cell 0 changed the board" "${SWAPPED[@]}"
e2e_log "double-clicks act as single presses"

# --- Next, then mouse play, then Space: the focus is on the cell clicked last, not on Next.
e2e_click $((CX + 612 + 36)) $((CY + 167 + 44))
e2e_wait 20 e2e_board_shows "$E2E_ART/gallery/01.png" ||
    e2e_fail "Next did not deal gallery picture 1 (see $E2E_SHOT)"
sleep 0.5 # the picture-change cue
e2e_read_board "$E2E_SHOT"
NEXT=("${CELLS[@]}")
pick_pair 5 10
e2e_click_cell "$a"
e2e_click_cell "$b"
PLAYED=("${NEXT[@]}")
PLAYED[a]=${NEXT[$b]}
PLAYED[b]=${NEXT[$a]}
e2e_expect_board played "the swap after Next did not show" "${PLAYED[@]}"
xdotool key space
e2e_wait 5 shows_plain space "$b" ||
    e2e_fail "Space after mouse play did not pick up cell $b (see $E2E_SHOT)"
xdotool key KP_Enter
# Cell b now wears the keyboard's focus frame: the others must be as played, b not empty.
put_back() {
    local i
    shows_plain kp-enter "$b" && return 1
    e2e_read_board "$E2E_SHOT"
    for i in $(seq 0 15); do
        [ "$i" -eq "$b" ] || [ "${CELLS[$i]}" = "${PLAYED[$i]}" ] || return 1
    done
}
e2e_wait 5 put_back ||
    e2e_fail "Space and the keypad's Enter on cell $b did not put its tile back (see $E2E_SHOT)"
e2e_log "Space and keypad Enter act on the cell clicked last"

# --- F10 opens the first menu, Right moves to the next one, Escape closes.
xdotool key F10
popup=$(e2e_wait 5 e2e_popup >/dev/null && e2e_popup) || e2e_fail "F10 opened no menu"
e2e_geometry "$popup"
first_x=$GX
first_h=$GH
xdotool key Right
moved() {
    local p
    p=$(e2e_popup) || return 1
    e2e_geometry "$p"
    [ "$GX" -gt "$first_x" ] && [ "$GH" -gt "$first_h" ]
}
e2e_wait 5 moved || e2e_fail "Right did not move from the File menu to the Board menu"
e2e_shot board-menu
xdotool key Escape Escape
e2e_wait 5 e2e_not e2e_popup || e2e_fail "Escape did not close the menu"
e2e_log "F10 and the arrows reach the menus"

# --- Alt+F4 a moment after an arrow click, during the deal and its cue: the game ends at
# once without any help from the mouse.
e2e_click $((CX + 529 + 36)) $((CY + 165 + 44))
sleep 0.1
xdotool key alt+F4
e2e_wait_game_exit 5 || e2e_fail "Alt+F4 during the picture change did not end the game"
e2e_log "Alt+F4 during a picture change ended the game (status $GAME_RC)"

# --- The keypad's Enter presses START; a destroyed game window ends the game.
e2e_start_game
START_WIN=$(e2e_wait_size 581 393 20) || e2e_fail "the Start card did not appear"
xdotool key KP_Enter
main=$(e2e_wait_name "$E2E_MAIN_RE" 20) || e2e_fail "the keypad's Enter did not press START"
e2e_wait 10 e2e_window_gone "$START_WIN" || e2e_fail "the Start card stayed after START"
sleep 0.5
xdotool windowclose "$main"
e2e_wait_game_exit 5 || e2e_fail "the game ran on after its window was destroyed"
e2e_log "a destroyed Main window ended the game (status $GAME_RC)"

# --- Alt+F4 right after the move that wins, during the fanfare: the game ends, and
# "You Win !" never comes.
e2e_start_game
e2e_open_main
e2e_solve "$E2E_ART/startup.png"
sleep 0.2
xdotool key alt+F4
win_seen=""
ended_without_win() {
    if e2e_find_size 217 103 >/dev/null; then
        win_seen=yes
    fi
    ! e2e_game_running
}
e2e_wait 10 ended_without_win || e2e_fail "Alt+F4 during the win fanfare did not end the game"
[ -z "$win_seen" ] || e2e_fail "\"You Win !\" came up after the player asked to leave"
e2e_wait_game_exit 1
e2e_log "Alt+F4 during the fanfare ended the game after $MOVES moves, no \"You Win !\""

echo "PASS: $E2E_NAME"
