#!/usr/bin/env bash
# Installs what is missing, builds, and packs the program into a .deb in
# build/package/. Install it with: sudo apt-get install ./build/package/zuda-link_*.deb
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"
cpack --config "$top/build/CPackConfig.cmake" >/dev/null
for deb in "$top"/build/package/zuda-link_*.deb; do
  echo "Package: $deb"
done
