#!/usr/bin/env bash
# Every folder of src/ includes only from itself and the folders below it. The build enforces the
# same through the libraries' links; this names the offending line when someone adds one.
#   tests/layers/check-includes.sh <source folder>
set -euo pipefail
src=$1/src

# Which folders each folder may include from (itself included).
declare -A allowed=(
  [base]="base"
  [model]="base model"
  [engine]="base model engine"
  [cover]="base model cover"
  [storage]="base model engine cover storage"
  [school]="base model engine cover storage school"
  [reports]="base model engine cover storage school reports"
  [exchange]="base model engine cover storage school exchange"
  [publish]="base model engine cover storage school reports publish"
  [platform]="base platform"
  [generator]="base model engine generator"
  [importers]="base model engine cover storage school reports platform importers"
  [qt]="base model engine cover storage school reports exchange qt"
)

status=0
for folder in "${!allowed[@]}"; do
  [ -d "$src/$folder" ] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"${line#*:}")
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "upward include: ${file#"$src"/}: ${line#*:}" >&2
      status=1
    fi
  done < <(grep -rHE '^#include "[a-z]+/' "$src/$folder" | sed -E 's/^([^:]*):/\1:/')
done
# No Qt header anywhere in the core.
if grep -rnE '#include <Q' "$src"/{base,model,engine,cover,storage,school,reports,exchange,importers,publish} >&2; then
  echo "the core includes Qt" >&2
  status=1
fi
exit $status
