#!/usr/bin/env bash
# Builds the library and the qvyuv tool (nothing else), then runs `qvyuv demo`; arguments
# go to the demo, for example: tools/demo.sh --out /tmp/demo --frames 96
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh tool
cmake -S . -B build/demo -DCMAKE_BUILD_TYPE=Release -DQV_YUV_BUILD_TESTS=OFF \
      -DQV_YUV_BUILD_BENCH=OFF -DQV_YUV_BUILD_EXAMPLES=OFF >/dev/null
cmake --build build/demo --target qvyuv -j "$(nproc)"
exec build/demo/cli/qvyuv demo "$@"
