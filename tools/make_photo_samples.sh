#!/usr/bin/env bash
# Writes the two sample photos tst_photo reads from tests/data/pictures/ because Qt cannot
# write them: quadrants-cmyk.jpg (a CMYK JPEG, as print shops and some scanners make) and
# quadrants.gif. Both are the picture tst_photo draws itself: 160 x 120, four coloured
# quarters and a magenta middle. Needs ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/tests/data/pictures}
draw=(-size 160x120 xc:'rgb(220,40,40)'
    -fill 'rgb(40,180,60)' -draw 'rectangle 80,0 159,59'
    -fill 'rgb(40,60,200)' -draw 'rectangle 0,60 79,119'
    -fill 'rgb(230,200,40)' -draw 'rectangle 80,60 159,119'
    -fill 'rgb(200,40,200)' -draw 'rectangle 60,40 99,79')
convert "${draw[@]}" -colorspace CMYK -quality 92 -strip "$out/quadrants-cmyk.jpg"
convert "${draw[@]}" -strip "$out/quadrants.gif"
