#!/usr/bin/env bash
# Installs what the machine lacks, then configures, builds and runs the whole test suite in
# each build: host release, host sanitizers, ARM baseline and ARM NEON (under qemu-arm).
# Pass preset names to run only those, for example: tools/test.sh release
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh
presets=("$@")
((${#presets[@]})) || presets=(release sanitize arm-baseline arm-neon)
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs
summary=()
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
  summary+=("${preset}: $(grep -E 'tests passed' "$log" | tail -n 1)")
  if [ "$rc" -ne 0 ]; then
    printf '%s\n' "${summary[@]}"
    echo "FAILED in ${preset}"
    exit "$rc"
  fi
done
echo "=== summary ==="
printf '%s\n' "${summary[@]}"
