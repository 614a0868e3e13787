#!/usr/bin/env bash
# The tidy check reads every folder of the source tree that holds a header,
# and, in a small tree of its own, fails on a finding in a project header and
# on a source that does not compile, while a build folder's header is not read.
set -euo pipefail
check=$1 source=$2

filter=$(sed -nE "s/^HeaderFilterRegex: '(.*)'$/\1/p" "$source/.clang-tidy")
[ -n "$filter" ] || { echo "no HeaderFilterRegex in $source/.clang-tidy" >&2; exit 1; }
while IFS= read -r header; do
  grep -qE "$filter" <<<"$source/$header" || { echo "the header filter leaves out $header" >&2; exit 1; }
done < <(cd "$source" && find . -path ./build\* -prune -o -name '*.h' -printf '%P\n' | sort)

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp "$source/.clang-tidy" "$tree/"
mkdir -p "$tree"/{rules,build/rules/made_autogen}
# A parameter copied for nothing: performance-unnecessary-value-param.
finding='inline std::size_t Length(std::string text) { return text.size(); }'
printf '#pragma once\n#include <string>\n%s\n' "$finding" >"$tree/build/rules/made_autogen/made.h"
printf '#pragma once\n#include <string>\ninline std::size_t Length2(const std::string& text) { return text.size(); }\n' \
  >"$tree/rules/length.h"
printf '#include "rules/length.h"\n#include "rules/made_autogen/made.h"\nstd::size_t Both() { return Length("a") + Length2("b"); }\n' \
  >"$tree/rules/use.cpp"
printf '[{"directory": "%s", "file": "%s", "command": "c++ -std=c++20 -I%s -I%s -c rules/use.cpp"}]\n' \
  "$tree" "$tree/rules/use.cpp" "$tree" "$tree/build" >"$tree/build/compile_commands.json"

fails() {  # the case, and what the check must say
  if out=$("$check" "$tree" 2>&1); then
    echo "the check passed $1" >&2
    exit 1
  fi
  grep -qF "$2" <<<"$out" || { echo "missing for $1: $2" >&2; echo "$out" >&2; exit 1; }
}

out=$("$check" "$tree" 2>&1) || { echo "the check failed on a finding in a build folder's header" >&2; echo "$out" >&2; exit 1; }
printf '#pragma once\n#include <string>\n%s\ninline std::size_t Length2(const std::string& text) { return text.size(); }\n' \
  "${finding/Length/Copied}" >"$tree/rules/length.h"
fails "a finding in a project header" "rules/length.h:3:39: error: the parameter 'text' is copied"
printf 'int Broken() { return undeclared; }\n' >"$tree/rules/use.cpp"
fails "a source that does not compile" "use of undeclared identifier 'undeclared'"
rm -rf "$tree/rules"
fails "a tree without sources" "no C++ sources"
