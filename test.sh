#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors), runs every test, then runs
# the fuzz targets for FUZZ_SECONDS (default 20) each.
# JOBS=N limits the parallel jobs of the build and the test run (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")"
jobs="${JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a number of jobs (1 or more), not '$jobs'" >&2; exit 2; }
tools/setup.sh
# Ninja when installed: it runs the tests' compiles alongside the game library's, where make waits
# for each library target to finish. A build folder made with another generator keeps it.
generator=()
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
CXX="${CXX:-clang++}" cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=ON >/dev/null
cmake --build build -j"$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j"$jobs")
# The fuzz targets: the game library built again with the sanitizers and libFuzzer's coverage in
# build-fuzz/ (only what the targets link), then each target run a short bounded time on its seeds.
# A crash, a sanitizer report or an allocation over the budget fails the run.
JOBS="$jobs" tests/fuzz/run.sh "${FUZZ_SECONDS:-20}"
