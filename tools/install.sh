#!/usr/bin/env bash
# Builds and installs the library, its headers, pkg-config and CMake files and the qvyuv
# tool into PREFIX (default /usr/local). Extra arguments go to CMake, for example
# -DQV_YUV_INSTALL_STATIC=ON for libqv_yuv.a or -DQV_YUV_BUILD_CLI=OFF for the library alone.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-/usr/local}
(($#)) && shift
cli=ON
for arg in "$@"; do [[ $arg == -DQV_YUV_BUILD_CLI=OFF ]] && cli=OFF; done
if [ "$cli" = ON ]; then tools/install_deps.sh tool; else tools/install_deps.sh build; fi
cmake -S . -B build/install -DCMAKE_BUILD_TYPE=Release -DQV_YUV_BUILD_TESTS=OFF \
      -DQV_YUV_BUILD_BENCH=OFF -DQV_YUV_BUILD_EXAMPLES=OFF "$@" >/dev/null
cmake --build build/install -j "$(nproc)"
cmake --install build/install --prefix "$prefix"
