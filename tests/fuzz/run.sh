#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour sanitizers) in build-fuzz/
# and runs each for a bounded time on its seeds and dictionary, up to JOBS of them at once.
#   tests/fuzz/run.sh [SECONDS] [TARGET...]      e.g. tests/fuzz/run.sh 600, tests/fuzz/run.sh 60 fuzz_settings
# SECONDS per target (default 600; CI runs 20 through ./test.sh). JOBS sets the build's parallel
# jobs and how many targets run at once (default: one per processor).
# A target's corpus grows in build-fuzz/corpus/<target>; crashes, hangs and allocations over the
# budget land in build-fuzz/artifacts/ and make the script exit 1.
set -uo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-600}"
shift || true
targets=("$@")
all=(fuzz_map_template fuzz_wave_table fuzz_clips fuzz_settings fuzz_cloud_records fuzz_save_string)
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
jobs="${JOBS:-$(nproc)}"
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "SECONDS must be a whole number above 0, not '$seconds'" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a number of jobs (1 or more), not '$jobs'" >&2; exit 2; }

# The budget: no single allocation above 256 MB, and no run more than about 256 MB above the
# targets' normal peak (about 240 MB with the sanitizers' own memory and a 64 MB quarantine).
malloc_limit_mb=256
rss_limit_mb=512

generator=()
if [ ! -f build-fuzz/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
mkdir -p build-fuzz
# Only the targets are built: the sanitized game library they link, not the tests or benchmarks.
CXX=clang++ cmake -S . -B build-fuzz "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON -DSANITIZE=ON \
  >build-fuzz/fuzz-configure.log 2>&1 || { tail -30 build-fuzz/fuzz-configure.log; exit 2; }
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}" >build-fuzz/fuzz-build.log 2>&1 ||
  { tail -30 build-fuzz/fuzz-build.log; exit 2; }

seeds_of() {
  case "$1" in
    fuzz_map_template) echo map_template json ;;
    fuzz_wave_table) echo wave_table json ;;
    fuzz_clips) echo clips json ;;
    fuzz_settings) echo settings settings ;;
    fuzz_cloud_records) echo cloud_records json ;;
    fuzz_save_string) echo save_string save ;;
    *) return 1 ;;
  esac
}

run_one() {
  local target="$1" seeds dict
  read -r seeds dict <<<"$(seeds_of "$target")" || { echo "== $target: no such target"; return 1; }
  local corpus="build-fuzz/corpus/$target" log="build-fuzz/$target.log"
  mkdir -p "$corpus"
  # -timeout turns an input that takes more than 10 s into a reported hang.
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/tests/fuzz/$target" "$corpus" "tests/fuzz/seeds/$seeds" -dict="tests/fuzz/dict/$dict.dict" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$rss_limit_mb" -malloc_limit_mb="$malloc_limit_mb" \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" >"$log" 2>&1
  local rc=$?
  {
    echo "== $target: ${seconds}s"
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ +DONE" "$log" | sed 's/^/   /'
    if [ $rc -ne 0 ]; then
      echo "   FAILED (exit $rc): see $log"
      grep -E "ERROR|SUMMARY|runtime error|Test unit written|out-of-memory|malloc\(" "$log" | head -5 | sed 's/^/   /'
    fi
  } >"$log.summary"
  return $rc
}

mkdir -p build-fuzz/artifacts
status=0
pids=()
names=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
  run_one "$target" &
  pids+=($!)
  names+=("$target")
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "build-fuzz/${names[$i]}.log.summary" 2>/dev/null
done
[ $status -eq 0 ] && echo "fuzz targets: ${#targets[@]} ran ${seconds}s each without a fault"
exit $status
