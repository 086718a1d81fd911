#!/usr/bin/env bash
# What a run leaves on disk, as the manual page's FILES section says: the game itself writes
# nothing. In a desktop session (XDG_RUNTIME_DIR and a session bus set) nothing at all
# appears in the home and temporary folders; started bare, only what Qt, the PulseAudio client
# and D-Bus make for themselves. Each run plays the paths that could write: the board, the
# hint, the open dialog (which Qt would give a settings file), About, and File > Exit.
# Usage: test_files.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
e2e_start_x

GAME=$E2E_BIN
# play_once <label> [env option or setting…]: one run from START to File > Exit, with a fresh home and
# TMPDIR and the environment given. Only the game gets them: the tools that drive and watch
# it keep their own.
play_once() {
    local label=$1
    shift
    mkdir -p "$E2E_WORK/$label/home" "$E2E_WORK/$label/tmp"
    cat >"$E2E_WORK/$label/run" <<RUN
#!/usr/bin/env bash
exec env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME $* \\
    HOME="$E2E_WORK/$label/home" TMPDIR="$E2E_WORK/$label/tmp" "$GAME" "\$@"
RUN
    chmod +x "$E2E_WORK/$label/run"
    E2E_BIN=$E2E_WORK/$label/run
    e2e_start_game
    e2e_open_main
    e2e_click_cell 5
    e2e_click_cell 10
    e2e_click $((CX + 530 + 77)) $((CY + 261 + 27))
    e2e_wait_name '^ Your Tessaro Hint ! $' 10 >/dev/null || e2e_fail "$label: the hint did not open"
    e2e_click $((CX + 541 + 68)) $((CY + 395 + 28))
    local dialog
    dialog=$(e2e_wait_name '^Open$' 10) || e2e_fail "$label: Load Custom  Image opened no dialog"
    sleep 1  # it lists the sample folder
    xdotool key Escape
    e2e_wait 5 e2e_window_gone "$dialog" || e2e_fail "$label: Escape left the open dialog up"
    e2e_open_menu 3
    e2e_click_menu_item 4 4
    e2e_wait_name '^  About Tessaro 4\.0$' 10 >/dev/null || e2e_fail "$label: no About window"
    e2e_open_menu 1
    xdotool key Up Return  # Exit, the last item
    e2e_wait_game_exit 10 || e2e_fail "$label: File > Exit did not end the program"
    [ "$GAME_RC" -eq 0 ] || e2e_fail "$label: the game ended with status $GAME_RC"
}

# left <label>: what the run left in its home and TMPDIR, one path a line.
left() { (cd "$E2E_WORK/$1" && find home tmp -mindepth 1 | sort); }

# --- In a desktop session. The bus address points nowhere: set, it stops D-Bus from
# starting a bus of its own, as a session's does.
mkdir -m 700 "$E2E_WORK/runtime"
play_once session XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/no-bus"
found=$(left session)
[ -z "$found" ] || e2e_fail "a run in a desktop session left files: $found"
e2e_log "a run in a desktop session left nothing in its home and temporary folders"

# --- Bare: no runtime folder, no session bus. Only the manual's three may appear.
play_once bare -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS
found=$(left bare)
user=$(id -un)
unexpected=$(grep -vxE "home/\.config|home/\.config/pulse|home/\.config/pulse/[0-9a-f]+-runtime|\
tmp/pulse-[A-Za-z0-9]+|tmp/runtime-$user|home/\.dbus|home/\.dbus/session-bus|\
home/\.dbus/session-bus/[0-9a-f]+-[0-9]+" <<<"$found" || true)
[ -z "$unexpected" ] || e2e_fail "a bare run left files the manual does not name: $unexpected"
# The folders the libraries make hold nothing of the game's either.
[ -z "$(ls -A "$E2E_WORK/bare/tmp/runtime-$user" 2>/dev/null)" ] ||
    e2e_fail "Qt's runtime folder is not empty: $(ls -A "$E2E_WORK/bare/tmp/runtime-$user")"
e2e_log "a bare run left only what the libraries make: $(tr '\n' ' ' <<<"$found")"
echo "PASS: test_files"
