#!/usr/bin/env bash
# build.sh PRESET [TARGET]: installs what is missing, then builds one of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset "$1" --log-level=WARNING >/dev/null
cmake --build --preset "$1" --target "${2:-all}"
