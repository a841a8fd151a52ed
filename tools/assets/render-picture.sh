#!/usr/bin/env bash
# render-picture.sh SOURCE OUTPUT: renders an SVG, or the SVG that a generator prints, to PNG or JPEG.
# The SVG's width and height are its size in pixels; its viewBox is in content units.
set -euo pipefail
source=$1 output=$2
root=$(cd "$(dirname "$0")/../.." && pwd)

# fonts.conf looks for the game's font in $XDG_DATA_HOME/fonts.
export FONTCONFIG_FILE=$root/tools/assets/fonts.conf
export XDG_DATA_HOME=${ASSET_FOLDER:-$root/.cache} XDG_CACHE_HOME=$root/.cache

render() {
    local options=(--stylesheet "$root/assets/images/palette.css")
    case $source in
    *.py) PYTHONPATH="$root/tools/generators" python3 -B "$source" | rsvg-convert "${options[@]}" ;;
    *) rsvg-convert "${options[@]}" "$source" ;;
    esac
}

mkdir -p "$(dirname "$output")"
trap 'rm -f "$output.part"' EXIT
case $output in
*.png) render ;;
*) render | pngtopnm | cjpeg -quality 97 -sample 1x1 ;; # full chroma, or the pixel edges bleed
esac >"$output.part"
mv "$output.part" "$output"
