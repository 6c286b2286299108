#!/bin/bash
# The improvement pass where the automatic limits set the days: FET example schools taken without
# their teachers' busy marks and daily maxima, with the limits that `limits` computes instead, then
# run and improved. One table row per school with the CPU (user) time of each step; the examples are
# read where Debian's fet-data installs them and never copied into the repository.
#
#   bench/limits-shape.sh [CLI] [FET_FILE...] > table.md
#
# CLI defaults to build/release/src/vantorel-cli (a Release build). Without files: St Joseph
# (India), the Morocco 2018 sample and the Italian school of 23 sections.
set -u
cli=${1:-build/release/src/vantorel-cli}
shift || true
examples=/usr/share/doc/fet-data/examples
if [ $# -eq 0 ]; then
  set -- "$examples/FET-5-official/India/2021/St-Joseph-EMHSS-Puthanangadi/stjosephemhss.fet" \
    "$examples/FET-5-mornings-afternoons/Morocco-old-format/5/Sample-Morocco-2018.fet" \
    "$examples/FET-5-official/Italy/2010/base2010-23.fet"
fi
[ -x "$cli" ] || { echo "no vantorel-cli at $cli" >&2; exit 2; }

. "$(dirname "$0")/bench-common.sh"

# The file without the teachers' not-available times and daily maxima (FET's own constraints).
strip_teacher_limits() {
  python3 - "$1" "$2" <<'PY'
import sys
import xml.etree.ElementTree as ET
tree = ET.parse(sys.argv[1])
gone = {"ConstraintTeacherNotAvailableTimes", "ConstraintTeacherMaxHoursDaily", "ConstraintTeachersMaxHoursDaily"}
for parent in tree.iter():
    for child in list(parent):
        if child.tag in gone:
            parent.remove(child)
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
PY
}

echo "| school | sections | periods | placed by the run | run | improvement |"
echo "|---|---|---|---|---|---|"
for fet in "$@"; do
  name=$(basename "$fet" .fet)
  strip_teacher_limits "$fet" "$work/in.fet" || { echo "| $name | cannot read the file | | | | |"; continue; }
  "$cli" import-fet "$work/in.fet" -o "$work/in.vtr" > /dev/null 2>&1 || { echo "| $name | not imported | | | | |"; continue; }
  "$cli" limits "$work/in.vtr" -o "$work/limits.vtr" > /dev/null 2>&1 || { echo "| $name | limits failed | | | | |"; continue; }
  "$cli" info "$work/limits.vtr" > "$work/out" 2> /dev/null
  sections=$(field sections)
  periods=$(field periods)
  run=$(cpu "$cli" run "$work/limits.vtr" --answer next -o "$work/run.vtr") || { echo "| $name | $sections | $periods | refused by the data check | | |"; continue; }
  placed=$(field placed)
  improve=$(cpu "$cli" improve "$work/run.vtr" -o "$work/improved.vtr") || improve=failed
  echo "| $name | $sections | $periods | $placed | ${run} s | ${improve} s |"
done
