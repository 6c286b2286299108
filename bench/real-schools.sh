#!/bin/bash
# Real schools in the benchmarks: every example school of Debian's fet-data that imports is taken
# through the run, the improvement pass, the compaction pass (of the run's timetable) and the
# completion pass, and one table row is printed per school with the CPU (user) time of each step and
# the figures a school judges its timetable by, after the run and after the compaction. A last row
# sums the figures; a second table lists the schools where late starts or section gaps remain after
# the compaction, each with those the data keep (late starts: no teacher of the section can teach
# then; all of the section's lessons locked; before locked lessons, more than the section's other
# lessons can fill; too few teachers or rooms free by then for the sections that come on the day;
# gaps: no teacher of the section can teach there, between locked lessons; all of the section's
# lessons locked; before locked lessons, as for late starts), and a last row sums them. The
# examples are read where the package installs them; none is copied into the repository.
#
#   bench/real-schools.sh [CLI] [EXAMPLES_DIR] > table.md
#
# CLI defaults to build/release/src/vantorel-cli (a Release build: the figures are benchmark
# numbers). VANTOREL_REAL_MAX_SECTIONS (default 300) skips larger schools; VANTOREL_REAL_FILTER (a
# grep pattern on the file's path) picks some examples only. VANTOREL_REAL_QUALITY_CLI measures the
# figures with another build's `quality` (to measure an older build's timetables by today's figures).
set -u
cli=${1:-build/release/src/vantorel-cli}
examples=${2:-/usr/share/doc/fet-data/examples}
max_sections=${VANTOREL_REAL_MAX_SECTIONS:-300}
filter=${VANTOREL_REAL_FILTER:-.}
quality_cli=${VANTOREL_REAL_QUALITY_CLI:-$cli}
[ -x "$cli" ] || { echo "no vantorel-cli at $cli" >&2; exit 2; }
[ -x "$quality_cli" ] || { echo "no vantorel-cli at $quality_cli" >&2; exit 2; }
[ -d "$examples" ] || { echo "no examples at $examples (install fet-data)" >&2; exit 2; }

. "$(dirname "$0")/bench-common.sh"

# The data check's questions are answered "next", as a person going on past its warnings would.

# The figures of a timetable, one word each: late starts, section gaps, teacher gaps, same-day
# repeats, teacher days, their lower bound and their bound under the rules the passes keep (a build
# without it gives "-").
figures() {
  "$quality_cli" quality "$1" --json > "$work/quality" 2> /dev/null || { echo "- - - - - - -"; return; }
  jq -r '"\(.late_starts) \(.section_gaps) \(.teacher_gaps) \(.same_day_repeats) \(.teacher_days) \(.least_teacher_days) \(.least_teacher_days_kept // "-")"' \
    "$work/quality"
}

echo "| school | sections | teachers | periods | placed by the run | run | improvement | compaction | completion |" \
  "late starts run → compact | section gaps run → compact | teacher gaps run → compact |" \
  "same-day repeats run → compact | teacher days run → compact (lower bound; under the kept rules) |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
