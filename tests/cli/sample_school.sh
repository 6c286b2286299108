#!/usr/bin/env bash
# The command-line program on the sample school, as a person would use it: build the data file from
# its source, check it, schedule it fully, assign substitutes, and refuse damaged files with exit 2.
set -u
cli="$1"
source="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_exit() {  # expected-code command...
  local expected=$1; shift
  "$@" >"$work/out" 2>"$work/err"
  local code=$?
  [ "$code" -eq "$expected" ] || { cat "$work/out" "$work/err" >&2; fail "exit $code, wanted $expected: $*"; }
}

expect_exit 0 "$cli" build "$source" -o "$work/school.vtr"
expect_exit 0 "$cli" check "$work/school.vtr"
expect_exit 0 "$cli" run "$work/school.vtr" --improve -o "$work/run.vtr"
grep -qx "remaining: 0" "$work/out" || fail "the sample school was not scheduled fully: $(cat "$work/out")"
expect_exit 0 "$cli" backups "$work/run.vtr" -o "$work/backups.vtr"
grep -qx "filled: 20" "$work/out" || fail "every teacher should take the one duty the sample allows: $(cat "$work/out")"
# A hand placement sees the school as the schedules window does: the first lesson of a grouped
# subject on an empty day draws no group warning.
expect_exit 0 "$cli" place "$work/school.vtr" --element 95 --day 2 --period 2 -o "$work/placed.vtr"
[ ! -s "$work/out" ] || fail "a false warning on the first lesson of a grouped subject: $(cat "$work/out")"
expect_exit 0 "$cli" info "$work/run.vtr" --json
grep -q '"remaining": 0' "$work/out" || fail "the saved timetable lost placements"
expect_exit 0 "$cli" stats "$work/run.vtr"
[ "$(wc -l <"$work/out")" -gt 10 ] || fail "the statistics tree is nearly empty: $(cat "$work/out")"
# Compaction keeps every lesson placed and leaves fewer teacher gaps, which quality reads back.
expect_exit 0 "$cli" compact "$work/run.vtr" --seconds 120 -o "$work/compact.vtr"
before=$(sed -n 's/^before: teacher gaps: //p' "$work/out")
after=$(sed -n 's/^after: teacher gaps: //p' "$work/out")
[ -n "$before" ] && [ -n "$after" ] && [ "$after" -lt "$before" ] || fail "compaction left as many teacher gaps: $(cat "$work/out")"
expect_exit 0 "$cli" quality "$work/compact.vtr" --json
grep -q "\"teacher_gaps\": $after," "$work/out" || fail "quality reads other figures than compact printed: $(cat "$work/out")"
expect_exit 0 "$cli" info "$work/compact.vtr" --json
grep -q '"remaining": 0' "$work/out" || fail "compaction lost placements"
expect_exit 0 "$cli" save "$work/run.vtr" -o "$work/again.vtr"
expect_exit 0 "$cli" save-old "$work/run.vtr" -o "$work/old.vtr"
expect_exit 0 "$cli" info "$work/old.vtr" --json
grep -q '"version": 277' "$work/out" || fail "save-old did not write the older format"
grep -q '"remaining": 0' "$work/out" || fail "the older format lost placements"
expect_exit 0 "$cli" dump "$work/again.vtr"
grep -q '"placed": true' "$work/out" || fail "dump shows no placed session"

# The timetable workbook, read back by an independent reader of .xlsx files.
here=$(dirname "$0")
expect_exit 0 "$cli" workbook "$work/backups.vtr" -o "$work/book.xml" --xlsx "$work/book.xlsx" --show-teacher --show-timing
/usr/bin/python3 "$here/check_workbook_xlsx.py" "$work/book.xlsx" 10 rtl || fail "the workbook .xlsx"
expect_exit 0 "$cli" workbook "$work/backups.vtr" -o "$work/book.xml" --xlsx "$work/book.xlsx" --left-to-right --hide-breaks
/usr/bin/python3 "$here/check_workbook_xlsx.py" "$work/book.xlsx" 10 ltr || fail "the left-to-right workbook .xlsx"
expect_exit 2 "$cli" workbook "$work/backups.vtr" -o "$work/no such folder/book.xml"

# The exchange document: one teacher per lesson, so the scheduled sample (a shared subject taught by
# two teachers) is refused with the reason; its structure before the run goes out and comes back.
expect_exit 2 "$cli" export "$work/run.vtr" -o "$work/exchange.json"
grep -q "several teachers" "$work/err" || fail "the refused export does not say why: $(cat "$work/err")"
[ ! -e "$work/exchange.json" ] || fail "a refused export left a file"
expect_exit 0 "$cli" export "$work/school.vtr" -o "$work/exchange.json"
expect_exit 0 "$cli" import "$work/exchange.json" -o "$work/imported.vtr"
expect_exit 0 "$cli" info "$work/imported.vtr"
grep -qx "teachers: 20" "$work/out" || fail "the imported school lost teachers: $(cat "$work/out")"
grep -qx "sections: 10" "$work/out" || fail "the imported school lost sections: $(cat "$work/out")"
printf '[1, 2]' >"$work/array.json"
expect_exit 2 "$cli" import "$work/array.json" -o "$work/imported.vtr"

# The same source gives the same bytes, and the data file kept beside the source is up to date.
expect_exit 0 "$cli" build "$source" -o "$work/school2.vtr"
cmp -s "$work/school.vtr" "$work/school2.vtr" || fail "building the sample twice gave different files"
cmp -s "$work/school.vtr" "${source%.json}.vtr" ||
  fail "${source%.json}.vtr differs from its source; rebuild it with: vantorel-cli build $source -o ${source%.json}.vtr"

# A generated school goes through the same commands.
expect_exit 0 "$cli" generate --sections 6 --seed 3 -o "$work/gen.vtr"
expect_exit 0 "$cli" check "$work/gen.vtr"
expect_exit 0 "$cli" export "$work/gen.vtr" -o "$work/gen.json"
expect_exit 0 "$cli" import "$work/gen.json" -o "$work/gen-imported.vtr"
expect_exit 0 "$cli" run "$work/gen.vtr" -o "$work/gen-run.vtr"
grep -qx "remaining: 0" "$work/out" || fail "the generated school was not scheduled fully: $(cat "$work/out")"
expect_exit 0 "$cli" lock "$work/gen-run.vtr" --all -o "$work/gen-locked.vtr"
expect_exit 0 "$cli" unlock "$work/gen-locked.vtr" --teacher 1 -o "$work/gen-unlocked.vtr"
expect_exit 0 "$cli" backups "$work/gen-unlocked.vtr" -o "$work/gen-backups.vtr"
expect_exit 0 "$cli" stats "$work/gen-backups.vtr"
expect_exit 0 "$cli" workbook "$work/gen-backups.vtr" -o "$work/gen.xml" --xlsx "$work/gen.xlsx"

# Damaged, truncated and foreign files: exit 2 with a message, never a crash.
head -c 300 "$work/run.vtr" >"$work/truncated.vtr"
expect_exit 2 "$cli" info "$work/truncated.vtr"
[ -s "$work/err" ] || fail "no message for a truncated file"
printf 'not a school' >"$work/foreign.vtr"
expect_exit 2 "$cli" check "$work/foreign.vtr"
expect_exit 2 "$cli" info "$work/missing.vtr"
expect_exit 1 "$cli" run "$work/run.vtr" --teacher 999
expect_exit 1 "$cli" no-such-command
echo "1 passed, 0 failed"
