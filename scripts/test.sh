#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the whole
# suite offscreen, then the widget-free core again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRT9_CORE_ONLY=ON -DRT9_SANITIZE=ON >/dev/null
cmake --build build-sanitize
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
