#!/usr/bin/env bash
# Builds the engine in Release with the benchmarks (build/bench) and runs every
# benchmark headless: SDL's dummy video and audio drivers, the software
# renderer drawing into a surface. Each piece of work is measured twice, by
# the engine and by the libraries alone (SDL, libjpeg, Lua, TinyXML); the run
# ends with one table of the engine's median, the raw median, their ratio and
# its target.
#   --callgrind   counts instructions under valgrind instead of timing
#                 (slow, but the same on every run); only the benchmarks'
#                 thread is counted, as only its CPU time is timed
# Other arguments go to the bench program, e.g. --benchmark_filter=Glyphs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"

build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DENGINE_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target engine_bench

export SDL_VIDEODRIVER=dummy
export SDL_AUDIODRIVER=dummy
export SDL_RENDER_DRIVER=software
program="$build/bench/engine_bench"

if [ "${1:-}" = "--callgrind" ]; then
  shift
  parts="$build/callgrind"
  rm -rf "$parts"
  mkdir -p "$parts"
  export BENCH_CALLGRIND_DIR="$parts"
  exec valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$parts/part" "$program" \
    --benchmark_repetitions=1 --benchmark_min_time=0.05 --benchmark_enable_random_interleaving=false "$@"
fi
exec "$program" "$@"
