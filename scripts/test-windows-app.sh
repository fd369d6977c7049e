#!/usr/bin/env bash
# Cross-builds the whole program for Windows (the window, the command line,
# the demo catalogue and firmware) against a Qt, OpenSSL and SQLCipher built
# for Windows, and runs it under Wine with the device simulator's
# pseudo-terminal as COM1: the command line identifies the ESC and writes a
# firmware into it, then the window opens, finds the cable, identifies the
# ESC and writes a firmware; both writes are compared byte for byte with the
# file. A screenshot of the window lands in build-windows/. Then it packs the
# program folder into its installer and a .zip (scripts/package-windows.sh)
# and installs, runs and uninstalls it in a fresh Wine prefix
# (scripts/test-windows-installer.sh).
#
#   scripts/test-windows-app.sh [native build folder, default build]
#   scripts/test-windows-app.sh --build-only
#       builds the libraries, the program and its folder, runs nothing
#       (scripts/ci.sh builds so in the background while its other steps run)
#
# The native folder must hold bin/zuda-demo-cable (scripts/build.sh builds
# it). Qt, OpenSSL and SQLCipher for Windows are built by
# scripts/windows-deps.sh into a cache outside the repository the first time
# (about 20 minutes on two idle cores); scripts/ci.sh builds them in the
# background while its other steps run. A check that cannot run here (no
# Wine, no Xvfb) skips with status 0 when run by hand and fails under CI=true.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi
native="${1:-$top/build}"
cross="$top/build-windows"
started=$SECONDS
deps="$top/scripts/windows-deps.sh"

source "$top/scripts/wine-common.sh"

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null ||
   ! command -v Xvfb >/dev/null || ! command -v makensis >/dev/null; then
  "$top/scripts/setup.sh" --windows >"${TMPDIR:-/tmp}/zuda-windows-install.log" 2>&1 ||
    cannot_run "Windows program" "mingw-w64, Wine, Xvfb or NSIS do not install" \
      "(see ${TMPDIR:-/tmp}/zuda-windows-install.log)"
fi

if ! "$deps" --check; then
  echo "== Qt, OpenSSL and SQLCipher for Windows (first build: about 20 minutes on two idle cores)"
  "$deps"
fi
eval "$("$deps" --paths)"

mkdir -p "$cross"

# A Wine prefix for the build (it runs the demo data's generators) and the
# checks below: a copy of the clean one that the installer's test copies
# again (scripts/test-windows-installer.sh), so Wine sets up one prefix, not
# two.
prefix="$cross/wine-prefix"
clean_prefix="$cross/wine-clean-prefix"
if ! prefix_is_current "$prefix"; then
  echo "== Wine prefix"
  if ! prefix_is_current "$clean_prefix"; then
    make_prefix "$clean_prefix" "$cross/wine-clean-prefix.log" ||
      { echo "Wine could not set up a prefix (see $cross/wine-clean-prefix.log)" >&2; exit 1; }
  fi
  rm -rf "$prefix"
  cp -a "$clean_prefix" "$prefix"
fi
export WINEPREFIX="$prefix"
run="$(mktemp -d "${TMPDIR:-/tmp}/zuda-windows.XXXXXX")"
trap end_run EXIT

