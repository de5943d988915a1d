#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour sanitizers) in build-fuzz/
# and runs each for a bounded time on its seeds. Not part of CI.
#   tests/fuzz/run.sh [SECONDS] [TARGET...]      e.g. tests/fuzz/run.sh 600, tests/fuzz/run.sh 60 fuzz_settings
# SECONDS per target (default 600). JOBS sets the build's parallel jobs (default 8).
# A target's corpus grows in build-fuzz/corpus/<target>; crashes, hangs and oversized allocations
# land in build-fuzz/artifacts/ and make the script exit 1.
set -uo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_map_template fuzz_wave_table fuzz_clips fuzz_settings fuzz_cloud_records fuzz_save_string)

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON -DSANITIZE=ON >/dev/null || exit 2
cmake --build build-fuzz -j"${JOBS:-8}" --target "${targets[@]}" >build-fuzz/fuzz-build.log 2>&1 ||
  { tail -30 build-fuzz/fuzz-build.log; exit 2; }

seeds_of() {
  case "$1" in
    fuzz_map_template) echo map_template json ;;
    fuzz_wave_table) echo wave_table json ;;
    fuzz_clips) echo clips json ;;
    fuzz_settings) echo settings settings ;;
    fuzz_cloud_records) echo cloud_records json ;;
    fuzz_save_string) echo save_string save ;;
  esac
}

mkdir -p build-fuzz/artifacts
status=0
for target in "${targets[@]}"; do
  read -r seeds dict <<<"$(seeds_of "$target")"
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  log="build-fuzz/$target.log"
  echo "== $target: ${seconds}s"
  # -malloc_limit_mb turns any single allocation above 512 MB into a reported fault; -timeout any
  # input that takes more than 10 s.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/tests/fuzz/$target" "$corpus" "tests/fuzz/seeds/$seeds" -dict="tests/fuzz/dict/$dict.dict" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$target-" >"$log" 2>&1
  rc=$?
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ +DONE" "$log" | sed 's/^/   /'
  if [ $rc -ne 0 ]; then
    status=1
    echo "   FAILED (exit $rc): see $log"
    grep -E "ERROR|SUMMARY|runtime error|Test unit written" "$log" | head -5 | sed 's/^/   /'
  fi
done
exit $status
