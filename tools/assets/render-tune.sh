#!/usr/bin/env bash
# render-tune.sh SOURCE OUTPUT: renders a tune in ABC notation to a stereo MP3 that loops.
# The tune keeps one tempo. VORTRANE_SOUNDFONT names another General MIDI sound font.
set -euo pipefail
source=$1 output=$2
soundfont=${VORTRANE_SOUNDFONT:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}

rate=44100
loudness=-24 # dB RMS, as the ear weighs it: under the engine
ceiling=-11  # dB, which leaves room for a race's effects

scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$output.part"' EXIT

fail() {
    echo "$source: $1" >&2
    exit 1
}

# abc2midi neither follows an include nor fails on a bar of the wrong length.
write_midi() {
    sed "/^I:abc-include drum-kit.abh$/{r $(dirname "$source")/drum-kit.abh
        d}" "$source" >"$scratch/tune.abc"
    if ! abc2midi "$scratch/tune.abc" -o "$scratch/tune.mid" &>"$scratch/log" ||
        grep -Eq 'Error|Warning' "$scratch/log"; then
        fail "$(cat "$scratch/log")"
    fi
}

# The tune's length in samples, to the nearest beat.
loop_length() {
    mftext "$scratch/tune.mid" | awk -F= -v rate=$rate '
        /^Header/ { ticks_per_beat = $NF }
        /Tempo/ { seconds_per_beat = $NF / 1e6 }
        /Note off/ && $2 + 0 > end { end = $2 + 0 }
        END { printf "%.0f", int(end / ticks_per_beat + 0.5) * seconds_per_beat * rate }'
}

# Plays the tune and lays whatever rings on after its last bar over its first.
write_loop() {
    fluidsynth -niq -r $rate -g 0.3 -O float -F "$scratch/played.wav" \
        -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.65 -o synth.reverb.damp=0.35 \
        -o synth.reverb.width=1 -o synth.reverb.level=0.7 "$soundfont" "$scratch/tune.mid"
    sox -V1 "$scratch/played.wav" "$scratch/tail.wav" trim "${length}s" fade t 0 -0 1
    sox -V1 -m -v 1 "$scratch/played.wav" -v 1 "$scratch/tail.wav" "$scratch/loop.wav" trim 0 "${length}s"
}

# The filters and the limiter get a lap's run-up and some run-out, so that they leave no seam.
write_master() {
    local tone=(highpass 35 treble 3 5000) gain
    gain=$(sox -V1 "$scratch/loop.wav" -n "${tone[@]}" highpass 60 treble 4 1500 stats 2>&1 |
        awk -v target=$loudness '/^RMS lev/ { print target - $4 }')
    sox -V1 "$scratch/loop.wav" -b 24 "$scratch/master.wav" \
        repeat 2 trim $((length - rate))s $((length + 2 * rate))s "${tone[@]}" gain "$gain" \
        compand 0,0.06 "-90,-90,$((ceiling - 3)),$((ceiling - 3)),0,$ceiling" 0 -90 0.002 \
        trim ${rate}s "${length}s"
}

[[ -f $soundfont ]] || fail "no sound font at $soundfont: run tools/setup.sh or set VORTRANE_SOUNDFONT"
write_midi
length=$(loop_length)
write_loop
write_master

mkdir -p "$(dirname "$output")"
lame --quiet --noreplaygain -b 192 "$scratch/master.wav" "$output.part"
mv "$output.part" "$output"
