# shellcheck shell=bash disable=SC2034  # the scripts read what the helpers set
# Shared by the end-to-end scripts: a private X server with a window manager, the real game
# started on it, driven with xdotool and checked on screenshots with ImageMagick.
#
# A script sources this file, calls e2e_init "$0" "$@" and then the helpers below. Every
# helper that finds a fault calls e2e_fail, which ends the script; the exit trap then saves
# the screenshots under <build>/e2e-artifacts/<script>/ and stops the game, openbox and Xvfb.

set -euo pipefail

# E2E_SCREEN=1920x1080 before a script runs gives its X server that screen.
E2E_SCREEN=${E2E_SCREEN:-1280x1024}
readonly E2E_SCREEN_W=${E2E_SCREEN%x*}
readonly E2E_SCREEN_H=${E2E_SCREEN#*x}
readonly E2E_CLIENT_W=777
readonly E2E_CLIENT_H=517
readonly E2E_MAIN_TITLE=' Tessaro 4.0  -  Copyright © 2026 Pebblewick Software '
# xdotool matches names as extended regular expressions, byte by byte.
readonly E2E_MAIN_RE='^ Tessaro 4\.0  -  Copyright © 2026 Pebblewick Software $'
readonly E2E_CELL_COLOUR=41623E

E2E_BIN=""
E2E_BUILD=""
E2E_ART=""
E2E_NAME=""
E2E_WORK=""
E2E_ARTIFACTS=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_GAME_PID=""
# Helpers a script started (a session bus …), stopped after the game.
E2E_HELPER_PIDS=()
E2E_SHOT_COUNT=0
E2E_SHOT=""
# The board size the game is started with (its --grid), and any other arguments for it.
E2E_GRID=4
E2E_GAME_ARGS=()

# Filled by e2e_geometry: the window's own area (without the frame) on the screen.
GX=0 GY=0 GW=0 GH=0
# Filled by e2e_measure_main: the client area's and the board's top-left on the screen.
CX=0 CY=0 BX=0 BY=0 MAIN_WIN=""
# Filled by e2e_open_menu: the popup on the screen.
PX=0 PY=0 PW=0 PH=0

e2e_log() { echo "[$(date +%T.%3N)] $*"; }

e2e_fail() {
    # Screenshots named in the message are kept under the artifacts folder.
    local msg=$*
    [ -z "$E2E_WORK" ] || msg=${msg//"$E2E_WORK"/"$E2E_ARTIFACTS"}
    echo "FAIL: $msg" >&2
    [ -z "$E2E_WORK" ] || echo "$(date '+%F %T') FAIL: $msg" >"$E2E_WORK/failure.log"
    exit 1
}

# e2e_init <script path> <tessaro binary>
e2e_init() {
    E2E_NAME=$(basename "$1" .sh)
    [ "$E2E_SCREEN" = 1280x1024 ] || E2E_NAME+=-$E2E_SCREEN
    E2E_BIN=${2:-}
    if [ -z "$E2E_BIN" ] || [ ! -x "$E2E_BIN" ]; then
        echo "usage: $1 <build>/bin/tessaro (got '${E2E_BIN}')" >&2
        exit 2
    fi
    E2E_BIN=$(cd "$(dirname "$E2E_BIN")" && pwd)/$(basename "$E2E_BIN")
    E2E_BUILD=$(dirname "$(dirname "$E2E_BIN")")
    E2E_ART=$E2E_BUILD/resources/art
    E2E_ARTIFACTS=$E2E_BUILD/e2e-artifacts/$E2E_NAME
    local tool
    for tool in Xvfb openbox xdotool xwininfo xprop xdpyinfo import convert compare; do
        command -v "$tool" >/dev/null || {
            echo "$E2E_NAME: $tool is not installed" >&2
            exit 2
        }
    done
    [ -f "$E2E_ART/startup.png" ] || {
        echo "$E2E_NAME: $E2E_ART/startup.png is missing: build the tessaro target" >&2
        exit 2
    }
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

e2e_stop_pid() {
    local pid=$1 i
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for i in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

e2e_cleanup() {
    local rc=$?
    set +e
    # 77 is a skip: nothing failed.
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 77 ] && [ -n "$E2E_WORK" ]; then
        if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
            import -window root "$E2E_WORK/zz-at-failure.png" 2>/dev/null
        fi
        # Only the latest failure is kept, so nothing there is mistaken for this run's.
        rm -rf "$E2E_ARTIFACTS"
        mkdir -p "$E2E_ARTIFACTS"
        cp "$E2E_WORK"/*.png "$E2E_WORK"/*.log "$E2E_ARTIFACTS"/ 2>/dev/null
        echo "$E2E_NAME: screenshots and logs of the failed run are in $E2E_ARTIFACTS" >&2
    fi
    e2e_stop_pid "$E2E_GAME_PID"
    local pid
    for pid in "${E2E_HELPER_PIDS[@]}"; do
        e2e_stop_pid "$pid"
    done
    e2e_stop_pid "$E2E_WM_PID"
    e2e_stop_pid "$E2E_XVFB_PID"
    [ -n "$E2E_WORK" ] && rm -rf "$E2E_WORK"
    exit "$rc"
}

# e2e_wait <seconds> <command…>: runs the command every 0.1 s until it succeeds.
e2e_wait() {
    local timeout=$1
    shift
    local deadline=$(($(date +%s%N) + timeout * 1000000000))
    while ! "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

e2e_x_ready() { xdpyinfo -display "$1" >/dev/null 2>&1; }

e2e_start_x() {
    local n tries
    # A random display number, so parallel runs and other users' servers do not meet.
    for tries in $(seq 40); do
        n=$((100 + (RANDOM + $$ + tries) % 800))
        if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
            continue
        fi
        Xvfb ":$n" -screen 0 "${E2E_SCREEN_W}x${E2E_SCREEN_H}x24" -nolisten tcp -noreset \
            >"$E2E_WORK/xvfb.log" 2>&1 &
        E2E_XVFB_PID=$!
        local _
        for _ in $(seq 100); do
            e2e_x_ready ":$n" && break
            kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        if e2e_x_ready ":$n"; then
            export DISPLAY=":$n"
            break
        fi
        # Lost a race for the number: try another.
        e2e_stop_pid "$E2E_XVFB_PID"
        E2E_XVFB_PID=""
    done
    [ -n "$E2E_XVFB_PID" ] || e2e_fail "could not start Xvfb"
    e2e_log "Xvfb on $DISPLAY"

    # openbox unless E2E_WM names another window manager (icewm) to run the script under.
    local wm=${E2E_WM:-openbox}
    case $wm in
    openbox) openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 & ;;
    *) "$wm" >"$E2E_WORK/$wm.log" 2>&1 & ;;
    esac
    E2E_WM_PID=$!
    e2e_wait 20 e2e_wm_ready || e2e_fail "$wm did not take over the screen"
}

e2e_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# e2e_start_game [argument…]
e2e_start_game() {
    # The game draws on the X server whatever the caller's shell asked for, and speaks English
    # unless the script asks for a language in E2E_LANGUAGE ("de", "pl": a LANGUAGE value, so
    # the test machine need not have that locale generated).
    local speech=(LANG=C.UTF-8)
    [ -z "${E2E_LANGUAGE:-}" ] || speech=(-u LANG LC_CTYPE=C.UTF-8 LANGUAGE="$E2E_LANGUAGE")
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "${speech[@]}" \
        QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY='' "$E2E_BIN" "${E2E_GAME_ARGS[@]}" "$@" \
        >>"$E2E_WORK/game.log" 2>&1 &
    E2E_GAME_PID=$!
    e2e_log "game started (pid $E2E_GAME_PID)"
}

e2e_game_running() { kill -0 "$E2E_GAME_PID" 2>/dev/null; }

# e2e_wait_game_exit <seconds>: waits for the game to end and leaves its status in GAME_RC.
e2e_wait_game_exit() {
    e2e_wait "$1" e2e_not e2e_game_running || return 1
    GAME_RC=0
    wait "$E2E_GAME_PID" || GAME_RC=$?
    E2E_GAME_PID=""
}

e2e_not() { ! "$@"; }

# Visible windows of the game, newest last.
e2e_windows() { xdotool search --onlyvisible --pid "$E2E_GAME_PID" 2>/dev/null || true; }

# e2e_geometry <window>: its own area on the screen into GX GY GW GH.
e2e_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    GX=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    GY=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    GW=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    GH=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

e2e_override_redirect() { xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'; }

# e2e_find_name <regex>: prints the first visible game window with a matching name.
e2e_find_name() {
    local w
    w=$(xdotool search --all --onlyvisible --pid "$E2E_GAME_PID" --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && echo "$w"
}

# e2e_find_size <w> <h>: prints the first visible, managed game window of that size.
e2e_find_size() {
    local w
    for w in $(e2e_windows); do
        e2e_override_redirect "$w" && continue
        e2e_geometry "$w" || continue
        if [ "$GW" -eq "$1" ] && [ "$GH" -eq "$2" ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# e2e_wait_name <regex> <seconds> / e2e_wait_size <w> <h> <seconds>: print the window id.
e2e_wait_name() {
    local deadline=$(($(date +%s%N) + $2 * 1000000000))
    until e2e_find_name "$1"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
e2e_wait_size() {
    local deadline=$(($(date +%s%N) + $3 * 1000000000))
    until e2e_find_size "$1" "$2"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

e2e_window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# e2e_frame_origin <window>: prints the top-left of the window manager's frame around it.
e2e_frame_origin() {
    local ext left top
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
    left=$(cut -d, -f1 <<<"${ext:-0, 0, 0, 0}" | tr -d ' ')
    top=$(cut -d, -f3 <<<"${ext:-0, 0, 0, 0}" | tr -d ' ')
    e2e_geometry "$1"
    echo "$((GX - left)) $((GY - top))"
}

# e2e_shot <label>: a screenshot of the whole screen, kept in order; its path in E2E_SHOT.
e2e_shot() {
    E2E_SHOT_COUNT=$((E2E_SHOT_COUNT + 1))
    E2E_SHOT=$(printf '%s/%02d-%s.png' "$E2E_WORK" "$E2E_SHOT_COUNT" "$1")
    import -window root "$E2E_SHOT"
}

# e2e_click <x> <y> [button]. A move with --sync waits for the pointer to get there, and
# would wait for seconds when it is there already.
e2e_click() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    if [ "$X" -ne "$1" ] || [ "$Y" -ne "$2" ]; then
        xdotool mousemove --sync "$1" "$2"
    fi
    xdotool click "${3:-1}"
}

# e2e_pixel <image> <x> <y>: RRGGBB.
e2e_pixel() { convert "$1" -crop "1x1+$2+$3" +repage -format '%[hex:p{0,0}]' info: | cut -c1-6; }

# e2e_plain <image> <w> <h> <x> <y>: the colour RRGGBB when the region is one colour only.
e2e_plain() {
    local n
    n=$(convert "$1" -crop "$2x$3+$4+$5" +repage -format '%k' info:)
    if [ "$n" = 1 ]; then e2e_pixel "$1" "$4" "$5"; else echo mixed; fi
}

# e2e_share <image> <w> <h> <x> <y> <RRGGBB>: the fraction of the region in exactly that colour.
e2e_share() {
    convert "$1" -crop "$2x$3+$4+$5" +repage -alpha off -fill black +opaque "#$6" \
        -fill white -opaque "#$6" -colorspace gray -format '%[fx:mean]' info:
}

# e2e_rmse <image a> <image b>: normalised root mean square difference, 0 (same) to 1.
e2e_rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/' || true; }

# e2e_edge <k>: where edge k of the board's grid lies, as the game cuts it.
e2e_edge() { echo $(($1 * 400 / E2E_GRID)); }

# e2e_squares <image> <x> <y>: pixel signatures of the squares of the 400 x 400 region at
# x, y, row by row: the order of the board's cells and of a picture's tiles. Where 400 does
# not divide by the grid, squares differ by a pixel and a cell may show a wider tile cut
# short: each is then signed by its top-left (400 / N) x (400 / N) pixels.
e2e_squares() {
    if [ $((400 % E2E_GRID)) -eq 0 ]; then
        local side=$((400 / E2E_GRID))
        convert "$1" -crop "400x400+$2+$3" +repage -alpha off -crop "${side}x$side" +repage \
            -format '%#\n' info:
        return
    fi
    local side=$((400 / E2E_GRID)) t args=()
    for ((t = 0; t < E2E_GRID * E2E_GRID; t++)); do
        args+=('(' mpr:board -crop "${side}x$side+$(e2e_edge $((t % E2E_GRID)))+$(e2e_edge $((t / E2E_GRID)))"
            +repage -format '%#\n' -write info: +delete ')')
    done
    convert "$1" -crop "400x400+$2+$3" +repage -alpha off -write mpr:board "${args[@]}" null:
}

# e2e_picture_squares <png>: the same for a 400 x 400 picture file.
e2e_picture_squares() { e2e_squares "$1" 0 0; }

# Main window layout ------------------------------------------------------------------------

# e2e_measure_main <window> <screenshot>: finds the client area by the board's frame, a
# 2-pixel #E0E0E0 border at client (41, 41) around a #685766 field, so no frame or menu bar
# height is assumed. Sets MAIN_WIN, CX, CY (client origin) and BX, BY (cell 0's top-left).
e2e_measure_main() {
    MAIN_WIN=$1
    local corner tries=0
    # The window system may show the window at its new size a moment before the game has
    # drawn itself there: the screenshot is taken again until the board's frame shows.
    while :; do
        e2e_geometry "$1" || e2e_fail "Main window $1 has no geometry"
        corner=$(convert "$2" -crop "160x200+$GX+$GY" +repage -depth 8 txt:- | awk '
            NR > 1 { split($1, p, /[,:]/); c[p[1] "," p[2]] = substr($3, 2, 6) }
            END {
                for (y = 0; y < 198; y++) for (x = 0; x < 158; x++)
                    if (c[x "," y] == "E0E0E0" && c[(x+1) "," (y+1)] == "E0E0E0" &&
                        c[(x+2) "," y] == "E0E0E0" && c[x "," (y+2)] == "E0E0E0" &&
                        c[(x+2) "," (y+2)] == "685766") { print x, y; exit }
            }')
        [ -z "$corner" ] || break
        tries=$((tries + 1))
        [ "$tries" -lt 20 ] || e2e_fail "the board's frame is not on the Main window (see $2)"
        sleep 0.25
        import -window root "$2"
    done
    CX=$((GX + ${corner% *} - 41))
    CY=$((GY + ${corner#* } - 41))
    BX=$((CX + 50))
    BY=$((CY + 50))
}

# e2e_cell_centre <i>: prints the screen point in the middle of cell i.
e2e_cell_centre() {
    local c=$(($1 % E2E_GRID)) r=$(($1 / E2E_GRID))
    echo "$((BX + ($(e2e_edge "$c") + $(e2e_edge $((c + 1)))) / 2))" \
        "$((BY + ($(e2e_edge "$r") + $(e2e_edge $((r + 1)))) / 2))"
}

e2e_click_cell() {
    local p
    p=$(e2e_cell_centre "$1")
    e2e_click "${p% *}" "${p#* }" "${2:-1}"
}

# e2e_read_board <image>: the cells' signatures into CELLS.
e2e_read_board() { mapfile -t CELLS < <(e2e_squares "$1" "$BX" "$BY"); }

# e2e_same_set <list a> <list b>: the two newline lists hold the same items, counted.
e2e_same_set() { [ "$(sort <<<"$1")" = "$(sort <<<"$2")" ]; }

# e2e_board_shows <picture png>: a fresh screenshot shows each square of the picture once.
e2e_board_shows() {
    e2e_shot board
    e2e_same_set "$(e2e_squares "$E2E_SHOT" "$BX" "$BY")" "$(e2e_picture_squares "$1")"
}

# Start card and Main window ----------------------------------------------------------------

# e2e_open_main: from a fresh game, waits for the Start card, clicks START and waits for the
# Main window with its first deal. Sets START_WIN and the Main layout.
e2e_open_main() {
    START_WIN=$(e2e_wait_size 581 393 20) || e2e_fail "the Start card did not appear"
    e2e_geometry "$START_WIN"
    local sx=$GX sy=$GY
    e2e_click $((sx + 480 + 36)) $((sy + 320 + 12))
    local main
    main=$(e2e_wait_name "$E2E_MAIN_RE" 20) || e2e_fail "START did not open the Main window"
    e2e_wait 10 e2e_window_gone "$START_WIN" || e2e_fail "the Start card stayed after START"
    e2e_shot main
    e2e_measure_main "$main" "$E2E_SHOT"
    e2e_wait 20 e2e_board_shows "$E2E_ART/startup.png" ||
        e2e_fail "the board does not show the squares of startup.png (see $E2E_SHOT)"
}

# Menus -------------------------------------------------------------------------------------

# e2e_menu_titles <image>: prints the x centre of each title on the Main window's menu bar,
# found as runs of dark text pixels between the window's top and the client area.
e2e_menu_titles() {
    e2e_geometry "$MAIN_WIN"
    convert "$1" -crop "${GW}x$((CY - GY))+$GX+$GY" +repage -colorspace gray -threshold 40% \
        -negate -scale "${GW}x1!" -depth 8 txt:- | awk -v x0="$GX" '
        BEGIN { start = -1 }
        NR > 1 && $3 != "#000000" {
            split($1, p, /[,:]/)
            if (start >= 0 && p[1] - last > 8) { print x0 + int((start + last) / 2); start = -1 }
            if (start < 0) start = p[1]
            last = p[1]
        }
        END { if (start >= 0) print x0 + int((start + last) / 2) }'
}

e2e_popup() {
    local w
    for w in $(e2e_windows); do
        if e2e_override_redirect "$w"; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# e2e_open_menu <n>: clicks the n-th menu title and waits for its popup (PX PY PW PH).
e2e_open_menu() {
    e2e_shot menubar
    e2e_geometry "$MAIN_WIN"
    local titles x
    mapfile -t titles < <(e2e_menu_titles "$E2E_SHOT")
    [ "${#titles[@]}" -ge "$1" ] || e2e_fail "menu bar shows ${#titles[@]} titles, not $1"
    x=${titles[$(($1 - 1))]}
    e2e_click "$x" $(((GY + CY) / 2))
    local popup
    popup=$(e2e_wait 5 e2e_popup >/dev/null && e2e_popup) || e2e_fail "menu $1 did not open"
    e2e_geometry "$popup"
    PX=$GX PY=$GY PW=$GW PH=$GH
}

# e2e_click_menu_item <k> <count>: clicks item k of an open popup of count equal rows.
e2e_click_menu_item() {
    e2e_click $((PX + PW / 2)) $((PY + PH * (2 * $1 - 1) / (2 * $2)))
}

# Playing -----------------------------------------------------------------------------------

# e2e_solve <picture png>: restores the board by clicks as a player would, reading the screen
# before every move, and returns right after the click that makes it whole, without waiting
# for what follows. MOVES holds the number of moves. A board dealt whole takes no move.
e2e_solve() {
    local squares from to i j
    mapfile -t squares < <(e2e_picture_squares "$1")
    MOVES=0
    while :; do
        e2e_shot solve
        e2e_read_board "$E2E_SHOT"
        for i in $(seq 0 $((E2E_GRID * E2E_GRID - 1))); do
            printf '%s\n' "${squares[@]}" | grep -qx "${CELLS[$i]}" ||
                e2e_fail "cell $i shows no square of $(basename "$1") (see $E2E_SHOT)"
        done
        # Cells in place count as the game counts them: a twin square is in place too.
        local wrong=()
        for i in $(seq 0 $((E2E_GRID * E2E_GRID - 1))); do
            [ "${CELLS[$i]}" = "${squares[$i]}" ] || wrong+=("$i")
        done
        [ "${#wrong[@]}" -gt 0 ] || return 0
        from=${wrong[0]}
        to=-1
        for j in "${wrong[@]}"; do
            if [ "$j" -ne "$from" ] && [ "${squares[$j]}" = "${CELLS[$from]}" ]; then
                to=$j
                break
            fi
        done
        [ "$to" -ge 0 ] || e2e_fail "no wrong cell wants the square in cell $from (see $E2E_SHOT)"
        MOVES=$((MOVES + 1))
        [ "$MOVES" -le 15 ] || e2e_fail "16 moves and the board is still not whole"
        e2e_click_cell "$from"
        e2e_click_cell "$to"
        # The last move: the caller decides what to wait for.
        if [ "${#wrong[@]}" -eq 2 ]; then
            return 0
        fi
        local want=${CELLS[$from]}
        shown_at() {
            e2e_shot move
            e2e_read_board "$E2E_SHOT"
            [ "${CELLS[$1]}" = "$2" ]
        }
        e2e_wait 5 shown_at "$to" "$want" ||
            e2e_fail "moving cell $from to $to did not show on the board (see $E2E_SHOT)"
    done
}

# Screen reader -----------------------------------------------------------------------------

# e2e_start_a11y: a private session bus with the accessibility bus on it, so a game started
# afterwards shows its windows to screen readers (read with e2e_a11y_cells).
e2e_start_a11y() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    command -v dbus-launch >/dev/null && [ -x "$launcher" ] && /usr/bin/python3 -c 'import pyatspi' ||
        e2e_fail "the screen-reader check needs dbus-x11, at-spi2-core and python3-pyatspi"
    eval "$(dbus-launch --sh-syntax)"
    E2E_HELPER_PIDS+=("$DBUS_SESSION_BUS_PID")
    "$launcher" --launch-immediately >"$E2E_WORK/at-spi.log" 2>&1 &
    E2E_HELPER_PIDS+=("$!")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# e2e_a11y_cells: prints what a screen reader hears of each board cell of the game, one a line
# ("tile 6 of 9, row 2, column 3, not in place" or "empty").
e2e_a11y_cells() {
    /usr/bin/python3 - "$E2E_GAME_PID" <<'PY'
import re, sys
import pyatspi
pid = int(sys.argv[1])
said = re.compile(r"^(tile \d+ of \d+, .*|empty)$")
def walk(node, depth):
    if node is None or depth > 12:
        return
    if said.match(node.name or ""):
        print(node.name)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        walk(app, 0)
PY
}

# Solving -----------------------------------------------------------------------------------

# e2e_solve_board <picture png>: restores the board by clicks as a player would, reading the
# screen before every move, until "You Win !" comes (left in WIN_WINDOW). Fails when a move
# does not show or the board is whole without the window coming.
e2e_solve_board() {
    local squares cells=$((E2E_GRID * E2E_GRID)) moves=0 from to i j model=()
    mapfile -t squares < <(e2e_picture_squares "$1")
    e2e_win_window() { e2e_find_size 217 103; }
    # placed <j>: cell j shows its own square (a twin square counts, as it does for the game).
    placed() { [ "${CELLS[$1]}" = "${squares[$1]}" ]; }
    # shown_placed <j>: a fresh screenshot shows cell j right, or the Win window has come.
    shown_placed() {
        e2e_win_window >/dev/null && return 0
        e2e_shot move
        e2e_read_board "$E2E_SHOT"
        placed "$1"
    }
    # read_whole: a fresh screenshot where every cell shows a square of the picture (a busy
    # machine may show a cell half repainted for a moment), or the Win window has come.
    read_whole() {
        e2e_shot solve
        # Looked for after the screenshot: a Win window that maps meanwhile may cover cells.
        e2e_win_window >/dev/null && return 0
        e2e_read_board "$E2E_SHOT"
        for ((i = 0; i < cells; i++)); do
            printf '%s\n' "${squares[@]}" | grep -qx "${CELLS[$i]}" || return 1
        done
    }
    while :; do
        # A square the picture does not have means the screen is not what was dealt.
        e2e_wait 5 read_whole ||
            e2e_fail "cell $i shows no square of $(basename "$1") (see $E2E_SHOT)"
        e2e_win_window >/dev/null && break
        from=-1
        for ((i = 0; i < cells; i++)); do
            if ! placed "$i"; then
                from=$i
                break
            fi
        done
        if [ "$from" -lt 0 ]; then
            model=("${CELLS[@]}")
            break
        fi
        # Drop it on a wrong cell that wants what it shows.
        to=-1
        for ((j = 0; j < cells; j++)); do
            if [ "$j" -ne "$from" ] && ! placed "$j" && [ "${squares[$j]}" = "${CELLS[$from]}" ]; then
                to=$j
                break
            fi
        done
        [ "$to" -ge 0 ] || e2e_fail "no wrong cell wants the square in cell $from (see $E2E_SHOT)"
        moves=$((moves + 1))
        [ "$moves" -lt "$cells" ] || e2e_fail "$cells moves and the board is still not whole"
        e2e_click_cell "$from"
        e2e_click_cell "$to"
        model=("${CELLS[@]}")
        model[to]=${CELLS[$from]}
        model[from]=${CELLS[$to]}
        e2e_wait 5 shown_placed "$to" ||
            e2e_fail "moving cell $from to $to did not show on the board (see $E2E_SHOT)"
    done
    for ((i = 0; i < cells; i++)); do
        [ "${model[$i]}" = "${squares[$i]}" ] ||
            e2e_fail "\"You Win !\" came with cell $i still wrong, after $moves moves"
    done
    e2e_log "board whole after $moves moves"
    WIN_WINDOW=$(e2e_wait 20 e2e_win_window >/dev/null && e2e_win_window) ||
        e2e_fail "\"You Win !\" did not open on the whole board"
}

# e2e_stale_a11y <n>: true until a screen reader hears exactly n cells, all of one board size.
e2e_stale_a11y() {
    local heard
    heard=$(e2e_a11y_cells 2>/dev/null) || return 0
    [ "$(grep -c . <<<"$heard")" -ne "$1" ] || grep -qv -e "of $1, " -e '^empty$' <<<"$heard"
}

# e2e_board_is <label> <expected…16 signatures>: a fresh screenshot shows exactly these cells.
e2e_board_is() {
    local label=$1 i
    shift
    local want=("$@")
    e2e_shot "$label"
    e2e_read_board "$E2E_SHOT"
    for i in $(seq 0 15); do
        [ "${CELLS[$i]}" = "${want[$i]}" ] || return 1
    done
}
# e2e_expect_board <label> <what> <expected…>: waits up to 5 s for it, else fails with <what>.
e2e_expect_board() {
    local label=$1 what=$2
    shift 2
    e2e_wait 5 e2e_board_is "$label" "$@" || e2e_fail "$what (see $E2E_SHOT)"
}
