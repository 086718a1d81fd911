#!/usr/bin/env bash
# Random play, seeded: real clicks, double-clicks, keys, menus, the hint, About, help, Load
# opened and cancelled, Alt+F4, at 2 x 2, 4 x 4 and 6 x 6 (soak.py says what is checked).
# A short run here; a long one by hand:
#   SOAK_ACTIONS=2100 SOAK_GRIDS="6" SOAK_SEED=7 tests/e2e/test_soak.sh build/bin/tessaro
# A failing run leaves its action log beside its screenshots; soak.py --replay plays it back.
# A free click on Load that opens nothing is a fault; SOAK_LOAD_MISSES=n lets n through, each
# logged with a screenshot.
# Usage: test_soak.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"
command -v /usr/bin/python3 >/dev/null || e2e_fail "the soak needs python3"
e2e_start_x

for grid in ${SOAK_GRIDS:-2 4 6}; do
    seed=${SOAK_SEED:-$((20 + grid))}
    e2e_log "soak at $grid x $grid, seed $seed"
    /usr/bin/python3 "$(dirname "$0")/soak.py" --bin "$E2E_BIN" --grid "$grid" --seed "$seed" \
        --actions "${SOAK_ACTIONS:-150}" --log "$E2E_WORK/soak-grid$grid.log" \
        --game-log "$E2E_WORK/game.log" --shots "$E2E_WORK" --load-misses "${SOAK_LOAD_MISSES:-0}" ||
        e2e_fail "the soak at $grid x $grid, seed $seed, found a fault (its log: $E2E_WORK/soak-grid$grid.log)"
done

echo "PASS: $E2E_NAME"
