#!/usr/bin/env bash
# Cross-builds the whole program for Windows (the window, the command line,
# the demo catalogue and firmware) against a Qt, OpenSSL and SQLCipher built
# for Windows, and runs it under Wine with the device simulator's
# pseudo-terminal as COM1: the command line identifies the ESC and writes a
# firmware into it, then the window opens, finds the cable, identifies the
# ESC and writes a firmware; both writes are compared byte for byte with the
# file. A screenshot of the window lands in build-windows/.
#
#   scripts/test-windows-app.sh [native build folder, default build]
#
# The native folder must hold bin/zuda-demo-cable (scripts/build.sh builds
# it). Qt, OpenSSL and SQLCipher for Windows are built by
# scripts/windows-deps.sh into a cache outside the repository the first time
# (about half an hour on two cores). Within a run of scripts/test.sh, which
# sets ZUDA_TEST_DEADLINE and ZUDA_TEST_RESERVE, that first build is skipped
# when it would not fit the run's time; it then runs in the background at the
# lowest priority, and the next run finds it. Run alone, this script always
# builds and runs everything.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
native="${1:-$top/build}"
cross="$top/build-windows"
started=$SECONDS
deps="$top/scripts/windows-deps.sh"

skip() {
  echo "== Windows program SKIPPED: $*"
  exit 0
}

command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null ||
  skip "mingw-w64 (POSIX threads) or Wine is missing; scripts/test-wine.sh installs them"
command -v Xvfb >/dev/null || skip "Xvfb is missing"
cable_program="$native/bin/zuda-demo-cable"
[ -x "$cable_program" ] || { echo "missing $cable_program: build $native first" >&2; exit 1; }

# Measured on two cores: the first build of the libraries about 30 minutes,
# the program and its run under Wine about 10 more.
first_build_seconds=$((40 * 60))
if ! "$deps" --check; then
  if [ -n "${ZUDA_TEST_DEADLINE:-}" ] &&
     [ $(($(date +%s) + first_build_seconds + ${ZUDA_TEST_RESERVE:-0})) -gt "$ZUDA_TEST_DEADLINE" ]; then
    log="${TMPDIR:-/tmp}/zuda-windows-deps.log"
    nohup nice -n 19 bash "$deps" >"$log" 2>&1 </dev/null &
    skip "the first build of Qt, OpenSSL and SQLCipher for Windows (about 30 minutes on two cores)" \
      "does not fit this run's time; it goes on in the background at the lowest priority (log: $log)," \
      "and the next run finds it. \"bash scripts/test-windows-app.sh\" builds and runs it now."
  fi
  echo "== Qt, OpenSSL and SQLCipher for Windows (first build: about 30 minutes on two cores)"
  "$deps"
fi
eval "$("$deps" --paths)"

export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$cross"

# A Wine prefix with COM1 mapped (in the registry: a dosdevices link of our
# own would be replaced when the server starts) to a link beside the
# prefix's folders. The build runs the demo data's generators in it too.
prefix="$cross/wine-prefix"
stamp="$prefix/.zuda-wine-version"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$(wine --version 2>/dev/null)" ]; then
  echo "== Wine prefix"
  rm -rf "$prefix"
  mkdir -p "$prefix"
  log="$cross/wine-prefix.log"
  if ! WINEPREFIX="$prefix" timeout 300 wineboot -i >"$log" 2>&1 ||
     ! WINEPREFIX="$prefix" timeout 120 wine reg add 'HKLM\Software\Wine\Ports' /v COM1 /t REG_SZ \
         /d '../zuda-com1' >>"$log" 2>&1; then
    WINEPREFIX="$prefix" timeout 30 wineserver -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
    echo "Wine could not set up a prefix (see $log)" >&2
    exit 1
  fi
  WINEPREFIX="$prefix" timeout 30 wineserver -w >/dev/null 2>&1 || true
  wine --version >"$stamp"
fi
export WINEPREFIX="$prefix"
run="$(mktemp -d "${TMPDIR:-/tmp}/zuda-windows.XXXXXX")"
cable_pid=""
xvfb_pid=""
finish() {
  [ -z "$cable_pid" ] || kill "$cable_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  rm -rf "$run"
}
trap finish EXIT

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
PKG_CONFIG_LIBDIR="$ZUDA_WINDOWS_PKG_CONFIG" PKG_CONFIG_PATH="" \
  cmake -S "$top" -B "$cross/program" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-posix.cmake" \
    -DCMAKE_PREFIX_PATH="$ZUDA_WINDOWS_QT" -DCMAKE_FIND_ROOT_PATH="$ZUDA_WINDOWS_ROOTS" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wrapper" >"$cross/configure.log" ||
  { cat "$cross/configure.log"; exit 1; }
