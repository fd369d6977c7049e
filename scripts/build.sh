#!/usr/bin/env bash
# Builds into the given folder (default: build) with any extra CMake options.
# The program, its catalogue and its firmware land in <folder>/bin, with the
# benchmarks, the screenshot program and the soak run unless
# -DZUDA_MEASURING_TOOLS=OFF is given (the test builds leave them out).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$top/build}"
shift || true
cmake -S "$top" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUDA_MEASURING_TOOLS=ON "$@" >/dev/null
cmake --build "$folder" --parallel "$(nproc)"
