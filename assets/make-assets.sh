#!/bin/sh
# Draws the signature picture and renders the window icon's PNG sizes from
# its SVG source. Needs ImageMagick (apt-get install imagemagick). The
# results are committed; run this again only after changing a source.
set -eu
cd "$(dirname "$0")"
magick=/usr/bin/convert

# The signature: dark strokes on white, opaque greyscale, 207 x 42 pixels.
"$magick" -size 207x42 xc:white -fill none -stroke black -strokewidth 2.2 -draw "stroke-linecap round" \
    -draw "path 'M 8,30 C 14,6 22,4 24,12 C 26,22 18,34 14,36 C 26,20 34,14 38,22 C 40,28 36,34 42,30 C 48,24 50,18 54,22 C 58,28 50,40 46,38 C 52,26 60,20 66,24 C 70,28 64,34 70,32 C 78,26 80,20 86,22 C 90,24 86,32 92,32 C 98,30 100,22 106,22 C 112,24 104,34 112,32 C 118,30 120,24 126,24 C 130,26 126,34 132,32 C 138,28 140,22 146,24 C 150,28 146,34 152,32 C 158,28 162,22 168,24 C 172,26 168,32 174,32 C 182,30 188,26 198,24'" \
    -strokewidth 1.4 -draw "path 'M 30,38 C 80,34 140,36 196,32'" \
    -colorspace Gray -type Grayscale signature.gif

for size in 16 32 48 64 128 256; do
    mkdir -p "icons/$size"
    "$magick" -background none -density 384 icons/typorium.svg -resize "${size}x${size}" "icons/$size/typorium.png"
done
