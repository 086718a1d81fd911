#!/usr/bin/env bash
# Runs the freedesktop validators on the menu entry or the software-centre listing.
# Usage: validate.sh desktop|metainfo <file>. Exits 77 (skipped) when the tool is missing.
set -u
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
    out=$(desktop-file-validate "$file" 2>&1)
    rc=$?
    [ -n "$out" ] && echo "$out"
    [ $rc -eq 0 ] && [ -z "$out" ]
else
    # Fails on warnings and errors; --pedantic only adds notes to the log.
    appstreamcli validate --no-net --pedantic "$file"
fi
