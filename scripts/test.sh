#!/usr/bin/env bash
# Builds the engine with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test headless (SDL's offscreen video driver, dummy audio driver). Then,
# when clang is installed, builds the picture readers' fuzz targets in
# build/fuzz and runs each for ENGINE_FUZZ_SECONDS (20; 0 skips them) on a
# seed corpus written by fuzz_seeds. A finding stops the script; its input is
# left in build/fuzz/findings/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DENGINE_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

export SDL_VIDEODRIVER=dummy
export SDL_AUDIODRIVER=dummy
export SDL_RENDER_DRIVER=software
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp"
(cd "$build" && ctest --output-on-failure -j"$(nproc)" "$@")

seconds=${ENGINE_FUZZ_SECONDS:-20}
if [ "$seconds" = 0 ] || ! command -v clang++ >/dev/null; then
  [ "$seconds" = 0 ] || echo "clang++ not found: the fuzz targets are skipped"
  exit 0
fi
fuzz="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENGINE_FUZZ=ON \
  -DENGINE_TESTS=OFF >/dev/null
cmake --build "$fuzz" -j"$(nproc)" --target fuzz_jpeg fuzz_tga fuzz_gif fuzz_mask fuzz_seeds
"$fuzz/fuzz/fuzz_seeds" "$fuzz/seeds"
for target in jpeg tga gif mask; do
  # The corpus grows between runs; the seeds are written afresh each time.
  mkdir -p "$fuzz/corpus/$target" "$fuzz/findings/$target"
  echo "fuzz_$target for ${seconds}s"
  if ! "$fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$fuzz/findings/$target/" "$fuzz/corpus/$target" "$fuzz/seeds/$target" \
    >"$fuzz/findings/$target.log" 2>&1; then
    tail -n 40 "$fuzz/findings/$target.log"
    echo "fuzz_$target found a fault: see $fuzz/findings/$target/"
    exit 1
  fi
  tail -n 1 "$fuzz/findings/$target.log"
done