# The generators of the demo data are Windows programs in this build: CMake
# runs them through this wrapper, under Wine, with Qt's and the compiler's
# DLLs on Wine's search path.
runtime_dirs=("$ZUDA_WINDOWS_QT/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
              "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
winepath_list=""
for dir in "${runtime_dirs[@]}"; do
  winepath_list+="${winepath_list:+;}Z:${dir//\//\\}"
done
wrapper="$cross/wine-run.sh"
cat >"$wrapper" <<WRAPPER
#!/usr/bin/env bash
# Written by scripts/test-windows-app.sh: runs a Windows build tool under Wine.
export WINEPREFIX='$prefix' WINEARCH=win64 WINEDEBUG=-all WINEPATH='$winepath_list' QT_QPA_PLATFORM=offscreen
exec wine "\$@"
WRAPPER
chmod +x "$wrapper"

echo "== Cross-build of the program for Windows"
# CMake keeps what it found of the libraries (pkg-config's folders among
# them) in its cache: libraries of another recipe, or a moved cache, start
# from a new one (the objects stay).
libraries="$("$deps" --paths)"
if [ "$(cat "$cross/program/.libraries" 2>/dev/null)" != "$libraries" ]; then
  rm -f "$cross/program/CMakeCache.txt"
fi
PKG_CONFIG_LIBDIR="$ZUDA_WINDOWS_PKG_CONFIG" PKG_CONFIG_PATH="" \
  cmake -S "$top" -B "$cross/program" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-posix.cmake" \
    -DCMAKE_PREFIX_PATH="$ZUDA_WINDOWS_QT" -DCMAKE_FIND_ROOT_PATH="$ZUDA_WINDOWS_ROOTS" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DZLIB_USE_STATIC_LIBS=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wrapper" >"$cross/configure.log" ||
  { cat "$cross/configure.log"; exit 1; }
echo "$libraries" >"$cross/program/.libraries"
cmake --build "$cross/program" --parallel "${ZUDA_WINDOWS_JOBS:-$(nproc)}"

# The program folder as it ships (windeployqt's work on Windows): the
# programs, the catalogue, the firmware, Qt's DLLs and the plugins the window
# loads, and the compiler's runtime. The runs below find nothing outside it.
echo "== The program folder"
folder="$cross/zuda-link"
rm -rf "$folder"
cmake --install "$cross/program" --prefix "$folder" >/dev/null
for dll in Qt6Core Qt6Gui Qt6Widgets; do
  cp "$ZUDA_WINDOWS_QT/bin/$dll.dll" "$folder/"
done
mkdir -p "$folder/platforms" "$folder/styles"
cp "$ZUDA_WINDOWS_QT/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$ZUDA_WINDOWS_QT"/plugins/styles/*.dll "$folder/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$folder/"
done
# Debug information stays in the build: what ships is stripped.
x86_64-w64-mingw32-strip --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll
# The checks run beside the same files, in a folder of their own, so that no
# test program ships.
checks="$cross/checks"
rm -rf "$checks"
cp -al "$folder" "$checks"
cp "$cross/program/bin/window-check.exe" "$cross/program/bin/interrupt-check.exe" \
  "$cross/program/bin/window-probe.exe" "$checks/"

if [ "$build_only" = true ]; then
  echo "== The Windows program is built in $folder"
  exit 0
fi
cable_program="$native/bin/zuda-demo-cable"
[ -x "$cable_program" ] || { echo "missing $cable_program: build $native first" >&2; exit 1; }

# The ESC runs "ESC 120A V1.0"; this file makes it "ESC 120A V1.1".
firmware=DemoEsc120A_V1_1
firmware_file="$folder/Firmware/$firmware.zvc"
[ -f "$firmware_file" ] || { echo "missing $firmware_file" >&2; exit 1; }
failures=0
check_flash() {
  local what="$1" flash="$2"
  if cmp -s "$flash" "$firmware_file"; then
    echo "$what: the ESC's flash equals $firmware.zvc ($(stat -c %s "$firmware_file") bytes)"
  else
    echo "FAILED: $what: the ESC's flash ($(stat -c %s "$flash" 2>/dev/null || echo 0) bytes) differs from $firmware.zvc" >&2
    failures=$((failures + 1))
  fi
}

# One Wine server for the runs below, its own output in a log: a server
# started by the first program would write its diagnostics into this
# script's output. (Not during the build: Wine's service processes would
# inherit the build tool's output and keep it waiting.)
timeout 30 wineserver -k >/dev/null 2>&1 || true
wineserver -p 30 >"$cross/wineserver.log" 2>&1

echo "== The command line under Wine, COM1 on the simulated cable"
export WINEPATH=""
start_cable "$cable_program" "$run/flash-cli.bin" "$run"
cli=(env -u QT_QPA_PLATFORM timeout --kill-after=10 120 wine "$checks/zuda-link-cli.exe")
"${cli[@]}" identify --device esc --port COM1 | tr -d '\r' | tee "$run/identify.txt" || true
grep -q "^Firmware: *ESC 120A V1.0" "$run/identify.txt" ||
  { echo "FAILED: identify did not report ESC 120A V1.0" >&2; failures=$((failures + 1)); }
status=0
"${cli[@]}" write --device esc --port COM1 --firmware "$firmware" </dev/null 2>"$run/write.err" |
  tr -d '\r' | tee "$run/write.txt" || status=$?
tail -n 2 "$run/write.err" | tr -d '\r'
[ "$status" -eq 0 ] || { echo "FAILED: the write ended with $status" >&2; failures=$((failures + 1)); }
grep -q "^Running: ESC 120A V1.1" "$run/write.txt" ||
  { echo "FAILED: after the write the ESC does not report ESC 120A V1.1" >&2; failures=$((failures + 1)); }
stop_cable "$run"
check_flash "command line" "$run/flash-cli.bin"

# A catalogue installed for the user goes into the local application data of
# the prefix's user, and the next run of the command line uses it.
echo "== A catalogue installed for the user under Wine"
"${cli[@]}" catalogue install "Z:${checks//\//\\}" 2>&1 | tr -d '\r' | tee "$run/install.txt" || true
"${cli[@]}" catalogue show --json 2>&1 | tr -d '\r' | tee "$run/show.json" || true
grep -q '"source":"installed"' "$run/show.json" && grep -qi 'AppData.*Local.*zuda-link.*catalogue' "$run/show.json" ||
  { echo "FAILED: the installed catalogue is not the one in use, or not in the local application data" >&2
    failures=$((failures + 1)); }
"${cli[@]}" --version 2>&1 | tr -d '\r' | grep -q '(installed)' ||
  { echo "FAILED: --version does not name the installed catalogue" >&2; failures=$((failures + 1)); }
"${cli[@]}" catalogue restore 2>&1 | tr -d '\r' || true
"${cli[@]}" catalogue show --json 2>&1 | tr -d '\r' | grep -q '"source":"bundled"' ||
  { echo "FAILED: restore did not go back to the catalogue beside the program" >&2; failures=$((failures + 1)); }

# Wine gives a program a console only on a terminal: a pseudo-terminal from
# script(1). Wine draws on it with cursor movements, taken out here.
echo "== Ctrl-C on a Wine console"
status=0
script -qec "timeout --kill-after=10 60 wine '$checks/interrupt-check.exe'" /dev/null >"$run/interrupt.txt" 2>&1 ||
  status=$?
sed -e 's/\x1b\[1C/ /g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$run/interrupt.txt" |
  grep -a -E '^(ok|FAILED|passed)' | tee "$run/interrupt-steps.txt" || true
# Ctrl-C that ends the check early can leave status 0: the last line counts.
if [ "$status" -ne 0 ] || ! grep -q '^passed$' "$run/interrupt-steps.txt"; then
  echo "FAILED: the Ctrl-C check (status $status)" >&2
  failures=$((failures + 1))
fi

echo "== The window under Wine in Xvfb, COM1 on the simulated cable"
start_display "$run/xvfb.log"
start_cable "$cable_program" "$run/flash-window.bin" "$run"
screenshot="$cross/window-under-wine.png"
rm -f "$screenshot"
status=0
# Qt for Windows is told its platform plugin: the test command's offscreen
# choice reaches Windows programs too, as Wine hands them the environment.
DISPLAY="$display" QT_QPA_PLATFORM=windows timeout --kill-after=10 300 wine "$checks/window-check.exe" \
  "$firmware" "ESC 120A V1.0" "ESC 120A V1.1" "Z:${screenshot//\//\\}" | tr -d '\r' | tee "$run/window.txt" ||
  status=$?
[ "$status" -eq 0 ] || { echo "FAILED: the window's check ended with $status" >&2; failures=$((failures + 1)); }
stop_cable "$run"
check_flash "window" "$run/flash-window.bin"
[ -f "$screenshot" ] && echo "screenshot: $screenshot"

# The translations go with the program: under a Chinese locale Wine hands
# the program Chinese as the user's display language, and both programs
# speak it.
echo "== The window and the command line in Chinese"
status=0
DISPLAY="$display" QT_QPA_PLATFORM=windows LANG=zh_CN.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= \
  timeout --kill-after=10 120 wine "$checks/window-check.exe" --language zh_CN | tr -d '\r' || status=$?
[ "$status" -eq 0 ] || { echo "FAILED: the window in Chinese ended with $status" >&2; failures=$((failures + 1)); }
LANG=zh_CN.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= "${cli[@]}" --help 2>&1 | tr -d '\r' >"$run/help-zh.txt" || true
english_help_line="$(env LANG=C "${cli[@]}" --help 2>&1 | tr -d '\r' | head -n 1)"
if [ -s "$run/help-zh.txt" ] && grep -qP '[\x{4e00}-\x{9fff}]' "$run/help-zh.txt" &&
   [ "$(head -n 1 "$run/help-zh.txt")" != "$english_help_line" ]; then
  echo "the command line's help is in Chinese: $(head -n 1 "$run/help-zh.txt")"
else
  echo "FAILED: the command line's help is not in Chinese under a Chinese locale" >&2
  head -n 3 "$run/help-zh.txt" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "== The Windows program FAILED $failures check(s) under Wine" >&2; exit 1; }
# The installed window's client area must be what Windows saw here.
window_size="$(sed -n 's/^window with its menu bar: \([0-9]* x [0-9]*\)$/\1/p' "$run/window.txt")"
[ -n "$window_size" ] || { echo "FAILED: the window's check did not say its size" >&2; exit 1; }
end_run
trap - EXIT

echo "== The installer and the archive"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cross/program/CMakeCache.txt")"
rm -rf "$cross/package"
bash "$top/scripts/package-windows.sh" "$folder" "$cross/package" "$version"
bash "$top/scripts/test-windows-installer.sh" "$cross/package/zuda-link-$version-windows-x64-setup.exe" \
  "$cross/package/zuda-link-$version-windows-x64.zip" "$cable_program" "$checks/window-probe.exe" "$window_size"

echo "== Windows program under Wine took $((SECONDS - started)) s"
