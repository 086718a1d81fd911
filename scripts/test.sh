#!/usr/bin/env bash
# One command for a newcomer: install what is missing, build, and run the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The benchmarks are built too (not run), so they keep compiling.
scripts/build.sh -DTESSARO_BENCH=ON
scripts/start-audio.sh || true
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure "$@"
