#!/usr/bin/env bash
# Installs the built game into a throwaway prefix and checks the tree a desktop expects:
# the executable, the folder with everything the game reads, and the menu entry, listing,
# icons and manual page that point at each other.
# Usage: install_tree.sh <build dir> <app id> <bin dir> <game data dir> <share dir>
set -u
build=$1
id=$2
bindir=$3
gamedir=$4
datadir=$5

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
fail=0
bad() {
    echo "FAIL: $*"
    fail=1
}

if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"
    bad "cmake --install failed"
    exit 1
fi

exe=$prefix/$bindir/tessaro
[ -x "$exe" ] && [ -f "$exe" ] || bad "no executable at $bindir/tessaro"

# Everything the build puts beside the game must be installed in its data folder.
data=$prefix/$gamedir
for sub in audio help sample; do
    if [ -z "$(ls -A "$build/bin/$sub" 2>/dev/null)" ]; then
        bad "the build made no $sub/ folder in $build/bin"
        continue
    fi
    for f in "$build/bin/$sub"/*; do
        [ -s "$data/$sub/${f##*/}" ] || bad "$gamedir/$sub/${f##*/} is missing or empty"
    done
done
ls "$data"/audio/*.wav >/dev/null 2>&1 || bad "no sound cues in $gamedir/audio"
[ -s "$data/help/Tessaro.html" ] || bad "no $gamedir/help/Tessaro.html"
# Nothing of it beside the executable, where a game run from its build folder has it.
for sub in audio help sample; do
    [ ! -e "$prefix/$bindir/$sub" ] || bad "$bindir/$sub is installed beside the executable"
done

# The menu entry starts the installed executable and names an icon that is installed.
desktop=$prefix/$datadir/applications/$id.desktop
metainfo=$prefix/$datadir/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || bad "no menu entry $datadir/applications/$id.desktop"
[ -f "$metainfo" ] || bad "no listing $datadir/metainfo/$id.metainfo.xml"
if [ -f "$desktop" ]; then
    # The entry and each of its actions (the board sizes, the quiet start).
    while read -r exec_cmd; do
        [ -e "$prefix/$bindir/$exec_cmd" ] || bad "Exec=$exec_cmd is not installed in $bindir"
    done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = "$id" ] || bad "Icon=$icon, expected $id"
fi
if [ -f "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        bad "the listing does not launch $id.desktop"
    grep -q "<id>$id</id>" "$metainfo" || bad "the listing's id is not $id"
fi

# Each hicolor PNG must really be the size of the folder it sits in.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
icons=$prefix/$datadir/icons/hicolor
for size in 16 24 32 48 64 128 256 512; do
    png=$icons/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        bad "no ${size}x${size} icon"
    elif [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" != 89504e470d0a1a0a ]; then
        bad "${size}x${size} icon is not a PNG"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
        bad "${size}x${size} icon is $(png_size "$png")"
    fi
done
[ -s "$icons/scalable/apps/$id.svg" ] || bad "no scalable icon"

# The manual page and changelog are gzip files without a name or time stamp, so the package
# comes out the same from the same sources.
for gz in "$prefix/$datadir/man/man6/tessaro.6.gz" "$prefix/$datadir/doc/tessaro/changelog.Debian.gz"; do
    if [ ! -s "$gz" ]; then
        bad "no ${gz#"$prefix"/}"
    elif ! gzip -t "$gz" || [ "$(od -An -tu1 -j3 -N5 "$gz" | tr -s ' ')" != " 0 0 0 0 0" ]; then
        bad "${gz#"$prefix"/} is not a gzip file without name and time stamp"
    fi
done
[ -s "$prefix/$datadir/doc/tessaro/copyright" ] || bad "no $datadir/doc/tessaro/copyright"

# The installed tree as a software centre sees it: listing, menu entry and icons together.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net "$prefix" || bad "appstreamcli validate-tree failed"
else
    echo "note: appstreamcli is not installed; tree validation skipped"
fi

# Started from the installed copy, the game comes up and stays up (it needs no file from the
# build tree). It is stopped after a few seconds.
if [ -x "$exe" ]; then
    (cd "$tmp" && QT_QPA_PLATFORM=offscreen timeout 4 "$exe" >"$tmp/run.log" 2>&1)
    rc=$?
    if [ $rc -ne 124 ]; then
        cat "$tmp/run.log"
        bad "the installed game exited with $rc instead of running until stopped"
    fi
fi

[ $fail -eq 0 ] && echo "install tree is complete: $(find "$prefix" -type f -o -type l | wc -l) files"
exit $fail
