#!/usr/bin/env bash
# Installs the Debian packages the build needs (only the missing ones), then configures
# and builds the given CMake preset. Sourced by ./play and ./test.
set -euo pipefail

ck_packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libpng-dev libcurl4-openssl-dev libcli11-dev
  fonts-dejavu-core fonts-league-spartan  # the body font; the display font of titles and numbers
  python3 openssl  # the mail tests: a local SMTPS server and its certificates
  libgl1-mesa-dri  # the window's OpenGL drivers: only recommended by the GL libraries, so named here
  xvfb xdotool  # the window tests: a virtual display, and a pointer that presses like a person
  python3-matplotlib  # scripts/balance draws the difficulty curve
  clang-format clang-tidy  # the format and clang_tidy tests (scripts/check-format, scripts/check-tidy)
  nodejs  # the page's option reader and its fuzz target (fuzz/page_options_fuzzer.mjs)
)

# Only scripts/fuzz needs these: clang with its libFuzzer runtime.
ck_fuzz_packages=(clang libclang-rt-dev)

# Installs the given packages that are missing (by default ck_packages).
ck_install_missing() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${ck_packages[@]}")
  local missing=()
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup: installing Debian packages: ${missing[*]}" >&2
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Configures (once) and builds the preset: every target, or only the ones named after it.
ck_build() {
  local preset=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  ck_install_missing
  # Configured again when the presets changed, so a tree built before picks up new flags.
  if [ ! -f "build/$preset/build.ninja" ] || [ CMakePresets.json -nt "build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" >&2
  fi
  # -l: no new compile jobs while the machine is already busy (builds of several work trees share it)
  cmake --build --preset "$preset" "${targets[@]}" -- -j"$(nproc)" -l"$(nproc)" >&2
}
