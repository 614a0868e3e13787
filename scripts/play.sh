#!/usr/bin/env bash
# Sets up, builds the game with the pictures and sounds it reads, and starts
# it. The tests and benchmarks are left to ./scripts/test.sh, so the first
# start is quicker.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh --target qingfeng --target qf_assets
exec ./build/bin/qingfeng
