#!/usr/bin/env bash
# Fails when a C++ source of the repository is not in the house style
# (.clang-format); prints the files to reformat with clang-format -i.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/dev/null; then
  echo "check_format: not in the house style; run: clang-format -i on these files:" >&2
  for f in "${sources[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
  done
  exit 1
fi
