#!/usr/bin/env bash
# Installs what a job needs, where the machine lacks it (Debian packages). Name the jobs:
#   build  compilers and CMake: enough for the library and the example program
#   tool   the qvyuv program's libraries (CLI11, libspng, nlohmann-json)
#   test   GoogleTest and the programs the tool's tests call (xmllint, script)
#   bench  Google Benchmark
#   arm    the ARMv7 cross compiler and qemu-user for the ARM builds
#   fuzz   clang with libFuzzer
# Without a name it installs everything the full test suite (tools/test.sh) needs.
set -euo pipefail
jobs=("$@")
((${#jobs[@]})) || jobs=(build tool test bench arm)
packages=()
for job in "${jobs[@]}"; do
  case "$job" in
    build) packages+=(cmake g++ make pkg-config) ;;
    tool) packages+=(cmake g++ make pkg-config libcli11-dev libspng-dev nlohmann-json3-dev) ;;
    test) packages+=(libgtest-dev googletest libxml2-utils bsdutils) ;;
    bench) packages+=(libbenchmark-dev) ;;
    arm) packages+=(g++-arm-linux-gnueabihf qemu-user) ;;
    fuzz) packages+=(clang) ;;
    *) echo "install_deps.sh: unknown job '$job' (build, tool, test, bench, arm, fuzz)" >&2; exit 2 ;;
  esac
done
need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for pkg in "${packages[@]}"; do
  have "$pkg" || [[ " ${need[*]-} " == *" $pkg "* ]] || need+=("$pkg")
done
# ---- Fuzzing (fuzz/, tools/fuzz.sh): clang with libFuzzer and the sanitizer runtimes ----
for pkg in clang-14 libclang-rt-14-dev; do
  have "$pkg" || need+=("$pkg")
done
# ---- end of fuzzing ----
if ((${#need[@]})); then
  echo "installing: ${need[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${need[@]}"
fi
