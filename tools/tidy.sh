#!/usr/bin/env bash
# Runs clang-tidy over the given files and folders, or the whole project. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- src tests tools
find "$@" -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build --quiet 2> >(grep -v 'warnings\? generated' >&2)
