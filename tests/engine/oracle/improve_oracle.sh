#!/usr/bin/env bash
# The improvement pass must keep giving the timetables that the program gave when these files were
# recorded: every school of cases.txt is built, scheduled and improved, and its dump is compared with
# the recorded one byte for byte. Only the cost of the pass may change.
#   improve_oracle.sh CLI PROJECT_DIR [--record]
set -u
cli="$1"
project="$2"
record="${3:-}"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

while IFS='|' read -r name how; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  school="$work/$name.vtr"
  if [ "$how" = "sample" ]; then
    "$cli" build "$project/data/sample-school.json" -o "$school" >/dev/null || { echo "FAIL $name: build" >&2; failed=1; continue; }
  else
    # shellcheck disable=SC2086
    "$cli" generate $how -o "$school" >/dev/null || { echo "FAIL $name: generate $how" >&2; failed=1; continue; }
  fi
  "$cli" run "$school" --improve -o "$work/$name-run.vtr" >"$work/out" 2>"$work/err" ||
    { cat "$work/out" "$work/err" >&2; echo "FAIL $name: run --improve" >&2; failed=1; continue; }
  "$cli" dump "$work/$name-run.vtr" >"$work/$name.json" || { echo "FAIL $name: dump" >&2; failed=1; continue; }
  if [ "$record" = "--record" ]; then
    cp "$work/$name.json" "$here/$name.json"
  elif ! cmp -s "$work/$name.json" "$here/$name.json"; then
    echo "FAIL $name: the timetable differs from the recorded one" >&2
    diff "$here/$name.json" "$work/$name.json" | head -20 >&2
    failed=1
  fi
done <"$here/cases.txt"
exit $failed
