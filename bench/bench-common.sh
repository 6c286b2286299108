# What the benchmark scripts share: a scratch folder holding the program's own folders, removed on
# exit, the user CPU seconds of a command (its standard output goes to $work/out), and a field of
# that output.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VANTOREL_CONFIG_DIR="$work/config" VANTOREL_DATA_DIR="$work/data"

cpu() {
  /usr/bin/time -f "%U" -o "$work/time" "$@" > "$work/out" 2> "$work/err" || return 1
  cat "$work/time"
}
field() { sed -n "s/^$1: //p" "$work/out" | head -1; }
