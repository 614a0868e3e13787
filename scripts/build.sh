#!/usr/bin/env bash
# Sets up and builds into build/: everything (the game, its tests and
# benchmarks), or with --target <name> (repeatable) only those targets and
# what they need. The other arguments go to CMake's configure step
# (e.g. -DQF_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
configure=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = --target ]; then
    targets+=(--target "$2")
    shift 2
  else
    configure+=("$1")
    shift
  fi
done
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${configure[@]}" >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
