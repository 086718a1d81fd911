#!/usr/bin/env bash
# Lays every rendered gallery picture, with its index and subject, and the start-up
# picture on one sheet, so the whole set can be judged side by side for one hand.
#
# Usage: tools/contact_sheet.sh <build-dir> <out.png>
#   <build-dir> is a build tree where the art has been rendered
#   (<build-dir>/resources/art/gallery/NN.png and <build-dir>/resources/art/startup.png).
set -euo pipefail

die() {
    echo "contact_sheet: $*" >&2
    exit 1
}

[ $# -eq 2 ] || die "usage: $0 <build-dir> <out.png>"
build=$1
out=$2

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
subjects=$repo/resources/art/gallery/subjects.tsv
art=$build/resources/art

for tool in convert montage; do
    command -v "$tool" > /dev/null || die "ImageMagick's '$tool' is not installed"
done
[ -d "$build" ] || die "build directory '$build' does not exist"
[ -f "$subjects" ] || die "subject list '$subjects' is missing"

# Check every input first, so one run names everything that is missing.
missing=()
for i in $(seq 0 59); do
    nn=$(printf '%02d' "$i")
    [ -f "$art/gallery/$nn.png" ] || missing+=("$art/gallery/$nn.png")
done
[ -f "$art/startup.png" ] || missing+=("$art/startup.png")
if [ ${#missing[@]} -gt 0 ]; then
    printf 'contact_sheet: missing picture: %s\n' "${missing[@]}" >&2
    die "render the art first (build the game, or ninja -C '$build' tessaro_resources_resources_1)"
fi

declare -A subject
while IFS=$'\t' read -r index text; do
    [ -n "$index" ] && subject[$index]=$text
done < "$subjects"

# Use the bundled face by file so the labels look the same whatever fontconfig knows.
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$font" ] || font=DejaVu-Sans

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One cell: the picture at 200 px over a fixed-height caption box, so long subjects
# wrap instead of widening the cell and every row lines up.
cell() {
    local picture=$1 label=$2 target=$3
    convert "$picture" -resize 200x200 \
        \( -size 200x64 -background white -fill '#2B2B3A' -font "$font" -pointsize 12 \
        -gravity north caption:"$label" \) \
        -background white -gravity center -append +repage "$target" ||
        die "cannot lay out $picture"
}

for i in $(seq 0 59); do
    nn=$(printf '%02d' "$i")
    [ -n "${subject[$i]:-}" ] || die "no subject for picture $i in $subjects"
    cell "$art/gallery/$nn.png" "$nn  ${subject[$i]}" "$tmp/$nn.png"
done
cell "$art/startup.png" "start-up picture" "$tmp/startup.png"

mkdir -p "$(dirname "$out")"
montage "$tmp"/[0-9][0-9].png "$tmp/startup.png" -tile 6x -geometry +6+6 \
    -background '#BEB8AD' -depth 8 "$out" || die "montage failed"
echo "contact_sheet: wrote $out"
