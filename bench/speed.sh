#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the game against a bare Qt window of the Main window's
# size, on a private Xvfb display with openbox. Not a test: the machine is shared and noisy, so
# it reports medians and leaves the judgement to the reader.
#
#   bench/speed.sh [build-dir]        (default: build-bench beside this folder)
#   RUNS=9 IDLE_SECONDS=30 bench/speed.sh build-bench
#   START_CUE=1 RUNS=7 bench/speed.sh (the start cue plays, as in real play, on a sound server)
#   XVFB_DISPLAY=71 bench/speed.sh    (that display number; by default Xvfb picks a free one)
#   GAME_ARGS=--fullscreen bench/speed.sh (the game started with these arguments)
#
# Needs Xvfb, openbox, xdotool and xprop; with START_CUE=1 also PulseAudio, which
# scripts/start-audio.sh starts when no server answers and leaves running, as the sound tests
# do (other work on the machine may be using it). Cleans up every other process it starts.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-bench}" && pwd)
runs=${RUNS:-9}
start_cue=${START_CUE:-0}
idle_seconds=${IDLE_SECONDS:-30}
timeout_s=${WINDOW_TIMEOUT:-30}
xvfb_display=${XVFB_DISPLAY:-}
read -r -a game_args <<<"${GAME_ARGS:-}"

for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "speed.sh: $tool is missing" >&2; exit 2; }
done
for exe in tessaro bare_window; do
    [[ -x $build/bin/$exe ]] || { echo "speed.sh: $build/bin/$exe is missing: build it" >&2; exit 2; }
done
((runs >= 7)) || { echo "speed.sh: RUNS must be at least 7" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-speed.XXXXXX")
pids=()  # everything started here, killed on the way out

stop() {  # stop <pid>: TERM, then KILL if it lingers
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop "${pids[i]}"
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# wav_ms <file>: the length of a RIFF WAVE file's sound in ms, from its header: the fmt
# chunk's byte rate and the data chunk's size, whatever other chunks stand between.
wav_ms() {
    local f=$1 size off=12 id len byte_rate=0 data=-1
    size=$(stat -c %s "$f")
    [[ $(head -c4 "$f") == RIFF && $(od -An -c -j8 -N4 "$f" | tr -d ' ') == WAVE ]] ||
        { echo "speed.sh: $f is not a WAVE file" >&2; return 1; }
    while ((off + 8 <= size)); do
        id=$(od -An -c -j"$off" -N4 "$f" | tr -d ' ')
        len=$(od -An -tu4 -j$((off + 4)) -N4 "$f" | tr -d ' ')
        case $id in
        fmt) byte_rate=$(od -An -tu4 -j$((off + 16)) -N4 "$f" | tr -d ' ') ;;
        data) data=$len ;;
        esac
        off=$((off + 8 + len + (len & 1)))
    done
    ((byte_rate > 0 && data >= 0)) || { echo "speed.sh: $f has no fmt or data chunk" >&2; return 1; }
    echo $((data * 1000 / byte_rate))
}

# The game runs from a copy without the start cue: the cue plays to its end before the Main
# window shows, which would time the sound instead of the game. START_CUE=1 keeps it, to see
# what playing it costs: START -> Main is then the cue's length plus the game's own time.
cp -a "$build/bin" "$work/game"
cue_ms=-
if ((start_cue)); then
    wav=$work/game/audio/start.wav
    [[ -f $wav ]] || { echo "speed.sh: $wav is missing: build tessaro_audio" >&2; exit 2; }
    cue_ms=$(wav_ms "$wav")
    if ! pactl info >/dev/null 2>&1; then
        "$here/../scripts/start-audio.sh" >&2
    fi
    # A silent cue returns at once and would time nothing: no figure without a real server.
    pactl info >/dev/null 2>&1 || { echo "speed.sh: no sound server answers" >&2; exit 2; }
else
    rm -f "$work/game/audio/start.wav"
fi
game=$work/game/tessaro
bare=$work/game/bare_window

# A private display and window manager; the game's windows behave as they would on a desktop.
if [[ -n $xvfb_display ]]; then
    [[ -e /tmp/.X11-unix/X$xvfb_display ]] && { echo "speed.sh: display :$xvfb_display is taken" >&2; exit 2; }
    Xvfb ":$xvfb_display" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
