#!/usr/bin/env bash
# Builds the fuzz harnesses (preset "fuzz": clang, libFuzzer, ASan, UBSan), replays their
# regression inputs, then runs every harness for a bounded time, all in parallel, from a
# fresh seed corpus. Prints each harness's executions and coverage, and fails on any finding.
# Usage: tools/fuzz.sh [seconds per harness]   (default: QV_FUZZ_SECONDS, or 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${QV_FUZZ_SECONDS:-60}}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz

runs=build/fuzz/runs
rm -rf "$runs"
mkdir -p "$runs"
names=()
for bin in build/fuzz/fuzz/fuzz_*; do
  case $bin in *_replay) continue ;; esac
  [ -x "$bin" ] || continue
  name=${bin##*/fuzz_}
  names+=("$name")
  mkdir -p "$runs/$name"
  fuzz/make_seeds.sh "$name" "$runs/$name/corpus" >/dev/null
  (
    set +e
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 nice -n 10 "$bin" \
      -max_total_time="$seconds" -print_final_stats=1 -timeout=60 -rss_limit_mb=2048 \
      -artifact_prefix="$runs/$name/" "$runs/$name/corpus" >"$runs/$name/log" 2>&1
    echo $? >"$runs/$name/rc"
  ) &
done
wait

failed=0
printf '%-15s %12s %8s %8s %9s\n' harness executions cov ft findings
for name in "${names[@]}"; do
  log=$runs/$name/log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  status=$(grep -E '^#[0-9]+[[:space:]]+(DONE|INITED|NEW|REDUCE|pulse)' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$status")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$status")
  findings=$(find "$runs/$name" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' \
             -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*' | wc -l)
  rc=$(cat "$runs/$name/rc")
  printf '%-15s %12s %8s %8s %9s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$findings"
  if [ "$rc" -ne 0 ] || [ "$findings" -ne 0 ]; then
    failed=1
    echo "--- $name failed (exit $rc); log: $log" >&2
    grep -m 5 -E 'ERROR|fuzz check failed|runtime error|Test unit written' "$log" >&2 || true
  fi
done
exit "$failed"
