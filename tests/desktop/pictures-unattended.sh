#!/usr/bin/env bash
# A pictures run never waits for a person: every message box the program would show on the way
# (a file of a newer version, an unusable settings folder, the move of an old installation's files)
# becomes a picture and takes its safe answer, and the run ends with the windows' pictures and 0.
#   tests/desktop/pictures-unattended.sh <vantorel> <source folder>
set -euo pipefail
program=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
unset VANTOREL_OLD_DIR

newer=$work/newer.vtr
cp "$source/data/sample-school.vtr" "$newer"
chmod u+w "$newer"
printf '\x2c\x01' | dd of="$newer" bs=1 seek=12 conv=notrunc status=none  # version 300

failed=0
# case name, then the data file for the pictures (empty: the sample school); the environment is set
# by the caller.
picture_run() {
  local name=$1 file=$2 out=$work/$1
  mkdir -p "$out"
  local status=0
  # A run that waits for a person is ended, and fails, instead of hanging the tests.
  timeout 600 "$program" --pictures "$out/pictures" ${file:+"$file"} >"$out/stdout" 2>"$out/stderr" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL $name: exit $status"; cat "$out/stderr"; failed=1; return
  fi
  if [ ! -s "$out/pictures/message-1.png" ] || ! grep -q "message-1.png" "$out/stdout"; then
    echo "FAIL $name: no picture of the message box"; failed=1; return
  fi
  local windows
  windows=$(find "$out/pictures" -name '*.png' ! -name 'message-*' | wc -l)
  if [ "$windows" -lt 10 ]; then
    echo "FAIL $name: only $windows window pictures"; failed=1; return
  fi
  echo "ok $name: $(ls "$out/pictures" | wc -l) pictures"
}

(
  export VANTOREL_CONFIG_DIR=$work/home/config VANTOREL_DATA_DIR=$work/home/data
  picture_run newer-version "$newer"
  [ "$failed" -eq 0 ]
) || failed=1

(
  touch "$work/a-file"
  export VANTOREL_CONFIG_DIR=$work/a-file/settings VANTOREL_DATA_DIR=$work/home/data
  picture_run unusable-settings-folder ""
  [ "$failed" -eq 0 ]
) || failed=1

(
  mkdir -p "$work/old" "$work/moved/data"
  cp "$source/data/sample-school.vtr" "$work/old/SCOL0008.VTR"
  cp "$source/data/sample-school.vtr" "$work/moved/data/SCOL0008.VTR"
  export VANTOREL_CONFIG_DIR=$work/moved/config VANTOREL_DATA_DIR=$work/moved/data VANTOREL_OLD_DIR=$work/old
  picture_run old-installation-moved ""
  [ -f "$work/moved/data/SCOL0008-old.VTR" ] || { echo "FAIL old-installation-moved: the old file was not kept"; exit 1; }
  [ "$failed" -eq 0 ]
) || failed=1

exit "$failed"
