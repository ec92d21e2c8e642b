#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the whole
# suite offscreen, then the widget-free core again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh -DRT9_BUILD_BENCH=ON

# The real-port MIDI tests need a JACK server; the dummy driver needs no sound
# hardware. A server already running is used as it is and left running; when
# none can be started those tests report themselves skipped.
jack_pid=""
stop_jack() {
  if [ -n "$jack_pid" ]; then
    kill "$jack_pid" 2>/dev/null || true
    wait "$jack_pid" 2>/dev/null || true
    jack_pid=""
  fi
}
if [ "$(jack_wait -c 2>/dev/null)" != "running" ]; then
  jackd -d dummy -r 48000 -p 256 >build/jackd.log 2>&1 &
  jack_pid=$!
  trap stop_jack EXIT
  jack_wait -w -t 10 >/dev/null 2>&1 || echo "JACK did not start (see build/jackd.log)"
fi
ctest --test-dir build --output-on-failure -j "$jobs"
stop_jack

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRT9_CORE_ONLY=ON -DRT9_SANITIZE=ON >/dev/null
cmake --build build-sanitize
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The received-message sorter and the reply dispatch under fuzzed input, for a
# bounded time.
scripts/fuzz.sh
