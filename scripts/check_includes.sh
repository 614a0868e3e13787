#!/usr/bin/env bash
# The folders depend on each other one way only:
#   platform/core → rules → actions → battle_window/form → start_window/form
#   platform/core → platform/qt, graphics/core → graphics
#   all of them → battle_window → start_window; rules, platform → assets
# Fails when a file includes a project header from a folder it may not use,
# or when a folder of the plain C++ core includes Qt.
# Usage: check_includes.sh [source root]
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# What each folder may include besides itself.
declare -A uses=(
  [platform/core]=""
  [rules]="platform/core"
  [actions]="platform/core rules"
  [battle_window/form]="platform/core rules actions"
  [start_window/form]="platform/core rules actions battle_window/form"
  [platform/qt]="platform/core"
  [graphics/core]="platform/core"
  [graphics]="platform/core platform/qt graphics/core"
  [battle_window]="platform/core platform/qt graphics/core graphics rules actions battle_window/form"
  [start_window]="platform/core platform/qt graphics/core graphics rules actions battle_window/form battle_window start_window/form"
  [assets]="platform/core platform/qt rules"
)
# The plain C++ core: no Qt.
core="platform/core rules actions battle_window/form start_window/form graphics/core"

# The folder of the table that holds a path: its longest matching prefix.
folder_of() {
  local path=$1 best=""
  for f in "${!uses[@]}"; do
    if [[ $path == "$f"/* && ${#f} -gt ${#best} ]]; then best=$f; fi
  done
  echo "$best"
}

folders=()
for d in platform rules actions battle_window start_window graphics assets; do [ -d "$d" ] && folders+=("$d"); done

status=0
while IFS= read -r file; do
  from=$(folder_of "$file")
  [ -n "$from" ] || continue
  while IFS=: read -r line included; do
    to=$(folder_of "$included")
    [ -n "$to" ] || continue
    [ "$to" = "$from" ] && continue
    if [[ " ${uses[$from]} " != *" $to "* ]]; then
      echo "$file:$line: $from may not include $included"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
  if [[ " $core " == *" $from "* ]]; then
    while IFS=: read -r line _; do
      echo "$file:$line: $from is plain C++ and may not include Qt"
      status=1
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file")
  fi
done < <(find "${folders[@]}" -name '*.h' -o -name '*.cpp' | sort)
exit $status
