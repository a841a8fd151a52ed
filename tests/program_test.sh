#!/usr/bin/env bash
# Runs the real programs as a player would, with good input and bad. Usage: program_test.sh BUILD_FOLDER
set -uo pipefail

if [[ ${2:-} != --on-display ]]; then
    # A display that starts afresh whenever its last program leaves may turn away the next one meanwhile, as
    # between a game that refuses and the message window that it opens then.
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" "$0" "$1" --on-display
fi

build=$(realpath "$1")
scratch=$(mktemp -d)
game=$build/vortrane-garage
running=
telling=
trap '[[ -z $running ]] || kill "$running"; [[ -z $telling ]] || kill "$telling"; rm -rf "$scratch"' EXIT
cd "$scratch" || exit

unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export XDG_DATA_HOME=$scratch/home
export ALSOFT_DRIVERS=no-such-device
# SDL hands its message window to this program where it has no display of its own. Like the real one, this
# one complains when it finds none.
mkdir bin
printf '#!/bin/sh\necho "zenity: cannot open display" >&2\nexit 1\n' >bin/zenity
chmod +x bin/zenity
export PATH=$scratch/bin:$PATH
failures=0

fail() {
    echo "FAILED: $1"
    cat out err
    failures=$((failures + 1))
}

# refused WORD STATUS: the end of a refusal: the status 1, and one line on stderr, which holds WORD.
refused() {
    [[ $2 == 1 && ! -s out && $(wc -l <err) == 1 && $(<err) == *"$1"* ]]
}

# refuses WORD COMMAND...: exits with 1 and one line on stderr, which holds WORD.
refuses() {
    timeout 60 "${@:2}" >out 2>err </dev/null
    refused "$1" $? || fail "${*:2}"
}

# message_window: the number of SDL's message window once it is up, or a failure after 30 s. That window names
# no process and no class, and xdotool cannot match its title, so it is the visible top window that has no
# class and the game's name for title. The game's own window has a class.
message_window() {
    local window deadline=$((SECONDS + 30))
    while ((SECONDS < deadline)); do
        for window in $(xdotool search --onlyvisible --maxdepth 1 --class '^$'); do
            if [[ $(xdotool getwindowname "$window") == "Vortrane Garage The Game" ]]; then
                echo "$window"
                return
            fi
        done
        sleep 0.1
    done
    return 1
}

# tells WORD COMMAND...: refuses as `refuses` says, but first shows the line in a window and waits until the
# player presses Return there.
tells() {
    timeout 60 "${@:2}" >out 2>err </dev/null &
    telling=$!
    local window status
    if ! window=$(message_window); then
        fail "${*:2} shows no message window"
    else
        sleep 0.5
        kill -0 "$telling" 2>/dev/null || fail "${*:2} does not wait for its message window"
        timeout 30 xdotool windowfocus --sync "$window" key Return
    fi
    wait "$telling"
    status=$?
    telling=
    refused "$1" "$status" || fail "${*:2}, once its message window is answered"
}

# answers WORD COMMAND...: succeeds, with WORD on stdout and nothing on stderr.
answers() {
    timeout 60 "${@:2}" >out 2>err
    [[ $? == 0 && ! -s err && $(<out) == *"$1"* ]] || fail "${*:2}"
}

# plays PROGRAM: opens its window, keeps its data folder to itself, and quits in silence when told to.
plays() {
    rm -rf "$XDG_DATA_HOME"
    "$1" >played 2>&1 &
    running=$!
    timeout 60 xdotool search --sync --onlyvisible --pid "$running" >/dev/null || fail "$1 opens no window"
    refuses "another running game" env -u DISPLAY "$1" # and so opens no message window
    tells "another running game" "$1"
    kill -TERM "$running"
    wait "$running" || fail "$1 does not quit cleanly"
    running=
    [[ ! -s played ]] || fail "$1 prints: $(<played)"
    [[ -s $XDG_DATA_HOME/vortrane-garage/seconddata.json ]] || fail "$1 saves nothing"
}

answers "Esc" env -u DISPLAY "$game" --help
answers "Vortrane" env -u DISPLAY "$game" --version
refuses "--turbo" "$game" --turbo
refuses "12x" "$game" --window 12x
refuses "display" env -u DISPLAY "$game"
touch file
for no_display in "-u DISPLAY" SDL_VIDEODRIVER=offscreen SDL_VIDEODRIVER=dummy; do
    # shellcheck disable=SC2086 # one or two words for env
    refuses "file/saves" env $no_display "$game" --data-dir file/saves
done
if ((EUID != 0)); then # root may write anywhere
    mkdir -m 555 read-only
    refuses "read-only" env -u DISPLAY "$game" --data-dir read-only
fi
plays "$game"
# Root reads any file, so there the player who cannot is nobody, who is lent the folder and the display's key.
mkdir unreadable
touch unreadable/seconddata.json
chmod 000 unreadable/seconddata.json
player=()
if ((EUID == 0)); then
    player=(setpriv --reuid=nobody --regid=nogroup --init-groups)
    chown nobody unreadable
    chmod 711 .
    cp "$XAUTHORITY" xauthority
    chmod 644 xauthority
    export XAUTHORITY=$scratch/xauthority
fi
tells "seconddata.json" "${player[@]}" "$game" --data-dir unreadable

refuses "--data-dir" "$build/playtest"
answers '"frame":2' env -u DISPLAY "$build/playtest" --data-dir saves <<<$'nonsense\nstep 2'

cmake --install "$build" --prefix installed >/dev/null
mv installed moved
plays moved/bin/vortrane-garage
for asset in images/background.jpg fonts/DejaVuSans.ttf; do
    rm "moved/share/vortrane-garage/$asset"
    refuses "${asset#*/}" moved/bin/vortrane-garage
done
rm -r moved/share
refuses "assets" moved/bin/vortrane-garage

((failures == 0))
