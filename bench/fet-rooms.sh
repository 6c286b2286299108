#!/bin/bash
# Rooms on real schools: every example school of Debian's fet-data that defines real rooms and fits
# the data file is imported, run, completed, and its rooms placed (`rooms --place`); the placed rooms
# are checked by an independent checker (bench/check-rooms.py over the dump). One table row per
# school: the lessons that need a room, those in one, those without by the kind of reason `why`
# gives, the checker's verdict and the CPU time of placing the rooms. A last row sums them. Then,
# for the examples that ship FET's own timetable (`*_data_and_timetable.fet`), how many activities
# FET placed and put in a room, beside our figures for the same school's data file.
#
#   bench/fet-rooms.sh [CLI] [EXAMPLES_DIR] > table.md
#
# CLI defaults to build/release/src/vantorel-cli. VANTOREL_ROOMS_FILTER (a grep pattern on the
# file's path) picks some examples only.
set -u
cli=${1:-build/release/src/vantorel-cli}
examples=${2:-/usr/share/doc/fet-data/examples}
filter=${VANTOREL_ROOMS_FILTER:-.}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$cli" ] || { echo "no vantorel-cli at $cli" >&2; exit 2; }
[ -d "$examples" ] || { echo "no examples at $examples (install fet-data)" >&2; exit 2; }

. "$here/bench-common.sh"

# FET's files with real rooms: "real-rooms placed-activities placed-activities-in-a-room path", the
# last two counted in FET's own timetables, which give each placed activity its time and room.
python3 - "$examples" "$filter" > "$work/files" <<'PY'
import os, re, sys
import xml.etree.ElementTree as ET
root, pattern = sys.argv[1], re.compile(sys.argv[2])
paths = []
for folder, _, names in os.walk(root):
    paths += [os.path.join(folder, n) for n in names if n.endswith(".fet")]
for path in sorted(paths):
    if not pattern.search(path):
        continue
    try:
        fet = ET.parse(path).getroot()
    except Exception:
        continue
    rooms = [r for r in fet.iter("Room") if r.find("Name") is not None and (r.findtext("Virtual") or "false") != "true"]
    if not rooms:
        continue
    active = {a.findtext("Id") for a in fet.iter("Activity") if (a.findtext("Active") or "true").strip() != "false"}
    def ids(kind):
        return {c.findtext("Activity_Id") for c in fet.iter(kind) if (c.findtext("Active") or "true") != "false"}
    # A timetable FET saves gives each placed activity its time and its room as such rules.
    placed = active & ids("ConstraintActivityPreferredStartingTime")
    print(len(rooms), len(placed), len(placed & ids("ConstraintActivityPreferredRoom")), path)
PY

# Kinds of the reasons a lesson has no room, from `why`'s text.
kinds() {
  python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))
k = {"subject": 0, "unavailable": 0, "home": 0}
for w in r["without"]:
    t = w["why"]
    if "أقل من دروسها" in t: k["subject"] += 1
    elif "غير متاحة" in t: k["unavailable"] += 1
    else: k["home"] += 1
print(r["needing"], r["placed"], len(r["without"]), k["subject"], k["unavailable"], k["home"], "%.3f" % r["cpu_seconds"])
' "$1"
}

echo "| school | sections | rooms | lessons placed of periods | need a room | in a room | without: subject's rooms full / room unavailable / home and spare rooms taken | checker | placing rooms (CPU s) |"
echo "|---|---|---|---|---|---|---|---|---|"
grep -v '_data_and_timetable' "$work/files" | {
  schools=0 whole=0 need=0 in=0 out=0 subj=0 unav=0 home=0 faults=0 slowest=0
  while read -r _ _ _ fet; do
    name=${fet#"$examples"/}
    name=${name%.fet}
    if ! "$cli" import-fet "$fet" -o "$work/in.vtr" > /dev/null 2> "$work/err"; then
      echo "| $name | | | import refused: $(grep -m1 'not imported' "$work/err" | sed 's/.*not imported: //' | cut -c1-90) | | | | | |"
      continue
    fi
    "$cli" info "$work/in.vtr" > "$work/out" 2> /dev/null || continue
    sections=$(field sections)
    "$cli" rooms "$work/in.vtr" --json > "$work/rooms.json" 2> /dev/null
    rooms=$(jq '.rooms | length' "$work/rooms.json" 2> /dev/null || echo 0)
    if [ "${rooms:-0}" -eq 0 ]; then
      echo "| $name | $sections | 0 | no room came in | | | | | |"
      continue
    fi
    if ! "$cli" run "$work/in.vtr" --answer next -o "$work/run.vtr" > "$work/out" 2> "$work/err"; then
      why=$(grep -m1 '^\[' "$work/err" | sed 's/^\[[^]]*\] *//' | cut -c1-90)
      echo "| $name | $sections | $rooms | refused by the data check: ${why:-?} | | | | | |"
      continue
    fi
    "$cli" complete "$work/run.vtr" -o "$work/done.vtr" > /dev/null 2>&1 || cp "$work/run.vtr" "$work/done.vtr"
    "$cli" info "$work/done.vtr" > "$work/out" 2> /dev/null
    periods=$(field periods)
    placedPeriods=$(field placed)
    "$cli" rooms "$work/done.vtr" --place --json -o "$work/placed.vtr" > "$work/placed.json" 2> /dev/null
    read -r n p w ks ku kh cpu <<< "$(kinds "$work/placed.json")"
    if check=$("$cli" dump "$work/placed.vtr" 2> /dev/null | python3 "$here/check-rooms.py"); then
      verdict="sound"
    else
      verdict="**$check**"
      faults=$((faults + 1))
    fi
    schools=$((schools + 1))
    [ "$w" -eq 0 ] && whole=$((whole + 1))
    need=$((need + n)) in=$((in + p)) out=$((out + w)) subj=$((subj + ks)) unav=$((unav + ku)) home=$((home + kh))
    slowest=$(python3 -c "print(max($slowest, $cpu))")
    echo "| $name | $sections | $rooms | ${placedPeriods:-?} of ${periods:-?} | $n | $p | $w: $ks / $ku / $kh | $verdict | $cpu |"
    printf '%s\t%s of %s lessons in a room (%s of %s periods placed)\n' "$name" "$p" "$n" "$placedPeriods" "$periods" >> "$work/ours"
  done
  echo "| **$schools schools; every lesson in a room on $whole ($((schools > 0 ? 100 * whole / schools : 0)) %)** | | | | $need | $in | $out: $subj / $unav / $home | $faults with faults | slowest $slowest |"
}

echo
echo "FET's own timetables of the same schools (the activities FET placed, and of them those in a room):"
echo
echo "| timetable file | activities FET placed | in a room (FET) | ours, from the school's data file above |"
echo "|---|---|---|---|"
touch "$work/ours"
grep '_data_and_timetable' "$work/files" | while read -r _ activities inroom fet; do
  name=${fet#"$examples"/}
  name=${name%.fet}
  ours=$(grep -F "${name%_data_and_timetable}"$'\t' "$work/ours" | cut -f2)
  echo "| $name | $activities | $inroom | ${ours:-not among the schools above} |"
done
