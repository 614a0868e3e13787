#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh -DQF_WERROR=OFF
exec ./build/bin/qingfeng
