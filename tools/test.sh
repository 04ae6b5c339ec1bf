#!/usr/bin/env bash
# Installs what the machine lacks, then configures, builds and runs the whole test suite in
# each build: host release, host sanitizers (ASan/UBSan, and TSan) and ARM (under qemu-arm).
# The ARM suite runs twice: on a core without NEON, where the baseline kernel set must be
# chosen and no NEON instruction may execute, and on cortex-a15, where the NEON set must be
# chosen. Then the fuzz harnesses (preset "fuzz", tools/fuzz.sh: regression inputs and a
# bounded run).
# Pass preset names to run only those, for example: tools/test.sh release
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
presets=("$@")
((${#presets[@]})) || presets=(release sanitize tsan arm-baseline fuzz)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
summary=()
passed=0
failed=0
for preset in "${presets[@]}"; do
  echo "=== ${preset} ==="
  # ---- Fuzzing: its own script builds, replays and runs the harnesses ----
  if [ "$preset" = fuzz ]; then
    if ! tools/fuzz.sh; then
      printf '%s\n' "${summary[@]}"
      echo "FAILED in fuzz"
      exit 1
    fi
    summary+=("fuzz: regression inputs replayed, bounded run without findings")
    continue
  fi
  # ---- end of fuzzing ----
  mkdir -p build
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  runs=("$preset")
  [ "$preset" = arm-baseline ] && runs+=("$preset@cortex-a15")
  for run in "${runs[@]}"; do
    log="build/${run}-ctest.log"
    set +e
    if [[ $run == *@* ]]; then
      echo "--- ${preset} on ${run#*@} ---"
      QV_YUV_QEMU_CPU=${run#*@} QV_YUV_EXPECT_SET=neon ctest --preset "$preset" 2>&1 | tee "$log"
    else
      ctest --preset "$preset" 2>&1 | tee "$log"
    fi
    rc=${PIPESTATUS[0]}
    set -e
    line=$(grep -E 'tests passed' "$log" | tail -n 1)
    summary+=("${run}: ${line}")
    if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
      failed=$((failed + BASH_REMATCH[1]))
      passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
    fi
    if [ "$rc" -ne 0 ]; then
      printf '%s\n' "${summary[@]}"
      echo "FAILED in ${run}"
      exit "$rc"
    fi
  done
done
echo "=== summary ==="
printf '%s\n' "${summary[@]}"
echo "tests: ${passed} passed, ${failed} failed"
