#!/usr/bin/env bash
# The folders depend on each other one way only:
#   platform/core → rules → actions → battle_window/form → start_window/form
#   platform/core → platform/qt, graphics/core → graphics
#   all of them → battle_window → start_window; rules, platform → assets
#   all of them → tests
# Fails when a file includes a project file from a folder it may not use, when
# a folder of the plain C++ core includes Qt, when a source lies in a folder
# that the table does not know, and when the tree holds no sources at all.
# Every include is followed to the file it names: "x.h" beside the including
# file or under the root, <x.h> under the root, ".." and "." resolved; one that
# names no file of the tree is a system or library header.
# Usage: check_includes.sh [source root]
set -euo pipefail
if [ $# -gt 0 ]; then
  [ -n "$1" ] || { echo "check_includes: the source root is empty" >&2; exit 1; }
  [ -d "$1" ] || { echo "check_includes: no folder $1" >&2; exit 1; }
  root=$1
else
  root="$(dirname "$0")/.."
fi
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
  [tests]="platform/core platform/qt graphics/core graphics rules actions battle_window/form battle_window start_window/form start_window assets"
)
# The plain C++ core: no Qt.
core="platform/core rules actions battle_window/form start_window/form graphics/core"
# Qt's headers: its classes (QString, QtCore/QString, QtCore) and its lower-case files (qstring.h).
qt_header='^(Qt[A-Za-z]*/)?(Q[A-Za-z0-9_]*|q[a-z0-9_]*\.h)$'

# The helpers answer in REPLY, so that no subshell runs per include.
# The folder of the table that holds a path: its longest matching prefix.
folder_of() {
  local f
  REPLY=""
  for f in "${!uses[@]}"; do
    if [[ $1 == "$f"/* && ${#f} -gt ${#REPLY} ]]; then REPLY=$f; fi
  done
}

# A path with its "." and ".." steps resolved; empty when it leaves the root.
normal_path() {
  local step steps parts=()
  IFS=/ read -ra steps <<<"$1"
  REPLY=""
  for step in "${steps[@]}"; do
    case $step in
      "" | .) ;;
      ..) [ ${#parts[@]} -gt 0 ] || return 0; unset 'parts[-1]' ;;
      *) parts+=("$step") ;;
    esac
  done
  local IFS=/
  REPLY="${parts[*]}"
}

# The file of the tree that an include of file $1 names (form $2, name $3), or nothing.
included_file() {
  if [ "$2" = '"' ] && [[ $1 == */* ]]; then
    normal_path "${1%/*}/$3"
    if [ -n "$REPLY" ] && [ -f "$REPLY" ]; then return; fi
  fi
  normal_path "$3"
  if [ -z "$REPLY" ] || [ ! -f "$REPLY" ]; then REPLY=""; fi
}

mapfile -t files < <(find . \( -path './build*' -o -path ./.git \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n' | sort)
[ ${#files[@]} -gt 0 ] || { echo "check_includes: no C++ sources in $(pwd)" >&2; exit 1; }

status=0
for file in "${files[@]}"; do
  folder_of "$file"
  from=$REPLY
  if [ -z "$from" ]; then
    echo "$file: its folder is not in the table"
    status=1
    continue
  fi
  while IFS=$'\t' read -r line form name; do
    included_file "$file" "$form" "$name"
    included=$REPLY
    if [ -n "$included" ]; then
      folder_of "$included"
      to=$REPLY
      [ "$to" = "$from" ] && continue
      if [ -z "$to" ] || [[ " ${uses[$from]} " != *" $to "* ]]; then
        echo "$file:$line: $from may not include $included"
        status=1
      fi
    elif [[ " $core " == *" $from "* && $name =~ $qt_header ]]; then
      echo "$file:$line: $from is plain C++ and may not include Qt"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
    sed -E 's/^([0-9]+):[^<"]*([<"])([^>"]*)[>"].*/\1\t\2\t\3/')
done
exit $status
