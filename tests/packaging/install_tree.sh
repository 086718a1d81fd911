#!/usr/bin/env bash
# Installs the built game into a throwaway prefix and checks the tree a desktop expects:
# the program folder with everything the game reads beside itself, a launcher on PATH that
# leads back to it, and the menu entry, listing, icons and licences that point at each other.
# Usage: install_tree.sh <build dir> <app id> <program dir> <bin dir> <data dir>
set -u
build=$1
id=$2
progdir=$3
bindir=$4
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

prog=$prefix/$progdir
[ -x "$prog/tessaro" ] && [ -f "$prog/tessaro" ] || bad "no executable at $progdir/tessaro"

# Everything the build puts beside the game must be installed beside it too.
for sub in audio help sample; do
    if [ -z "$(ls -A "$build/bin/$sub" 2>/dev/null)" ]; then
        bad "the build made no $sub/ folder in $build/bin"
        continue
    fi
    for f in "$build/bin/$sub"/*; do
        [ -s "$prog/$sub/${f##*/}" ] || bad "$progdir/$sub/${f##*/} is missing or empty"
    done
done
ls "$prog"/audio/*.wav >/dev/null 2>&1 || bad "no sound cues in $progdir/audio"
[ -s "$prog/help/Tessaro.html" ] || bad "no $progdir/help/Tessaro.html"

# The launcher must be a relative link, so it survives DESTDIR and packaging, and must lead
# to the real executable (the game finds its folders from the resolved path).
launcher=$prefix/$bindir/tessaro
if [ ! -L "$launcher" ]; then
    bad "$bindir/tessaro is not a symlink"
else
    case $(readlink "$launcher") in
    /*) bad "$bindir/tessaro points at an absolute path: $(readlink "$launcher")" ;;
    esac
    [ "$(readlink -f "$launcher")" = "$(readlink -f "$prog/tessaro")" ] ||
        bad "$bindir/tessaro resolves to $(readlink -f "$launcher"), not $progdir/tessaro"
fi

# The menu entry starts the launcher and names an icon that is installed.
desktop=$prefix/$datadir/applications/$id.desktop
metainfo=$prefix/$datadir/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || bad "no menu entry $datadir/applications/$id.desktop"
[ -f "$metainfo" ] || bad "no listing $datadir/metainfo/$id.metainfo.xml"
if [ -f "$desktop" ]; then
    exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -e "$prefix/$bindir/$exec_cmd" ] || bad "Exec=$exec_cmd is not installed in $bindir"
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

doc=$prefix/$datadir/doc/tessaro
for f in LICENSE fonts/LICENSES.md fonts/DejaVu-copyright.txt fonts/Liberation-copyright.txt \
    fonts/ComicNeue-copyright.txt; do
    [ -s "$doc/$f" ] || bad "no $datadir/doc/tessaro/$f"
done

# The installed tree as a software centre sees it: listing, menu entry and icons together.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net "$prefix" || bad "appstreamcli validate-tree failed"
else
    echo "note: appstreamcli is not installed; tree validation skipped"
fi

# Started through the launcher, from the installed copy, the game comes up and stays up
# (it needs no file from the build tree). It is stopped after a few seconds.
if [ -e "$launcher" ]; then
    (cd "$tmp" && QT_QPA_PLATFORM=offscreen timeout 4 "$launcher" >"$tmp/run.log" 2>&1)
    rc=$?
    if [ $rc -ne 124 ]; then
        cat "$tmp/run.log"
        bad "the installed game exited with $rc instead of running until stopped"
    fi
fi

[ $fail -eq 0 ] && echo "install tree is complete: $(find "$prefix" -type f -o -type l | wc -l) files"
exit $fail
