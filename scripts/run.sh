#!/usr/bin/env bash
# Builds the engine and the sample game, then starts the game: full screen on a
# first start, afterwards as the title screen's switch left it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DENGINE_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)"
exec "$root/build/release/game/game" "$@"
