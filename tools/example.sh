#!/usr/bin/env bash
# Builds the library and the example program, then runs the example.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install_deps.sh build
cmake -S . -B build/example -DCMAKE_BUILD_TYPE=Release -DQV_YUV_BUILD_TESTS=OFF \
      -DQV_YUV_BUILD_BENCH=OFF >/dev/null
cmake --build build/example --target qv_yuv_example -j "$(nproc)"
build/example/qv_yuv_example
