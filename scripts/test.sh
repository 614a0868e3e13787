#!/usr/bin/env bash
# Sets up, checks the house style, builds with warnings as errors, runs
# clang-tidy and then every test: the whole game's, then the rules' and actions' again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/check_format.sh
./scripts/build.sh -DQF_WERROR=ON
./scripts/check_tidy.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQF_SANITIZE=ON -DQF_WERROR=ON -DQF_WITH_QT=OFF -DQF_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target qf_core_tests duel_log
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
