#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/build.sh" release vortrane-garage >&2
exec "$root/build/vortrane-garage" "$@"
