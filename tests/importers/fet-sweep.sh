#!/usr/bin/env bash
# The command line's import-fet on every example school of FET's own package (Debian's fet-data):
# each is imported (exit 0) or refused with a reason (exit 2), never a crash or an internal error.
# Skipped (exit 77) where the package is not installed.
#   tests/importers/fet-sweep.sh <vantorel-cli>
set -uo pipefail
cli=$1
examples=/usr/share/doc/fet-data/examples
[ -d "$examples" ] || { echo "fet-data is not installed" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0 imported=0 refused=0
while IFS= read -r -d '' file; do
  "$cli" import-fet "$file" -o "$work/out.vtr" >"$work/out" 2>"$work/err"
  code=$?
  case $code in
    0) imported=$((imported + 1)) ;;
    2) refused=$((refused + 1))
       grep -q "not imported: " "$work/err" || { echo "refused without a reason: $file" >&2; status=1; } ;;
    *) echo "exit $code on $file:" >&2; cat "$work/err" >&2; status=1 ;;
  esac
done < <(find "$examples" -name '*.fet' -print0)
echo "fet-data: $imported imported, $refused refused with a reason"
exit $status
