#!/usr/bin/env bash
# Sets up and builds the game and its tests into build/; arguments go to
# CMake's configure step (e.g. -DQF_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build -j"$(nproc)"
