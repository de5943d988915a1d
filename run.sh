#!/usr/bin/env bash
# Installs what is missing, builds the player build, and starts the game. Arguments go to the game,
# e.g.  ./run.sh --headless --seconds 5 --print-scene
# The player build has no developer switches (the "company" setting cannot turn them on), and it
# lives in build-player/, apart from the developer build in build/ that ./test.sh makes.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
generator=()  # Ninja when installed, as in test.sh; an existing build folder keeps its generator
if [ ! -f build-player/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
CXX="${CXX:-clang++}" cmake -S . -B build-player "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEVELOPER_BUILD=OFF >/dev/null
cmake --build build-player -j"${JOBS:-$(nproc)}" --target game  # JOBS=N limits the parallel jobs
exec build-player/game "$@"
