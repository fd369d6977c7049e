#!/usr/bin/env bash
# Builds the fuzz targets with clang into the given folder (default:
# build-fuzz) and runs each for the given number of seconds (default: 60),
# starting from its seed corpus in fuzz/corpus/<target>. What a run learns
# stays in a temporary folder; nothing is written back into the repository.
# Exits non-zero when a target crashes, leaks, hangs or breaks a promise.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$top/build-fuzz}"
seconds="${2:-60}"
targets=(fuzz_program_card fuzz_record_file fuzz_block_file fuzz_sysfs fuzz_catalogue fuzz_catalogue_zip)

cmake -S "$top" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DZUDA_FUZZ=ON >/dev/null
cmake --build "$folder" --target fuzz_targets --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:suppressions=$top/tests/asan.supp"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$top/tests/ubsan.supp"
export QT_QPA_PLATFORM=offscreen

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
summary=()
failed=0
for target in "${targets[@]}"; do
  echo "== Fuzz $target for $seconds s"
  mkdir -p "$work/$target/learned" "$work/$target/artifacts"
  log="$work/$target/log"
  dictionary=()
  if [ -f "$top/fuzz/$target.dict" ]; then
    dictionary=(-dict="$top/fuzz/$target.dict")
  fi
  status=0
  # The first folder receives what the run learns; the seeds are only read.
  "$folder/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" "${dictionary[@]}" \
    "$work/$target/learned" "$top/fuzz/corpus/${target#fuzz_}" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  crashes="$(find "$work/$target/artifacts" -type f | wc -l)"
  summary+=("$target: ${runs:-0} runs, $crashes crashes")
  if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
    failed=1
    tail -n 60 "$log"
    for artifact in "$work/$target/artifacts"/*; do
      [ -f "$artifact" ] && { echo "-- $artifact"; od -c "$artifact" | head -40; }
    done
  fi
done
echo "== Fuzz summary"
printf '%s\n' "${summary[@]}"
exit "$failed"
