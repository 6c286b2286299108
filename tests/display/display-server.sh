#!/usr/bin/env bash
# Starts or stops the real X display of the end-to-end walks: Xvfb at a free display number with
# the openbox window manager on it, so that focus, activation and stacking are a window manager's.
#   display-server.sh start STATE_DIR    writes STATE_DIR/display (":N") once the manager is up
#   display-server.sh stop STATE_DIR     ends the two processes it started
set -euo pipefail
action=$1
state=$2
mkdir -p "$state"

stop() {
  for name in openbox xvfb; do
    if [ -f "$state/$name.pid" ]; then
      kill "$(cat "$state/$name.pid")" 2>/dev/null || true
      rm -f "$state/$name.pid"
    fi
  done
  rm -f "$state/display"
}

if [ "$action" = stop ]; then
  stop
  exit 0
fi

stop
# Xvfb chooses a free display number itself and writes it to the given descriptor.
exec 3>"$state/displayfd"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset </dev/null >"$state/xvfb.log" 2>&1 &
echo $! >"$state/xvfb.pid"
exec 3>&-
for _ in $(seq 100); do
  [ -s "$state/displayfd" ] && break
  sleep 0.1
done
number=$(tr -d '[:space:]' <"$state/displayfd")
if [ -z "$number" ]; then
  echo "display-server: Xvfb did not start (see $state/xvfb.log)" >&2
  exit 1
fi
export DISPLAY=":$number"
openbox --sm-disable </dev/null >"$state/openbox.log" 2>&1 3>&- &
echo $! >"$state/openbox.pid"
# The manager is up when it has claimed the screen.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    echo "$DISPLAY" >"$state/display"
    exit 0
  fi
  sleep 0.1
done
echo "display-server: openbox did not take the screen (see $state/openbox.log)" >&2
stop
exit 1
