#!/usr/bin/env bash
# A session as the README shows it: the demo's cable started alone, then the
# command-line program identifies the ESC behind it and writes the Program
# Card, and the cable ends with Ctrl-C.
set -euo pipefail
cable_program="$1"
cli="$2"
work="$(mktemp -d)"
trap 'kill "$cable" 2>/dev/null || true; rm -rf "$work"' EXIT

"$cable_program" > "$work/port" 2> "$work/cable.err" &
cable=$!
for _ in $(seq 50); do
  [ -s "$work/port" ] && break
  sleep 0.1
done
port="$(head -n1 "$work/port")"
[ -n "$port" ] || { echo "the demo cable printed no port"; cat "$work/cable.err"; exit 1; }

"$cli" identify --device esc --port "$port" > "$work/identify"
grep -q '^Model: *Demo ESC 45A$' "$work/identify" || { cat "$work/identify"; exit 1; }

"$cli" write --device card --port "$port" --firmware DemoCard1_V1_1 > "$work/write" 2> "$work/write.err"
grep -q '^Running: Program Card 1 V1.1 (DemoCard1_V1_1)$' "$work/write" || { cat "$work/write" "$work/write.err"; exit 1; }

kill -INT "$cable"
for _ in $(seq 50); do
  kill -0 "$cable" 2>/dev/null || exit 0
  sleep 0.1
done
echo "the demo cable did not end on Ctrl-C"
exit 1
