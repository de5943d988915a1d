#!/usr/bin/env bash
# Installs the Debian packages the game builds with, when any is missing. Needs root or sudo to
# install; without either it only reports what is missing. Ninja and lld only make the build
# quicker (the build uses them when installed), so a machine without them still builds.
# libclang-rt-dev holds the sanitizers' and libFuzzer's run-time that ./test.sh's fuzz run links.
set -euo pipefail

PACKAGES=(
  build-essential clang cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libclang-rt-dev
  fonts-dejavu-core
)
OPTIONAL=(ninja-build lld)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=() optional=()
for p in "${PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
for p in "${OPTIONAL[@]}"; do installed "$p" || optional+=("$p"); done
[ ${#missing[@]} -eq 0 ] && [ ${#optional[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
elif [ ${#missing[@]} -eq 0 ]; then
  exit 0  # only the optional ones are missing: build without them
else
  echo "Missing packages (install them as root): ${missing[*]}" >&2
  exit 1
fi
$SUDO apt-get update -qq || [ ${#missing[@]} -eq 0 ] || exit 1
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
if [ ${#optional[@]} -gt 0 ]; then
  echo "Installing (optional): ${optional[*]}"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${optional[@]}" ||
    echo "Could not install ${optional[*]}: building without them" >&2
fi
exit 0