find "$examples" -name '*.fet' ! -name '*_data_and_timetable*' | LC_ALL=C sort | grep -e "$filter" | {
  sums=(0 0 0 0 0 0 0 0 0 0 0 0)  # the five figures after the run, after compaction, the two bounds
  schools=0
  late=""  # the second table's rows
  causes=(0 0 0 0 0 0 0 0 0 0 0)  # and their sums
  while read -r fet; do
    name=${fet#"$examples"/}
    name=${name%.fet}
    if ! "$cli" import-fet "$fet" -o "$work/in.vtr" > /dev/null 2> "$work/err"; then
      # Counted as what it is: a week longer than the data file holds, or nothing that can be taken.
      echo "| $name | | | | import refused: $(head -n 1 "$work/err") | | | | | | | | | |"
      continue
    fi
    "$cli" info "$work/in.vtr" > "$work/out" 2> /dev/null || continue
    sections=$(field sections)
    teachers=$(field teachers)
    periods=$(field periods)
    [ "$sections" -le "$max_sections" ] || continue
    if [ "${periods:-0}" -eq 0 ]; then
      echo "| $name | $sections | $teachers | 0 | came in empty: no lesson to place | | | | | | | | | |"
      continue
    fi
    if ! run=$(cpu "$cli" run "$work/in.vtr" --answer next -o "$work/run.vtr"); then
      # The data check's first error, as the person would read it.
      why=$(grep -m1 '^\[' "$work/err" | sed 's/^\[[^]]*\] *//')
      echo "| $name | $sections | $teachers | $periods | refused by the data check: ${why:-?} | | | | | | | | | |"
      continue
    fi
    placed=$(field placed)
    improve=$(cpu "$cli" improve "$work/run.vtr" -o "$work/improved.vtr") || improve="failed"
    compact=$(cpu "$cli" compact "$work/run.vtr" --seconds 300 -o "$work/compact.vtr") || compact="failed"
    complete="—"
    if "$cli" help 2>&1 | grep -q '^ *complete '; then
      complete=$(cpu "$cli" complete "$work/run.vtr" -o "$work/complete.vtr") || complete="failed"
      complete="$complete s ($(field placed) placed)"
    fi
    read -r -a ran <<< "$(figures "$work/run.vtr")"
    read -r -a compacted <<< "$(figures "$work/compact.vtr")"
    cells=""
    for i in 0 1 2 3 4; do
      cells="$cells | ${ran[$i]} → ${compacted[$i]}"
      [[ ${ran[$i]} =~ ^[0-9]+$ && ${compacted[$i]} =~ ^[0-9]+$ ]] || continue
      sums[$i]=$((sums[i] + ran[i]))
      sums[$((i + 5))]=$((sums[i + 5] + compacted[i]))
    done
    [[ ${compacted[5]} =~ ^[0-9]+$ ]] && sums[10]=$((sums[10] + compacted[5]))
    if [[ ${compacted[6]} =~ ^[0-9]+$ ]]; then
      sums[11]=$((sums[11] + compacted[6]))
      # A lower bound: no timetable of the school may come in on fewer days.
      for days in "${ran[4]}" "${compacted[4]}"; do
        [ "${compacted[6]}" -le "$days" ] || echo "BOUND PASSED: $name has $days teacher days, bound ${compacted[6]}" >&2
      done
    fi
    if [[ ${compacted[0]} =~ ^[0-9]+$ ]] && [ $((compacted[0] + compacted[1])) -gt 0 ]; then
      # A build without the causes of locked lessons counts none.
      read -r -a kept <<< "$(jq -r '(.late_starts_before_locked // 0) as $lb | (.section_gaps_before_locked // 0) as $gb
        | [.late_starts, .late_starts_no_teacher, .late_starts_locked, $lb,
        .late_starts_too_few_teachers_or_rooms, .late_starts - .late_starts_no_teacher - .late_starts_locked - $lb
        - .late_starts_too_few_teachers_or_rooms, .section_gaps, .section_gaps_no_teacher, .section_gaps_locked, $gb,
        .section_gaps - .section_gaps_no_teacher - .section_gaps_locked - $gb] | map(tostring) | join(" ")' "$work/quality")"
      late="$late| $name | $(IFS='|'; echo "${kept[*]}" | sed 's/|/ | /g') |"$'\n'
      for i in "${!kept[@]}"; do causes[$i]=$((causes[i] + kept[i])); done
    fi
    schools=$((schools + 1))
    echo "| $name | $sections | $teachers | $periods | $placed | $run s | $improve s | $compact s | $complete$cells (${compacted[5]}; ${compacted[6]}) |"
  done
  cells=""
  for i in 0 1 2 3 4; do cells="$cells | ${sums[$i]} → ${sums[$((i + 5))]}"; done
  echo "| sum over $schools schools | | | | | | | | $cells (${sums[10]}; ${sums[11]}) |"
  echo
  echo "| school | late starts after compaction | no teacher of the section can teach | all lessons locked |" \
    "before locked lessons, more than the others fill | too few teachers or rooms free by then | other |" \
    "section gaps after compaction | no teacher, between locked lessons | all lessons locked |" \
    "before locked lessons, more than the others fill | other |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
  printf '%s' "$late"
  echo "| sum | $(IFS='|'; echo "${causes[*]}" | sed 's/|/ | /g') |"
}
