#!/usr/bin/env bash
# Configures and builds build/ (Release with debug information): every target,
# or only those named with --target NAME. Other arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
settings=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--target" ] && [ $# -ge 2 ]; then
    targets+=(--target "$2")
    shift 2
  else
    settings+=("$1")
    shift
  fi
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${settings[@]}" >/dev/null
cmake --build build "${targets[@]}"
