#!/usr/bin/env bash
# The daily cover on the sample school, as an administrator would use it from the command line: two
# teachers absent on a Sunday, every one of their lessons listed and covered, confirmed into the
# history beside the data file, printed, and counted by the report.
set -u
cli="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_exit() {  # expected-code command...
  local expected=$1; shift
  "$@" >"$work/out" 2>"$work/err"
  local code=$?
  [ "$code" -eq "$expected" ] || { cat "$work/out" "$work/err" >&2; fail "exit $code, wanted $expected: $*"; }
}

expect_exit 0 "$cli" run "$(dirname "$0")/../../data/sample-school.vtr" -o "$work/run.vtr"
expect_exit 0 "$cli" backups "$work/run.vtr" -o "$work/school.vtr"
absent="أحمد الخطيب,سعاد حداد"

# The lessons the two teachers have on the school's first day (2026-12-13 is a Sunday, the sample's
# first day), counted from the data file by another road than the cover's.
expect_exit 0 "$cli" dump "$work/school.vtr"
lessons=$(python3 - "$work/out" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
names = ["أحمد الخطيب", "سعاد حداد"]
ids = {i for i, t in enumerate(d["teachers"]) if t["name"] in names}
count = 0
for s in d["sessions"]:
    e = d["elements"][s["element"]]
    if s["placed"] and s["day"] == 1 and any(d["specials"][k]["teacher"] in ids for k in e["specials"]):
        count += s["length"]
print(count)
PY
)
[ "$lessons" -gt 0 ] || fail "the sample's absent teachers have no lessons on day 1"

# A proposal alone writes nothing beside the data file.
expect_exit 0 "$cli" cover "$work/school.vtr" --date 2026-12-13 --absent "$absent"
[ ! -e "$work/school.vtr.cover.db" ] || fail "a proposal without --confirm created the history"
expect_exit 0 "$cli" cover "$work/school.vtr" --date 2026-12-13 --absent "$absent" --confirm --by "المدير" \
  -o "$work/sheet.pdf" --slips
grep -q "^cover 2026-12-13 .*: $lessons lessons, $lessons covered, 0 uncovered" "$work/out" ||
  fail "not every lesson of the absent teachers was covered ($lessons expected): $(cat "$work/out")"
[ "$(grep -c '^period ' "$work/out")" -eq "$lessons" ] || fail "the lines are not the lessons: $(cat "$work/out")"
grep -q "^saved: " "$work/out" || fail "the day was not saved: $(cat "$work/out")"
# The sheet and at least one page of slips.
grep -Eq "^pdf: .*sheet.pdf \(([2-9]|[1-9][0-9]+) pages\)" "$work/out" || fail "the sheet was not printed: $(cat "$work/out")"
[ "$(head -c 5 "$work/sheet.pdf")" = "%PDF-" ] || fail "the sheet is not a PDF"

# The report counts the day: every covered lesson, one day of absence each.
expect_exit 0 "$cli" cover-report "$work/school.vtr" --json
python3 - "$work/out" "$lessons" <<'PY' || fail "the report does not count the day: $(cat "$work/out")"
import json, sys
r = json.load(open(sys.argv[1]))
assert sum(r["covers"].values()) == int(sys.argv[2]), r
assert r["absences"] == {"أحمد الخطيب": 1, "سعاد حداد": 1}, r
assert r["uncovered"] == [], r
PY

# Refusals: a Friday, a name the school does not have, a damaged history.
expect_exit 4 "$cli" cover "$work/school.vtr" --date 2026-12-18 --absent "$absent"
grep -q "not a school day" "$work/err" || fail "a Friday was not refused clearly: $(cat "$work/err")"
expect_exit 4 "$cli" cover "$work/school.vtr" --date 2026-12-14 --absent "أحمد الخطيب,نبيل"
grep -q '"نبيل"' "$work/err" || fail "the unknown teacher was not named: $(cat "$work/err")"
expect_exit 1 "$cli" cover "$work/school.vtr" --date 2026-13-01 --absent "$absent"
cp "$work/run.vtr" "$work/other.vtr"
echo "not a database" >"$work/other.vtr.cover.db"
expect_exit 2 "$cli" cover "$work/other.vtr" --date 2026-12-13 --absent "$absent" --confirm
grep -q "other.vtr.cover.db" "$work/err" || fail "the damaged history was not named: $(cat "$work/err")"
[ "$(cat "$work/other.vtr.cover.db")" = "not a database" ] || fail "the damaged history was written"
# A school without rooms prints no room; the same sample given a home room for each section prints
# each lesson's room last, as the data file has it.
expect_exit 0 "$cli" cover "$work/school.vtr" --date 2026-12-13 --absent "$absent"
! grep -q "room:" "$work/out" || fail "a school without rooms printed rooms: $(cat "$work/out")"
python3 - "$(dirname "$0")/../../data/sample-school.json" "$work/rooms.json" <<'PY'
import json, sys
source = json.load(open(sys.argv[1]))
codes = [f"{g['code']}{n}" for g in source["grades"] for n in range(1, g["sections"] + 1)]
source["rooms"] = [{"name": "قاعة " + code, "home_sections": [code]} for code in codes]
json.dump(source, open(sys.argv[2], "w"), ensure_ascii=False)
PY
expect_exit 0 "$cli" build "$work/rooms.json" -o "$work/rooms-built.vtr"
expect_exit 0 "$cli" run "$work/rooms-built.vtr" -o "$work/rooms.vtr"
expect_exit 0 "$cli" cover "$work/rooms.vtr" --date 2026-12-13 --absent "$absent"
# Every lesson is in its section's home room: the room named after the line's section.
awk -F'\t' '/^period / { if ($NF != "room: قاعة " $2) { print; bad = 1 } } END { exit bad }' "$work/out" ||
  fail "a lesson line does not end with its section's room: $(cat "$work/out")"
[ "$(grep -c $'\troom: ' "$work/out")" -eq "$(grep -c '^period ' "$work/out")" ] || fail "lines without a room"
echo "daily cover: ok ($lessons lessons)"
