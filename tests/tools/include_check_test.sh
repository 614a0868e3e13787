#!/usr/bin/env bash
# The include check passes on the source tree and catches, in a small tree of
# its own, an include from a folder above and Qt in the plain C++ core.
set -euo pipefail
check=$1 source=$2
"$check" "$source"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{rules,actions,platform/qt}
printf '#include "actions/turn.h"\n' >"$tree/rules/health.cpp"
printf '#include <QString>\n' >"$tree/actions/turn.h"
printf '#include "rules/battle.h"\n' >"$tree/platform/qt/sound.h"
if out=$("$check" "$tree"); then
  echo "the check passed a tree with three faults" >&2
  exit 1
fi
for expected in "rules/health.cpp:1: rules may not include actions/turn.h" \
                "actions/turn.h:1: actions is plain C++ and may not include Qt" \
                "platform/qt/sound.h:1: platform/qt may not include rules/battle.h"; do
  grep -qxF "$expected" <<<"$out" || { echo "missing: $expected" >&2; echo "$out" >&2; exit 1; }
done
