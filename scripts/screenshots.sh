#!/usr/bin/env bash
# Builds the program and writes pictures of its window in its main states
# into build/screenshots: once at 100 % and once at 200 % (names ending in
# "@2x"). The window runs offscreen against a simulated ESC.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"
export QT_QPA_PLATFORM=offscreen
"$top/build/bin/screenshots" "$top/build/screenshots"
QT_SCALE_FACTOR=2 "$top/build/bin/screenshots" "$top/build/screenshots"
