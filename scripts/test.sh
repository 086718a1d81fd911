#!/usr/bin/env bash
# One command for a newcomer: install what is missing, build, and run the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
scripts/start-audio.sh || true
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure "$@"
