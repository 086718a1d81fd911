#!/usr/bin/env bash
# Each folder of the game includes only from the folders below it, never from one beside or
# above it:
#   core < i18n, desktop < sound, help < game, widgets < windows < app
# Prints every include that runs the wrong way and fails if there is one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

declare -A floor=([core]=0 [i18n]=1 [desktop]=1 [sound]=2 [help]=2 [game]=3 [widgets]=3
    [windows]=4 [app]=5)

bad=0
for folder in "${!floor[@]}"; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [[ -e $file ]] || continue
        while IFS= read -r target; do
            to=${target%%/*}
            [[ -n ${floor[$to]:-} ]] || continue
            if [[ $to != "$folder" ]] && ((floor[$to] >= floor[$folder])); then
                echo "$file includes $target: $to is not below $folder"
                bad=1
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
    done
done
if ((bad)); then
    exit 1
fi
echo "layering: every include runs downward"
