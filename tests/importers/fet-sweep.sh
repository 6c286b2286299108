#!/usr/bin/env bash
# The command line's import-fet on every example school of FET's own package (Debian's fet-data):
# each is imported (exit 0) or refused with a reason (exit 2), never a crash or an internal error.
# Of the imported ones, at least 95 % of FET's activity periods come in: FET's own count (the
# durations of the active activities, summed here from the file) against the import's periods and
# those that parts of a class have side by side in one lesson; a file of which under half comes in
# says so. One line per imported file, then the total. Skipped (exit 77) without the package.
#   tests/importers/fet-sweep.sh <vantorel-cli> [FILTER]
set -uo pipefail
cli=$1
filter=${2:-.}
min_share=95
examples=/usr/share/doc/fet-data/examples
[ -d "$examples" ] || { echo "fet-data is not installed" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VANTOREL_CONFIG_DIR="$work/config" VANTOREL_DATA_DIR="$work/data"

find "$examples" -name '*.fet' | LC_ALL=C sort | grep -e "$filter" > "$work/files"
# FET's count: the durations of the active activities (FET's default duration is 1).
python3 - "$work/files" > "$work/fet" <<'PY'
import sys
import xml.etree.ElementTree as ET
for path in open(sys.argv[1]).read().split("\n"):
    if not path:
        continue
    total = 0
    try:
        for activity in ET.parse(path).getroot().iter("Activity"):
            if (activity.findtext("Active") or "true").strip() != "false":
                total += int((activity.findtext("Duration") or "1").strip())
    except Exception:
        total = 0
    print(total, path)
PY
status=0 imported=0 refused=0 fet_all=0 taken_all=0
while read -r fet_periods file; do
  "$cli" import-fet "$file" -o "$work/out.vtr" >"$work/out" 2>"$work/err"
  code=$?
  case $code in
    0) imported=$((imported + 1)) ;;
    2) refused=$((refused + 1))
       grep -q "not imported: " "$work/err" || { echo "refused without a reason: $file" >&2; status=1; }
       continue ;;
    *) echo "exit $code on $file:" >&2; cat "$work/err" >&2; status=1; continue ;;
  esac
  field() { sed -n "s/^$1: //p" "$work/out" | head -1; }
  taken=$(($(field periods) + $(field "parallel periods")))
  fet_all=$((fet_all + fet_periods)) taken_all=$((taken_all + taken))
  if [ $((2 * taken)) -lt "$fet_periods" ] && ! grep -q "activity periods are taken over" "$work/err"; then
    echo "under half taken over, and not said: $file" >&2
    status=1
  fi
  echo "$taken of $fet_periods ${file#"$examples"/}"
done < "$work/fet"
share=$((fet_all > 0 ? 100 * taken_all / fet_all : 100))
echo "fet-data: $imported imported, $refused refused with a reason; $taken_all of $fet_all FET activity periods came in ($share %)"
[ "$share" -ge "$min_share" ] || { echo "under $min_share % of FET's activity periods came in" >&2; status=1; }
exit $status
