#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through ctest and the
# package check: the quick answer for a change. What CI runs on top (the soak
# run, Wine, the sanitizer builds, fuzzing) is scripts/ci.sh.
# Exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
# Most tests wait on the line at its real speed or on a time limit rather
# than compute, so three times as many run side by side as there are cores
# (on two cores the tests took 294 s with four at a time, 218 s with six);
# the longest start first.
jobs="$(( $(nproc) * 3 ))"

echo "== Build and test"
# Only what the tests need: no benchmarks, screenshot program or soak run.
"$top/scripts/build.sh" "$top/build" -DZUDA_MEASURING_TOOLS=OFF
ctest --test-dir "$top/build" --output-on-failure --parallel "$jobs"

echo "== Package and test the package"
"$top/scripts/test-package.sh" "$top/build"
echo "== Quick test command passed in $((SECONDS / 60)) min $((SECONDS % 60)) s"
