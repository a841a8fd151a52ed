#!/usr/bin/env bash
# Installs whatever is missing to build and test the game on Debian 12. Does nothing when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    # Toolchain and checks
    g++ cmake ninja-build pkg-config git clang-format clang-tidy
    # Libraries
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libsndfile1-dev
    nlohmann-json3-dev libssl-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
    # Drawing without a graphics card or a display, and driving a real window in the tests
    libgl1 libegl1 libgl1-mesa-dri xvfb xauth xdotool
    # The font of SDL's message window on X
    xfonts-base
    # Opening web and mail addresses
    xdg-utils
    # Pictures and fonts
    librsvg2-bin netpbm libjpeg-turbo-progs python3 fonts-dejavu-core
    # Sounds and music
    abcmidi fluidsynth fluidr3mono-gm-soundfont csound sox lame
)

font_package=@expo-google-fonts/press-start-2p@0.4.1
font_sha256=d7abf3452a12bc6440800e3df66854beb20e29f732653792e3adfaae992c408c
font_folder=.cache/fonts

font_needed() { [[ -z ${VORTRANE_GAME_FONT:-} && ! -f $font_folder/PressStart2P-Regular.ttf ]]; }

install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Debian lacks the game's font, so it comes from its npm package.
install_font() (
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    archive=$scratch/$(cd "$scratch" && npm pack --silent "$font_package")
    echo "$font_sha256  $archive" | sha256sum --check --quiet
    tar -xzf "$archive" -C "$scratch"
    mkdir -p "$font_folder"
    cp "$scratch/package/LICENSE_FONT" "$font_folder/PressStart2P-LICENSE.txt"
    cp "$scratch/package/400Regular/PressStart2P_400Regular.ttf" "$font_folder/PressStart2P-Regular.ttf"
)

if font_needed && ! command -v npm >/dev/null; then
    packages+=(npm ca-certificates)
fi
install_packages "${packages[@]}"
if font_needed; then
    install_font
fi
