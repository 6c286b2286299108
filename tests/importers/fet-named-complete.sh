#!/usr/bin/env bash
# Schools from where our users are, kept in FET, come in with their lessons and are scheduled whole:
# each is imported, run past the data check's warnings (as a person answering "next") and completed,
# and no lesson may remain. Skipped (exit 77) without Debian's fet-data.
#   tests/importers/fet-named-complete.sh <vantorel-cli>
set -uo pipefail
cli=$1
examples=/usr/share/doc/fet-data/examples
[ -d "$examples" ] || { echo "fet-data is not installed" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VANTOREL_CONFIG_DIR="$work/config" VANTOREL_DATA_DIR="$work/data"

status=0
for file in \
  FET-5-official/Saudi-Arabia/Arabic_Saudi_1.fet \
  FET-5-mornings-afternoons/Algeria/1/sample_algeria.fet \
  FET-5-mornings-afternoons/Algeria/1/sample_algeria_2.fet \
  FET-5-official/Greece/Didymoteicho/6th-Primary-School.fet \
  FET-5-official/Romania/Pedagogic-High-School-Tg-Mures/2006-2007.fet; do
  if ! "$cli" import-fet "$examples/$file" -o "$work/in.vtr" >/dev/null 2>"$work/err"; then
    echo "FAIL $file: not imported: $(head -1 "$work/err")"
    status=1
    continue
  fi
  "$cli" run "$work/in.vtr" --answer next --complete -o "$work/out.vtr" >"$work/out" 2>/dev/null
  placed=$(sed -n 's/^placed: //p' "$work/out")
  remaining=$(sed -n 's/^remaining: //p' "$work/out")
  echo "$file: placed ${placed:-?}, remaining ${remaining:-?}"
  if [ "${remaining:-x}" != 0 ] || [ "${placed:-0}" -le 0 ]; then status=1; fi
done
exit $status
