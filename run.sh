#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game, e.g.
#   ./run.sh --headless --seconds 5 --print-scene
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
CXX="${CXX:-clang++}" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}" --target game  # JOBS=N limits the parallel jobs
exec build/game "$@"
