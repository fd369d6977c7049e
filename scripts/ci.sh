#!/usr/bin/env bash
# Everything CI runs: the quick test command (install, build, every test, the
# package check), then the short soak run, the Windows layer under Wine, every
# test again built with AddressSanitizer and UndefinedBehaviorSanitizer, each
# fuzz target for a minute, every test once more under ThreadSanitizer, and
# the whole program for Windows: cross-built, run under Wine, packed into its
# installer and archive, installed, run and uninstalled under Wine.
#
# Each step has a time limit of its own and the run stops at the first step
# that fails or passes its limit. Under CI=true a step that cannot run (a
# package that does not install, a tool that is missing) fails too: a skip
# that passes would hide exactly the machine a new user has.
# Exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
timings=()

# step NAME MINUTES COMMAND...: runs the command in a process group of its
# own, ended as a whole when it passes its limit.
step() {
  local name="$1" minutes="$2"
  shift 2
  local started=$SECONDS status=0
  echo "== Step: $name (limit $minutes min)"
  timeout --kill-after=30 "$((minutes * 60))" "$@" || status=$?
  local took=$((SECONDS - started))
  timings+=("$(printf '%5d s  %s' "$took" "$name")")
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAILED: step \"$name\" passed its limit of $minutes min" >&2
    exit 1
  fi
  if [ "$status" -ne 0 ]; then
    echo "FAILED: step \"$name\" ended with $status after $took s" >&2
    exit "$status"
  fi
}

step "Install the packages" 15 "$top/scripts/setup.sh" --fuzz --windows

# -- The Windows build, beside everything else -------------------------------
# Qt, OpenSSL and SQLCipher for Windows take about 20 minutes of both cores
# when no cache holds them, as on every new machine, and the program's cross
# build a few more. Both are built in the background in the idle scheduling
# class from here on: the steps below have the processor whenever they want
# it, and the build gets what they leave (the tests wait on the simulated
# line at 19200 baud much of the time, a fuzz target uses one core). The
# sources are fetched first, in the foreground, so that apt is never run
# twice at once.
windows_build_log="$top/build-windows/background-build.log"
windows_build_status="$top/build-windows/background-build.status"
mkdir -p "$top/build-windows"
rm -f "$windows_build_status"
step "Fetch the Windows libraries' sources" 10 bash "$top/scripts/windows-deps.sh" --fetch
# A session of its own, so that it can be ended as a whole; its status lands
# in a file when it ends.
setsid chrt --idle 0 bash -c 'bash "$1" --build-only >"$2" 2>&1 </dev/null; echo $? >"$3"' windows-build \
  "$top/scripts/test-windows-app.sh" "$windows_build_log" "$windows_build_status" &
windows_build_pid=$!
windows_build_started=$SECONDS
# The build is this run's own: a run that stops early ends it.
stop_windows_libs() {
  if [ -n "$windows_build_pid" ] && kill -0 "$windows_build_pid" 2>/dev/null; then
    kill -- -"$windows_build_pid" 2>/dev/null || true
  fi
}
trap stop_windows_libs EXIT

step "Build, test and package (scripts/test.sh)" 30 bash "$top/scripts/test.sh"

# The soak run and the benchmarks are built now, on top of the test build.
step "Build the soak run and the benchmarks" 10 "$top/scripts/build.sh" "$top/build"
# Connect/identify/unplug cycles and updates in a row with random faults; a
# fresh seed each run, printed first. The full run is zuda-soak alone.
step "Soak run (short)" 10 "$top/build/bin/zuda-soak" --cycles 100 --updates 10

export QT_QPA_PLATFORM=offscreen

# The Windows serial layer, cross-built and run under Wine.
step "Windows serial layer under Wine" 10 bash "$top/scripts/test-wine.sh" "$top/build"

# -- AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets --
# Every test once more with memory errors, leaks and undefined behaviour
# stopping the test that caused them. The suppression files name only the
# libraries of others (Qt and what it loads), never our code.
step "Build under AddressSanitizer and UndefinedBehaviorSanitizer" 20 \
  "$top/scripts/build.sh" "$top/build-asan" -DZUDA_ASAN=ON -DZUDA_MEASURING_TOOLS=OFF
step "Test under AddressSanitizer and UndefinedBehaviorSanitizer" 20 \
  env ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:suppressions=$top/tests/asan.supp" \
  LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$top/tests/ubsan.supp" \
  ctest --test-dir "$top/build-asan" --output-on-failure --parallel "$jobs"

# Each decoder of outside input under libFuzzer with clang, for a bounded time;
# scripts/fuzz.sh runs them longer by hand.
step "Fuzz the decoders of outside input" 15 bash "$top/scripts/fuzz.sh" "$top/build-fuzz" 60
# -- end of the AddressSanitizer and fuzz steps --

step "Build under ThreadSanitizer" 20 "$top/scripts/build.sh" "$top/build-tsan" -DZUDA_TSAN=ON -DZUDA_MEASURING_TOOLS=OFF
# ThreadSanitizer needs the classic address-space layout on kernels with high
# mmap randomisation.
step "Test under ThreadSanitizer" 25 \
  env TSAN_OPTIONS="suppressions=$top/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
  setarch "$(uname -m)" -R ctest --test-dir "$top/build-tsan" --output-on-failure --parallel "$jobs"

# -- The whole program for Windows ------------------------------------------------
# The Windows build now has the machine to itself; it must end and succeed
# while the whole run can still end within 85 minutes (the last step takes
# about 4 with the build done), or the run fails.
build_deadline_min=80
echo "== Step: wait for the Windows build (until $build_deadline_min min into the run)"
waited_from=$SECONDS
until [ -s "$windows_build_status" ]; do
  if [ "$SECONDS" -ge $((build_deadline_min * 60)) ] || ! kill -0 "$windows_build_pid" 2>/dev/null; then
    echo "FAILED: the Windows build did not end by $build_deadline_min min into the run, or it was ended" \
      "(log: $windows_build_log)" >&2
    tail -n 20 "$windows_build_log" >&2
    exit 1
  fi
  sleep 5
done
wait "$windows_build_pid" || true
windows_build_pid=""
status="$(cat "$windows_build_status")"
timings+=("$(printf '%5d s  %s' $((SECONDS - waited_from)) \
  "waited for the Windows build (in the background for $((SECONDS - windows_build_started)) s)")")
if [ "$status" -ne 0 ]; then
  echo "FAILED: the Windows build failed (status $status); the end of $windows_build_log:" >&2
  tail -n 20 "$windows_build_log" >&2
  exit 1
fi
cat "$windows_build_log"

step "Windows program, installer and archive under Wine" 8 bash "$top/scripts/test-windows-app.sh" "$top/build"

echo "== Step times"
printf '%s\n' "${timings[@]}"
echo "== Everything CI runs passed in $((SECONDS / 60)) min $((SECONDS % 60)) s"
