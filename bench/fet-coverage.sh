#!/bin/bash
# How much of FET's example schools comes in: for every example of Debian's fet-data that fits the
# week here, the durations of its active activities summed from the file itself, and the periods the
# import takes over (its assignments' periods, and the periods parts of a class have side by side
# in one lesson here). One line per file, then the total and its share.
#
#   bench/fet-coverage.sh [CLI] [EXAMPLES_DIR] [FILTER]
#
# Exit 1 when the share is under VANTOREL_FET_MIN_SHARE percent (default 95).
set -u
cli=${1:-build/release/src/vantorel-cli}
examples=${2:-/usr/share/doc/fet-data/examples}
filter=${3:-.}
min_share=${VANTOREL_FET_MIN_SHARE:-95}
[ -x "$cli" ] || { echo "no vantorel-cli at $cli" >&2; exit 2; }
[ -d "$examples" ] || { echo "fet-data is not installed" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VANTOREL_CONFIG_DIR="$work/config" VANTOREL_DATA_DIR="$work/data"

find "$examples" -name '*.fet' | LC_ALL=C sort | grep -e "$filter" > "$work/files"
# FET's own count: the durations of the active activities (FET's default duration is 1).
python3 - "$work/files" > "$work/fet" <<'PY'
import sys
import xml.etree.ElementTree as ET
for path in open(sys.argv[1]).read().split("\n"):
    if not path:
        continue
    total = 0
    try:
        for activity in ET.parse(path).getroot().iter("Activity"):
            if (activity.findtext("Active") or "true").strip() == "false":
                continue
            total += int((activity.findtext("Duration") or "1").strip())
    except Exception:
        total = -1
    print(total, path)
PY
all=0 taken=0 files=0 under_half=0
while read -r fet_periods file; do
  "$cli" import-fet "$file" -o "$work/out.vtr" > "$work/out" 2> "$work/err" || continue
  field() { sed -n "s/^$1: //p" "$work/out" | head -1; }
  periods=$(field periods) parallel=$(field "parallel periods")
  came=$((periods + parallel))
  files=$((files + 1)) all=$((all + fet_periods)) taken=$((taken + came))
  if [ $((2 * came)) -lt "$fet_periods" ]; then
    under_half=$((under_half + 1))
    grep -q "only .* of the file's .* activity periods are taken over" "$work/err" ||
      echo "under half without saying so: $file" >&2
  fi
  echo "$came of $fet_periods ${file#"$examples"/}"
done < "$work/fet"
share=$((all > 0 ? 100 * taken / all : 0))
echo "total: $taken of $all FET activity periods over $files imported files ($share %); $under_half under half"
[ "$share" -ge "$min_share" ]