cmake --build "$cross/program" --parallel "${ZUDA_WINDOWS_JOBS:-$(nproc)}"

# The program folder as it ships (windeployqt's work on Windows): the
# programs, the catalogue, the firmware, Qt's DLLs and plugins and the
# compiler's runtime. The run below finds nothing outside it.
echo "== The program folder"
folder="$cross/zuda-link"
rm -rf "$folder"
cmake --install "$cross/program" --prefix "$folder" >/dev/null
cp "$cross/program/bin/window-check.exe" "$cross/program/bin/interrupt-check.exe" "$folder/"
for dll in Qt6Core Qt6Gui Qt6Widgets; do
  cp "$ZUDA_WINDOWS_QT/bin/$dll.dll" "$folder/"
done
mkdir -p "$folder/platforms" "$folder/styles"
cp "$ZUDA_WINDOWS_QT/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$ZUDA_WINDOWS_QT"/plugins/styles/*.dll "$folder/styles/" 2>/dev/null || true
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$folder/"
done

# Starts the simulated cable (an ESC of the block protocol, whose flash is
# the file itself) and maps its pseudo-terminal to COM1.
start_cable() {
  local flash="$1"
  # A fresh file: the wait below must not read the previous cable's line.
  rm -f "$run/cable.out"
  "$cable_program" --esc-blocks --flash-out "$flash" >"$run/cable.out" 2>"$run/cable.err" &
  cable_pid=$!
  local waited=0
  until [ -s "$run/cable.out" ]; do
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -lt 100 ] || { echo "the simulated cable did not start" >&2; cat "$run/cable.err" >&2; exit 1; }
  done
  ln -sfn "$(head -n 1 "$run/cable.out")" "$WINEPREFIX/zuda-com1"
}

stop_cable() {
  kill -TERM "$cable_pid"
  wait "$cable_pid" || { echo "the simulated cable failed" >&2; cat "$run/cable.err" >&2; exit 1; }
  cable_pid=""
}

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
start_cable "$run/flash-cli.bin"
cli=(env -u QT_QPA_PLATFORM timeout --kill-after=10 120 wine "$folder/zuda-link-cli.exe")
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
stop_cable
check_flash "command line" "$run/flash-cli.bin"

# Wine gives a program a console only on a terminal: a pseudo-terminal from
# script(1). Wine draws on it with cursor movements, taken out here.
echo "== Ctrl-C on a Wine console"
status=0
script -qec "timeout --kill-after=10 60 wine '$folder/interrupt-check.exe'" /dev/null >"$run/interrupt.txt" 2>&1 ||
  status=$?
sed -e 's/\x1b\[1C/ /g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$run/interrupt.txt" |
  grep -a -E '^(ok|FAILED|passed)' | tee "$run/interrupt-steps.txt" || true
# Ctrl-C that ends the check early can leave status 0: the last line counts.
if [ "$status" -ne 0 ] || ! grep -q '^passed$' "$run/interrupt-steps.txt"; then
  echo "FAILED: the Ctrl-C check (status $status)" >&2
  failures=$((failures + 1))
fi

echo "== The window under Wine in Xvfb, COM1 on the simulated cable"
number=90
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
  number=$((number + 1))
done
display=":$number"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$run/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$number" ] && break
  sleep 0.1
done
start_cable "$run/flash-window.bin"
screenshot="$cross/window-under-wine.png"
rm -f "$screenshot"
status=0
# Qt for Windows is told its platform plugin: the test command's offscreen
# choice reaches Windows programs too, as Wine hands them the environment.
DISPLAY="$display" QT_QPA_PLATFORM=windows timeout --kill-after=10 300 wine "$folder/window-check.exe" \
  "$firmware" "ESC 120A V1.0" "ESC 120A V1.1" "Z:${screenshot//\//\\}" | tr -d '\r' || status=$?
[ "$status" -eq 0 ] || { echo "FAILED: the window's check ended with $status" >&2; failures=$((failures + 1)); }
stop_cable
check_flash "window" "$run/flash-window.bin"
[ -f "$screenshot" ] && echo "screenshot: $screenshot"

echo "== Windows program under Wine took $((SECONDS - started)) s"
[ "$failures" -eq 0 ]