fi
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
[[ -s $work/display ]] || { echo "speed.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }  # wall clock, milliseconds

# wait_visible <pid> [title regex]: prints the id of the first viewable window of <pid>. Polls
# as fast as xdotool answers (a few ms): xdotool's own --sync waits half a second per try.
wait_visible() {
    local pid=$1 name=${2:-} deadline=$(($(now_ms) + timeout_s * 1000)) id
    local args=(search --onlyvisible --pid "$pid")
    [[ -n $name ]] && args+=(--name "$name")
    while :; do
        id=$(xdotool "${args[@]}" 2>/dev/null | head -n1) || true
        [[ -n $id ]] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || { echo "speed.sh: process $pid ended" >&2; return 1; }
        (($(now_ms) < deadline)) || { echo "speed.sh: no window from $pid" >&2; return 1; }
    done
}

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # utime + stime; no spaces in comm
wakeups() { awk '/^voluntary_ctxt_switches:/ {print $2}' "/proc/$1/status"; }

main_title='^ Tessaro 4\.0 '
start_x=516 start_y=332  # the middle of START on the Start card

# One launch of the bare window: process start -> mapped (ms) and RSS once settled, in
# bare_ms, bare_rss; the process is left running in last_pid. Runs in this shell (no $(...)
# around it) so the clean-up list sees the process.
bare_run() {
    local t0 t1
    t0=$(now_ms)
    "$bare" >/dev/null 2>&1 &
    last_pid=$!
    pids+=("$last_pid")
    wait_visible "$last_pid" >/dev/null
    t1=$(now_ms)
    sleep 1
    bare_ms=$((t1 - t0))
    bare_rss=$(rss_kb "$last_pid")
}

# One launch of the game: process start -> Start card mapped (start_ms), START clicked -> Main
# mapped (main_ms), RSS with Main shown once settled (game_rss); left running in last_pid.
game_run() {
    local t0 t1 t2 t3 start_id
    t0=$(now_ms)
    "$game" "${game_args[@]}" >/dev/null 2>&1 &
    last_pid=$!
    pids+=("$last_pid")
    start_id=$(wait_visible "$last_pid")
    t1=$(now_ms)
    sleep 0.5  # let the card finish painting so the click is not lost to a half-made window
    t2=$(now_ms)
    # --delay 0: xdotool otherwise sleeps 100 ms after a click, which would count as ours.
    xdotool mousemove --window "$start_id" "$start_x" "$start_y" click --delay 0 1
    wait_visible "$last_pid" "$main_title" >/dev/null
    t3=$(now_ms)
    xdotool mousemove 1270 1010  # off the window: no hover or tooltip while it idles
    sleep 1
    start_ms=$((t1 - t0))
    main_ms=$((t3 - t2))
    game_rss=$(rss_kb "$last_pid")
}

# Ends a measured process and drops it from the clean-up list.
finish() {
    stop "$1"
    local keep=() p
    for p in "${pids[@]}"; do [[ $p == "$1" ]] || keep+=("$p"); done
    pids=("${keep[@]}")
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column_median() { awk -v c="$2" '{print $c}' "$1" | median; }
column_range() {  # column_range <file> <column> [divisor] [unit]: "min-max unit" of the runs
    awk -v c="$2" -v d="${3:-1}" -v u="${4:-}" 'NR == 1 {lo = hi = $c} {if ($c < lo) lo = $c; if ($c > hi) hi = $c}
        END {f = (d == 1) ? "%d-%d%s" : "%.1f-%.1f%s"; printf f, lo / d, hi / d, u}' "$1"
}

echo "speed.sh: $runs runs on $DISPLAY, build $build, $(date -u +%Y-%m-%dT%H:%MZ)${GAME_ARGS:+, game args $GAME_ARGS}"
if ((start_cue)); then
    echo "the start cue plays: $cue_ms ms ($(pactl info 2>/dev/null | grep -m1 '^Server Name' || echo 'sound server'))"
fi
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# One discarded launch of each warms the file cache, so run 1 is not a cold-disk outlier.
bare_run
finish "$last_pid"
game_run
finish "$last_pid"

: >"$work/bare.txt"
: >"$work/game.txt"
printf '%3s  %9s %9s %9s  %9s %9s\n' run bare_ms start_ms main_ms bare_kB game_kB
for ((i = 1; i <= runs; i++)); do
    # Alternate which goes first so a change of load on the machine hits both alike.
    if ((i % 2)); then
        bare_run
        finish "$last_pid"
        game_run
        finish "$last_pid"
    else
        game_run
        finish "$last_pid"
        bare_run
        finish "$last_pid"
    fi
    echo "$bare_ms $bare_rss" >>"$work/bare.txt"
    echo "$start_ms $main_ms $game_rss" >>"$work/game.txt"
    printf '%3d  %9s %9s %9s  %9s %9s\n' "$i" "$bare_ms" "$start_ms" "$main_ms" "$bare_rss" "$game_rss"
done

# Idle: both windows up side by side over the same stretch of time, the game's watch ticking.
echo "idle: ${idle_seconds} s with the Main window shown ..."
bare_run
bare_pid=$last_pid
game_run
game_pid=$last_pid
hz=$(getconf CLK_TCK)
g0=$(cpu_ticks "$game_pid") b0=$(cpu_ticks "$bare_pid") w0=$(wakeups "$game_pid") t0=$(now_ms)
sleep "$idle_seconds"
g1=$(cpu_ticks "$game_pid") b1=$(cpu_ticks "$bare_pid") w1=$(wakeups "$game_pid") t1=$(now_ms)
finish "$game_pid"
finish "$bare_pid"
elapsed=$((t1 - t0))
idle_game=$(awk -v d=$((g1 - g0)) -v hz="$hz" -v ms="$elapsed" 'BEGIN {printf "%.2f", d / hz * 100000 / ms}')
idle_bare=$(awk -v d=$((b1 - b0)) -v hz="$hz" -v ms="$elapsed" 'BEGIN {printf "%.2f", d / hz * 100000 / ms}')
wake_rate=$(awk -v d=$((w1 - w0)) -v ms="$elapsed" 'BEGIN {printf "%.1f", d * 1000 / ms}')

m_bare=$(column_median "$work/bare.txt" 1)
m_bare_rss=$(column_median "$work/bare.txt" 2)
m_start=$(column_median "$work/game.txt" 1)
m_main=$(column_median "$work/game.txt" 2)
m_game_rss=$(column_median "$work/game.txt" 3)
m_total=$(awk '{print $1 + $2}' "$work/game.txt" | median)

verdict() { awk "BEGIN {print ($1) ? \"PASS\" : \"MISS\"}"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }
signed_mb() { awk -v k="$1" 'BEGIN {printf "%+.1f MB", k / 1024}'; }

m_diff_rss=$((m_game_rss - m_bare_rss))
# The difference run by run too (each run's game against the bare window of the same run).
paste -d' ' "$work/game.txt" "$work/bare.txt" | awk '{print $3 - $5}' >"$work/diff.txt"

echo
echo "medians of $runs runs (spread: lowest-highest run); load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
fmt='%-34s %10s %10s %9s  %-17s %-17s %s\n'
printf "$fmt" measure game bare ratio spread target result
printf "$fmt" "start -> Start card mapped" "$m_start ms" "$m_bare ms" "$(ratio "$m_start" "$m_bare")" \
    "$(column_range "$work/game.txt" 1 1 " ms")" "<= 1.3x bare" "$(verdict "$m_start <= 1.3 * $m_bare")"
printf "$fmt" "bare window mapped" "-" "$m_bare ms" "-" "$(column_range "$work/bare.txt" 1 1 " ms")" "-" "-"
if ((start_cue)); then
    printf "$fmt" "START clicked -> Main mapped" "$m_main ms" "-" "-" "$(column_range "$work/game.txt" 2 1 " ms")" \
        "<= cue + 300 ms" "$(verdict "$m_main <= $cue_ms + 300") ($(awk -v m="$m_main" -v c="$cue_ms" \
            'BEGIN {printf "cue %+d ms", m - c}'))"
else
    printf "$fmt" "START clicked -> Main mapped" "$m_main ms" "-" "-" "$(column_range "$work/game.txt" 2 1 " ms")" "-" "-"
fi
printf "$fmt" "start -> Main mapped (1st + 2nd)" "$m_total ms" "$m_bare ms" "$(ratio "$m_total" "$m_bare")" \
    "-" "-" "-"
printf "$fmt" "RSS, Main shown" "$(mb "$m_game_rss")" "$(mb "$m_bare_rss")" "$(signed_mb "$m_diff_rss")" \
    "$(column_range "$work/game.txt" 3 1024 " MB")" "<= bare + 10 MB" \
    "$(verdict "$m_diff_rss <= 10 * 1024")"
printf "$fmt" "RSS, game - bare, run by run" "$(signed_mb "$(median <"$work/diff.txt")")" "-" "-" \
    "$(column_range "$work/diff.txt" 1 1024 " MB")" "-" "-"
printf "$fmt" "RSS, bare window" "-" "$(mb "$m_bare_rss")" "-" "$(column_range "$work/bare.txt" 2 1024 " MB")" "-" "-"
printf "$fmt" "idle CPU, ${idle_seconds} s, Main shown" "$idle_game %" "$idle_bare %" "-" "-" "<= 0.5 %" \
    "$(verdict "$idle_game <= 0.5")"
echo "the game woke $wake_rate times a second while idle (the 74 ms watch alone: 13.5)"
