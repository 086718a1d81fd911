#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole
# test suite there (all but the end-to-end tests, which drive the installed program).
#
#   scripts/sanitize.sh [build-dir]     default build-asan
#
# ASan and LSan reports are written to files of their own under <build-dir>/sanitizer/, so a
# report is caught even where a test swallows its stderr or a report does not end the
# process; the output of every test is searched too. Exits non-zero on a failed test or on
# any report; the reports are printed.
# Leaks inside system libraries that we cannot fix go in tests/lsan.supp, each with a reason;
# never our own code.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-asan}
reports=$build/sanitizer

cmake -S "$root" -B "$build" -G Ninja -DTESSARO_SANITIZE=ON -DTESSARO_BENCH=OFF >/dev/null
ninja -C "$build" -j"${JOBS:-2}"

rm -rf "$reports"
mkdir -p "$reports"

# One log prefix for all three: whichever parser sets it last, every report lands there.
log="log_path=$reports/report"
asan="detect_leaks=1:abort_on_error=1:check_initialization_order=1:$log"
lsan="$log"
if [[ -f $root/tests/lsan.supp ]]; then
    lsan+=":suppressions=$root/tests/lsan.supp"
fi
ubsan="print_stacktrace=1:halt_on_error=1:$log"

set +e
ASAN_OPTIONS=$asan LSAN_OPTIONS=$lsan UBSAN_OPTIONS=$ubsan \
    ctest --test-dir "$build" -LE e2e --output-on-failure -j"${JOBS:-2}" \
    2>&1 | tee "$reports/ctest.log"
status=${PIPESTATUS[0]}
set -e

# UBSan (a runtime of its own next to ASan) ignores log_path and writes to stderr, which
# ctest keeps for every test, passed or not.
in_output=$(grep -cE 'runtime error:|==[0-9]+==ERROR: |SUMMARY: [A-Za-z]+Sanitizer' \
    "$build/Testing/Temporary/LastTest.log" || true)
total=$(sed -n 's/.* tests passed, [0-9]* tests failed out of \([0-9]*\)$/\1/p' "$reports/ctest.log")
mapfile -t files < <(find "$reports" -type f -name 'report.*' | sort)
echo "sanitize: ${total:-?} tests run, ${#files[@]} sanitizer report file(s)," \
    "${in_output:-0} report line(s) in the test output"
for f in "${files[@]}"; do
    echo "==== $f" >&2
    cat "$f" >&2
done
if [[ ${in_output:-0} -ne 0 ]]; then
    echo "==== from $build/Testing/Temporary/LastTest.log" >&2
    grep -nE -A30 'runtime error:|==[0-9]+==ERROR: ' "$build/Testing/Temporary/LastTest.log" >&2 || true
fi
if [[ $status -ne 0 || ${#files[@]} -ne 0 || ${in_output:-0} -ne 0 ]]; then
    echo "sanitize: FAILED" >&2
    exit 1
fi
echo "sanitize: clean"
