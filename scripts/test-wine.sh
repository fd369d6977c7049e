#!/usr/bin/env bash
# Cross-builds the Windows serial layer with mingw-w64 and tests it under Wine
# against the device simulator. Installs the compiler and Wine when missing;
# where that is impossible it says so and skips, with exit status 0, except
# under CI=true, where that fails.
#
#   scripts/test-wine.sh [native build folder, default build] [test function...]
#
# Test functions given after the folder run alone, for example
#   scripts/test-wine.sh build stuckWriteFailsAfterItsLimit
#
# The native folder must hold bin/test_link_serialport_wine (scripts/build.sh
# builds it). The cross build and the template Wine prefix live in
# build-wine/; every run works on a fresh copy of the prefix.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
native="${1:-$top/build}"
shift || true
cross="$top/build-wine"
started=$SECONDS
source "$top/scripts/wine-common.sh"

packages=(g++-mingw-w64-x86-64 wine wine64)
if ! command -v x86_64-w64-mingw32-g++ >/dev/null || ! command -v wine >/dev/null ||
   ! command -v wineserver >/dev/null; then
  echo "Installing: ${packages[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo -n"
  fi
  if ! { $sudo apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${packages[@]}"; } \
       >"${TMPDIR:-/tmp}/zuda-wine-install.log" 2>&1; then
    cannot_run "Wine tests" "could not install ${packages[*]} (see ${TMPDIR:-/tmp}/zuda-wine-install.log)"
  fi
fi
harness="$native/bin/test_link_serialport_wine"
[ -x "$harness" ] || { echo "missing $harness: build $native first" >&2; exit 1; }

echo "== Cross-build of the Windows serial layer"
cmake -S "$top/tests/wine" -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/tests/wine/mingw-w64.cmake" >/dev/null
cmake --build "$cross" --parallel "$(nproc)"

# The toolkit side of the Windows files has no Qt for this compiler here: a
# syntax check against the host's Qt headers is as far as it goes.
qt_headers="$(pkg-config --variable=includedir Qt6Core 2>/dev/null || true)"
if [ -n "$qt_headers" ]; then
  echo "== Syntax check of the Windows build's Qt-side link files"
  for file in PortEnumerationWindows.cpp ComPortName.cpp ComPortFacts.cpp PortSource.cpp CSerialPort.cpp LinkDiscovery.cpp; do
    x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -Wall -Wextra -Wconversion -Wsign-conversion -Werror \
      -D_WIN32_WINNT=0x0601 -DWIN32_LEAN_AND_MEAN -DNOMINMAX -I"$top" \
      -isystem "$qt_headers" -isystem "$qt_headers/QtCore" "$top/link/$file"
  done
  echo "== Syntax check of the Windows files that read user files, tell a private folder, append the log" \
    "and read the cable's device nodes"
  for file in files/UserFileWin32.cpp files/PrivateFolderWin32.cpp cli/AppendOnlyFileWin32.cpp \
              diag/CableNodesWin32.cpp diag/CableDiagnosisWindows.cpp; do
    x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -Wall -Wextra -Wconversion -Wsign-conversion -Werror \
      -D_WIN32_WINNT=0x0601 -DWIN32_LEAN_AND_MEAN -DNOMINMAX -I"$top" \
      -isystem "$qt_headers" -isystem "$qt_headers/QtCore" "$top/$file"
  done
fi

# The template prefix: COM1 leads to a link beside the prefix's folders.
template="$cross/wine-template"
if ! prefix_is_current "$template"; then
  echo "== Template Wine prefix"
  make_prefix "$template" "$cross/wine-template.log" ||
    cannot_run "Wine tests" "Wine could not set up a prefix (see $cross/wine-template.log)"
fi

run="$(mktemp -d "${TMPDIR:-/tmp}/zuda-wine.XXXXXX")"
export WINEPREFIX="$run/prefix"
finish() {
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  rm -rf "$run"
}
trap finish EXIT
# The prefix is large and read-only for these tests, so its files are
# linked, not copied; the registry files Wine rewrites in place are copied.
cp -al "$template" "$WINEPREFIX"
rm -f "$WINEPREFIX"/*.reg
cp "$template"/*.reg "$WINEPREFIX"/

echo "== Windows serial layer under Wine"
status=0
ZUDA_WINE_AGENT="$cross/serial_agent.exe" ZUDA_WINE_COM1_LINK="$WINEPREFIX/com1-link" \
ZUDA_WINE_LOG_DIR="$run" QT_QPA_PLATFORM=offscreen \
  timeout --kill-after=10 600 "$harness" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "Wine's output:"
  tail -n 40 "$run"/agent.err 2>/dev/null || true
fi
echo "== Wine tests took $((SECONDS - started)) s"
exit "$status"
