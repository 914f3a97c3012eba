#!/usr/bin/env bash
# Starts the built program for real under Xvfb with an accessibility bus and
# drives it the way a screen-reader user's tools see it, with the script named
# (e2e.py unless another is given).
set -euo pipefail

program=$1
script=${2:-e2e.py}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The program keeps its settings beside itself: run a copy, so the test never
# touches the settings of the build tree.
cp "$program" "$work/tarnquist"
[[ -f "$(dirname "$program")/vornix.hlp" ]] && cp "$(dirname "$program")/vornix.hlp" "$work/"

exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"

unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- /usr/bin/python3 "$here/$script" "$work"
