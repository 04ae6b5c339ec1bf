#!/usr/bin/env bash
# Installs what building and testing need, where the machine lacks it (Debian packages).
set -euo pipefail
need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for pkg in cmake g++ make pkg-config libgtest-dev googletest libbenchmark-dev \
           g++-arm-linux-gnueabihf qemu-user; do
  have "$pkg" || need+=("$pkg")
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
