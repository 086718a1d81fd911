#!/usr/bin/env bash
# Fuzzes the reader for the player's own picture files (libFuzzer, with
# AddressSanitizer and UndefinedBehaviorSanitizer) for a bounded time.
#
#   scripts/fuzz.sh [seconds]     default 60
#
# Builds fuzz/ with clang in build-fuzz/, starts from the seeds in fuzz/corpus/
# (never written to; new finds go to build-fuzz/corpus/), prints the number of
# executions and exits non-zero on any crash, hang (> 5 s), leak or
# over-limit allocation. The input that did it is left in build-fuzz/artifacts/;
# turn it into a file in tests/data/pictures/ and a row in tst_picturefile.
set -euo pipefail

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds]   (a whole number of seconds, default 60)" >&2
    exit 2
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
log=$build/fuzz.log

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C "$build" -j2 fuzz_picturefile
mkdir -p "$build/corpus" "$build/artifacts"

echo "fuzz: running for ${seconds} s (log: $log)"
set +e
QT_QPA_PLATFORM=offscreen "$build/fuzz_picturefile" \
    "$build/corpus" "$root/fuzz/corpus" \
    -dict="$root/fuzz/picture.dict" \
    -max_total_time="$seconds" \
    -rss_limit_mb=512 -malloc_limit_mb=256 -timeout=5 \
    -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" >"$log" 2>&1
status=$?
set -e

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
echo "fuzz: ${executions:-unknown} executions"
if [[ $status -ne 0 ]]; then
    echo "fuzz: FAILED (exit $status); end of the log:" >&2
    tail -n 40 "$log" >&2
    ls -1 "$build/artifacts" >&2 || true
    exit "$status"
fi
echo "fuzz: no crash, hang, leak or over-limit allocation"
