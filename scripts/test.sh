#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the whole
# suite offscreen, the spoken-words tests again side by side under load, then
# the widget-free core again under AddressSanitizer and UndefinedBehavior-
# Sanitizer, then a bounded run of the fuzz targets. Prints the wall time of
# each stage as it ends and all of them at the close.
set -euo pipefail
cd "$(dirname "$0")/.."

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

stage_times=()
# Runs a stage (a name, then the command) and prints how long it took.
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  local took=$((SECONDS - start))
  stage_times+=("$(printf '%-36s %3d min %02d s' "$name" $((took / 60)) $((took % 60)))")
  echo "== $name took $((took / 60)) min $((took % 60)) s"
}

# The tests need line tables only (for backtraces and sanitizer reports):
# full debug information would double the compile and link time. Every
# setting that decides what the suite holds is given here, so that the suite
# is built whole whatever an earlier command left in build/ (the run command,
# a build by hand, a core-only configure).
build() {
  scripts/build.sh -DRT9_CORE_ONLY=OFF -DRT9_SANITIZE=OFF -DRT9_BUILD_TESTS=ON -DRT9_BUILD_BENCH=ON \
    -DRT9_DEBUG_INFO=lines
}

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
run_tests() {
  if [ "$(jack_wait -c 2>/dev/null)" != "running" ]; then
    jackd -d dummy -r 48000 -p 256 >build/jackd.log 2>&1 &
    jack_pid=$!
    trap stop_jack EXIT
    jack_wait -w -t 10 >/dev/null 2>&1 || echo "JACK did not start (see build/jackd.log)"
  fi
  # A stage that finds no test fails rather than passing on nothing. glibc
  # fills each block it frees with the byte 165 (and each block it hands out
  # with its complement); its per-thread cache of freed blocks, which skips
  # the filling, is turned off. A pointer read back from freed memory then
  # points nowhere, so a use after free crashes its test at once instead of
  # passing while the freed bytes happen to stay as they were.
  MALLOC_PERTURB_=165 GLIBC_TUNABLES=glibc.malloc.tcache_count=0 \
    ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"
  stop_jack
}

# The spoken-words tests once more, twelve processes of them side by side on
# two processors, each running its tests in an order of its own and several
# times over, as on a busy machine: a test that presses a key before the
# words it waits for were said, or reads what the editor did a moment too
# early, passes alone and fails here. Each process's output is kept in
# build/spoken-words-under-load/; a failing one is printed.
spoken_words_under_load() {
  local logs=build/spoken-words-under-load cpus failed=0 part
  local -a pids=() names=()
  rm -rf "$logs"
  mkdir -p "$logs"
  # The first two processors this script may run on.
  cpus=$(for part in $(taskset -pc $$ | sed 's/.*: //; s/,/ /g'); do
           if [[ $part == *-* ]]; then seq "${part%-*}" "${part#*-}"; else echo "$part"; fi
         done | head -n 2 | paste -sd, -)
  for i in 1 2 3 4 5 6; do
    taskset -c "$cpus" build/tests/test_app_ui --gtest_filter='DesktopSeams.*:SpokenPlace.*:MsgWin.*' \
      --gtest_shuffle --gtest_repeat=10 --gtest_brief=1 >"$logs/boxes-$i.log" 2>&1 &
    pids+=($!) names+=("boxes-$i")
    taskset -c "$cpus" build/tests/test_speech_front_end_ui --gtest_shuffle --gtest_repeat=2 --gtest_brief=1 \
      >"$logs/front-end-$i.log" 2>&1 &
    pids+=($!) names+=("front-end-$i")
  done
  for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
      failed=$((failed + 1))
      echo "-- ${names[$i]} failed:"
      { grep -v 'This plugin does not support' "$logs/${names[$i]}.log" || true; } | tail -n 40
    fi
  done
  echo "$failed of ${#pids[@]} processes failed"
  [ "$failed" -eq 0 ]
}

sanitize() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRT9_CORE_ONLY=ON -DRT9_SANITIZE=ON \
    -DRT9_BUILD_TESTS=ON -DRT9_DEBUG_INFO=lines >/dev/null
  cmake --build build-sanitize
  UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"
}

stage "install" scripts/setup.sh
stage "build" build
stage "tests" run_tests
stage "spoken words under load" spoken_words_under_load
stage "sanitizer build and tests" sanitize
# The received-message sorter, the reply dispatch and the record readers
# under fuzzed input, for a bounded time.
stage "fuzz" scripts/fuzz.sh

echo "== wall time per stage"
printf '%s\n' "${stage_times[@]}"
