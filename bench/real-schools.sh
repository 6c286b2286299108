#!/bin/bash
# Real schools in the benchmarks: every example school of Debian's fet-data that imports is taken
# through the run, the improvement pass and the compaction pass, and one table row is printed per
# school with the CPU (user) time of each step. The examples are read where the package installs
# them; none is copied into the repository.
#
#   bench/real-schools.sh [CLI] [EXAMPLES_DIR] > table.md
#
# CLI defaults to build/release/src/vantorel-cli (a Release build: the figures are benchmark
# numbers). VANTOREL_REAL_MAX_SECTIONS (default 300) skips larger schools; VANTOREL_REAL_FILTER (a
# grep pattern on the file's path) picks some examples only.
set -u
cli=${1:-build/release/src/vantorel-cli}
examples=${2:-/usr/share/doc/fet-data/examples}
max_sections=${VANTOREL_REAL_MAX_SECTIONS:-300}
filter=${VANTOREL_REAL_FILTER:-.}
[ -x "$cli" ] || { echo "no vantorel-cli at $cli" >&2; exit 2; }
[ -d "$examples" ] || { echo "no examples at $examples (install fet-data)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VANTOREL_CONFIG_DIR="$work/config" VANTOREL_DATA_DIR="$work/data"

# The data check's questions are answered "next", as a person going on past its warnings would.
# user CPU seconds of a command; its standard output goes to $work/out
cpu() {
  /usr/bin/time -f "%U" -o "$work/time" "$@" > "$work/out" 2> "$work/err" || return 1
  cat "$work/time"
}
field() { sed -n "s/^$1: //p" "$work/out" | head -1; }

echo "| school | sections | teachers | periods | placed by the run | run | improvement | compaction | completion |"
echo "|---|---|---|---|---|---|---|---|---|"
find "$examples" -name '*.fet' ! -name '*_data_and_timetable*' | LC_ALL=C sort | grep -e "$filter" |
  while read -r fet; do
    name=${fet#"$examples"/}
    name=${name%.fet}
    "$cli" import-fet "$fet" -o "$work/in.vtr" > /dev/null 2>&1 || continue
    "$cli" info "$work/in.vtr" > "$work/out" 2> /dev/null || continue
    sections=$(field sections)
    teachers=$(field teachers)
    periods=$(field periods)
    [ "${periods:-0}" -gt 0 ] && [ "$sections" -le "$max_sections" ] || continue
    if ! run=$(cpu "$cli" run "$work/in.vtr" --answer next -o "$work/run.vtr"); then
      # The data check's first error, as the person would read it.
      why=$(grep -m1 '^\[' "$work/err" | sed 's/^\[[^]]*\] *//')
      echo "| $name | $sections | $teachers | $periods | refused by the data check: ${why:-?} | | | | |"
      continue
    fi
    placed=$(field placed)
    improve=$(cpu "$cli" improve "$work/run.vtr" -o "$work/improved.vtr") || improve="failed"
    compact=$(cpu "$cli" compact "$work/improved.vtr" --seconds 300 -o "$work/compact.vtr") || compact="failed"
    complete="—"
    if "$cli" help 2>&1 | grep -q '^ *complete '; then
      complete=$(cpu "$cli" complete "$work/run.vtr" -o "$work/complete.vtr") || complete="failed"
      complete="$complete s ($(field placed) placed)"
    fi
    echo "| $name | $sections | $teachers | $periods | $placed | $run s | $improve s | $compact s | $complete |"
  done
