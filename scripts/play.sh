#!/usr/bin/env bash
# One command for a newcomer: install what is missing, build, and start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/bin/tessaro
