#!/usr/bin/env bash
# Installs what the machine lacks, then configures, builds and runs the whole test suite in
# each build: host release, host sanitizers (ASan/UBSan, TSan), ARM baseline and ARM NEON
# (under qemu-arm).
# Pass preset names to run only those, for example: tools/test.sh release
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
presets=("$@")
((${#presets[@]})) || presets=(release sanitize tsan arm-baseline arm-neon)
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
summary=()
passed=0
failed=0
for preset in "${presets[@]}"; do
  echo "=== ${preset} ==="
  log="build/${preset}-ctest.log"
  mkdir -p build
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  set +e
  ctest --preset "$preset" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  set -e
  line=$(grep -E 'tests passed' "$log" | tail -n 1)
  summary+=("${preset}: ${line}")
  if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=$((failed + BASH_REMATCH[1]))
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
  fi
  if [ "$rc" -ne 0 ]; then
    printf '%s\n' "${summary[@]}"
    echo "FAILED in ${preset}"
    exit "$rc"
  fi
done
echo "=== summary ==="
printf '%s\n' "${summary[@]}"
echo "tests: ${passed} passed, ${failed} failed"
