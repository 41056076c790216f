#!/usr/bin/env bash
# Builds the engine with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test headless (SDL's dummy video driver, dummy audio driver).
# Before that, two more checks run:
#  - when clang is installed, the fuzz targets of every reader (pictures, masks,
#    the property store, font descriptions, scene descriptions) are built in
#    build/fuzz and run side by side for ENGINE_FUZZ_SECONDS (20; 0 skips them)
#    on a seed corpus written by fuzz_seeds; a finding fails the script and its
#    input is left in build/fuzz/findings/<target>/;
#  - the video tests, whose decoding worker shares the clips' frame queues with
#    the main thread, run under ThreadSanitizer (build/tsan).
# Arguments are passed to the final ctest run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
jobs=$(nproc)

export SDL_VIDEODRIVER=dummy
export SDL_AUDIODRIVER=dummy
export SDL_RENDER_DRIVER=software
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp"
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DENGINE_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs"

# Fuzzing, in the background while the thread checks build and run.
seconds=${ENGINE_FUZZ_SECONDS:-20}
fuzz="$root/build/fuzz"
fuzz_pids=()
if [ "$seconds" != 0 ] && command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENGINE_FUZZ=ON \
    -DENGINE_TESTS=OFF >/dev/null
  targets=(jpeg tga gif mask store font scene)
  cmake --build "$fuzz" -j"$jobs" --target "${targets[@]/#/fuzz_}" fuzz_seeds >/dev/null
  ASAN_OPTIONS=detect_leaks=0 "$fuzz/fuzz/fuzz_seeds" "$fuzz/seeds"
  for target in "${targets[@]}"; do
    # The corpus grows between runs; the seeds are written afresh each time.
    mkdir -p "$fuzz/corpus/$target" "$fuzz/findings/$target"
    # The picture readers take pictures up to the engine's limit of 2^26
    # pixels: 256 MB of pixels, with the reader's own buffers beside them.
    memory=2048
    case $target in jpeg | tga | gif) memory=3072 ;; esac
    # The readers log what they refuse: their output is closed (-close_fd_mask=2),
    # the fuzzer's own report still reaches the log.
    "$fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$memory" -close_fd_mask=2 \
      -print_final_stats=0 -artifact_prefix="$fuzz/findings/$target/" "$fuzz/corpus/$target" "$fuzz/seeds/$target" \
      >"$fuzz/findings/$target.log" 2>&1 &
    fuzz_pids+=("$target:$!")
  done
elif [ "$seconds" != 0 ]; then
  echo "clang++ not found: the fuzz targets are skipped"
fi

tsan="$root/build/tsan"
cmake -S "$root" -B "$tsan" -DCMAKE_BUILD_TYPE=Debug -DENGINE_TSAN=ON >/dev/null
cmake --build "$tsan" -j"$jobs" --target engine_tests >/dev/null
(cd "$tsan" && ctest --output-on-failure -j"$jobs" -R '^Video' | tail -n 3)

for entry in "${fuzz_pids[@]}"; do
  target=${entry%%:*}
  if wait "${entry#*:}"; then
    echo "fuzz_$target: $(tail -n 1 "$fuzz/findings/$target.log")"
  else
    tail -n 40 "$fuzz/findings/$target.log"
    echo "fuzz_$target found a fault: see $fuzz/findings/$target/"
    exit 1
  fi
done

cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
