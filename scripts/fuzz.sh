#!/usr/bin/env bash
# Fuzzes what the game reads from outside (libFuzzer, with AddressSanitizer and
# UndefinedBehaviorSanitizer) for a bounded time: the reader for the player's own
# picture files, the reader for family photos, then the help file as the viewer takes
# it. The seconds are shared between the three, so the whole run takes about as long
# as asked.
#
#   scripts/fuzz.sh [seconds]     default 60 (at least 3: one for each target)
#
# Builds fuzz/ with clang in build-fuzz/, starts each target from its seeds in
# fuzz/corpus/picturefile/, fuzz/corpus/photo/ or fuzz/corpus/helpdocument/ (never written to; new finds go to
# build-fuzz/corpus/<target>/), prints the number of executions and exits
# non-zero on any crash, hang (> 5 s), leak or over-limit allocation. The input
# that did it is left in build-fuzz/artifacts/<target>/; turn it into a test:
# a file in tests/data/pictures/ and a row in tst_picturefile or tst_photo, or a row in
# tst_helpviewer.
set -euo pipefail

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]] || ((seconds < 3)); then
    echo "usage: $0 [seconds]   (a whole number of seconds, at least 3, default 60)" >&2
    exit 2
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C "$build" -j2 fuzz_picturefile fuzz_photo fuzz_helpdocument

# target, dictionary, seconds, extra libFuzzer options
run() {
    local target=$1 dict=$2 time=$3
    shift 3
    local log=$build/$target.log
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
    echo "fuzz: $target for ${time} s (log: $log)"
    set +e
    LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp QT_QPA_PLATFORM=offscreen "$build/$target" \
        "$build/corpus/$target" "$root/fuzz/corpus/${target#fuzz_}" \
        -dict="$root/fuzz/$dict" \
        -max_total_time="$time" \
        -rss_limit_mb=512 -malloc_limit_mb=256 -timeout=5 \
        -print_final_stats=1 "$@" \
        -artifact_prefix="$build/artifacts/$target/" >"$log" 2>&1
    local status=$?
    set -e
    local executions
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz: $target: ${executions:-unknown} executions"
    if [[ $status -ne 0 ]]; then
        echo "fuzz: $target FAILED (exit $status); end of the log:" >&2
        tail -n 40 "$log" >&2
        ls -1 "$build/artifacts/$target" >&2 || true
        return "$status"
    fi
}

status=0
run fuzz_picturefile picture.dict $((seconds - 2 * (seconds / 3))) || status=$?
# A photo's whole decode may take 64 MB and a progressive JPEG's coefficients 160 MB: one
# allocation is still held to 256 MB.
run fuzz_photo photo.dict $((seconds / 3)) -max_len=262144 -rss_limit_mb=1024 || status=$?
# Help pages of up to 64 KB: room for deep nesting, still quick to lay out. Qt's font and
# layout caches grow over a long run (about 440 MB after 30 s here), so this target's whole
# process may use more than the default; one allocation is still held to 256 MB.
run fuzz_helpdocument help.dict $((seconds / 3)) -max_len=65536 -rss_limit_mb=1536 || status=$?
if [[ $status -ne 0 ]]; then
    exit "$status"
fi
echo "fuzz: no crash, hang, leak or over-limit allocation"
