#!/usr/bin/env bash
# render-sound.sh SOURCE OUTPUT: renders a Csound file to a mono MP3, at the level it was written at.
# A source with the line "; loop" plays its loop twice. Only the second pass is kept: its filters
# start in the state they end in, so it joins itself.
set -euo pipefail
source=$1 output=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$output.part"' EXIT

fail() {
    cat "$scratch/log" >&2
    echo "$source: $1" >&2
    exit 1
}

csound --env:INCDIR="$(dirname "$source")" -+msg_color=0 --nodisplays --wave --format=24bit \
    --output="$scratch/sound.wav" "$source" &>"$scratch/log" || fail "Csound failed"
grep -Eq 'overall samples out of range: +0$' "$scratch/log" || fail "the sound clips"

start=0
if grep -qx '; loop' "$source"; then
    start=$(($(soxi -s "$scratch/sound.wav") / 2))
fi
sox "$scratch/sound.wav" "$scratch/cut.wav" trim "${start}s"

mkdir -p "$(dirname "$output")"
lame --quiet --noreplaygain -m m -b 256 "$scratch/cut.wav" "$output.part"
mv "$output.part" "$output"
