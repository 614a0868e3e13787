#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every C++ source of the repository, or of
# the tree given, with the compile commands of its build/; fails on any
# finding, in a source or in a project header, and on any error of clang-tidy's
# own, which it shows. GCC's link-time flags in those commands are unknown to
# clang and not findings.
# Usage: check_tidy.sh [source root]
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
[ -f build/compile_commands.json ] || { echo "check_tidy: build first (./scripts/build.sh)" >&2; exit 1; }

folders=()
for d in platform rules actions battle_window start_window graphics assets tests; do [ -d "$d" ] && folders+=("$d"); done
[ ${#folders[@]} -gt 0 ] && [ -n "$(find "${folders[@]}" -name '*.cpp' -print -quit)" ] || { echo "check_tidy: no C++ sources in $(pwd)" >&2; exit 1; }

# One batch of sources, its output shown in one piece but for clang-tidy's
# count of the warnings it did not show (those of headers outside the project).
tidy() {
  local out status=0
  out=$(clang-tidy -p build --quiet --warnings-as-errors='*' --extra-arg=-Wno-ignored-optimization-argument "$@" 2>&1) ||
    status=$?
  [ -z "$out" ] || grep -vE '^[0-9]+ warnings? generated\.$' <<<"$out" || true
  return "$status"
}
export -f tidy
find "${folders[@]}" -name '*.cpp' -print0 | xargs -0 -P"$(nproc)" -n4 bash -c 'tidy "$@"' tidy
