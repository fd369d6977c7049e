#!/usr/bin/env bash
# Everything CI runs: the quick test command (install, build, every test, the
# package check), then the short soak run, the Windows layer under Wine, every
# test again built with AddressSanitizer and UndefinedBehaviorSanitizer, each
# fuzz target for a minute, every test once more under ThreadSanitizer, and
# the whole program for Windows under Wine.
# Exits non-zero on any failure.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
# The whole run must end within 75 minutes on a two-core machine: a step that
# would take it past this (the first build of Qt for Windows) is skipped,
# saying so, and left to the next run.
export ZUDA_TEST_DEADLINE=$(($(date +%s) + 75 * 60))
"$top/scripts/setup.sh" --fuzz
bash "$top/scripts/test.sh"

# The soak run and the benchmarks are built now, on top of the test build.
echo "== Soak run (short)"
"$top/scripts/build.sh" "$top/build"
# Connect/identify/unplug cycles and updates in a row with random faults; a
# fresh seed each run, printed first. The full run is zuda-soak alone.
timeout 600 "$top/build/bin/zuda-soak" --cycles 100 --updates 10

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

# The Windows serial layer, cross-built and run under Wine (skips loudly
# where mingw-w64 or Wine cannot be installed).
bash "$top/scripts/test-wine.sh" "$top/build"

# -- AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets --
# Every test once more with memory errors, leaks and undefined behaviour
# stopping the test that caused them. The suppression files name only the
# libraries of others (Qt and what it loads), never our code.
echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
"$top/scripts/build.sh" "$top/build-asan" -DZUDA_ASAN=ON -DZUDA_MEASURING_TOOLS=OFF
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:suppressions=$top/tests/asan.supp" \
LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$top/tests/ubsan.supp" \
  ctest --test-dir "$top/build-asan" --output-on-failure --parallel "$jobs"

# Each decoder of outside input under libFuzzer with clang, for a bounded time;
# scripts/fuzz.sh runs them longer by hand.
echo "== Fuzz the decoders of outside input"
bash "$top/scripts/fuzz.sh" "$top/build-fuzz" 60
# -- end of the AddressSanitizer and fuzz steps --

echo "== Build and test under ThreadSanitizer"
"$top/scripts/build.sh" "$top/build-tsan" -DZUDA_TSAN=ON -DZUDA_MEASURING_TOOLS=OFF
export TSAN_OPTIONS="suppressions=$top/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1"
# ThreadSanitizer needs the classic address-space layout on kernels with high
# mmap randomisation.
setarch "$(uname -m)" -R ctest --test-dir "$top/build-tsan" --output-on-failure --parallel "$jobs"
# Last, so that nothing else waits for it: the whole program built for
# Windows and run under Wine against the simulator.
bash "$top/scripts/test-windows-app.sh" "$top/build"
echo "== Everything CI runs passed in $((SECONDS / 60)) min $((SECONDS % 60)) s"
