#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through ctest, a short
# soak run and the package check: the quick answer for a change. What CI runs
# on top (Wine, the sanitizer builds, fuzzing) is scripts/ci.sh.
# Exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== Build and test"
"$top/scripts/build.sh" "$top/build"
ctest --test-dir "$top/build" --output-on-failure --parallel "$jobs"

echo "== Soak run (short)"
# Connect/identify/unplug cycles and updates in a row with random faults; a
# fresh seed each run, printed first. The full run is zuda-soak alone.
timeout 600 "$top/build/bin/zuda-soak" --cycles 100 --updates 10

echo "== Package and test the package"
"$top/scripts/test-package.sh" "$top/build"
echo "== Quick test command passed in $((SECONDS / 60)) min $((SECONDS % 60)) s"
