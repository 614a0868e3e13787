#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every C++ source of the repository with
# the compile commands of build/; fails on any finding. GCC's link-time flags
# in those commands are unknown to clang and not findings.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || { echo "check_tidy: build first (./scripts/build.sh)" >&2; exit 1; }
find platform rules actions battle_window start_window graphics assets tests -name '*.cpp' -print0 |
  xargs -0 -P"$(nproc)" -n4 clang-tidy -p build --quiet --warnings-as-errors='*' \
    --extra-arg=-Wno-ignored-optimization-argument 2>/dev/null
