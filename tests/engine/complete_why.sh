#!/usr/bin/env bash
# complete, run --complete and why end to end: on a generated school of shifts where the run leaves
# lessons, why lists exactly those lessons, the completion pass places them all, the same file
# gives the same timetable again, and why then has nothing left to explain.
#   complete_why.sh CLI
set -u
cli="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VANTOREL_CONFIG_DIR="$work/home" VANTOREL_DATA_DIR="$work/home"
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { "$@" >"$work/out" 2>"$work/err" || { cat "$work/out" "$work/err" >&2; fail "$*"; }; }
field() { sed -n "s/^$1: //p" "$work/out" | head -1; }

run "$cli" generate --sections 12 --days 6 --periods 11 --max-session-len 1 --section-periods 39 \
  --high-load 48 --unavailable 4 -o "$work/s.vtr"
run "$cli" run "$work/s.vtr" -o "$work/run.vtr"
left=$(field remaining)
[ "$left" -gt 0 ] || fail "the run should leave lessons on this school"
run "$cli" why "$work/run.vtr" --json
grep -q "^  \"remaining\": $left,\$" "$work/out" || fail "why does not list the $left lessons left: $(head -3 "$work/out")"
grep -q '"kind": "' "$work/out" || fail "why names no bottleneck"

run "$cli" complete "$work/run.vtr" -o "$work/done.vtr"
[ "$(field "remaining before")" = "$left" ] || fail "complete saw another count: $(cat "$work/out")"
[ "$(field remaining)" = 0 ] || fail "complete left lessons: $(cat "$work/out")"
run "$cli" complete "$work/run.vtr" -o "$work/again.vtr"
run "$cli" dump "$work/done.vtr"; cp "$work/out" "$work/done.json"
run "$cli" dump "$work/again.vtr"
cmp -s "$work/out" "$work/done.json" || fail "the same file gave another timetable"

run "$cli" run "$work/s.vtr" --complete -o "$work/both.vtr"
[ "$(field remaining)" = 0 ] || fail "run --complete left lessons: $(cat "$work/out")"
run "$cli" why "$work/done.vtr"
[ "$(field remaining)" = 0 ] || fail "why finds lessons in a complete timetable"
echo "complete and why: $left lessons placed"
