#!/usr/bin/env bash
# Under Wayland (weston's headless back end, on a socket of its own): the window tests of
# ownership run against a real compositor, and the protocol shows Hint, About and Win asking
# the compositor to keep them with the game window (About and Win as windows naming it their
# parent with xdg_toplevel.set_parent, the hint as an xdg_popup of it, placed beside it). The
# Wayland tests then look at weston's own screenshots: the game window wears its own caption
# bar, with no maximise box, and the hint opens beside it, clear of its controls; out of full
# screen by F11 or Escape it is a window again, at its size, the game alive. Skips, and
# does not fail, only when weston cannot start here.
# Usage: test_wayland.sh <build>/bin/tessaro
set -euo pipefail

BIN=${1:-}
[ -x "$BIN" ] || {
    echo "usage: $0 <build>/bin/tessaro" >&2
    exit 2
}
BIN_DIR=$(cd "$(dirname "$BIN")" && pwd)
TESTS=$BIN_DIR/windows_tst_owned
WAYLAND_TESTS=$BIN_DIR/windows_tst_wayland
for t in "$TESTS" "$WAYLAND_TESTS"; do
    [ -x "$t" ] || {
        echo "$t is missing: build the $(basename "$t") target" >&2
        exit 2
    }
done
skip() {
    echo "SKIP: $*"
    exit 77
}
command -v weston >/dev/null || skip "weston is not installed"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-wl.XXXXXX")
chmod 700 "$WORK"
mkdir "$WORK/shots"
ARTIFACTS=$(dirname "$BIN_DIR")/e2e-artifacts/test_wayland
WESTON_PID=""
cleanup() {
    local rc=$?
    [ -z "$WESTON_PID" ] || kill "$WESTON_PID" 2>/dev/null || true
    [ -z "$WESTON_PID" ] || wait "$WESTON_PID" 2>/dev/null || true
    if [ "$rc" -ne 0 ] && [ "$rc" -ne 77 ]; then
        # Only the latest failure is kept, so nothing there is mistaken for this run's.
        rm -rf "$ARTIFACTS"
        mkdir -p "$ARTIFACTS"
        cp "$WORK"/*.log "$WORK"/shots/*.png "$ARTIFACTS"/ 2>/dev/null || true
        echo "test_wayland: screenshots and logs of the failed run are in $ARTIFACTS" >&2
    fi
    rm -rf "$WORK"
    exit "$rc"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

export XDG_RUNTIME_DIR=$WORK
SOCKET=tessaro-$$
# Drawn in memory (pixman), so the screenshooter has pixels; --debug lets a test client use
# it. A still screen: no fades or zooms, one plain colour behind the windows.
cat >"$WORK/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
background-color=0xff204a87
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --debug \
    --config="$WORK/weston.ini" --socket="$SOCKET" --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 100); do
    [ -S "$WORK/$SOCKET" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$WORK/$SOCKET" ]; then
    cat "$WORK/weston.log" >&2
    skip "weston could not start a headless compositor"
fi

# run_tests <binary> <name>: the tests on the compositor, the protocol in <name>-protocol.log.
run_tests() {
    local rc=0
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$SOCKET WAYLAND_DEBUG=client DISPLAY='' \
        TESSARO_SHOTS=$WORK/shots "$1" >"$WORK/$2.log" 2>"$WORK/$2-protocol.log" || rc=$?
    grep -E '^(PASS|FAIL|SKIP|QINFO)|Totals' "$WORK/$2.log" || true
    if [ "$rc" -ne 0 ]; then
        cat "$WORK/$2.log"
        fail "the $2 tests failed under Wayland"
    fi
}

# What the client asked of the compositor about the game window, and where the compositor put
# the game window's popups, from a protocol log: "name=count" lines. Object ids are used again
# once freed, so the log is read in order.
read_protocol() {
    awk '
    function id(s) { sub(/^[^@]*@/, "", s); sub(/[^0-9].*$/, "", s); return s + 0 }
    / -> xdg_surface@[0-9]+\.get_toplevel\(/ {
        s = id($0); t = $0; sub(/.*xdg_toplevel@/, "", t); t = id("@" t)
        surface[t] = s; game[s] = 0; gametop[t] = 0
    }
    / -> xdg_toplevel@[0-9]+\.set_title\(" Tessaro 4\.0  -  Copyright/ {
        t = $0; sub(/.*-> xdg_toplevel@/, "", t); t = id("@" t)
        gametop[t] = 1; game[surface[t]] = 1
    }
    / -> xdg_surface@[0-9]+\.set_window_geometry\(/ {
        s = $0; sub(/.*-> xdg_surface@/, "", s); s = id("@" s)
        g = $0; sub(/.*set_window_geometry\(/, "", g); split(g, a, /, */)
        width[s] = a[3] + 0
    }
    / -> xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@/ {
        p = $0; sub(/.*set_parent\(xdg_toplevel@/, "", p)
        if (gametop[id("@" p)]) parents++
    }
    / -> xdg_surface@[0-9]+\.get_popup\(/ {
        p = $0; sub(/.*new id xdg_popup@/, "", p); p = id("@" p)
        s = $0; sub(/.*get_popup\(new id xdg_popup@[0-9]+, xdg_surface@/, "", s); s = id("@" s)
        parent[p] = game[s] ? s : -1
        if (game[s]) popups++
    }
    / -> xdg_toplevel@[0-9]+\.set_fullscreen\(/ {
        t = $0; sub(/.*-> xdg_toplevel@/, "", t); t = id("@" t); full[surface[t]] = 1
        held[t] = 1
    }
    / -> xdg_toplevel@[0-9]+\.unset_fullscreen\(/ {
        t = $0; sub(/.*-> xdg_toplevel@/, "", t); t = id("@" t); full[surface[t]] = 0
        if (gametop[t]) unsets++
        leaving[t] = 1
    }
    # Full screen holds until the compositor configures the window after unset_fullscreen.
    /[^>] xdg_toplevel@[0-9]+\.configure\(/ {
        t = $0; sub(/.*xdg_toplevel@/, "", t); t = id("@" t)
        if (leaving[t]) { leaving[t] = 0; held[t] = 0 }
    }
    / -> xdg_toplevel@[0-9]+\.set_m(in|ax)_size\([1-9]/ {
        t = $0; sub(/.*-> xdg_toplevel@/, "", t); t = id("@" t)
        if (gametop[t] && held[t]) fixedinfull++
    }
    /[^>] xdg_popup@[0-9]+\.configure\(/ {
        p = $0; sub(/.*xdg_popup@/, "", p); p = id("@" p)
        c = $0; sub(/.*configure\(/, "", c); split(c, a, /, */)
        # Over a full-screen game window the hint has no room beside it: it opens inside.
        if (parent[p] >= 0) {
            if (full[parent[p]]) inside++
            else if (a[1] + 0 >= width[parent[p]]) beside++
            else over++
        }
    }
    / -> xdg_toplevel@[0-9]+\.set_minimized\(/ {
        t = $0; sub(/.*-> xdg_toplevel@/, "", t); if (gametop[id("@" t)]) minimised++
    }
    / -> xdg_toplevel@[0-9]+\.set_maximized\(/ {
        t = $0; sub(/.*-> xdg_toplevel@/, "", t); if (gametop[id("@" t)]) maximised++
    }
    END {
        printf "parents=%d\npopups=%d\nbeside=%d\nover=%d\ninside=%d\nminimised=%d\nmaximised=%d\n",
            parents, popups, beside, over, inside, minimised, maximised
        printf "unsets=%d\nfixedinfull=%d\n", unsets, fixedinfull
    }' "$1"
}
count() { sed -n "s/^$1=//p" <<<"$2"; }

# --- The window tests of ownership.
run_tests "$TESTS" owned
grep -q 'wl_display@1.get_registry' "$WORK/owned-protocol.log" ||
    fail "the tests did not talk to the compositor"
protocol=$(read_protocol "$WORK/owned-protocol.log")
parents=$(count parents "$protocol")
echo "set_parent requests: $parents"
echo "$protocol" | tr '\n' ' '
echo
# About and Win name the game window their parent; the hint is a popup of it, which the
# compositor places where the game asks: right of the game window, never over it.
[ "$parents" -ge 2 ] || fail "only $parents windows named the game window as their parent"
[ "$(count popups "$protocol")" -ge 1 ] || fail "the hint was no popup of the game window"
[ "$(count over "$protocol")" -eq 0 ] || fail "a popup of the game window was placed over it"

# --- The Wayland tests: weston's screenshots of the game window and the hint.
run_tests "$WAYLAND_TESTS" wayland
protocol=$(read_protocol "$WORK/wayland-protocol.log")
echo "$protocol" | tr '\n' ' '
echo
[ "$(count beside "$protocol")" -ge 1 ] || fail "the compositor put no hint beside the game window"
[ "$(count over "$protocol")" -eq 0 ] || fail "a popup of the game window was placed over it"
[ "$(count minimised "$protocol")" -ge 1 ] ||
    fail "the caption's minimise box did not ask the compositor to minimise the game window"
[ "$(count maximised "$protocol")" -eq 0 ] || fail "the game window asked to be maximised"
[ "$(count inside "$protocol")" -ge 1 ] || fail "no hint opened over the full-screen game window"
# F11 then Escape, and F11 twice, two rounds each: each way out asked of the compositor, and
# no fixed size given before it has let the window go (weston ends the game for that).
[ "$(count unsets "$protocol")" -ge 4 ] || fail "leaving full screen did not ask the compositor to"
[ "$(count fixedinfull "$protocol")" -eq 0 ] ||
    fail "the game window was given a fixed size while still full screen"
ls "$WORK"/shots/*.png >/dev/null 2>&1 || fail "no screenshot was taken"
echo "PASS: test_wayland"
