#!/usr/bin/env bash
# Runs the freedesktop validators on the menu entry or the software-centre listing.
# Usage: validate.sh desktop|metainfo <file>. Exits 77 (skipped) when the tool is missing.
set -euo pipefail
kind=$1
file=$2

case $kind in
desktop) tool=desktop-file-validate ;;
metainfo) tool=appstreamcli ;;
*)
    echo "unknown kind: $kind" >&2
    exit 2
    ;;
esac
if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (Debian: desktop-file-utils / appstream)"
    exit 77
fi

if [ "$kind" = desktop ]; then
    # desktop-file-validate exits 0 on hints too, so any output counts as a failure.
    rc=0
    out=$(desktop-file-validate "$file" 2>&1) || rc=$?
    [ -z "$out" ] || echo "$out"
    [ $rc -eq 0 ] && [ -z "$out" ]
    exit
fi

# Fails on warnings and errors; --pedantic only adds notes to the log.
appstreamcli validate --no-net --pedantic "$file"

# The check with the network (run without --no-net) only adds fetching the listing's web
# addresses: the home page and the two screenshots. It is left out on purpose: every one of
# them is on the maker's reserved example domain (RFC 2606), which no name server answers,
# and the test machines have no network either, so it can only fail. Should an address off
# that domain appear, it is named here, to be checked by hand until the game has a real home.
mapfile -t addresses < <(grep -oE 'https?://[^<" ]+' "$file" | sort -u)
off_domain=()
for a in "${addresses[@]}"; do
    host=${a#*://}
    host=${host%%/*}
    case $host in
    *.example | example) ;;
    *) off_domain+=("$a") ;;
    esac
done
if [ ${#off_domain[@]} -eq 0 ]; then
    echo "note: ${#addresses[@]} addresses not fetched: all on the reserved example domain"
fi
for a in "${off_domain[@]}"; do
    echo "note: not fetched, check it by hand: $a"
done
