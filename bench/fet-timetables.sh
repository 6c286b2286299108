#!/bin/bash
# FET's own timetables as the yardstick: of Debian's fet-data examples, the files that ship FET's
# timetable (every active activity has a fixed starting time of weight 100: the
# `*_data_and_timetable.fet` files and the "locked" ones), one of each content, the 20 largest by
# activity periods that import. For each, one table row:
#   - FET: the periods of its activities, and those that came in here (FET places them all);
#   - FET's timetable here: the file imported with its fixed times as locked lessons; the periods
#     that stand where FET put them (the others break a rule here and are left unplaced);
#   - ours: the same school without FET's timetable (every fixed time taken out), run and completed
#     (`run --complete`); placed, and for what stays out the rule that holds each lesson back as
#     `why` names it: its first bottleneck, else the rule refusing most of its cells.
# A last row sums them.
#
#   bench/fet-timetables.sh [CLI] [EXAMPLES_DIR] > table.md
#
# CLI defaults to build/release/src/vantorel-cli.
set -u
cli=${1:-build/release/src/vantorel-cli}
examples=${2:-/usr/share/doc/fet-data/examples}
most=${VANTOREL_TIMETABLES_MOST:-20}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$cli" ] || { echo "no vantorel-cli at $cli" >&2; exit 2; }
[ -d "$examples" ] || { echo "no examples at $examples (install fet-data)" >&2; exit 2; }

. "$here/bench-common.sh"

python3 "$here/fet-timetables.py" list "$examples" > "$work/files"

echo "| school | FET's periods | came in (periods here) | FET's timetable here: placed / unplaced | ours: placed | left | what holds ours back (periods) |"
echo "|---|---|---|---|---|---|---|"
schools=0 fetAll=0 inAll=0 fetPlacedAll=0 fetLeftAll=0 oursAll=0 leftAll=0
while read -r fetPeriods fet && [ "$schools" -lt "$most" ]; do
  name=${fet#"$examples"/}
  name=${name%.fet}
  # FET's timetable as locked lessons.
  "$cli" import-fet "$fet" -o "$work/fet.vtr" > "$work/out" 2> "$work/err" || continue
  cameIn=$(($(field "taken periods")))
  "$cli" info "$work/fet.vtr" > "$work/out" 2> /dev/null
  periods=$(field periods)
  fetPlaced=$(field placed)
  # The school alone, run and completed.
  python3 "$here/fet-timetables.py" strip "$fet" "$work/school.fet"
  "$cli" import-fet "$work/school.fet" -o "$work/school.vtr" > /dev/null 2>&1 || continue
  "$cli" run "$work/school.vtr" --answer next --complete -o "$work/ours.vtr" > /dev/null 2> "$work/err" ||
    { echo "| $name | $fetPeriods | $cameIn ($periods) | $fetPlaced / $((periods - fetPlaced)) | run refused: $(grep -m1 . "$work/err" | cut -c1-80) | | |"; continue; }
  "$cli" info "$work/ours.vtr" > "$work/out" 2> /dev/null
  ours=$(field placed)
  left=$((periods - ours))
  holds=-
  if [ "$left" -gt 0 ]; then
    "$cli" why "$work/ours.vtr" --json > "$work/why.json" 2> /dev/null
    holds=$(python3 "$here/fet-timetables.py" holds "$work/why.json")
  fi
  schools=$((schools + 1))
  fetAll=$((fetAll + fetPeriods)) inAll=$((inAll + cameIn)) fetPlacedAll=$((fetPlacedAll + fetPlaced))
  fetLeftAll=$((fetLeftAll + periods - fetPlaced)) oursAll=$((oursAll + ours)) leftAll=$((leftAll + left))
  echo "| $name | $fetPeriods | $cameIn ($periods) | $fetPlaced / $((periods - fetPlaced)) | $ours | $left | $holds |"
  echo "$holds" >> "$work/holds"
done < "$work/files"
sums=$(tr ' ' '\n' < "$work/holds" 2> /dev/null | awk -F: 'NF == 2 { n[$1] += $2 } END { for (k in n) printf "%s:%d\n", k, n[k] }' |
  sort -t: -k2 -nr | tr '\n' ' ')
echo "| **$schools schools** | $fetAll | $inAll | $fetPlacedAll / $fetLeftAll | $oursAll | $leftAll | ${sums:--} |"
