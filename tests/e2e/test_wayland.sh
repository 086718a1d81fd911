#!/usr/bin/env bash
# Under Wayland (weston's headless back end, on a socket of its own): the window tests of
# ownership run against a real compositor, and the protocol shows Hint, About and Win asking
# the compositor to keep them with the game window (xdg_toplevel.set_parent). Skips, and does
# not fail, only when weston cannot start here.
# Usage: test_wayland.sh <build>/bin/tessaro
set -euo pipefail

BIN=${1:-}
[ -x "$BIN" ] || {
    echo "usage: $0 <build>/bin/tessaro" >&2
    exit 2
}
TESTS=$(dirname "$BIN")/windows_tst_owned
[ -x "$TESTS" ] || {
    echo "$TESTS is missing: build the windows_tst_owned target" >&2
    exit 2
}
skip() {
    echo "SKIP: $*"
    exit 77
}
command -v weston >/dev/null || skip "weston is not installed"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-wl.XXXXXX")
chmod 700 "$WORK"
WESTON_PID=""
cleanup() {
    [ -z "$WESTON_PID" ] || kill "$WESTON_PID" 2>/dev/null || true
    [ -z "$WESTON_PID" ] || wait "$WESTON_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$WORK
SOCKET=tessaro-$$
weston --backend=headless-backend.so --socket="$SOCKET" --idle-time=0 \
    >"$WORK/weston.log" 2>&1 &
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

rc=0
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$SOCKET WAYLAND_DEBUG=client DISPLAY='' \
    "$TESTS" >"$WORK/test.log" 2>"$WORK/protocol.log" || rc=$?
grep -E '^(PASS|FAIL|SKIP)|Totals' "$WORK/test.log" || true
if [ "$rc" -ne 0 ]; then
    cat "$WORK/test.log"
    echo "FAIL: the window tests failed under Wayland" >&2
    exit 1
fi
grep -q 'wl_display@1.get_registry' "$WORK/protocol.log" ||
    { echo "FAIL: the tests did not talk to the compositor" >&2; exit 1; }
parents=$(grep -c 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' "$WORK/protocol.log" || true)
echo "set_parent requests: $parents"
# Hint, About and Win, each at least once.
[ "$parents" -ge 3 ] || {
    echo "FAIL: only $parents windows named the game window as their parent" >&2
    exit 1
}
echo "PASS: test_wayland"
