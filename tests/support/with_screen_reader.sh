#!/usr/bin/env bash
# Runs a command on a private X server and session bus with the accessibility bus on, while a
# listener writes every focus that a screen reader would hear to the file named by
# $KORVA_ATSPI_LOG (see atspi_focus_listener.py). Usage: with_screen_reader.sh COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${KORVA_IN_SESSION:-}" ]; then
    export KORVA_IN_SESSION=1
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
log=$(mktemp)
/usr/bin/python3 "$here/atspi_focus_listener.py" > "$log" 2>/dev/null &
listener=$!
trap 'kill "$listener" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
    grep -q '^ready$' "$log" && break
    sleep 0.1
done
grep -q '^ready$' "$log" || { echo "the accessibility listener did not start" >&2; exit 1; }
export KORVA_ATSPI_LOG=$log QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
