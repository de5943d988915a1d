#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors), and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
CXX="${CXX:-clang++}" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure -j"$(nproc)"
