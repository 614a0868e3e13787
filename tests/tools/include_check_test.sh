#!/usr/bin/env bash
# The include check passes on the source tree and catches, in a small tree of
# its own, an include from a folder above in each of its forms, Qt in the plain
# C++ core, a file in a folder that the table does not know, and a root that
# is empty, missing or without sources.
set -euo pipefail
check=$1 source=$2
"$check" "$source"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{rules,actions,platform/core,platform/qt,ai}
printf '#include "actions/turn.h"\n' >"$tree/rules/health.cpp"
printf '#include <QString>\n' >"$tree/actions/turn.h"
printf '#include "rules/battle.h"\n' >"$tree/platform/qt/sound.h"
printf '#include "../actions/turn.h"\n' >"$tree/rules/relative.cpp"
printf '#include <actions/turn.h>\n' >"$tree/rules/angle.cpp"
printf '#include <qstring.h>\n' >"$tree/actions/lower_case_qt.cpp"
printf '#include "rules/battle.h"\n' >"$tree/ai/brain.cpp"
printf '#include "ai/brain.h"\n' >"$tree/actions/plan.cpp"
touch "$tree/ai/brain.h"
# Allowed: beside itself, one folder down by "..", a system header, and the
# library's names that merely look like a project folder's.
printf '#include "battle.h"\n#include "../platform/core/arith.h"\n#include <queue>\n#include <rules/none.h>\n' \
  >"$tree/rules/battle.h"
touch "$tree/platform/core/arith.h"
out=$("$check" "$tree") && { echo "the check passed a tree with faults" >&2; exit 1; }
expected=("rules/health.cpp:1: rules may not include actions/turn.h"
          "actions/turn.h:1: actions is plain C++ and may not include Qt"
          "platform/qt/sound.h:1: platform/qt may not include rules/battle.h"
          "rules/relative.cpp:1: rules may not include actions/turn.h"
          "rules/angle.cpp:1: rules may not include actions/turn.h"
          "actions/lower_case_qt.cpp:1: actions is plain C++ and may not include Qt"
          "ai/brain.cpp: its folder is not in the table"
          "ai/brain.h: its folder is not in the table"
          "actions/plan.cpp:1: actions may not include ai/brain.h")
for line in "${expected[@]}"; do
  grep -qxF "$line" <<<"$out" || { echo "missing: $line" >&2; echo "$out" >&2; exit 1; }
done
[ "$(wc -l <<<"$out")" -eq ${#expected[@]} ] || { echo "more than the faults:" >&2; echo "$out" >&2; exit 1; }

rm -rf "${tree:?}"/*
for bad_root in "" "$tree/missing" "$tree"; do
  if "$check" "$bad_root" 2>/dev/null; then
    echo "the check passed the root '$bad_root'" >&2
    exit 1
  fi
done
