#!/bin/sh
# Renders every art file (or those of the families given) onto one labelled sheet, each at the
# same scale on the sky colour, so the art can be looked at together:
#   [SCALE=0.5] tools/contact_sheet.sh OUT.png [family...]
# Sprites keep their relative world sizes; backgrounds get their own row.
set -eu
out=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)/assets/art
families=${*:-shell mascot mg9 mg2 catch}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sheet=$work/sheet.svg  # librsvg only follows images beside the sheet, so everything goes in one folder
scale=${SCALE:-0.5}  # sheet pixels per design pixel
cols_width=1800
x=20; y=20; row_h=0
body=""
for family in $families; do
  for svg in "$root/$family"/*.svg; do
    name=$(basename "$svg" .svg)
    w=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$svg" | head -1)
    h=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$svg" | head -1)
    sw=$(awk "BEGIN{print int($w*$scale)}"); sh=$(awk "BEGIN{print int($h*$scale)}")
    cell_w=$(( sw > 150 ? sw : 150 ))
    if [ $((x + cell_w)) -gt $cols_width ]; then x=20; y=$((y + row_h + 40)); row_h=0; fi
    body="$body<rect x='$x' y='$y' width='$sw' height='$sh' fill='none' stroke='#7fb0d0' stroke-dasharray='4 4'/>"
    rsvg-convert --zoom $scale "$svg" -o "$work/$name.png"
    body="$body<image x='$x' y='$y' width='$sw' height='$sh' href='$name.png'/>"
    body="$body<text x='$x' y='$((y + sh + 18))' font-family='DejaVu Sans' font-size='15' fill='#333'>$name</text>"
    x=$((x + cell_w + 20)); [ "$sh" -gt "$row_h" ] && row_h=$sh
  done
done
height=$((y + row_h + 50))
printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s"><rect width="100%%" height="100%%" fill="#bfe8ff"/>%s</svg>\n' \
  "$cols_width" "$height" "$body" > "$sheet"
rsvg-convert "$sheet" -o "$out"
echo "$out"
