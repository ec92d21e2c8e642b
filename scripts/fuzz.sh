#!/usr/bin/env bash
# Fuzzes every reader of outside input: the received-message sorter (random
# byte streams cut into random packets, every view that follows the
# keyboard open), the receive engine's dispatch of
# whole replies with the keyboard answering the editor's requests and the
# virtual parameter tables' block decoders, the tagged text container with
# the record readers of every stored kind, the multi image's walk and
# fields, the algorithm diagrams over random records, and the files the
# editor reads (the start-up load of the data folder, every file the user
# opens with the data-file loader's own read, the settings, MIDI settings and
# recent-files files), the data-file loader's steps after its read (the
# load-mode counts, the listing, the arrangement picked and the sends), and
# the program library files with the librarian's file commands, and the
# arrangement files (the multi and the program form read back, and opened
# and saved by their file commands), the stored pattern blocks of the
# step-pattern editor, the template kit's template files and its file
# commands, the mixer files with the strips they set, the
# arpeggiator editor's blocks, the intonation table chooser's picks from a
# loaded bank, and the speech service's replies. Installs clang (and its
# fuzzer runtime when clang lacks it), builds fuzz/ in build-fuzz with clang,
# and runs the targets side by side, one a processor, each for a bounded
# time: the stage's FUZZ_TOTAL_SECONDS (default 180) shared evenly among the
# targets, or FUZZ_SECONDS each when set. Each target prints how many inputs
# it ran a second, and the stage ends with that figure for every target, so
# a slow one shows in every log. The record and file targets write their
# seed inputs from the factory data themselves. A failure leaves the input
# that caused it in build-fuzz/crashes/. A target of fuzz/ missing from the
# list, or one that runs no input, fails the stage.
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_missing clang cmake ninja-build qt6-base-dev

# The fuzzer and sanitizer runtimes come with clang on some releases and in a
# package of their own on others.
resource_dir=$(clang -print-resource-dir)
if ! ls "$resource_dir"/lib/*/libclang_rt.fuzzer*.a >/dev/null 2>&1; then
  major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-${major}-dev"
fi

targets=(sorter_fuzz reply_fuzz records_fuzz multi_fuzz algorithm_fuzz files_fuzz loader_fuzz library_fuzz arrangement_fuzz
  pattern_fuzz template_fuzz mixer_fuzz arpeggiator_fuzz intonation_fuzz speech_fuzz)
# A target of fuzz/ left out of the list above would never run: the stage
# fails instead of passing without it.
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" .cpp)
  if [[ " ${targets[*]} " != *" $name "* ]]; then
    echo "== $name is not among the targets scripts/fuzz.sh runs" >&2
    exit 1
  fi
done

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz

crashes=build-fuzz/crashes
mkdir -p "$crashes"
seconds="${FUZZ_SECONDS:-$(( ${FUZZ_TOTAL_SECONDS:-180} / ${#targets[@]} ))}"
rates=()

# Starts one target over its corpus folder (created when missing, with the
# seeds already in it), with any further libFuzzer options, in the
# background: the targets run side by side, one a processor, each for the
# same bounded time, so the stage takes no longer on a machine of more
# processors and half as long on two. A target's output goes to its log,
# printed when all have ended.
slots=$(nproc)
started=()
fuzz_target() {
  local target=$1 corpus=build-fuzz/$1-corpus log=build-fuzz/$1.log
  shift
  mkdir -p "$corpus"
  rm -f "build-fuzz/$target.status"
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do
    wait -n || true
  done
  {
    local status=0
    build-fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$crashes/" -print_final_stats=1 "$@" "$corpus" >"$log" 2>&1 || status=$?
    echo "$status" >"build-fuzz/$target.status"
  } &
  started+=("$target")
}

# Waits for every target started, prints each one's output and how many
# inputs it ran a second; a target that failed, or that ran no input (it
# tested nothing), fails the stage once all are printed.
fuzz_results() {
  wait
  local target rate runs status failed=0
  for target in "${started[@]}"; do
    local log=build-fuzz/$target.log
    echo "== $target"
    cat "$log"
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    status=$(cat "build-fuzz/$target.status" 2>/dev/null || echo "?")
    rates+=("$(printf '%-20s %6s inputs a second, %8s in %s s' "$target" "${rate:-?}" "${runs:-?}" "$seconds")")
    echo "== $target: ${rate:-?} inputs a second"
    if [ "$status" != 0 ]; then
      echo "== $target failed (status $status)" >&2
      failed=1
    elif [ -z "$runs" ] || [ "$runs" -eq 0 ]; then
      echo "== $target ran no input" >&2
      failed=1
    fi
  done
  echo "== inputs a second, per target"
  printf '%s\n' "${rates[@]}"
  [ "$failed" -eq 0 ]
}

# The sorter, from a few whole messages and channel messages: the last
# bytes choose the channels and the views open.
mkdir -p build-fuzz/sorter_fuzz-corpus
printf '\xF0\x7D\x0A\x02\x00\x5A\x01\x02\xF7\xF0\x7E\x00\x06\x02\xF7' >build-fuzz/sorter_fuzz-corpus/seed-sysex
printf '\x90\x3C\x40\xB0\x20\x03\xC0\x05\xE0\x00\x40\x80\x3C\x00' >build-fuzz/sorter_fuzz-corpus/seed-channel
# The same channel messages with drawbars and assigned organ controllers
# among them, the organ window open and notes marked: the choices are read
# from the end (the organ controllers 20 to 28, the drawbar steps, macOS
# drawing, the organ window, the layer monitor, the marking window, the
# panels', the piano's and the current channel, the mode), the packet
# lengths just before them.
printf '\x90\x3C\x40\xB0\x47\x50\xB0\x14\x7F\xB0\x1C\x30\xC0\x05\xE0\x00\x40\x80\x3C\x00\x03\x03\x02\x03\x03\x03\x03' \
  >build-fuzz/sorter_fuzz-corpus/seed-organ
printf '\x1C\x1B\x1A\x19\x18\x17\x16\x15\x14\x00\x00\x01\x01\x01\x00\x00\x00\x00\x00' \
  >>build-fuzz/sorter_fuzz-corpus/seed-organ
fuzz_target sorter_fuzz -dict=fuzz/sorter.dict

# The receive engine's dispatch and the VP, INFO and FX info block decoders:
# the fuzzer builds the replies and blocks itself, their data bytes drawn at
# first from the factory programs and chains.
mkdir -p build-fuzz/reply_fuzz-corpus
cat resources/factory/RT9_Program_Data.txt resources/factory/RT9_FX_Chain_Data.txt \
  >build-fuzz/reply_fuzz-corpus/seed-factory
fuzz_target reply_fuzz

# The tagged text container and the record readers: the first byte picks the
# kind and the record number, the rest is the text; seeded with single
# records of each kind, a small all-data text and factory programs in the
# older sectioned form, the input kept to a few records' length so that it
# never grows to a whole bank.
RT9_FUZZ_SEEDS=build-fuzz/records_fuzz-corpus build-fuzz/records_fuzz
fuzz_target records_fuzz -dict=fuzz/records.dict -max_len=4096

# The multi image's zone walk and field accessors, then the zone jobs: the
# first byte picks the item and the value, the rest is the image; seeded with
# a small new-layout multi and an old-layout one of three empty zones.
multi_corpus=build-fuzz/multi_fuzz-corpus
mkdir -p "$multi_corpus"
{ printf '\x05'; head -c 600 /dev/zero | tr '\0' '\001'; } >"$multi_corpus/seed-ones"
{ printf '\x01Multi'; head -c 18 /dev/zero; printf '\x03\x0a'; head -c 24 /dev/zero; printf '\x03'
  head -c $((319 + 3 * 261)) /dev/zero; } >"$multi_corpus/seed-three-zones"
fuzz_target multi_fuzz

# The algorithm diagrams, small and full size, over random records: seeded
# with the record of four single blocks and that of one block four wide.
algorithm_corpus=build-fuzz/algorithm_fuzz-corpus
mkdir -p "$algorithm_corpus"
head -c 24 /dev/zero >"$algorithm_corpus/seed-four-blocks"
{ printf '\x00\x02\x02\x02'; head -c 20 /dev/zero; } >"$algorithm_corpus/seed-one-block"
fuzz_target algorithm_fuzz

# The files the editor reads, by the entries it calls: the first byte picks
# the reader, the second its kind or channel, the rest is the file; seeded
# with each reader's file as the editor writes it from the factory data.
# Its store holds the whole factory data, so a leak check after each new
# input (which scans every live object) would cost it two thirds of its
# inputs: leaks are looked for once, when the run ends, and fail it then.
RT9_FUZZ_SEEDS=build-fuzz/files_fuzz-corpus build-fuzz/files_fuzz
fuzz_target files_fuzz -dict=fuzz/records.dict -detect_leaks=0

# The data-file loader after its read: the first byte picks the kind listed,
# the option run and the send, the second the object and where it goes, the
# rest is an all-data file; with the first byte's top bit the file is chosen
# in the open dialog, the dialog is cancelled or a folder stands in its
# place. Seeded with a small all-data file for each kind and send.
RT9_FUZZ_SEEDS=build-fuzz/loader_fuzz-corpus build-fuzz/loader_fuzz
fuzz_target loader_fuzz -dict=fuzz/records.dict

# The program library readers, a loaded library file and the default one,
# and the librarian's file commands over a chosen file: seeded with a
# library of factory programs in the current and the older record form.
RT9_FUZZ_SEEDS=build-fuzz/library_fuzz-corpus build-fuzz/library_fuzz
fuzz_target library_fuzz -dict=fuzz/library.dict

# The arrangement files read back: the first byte picks the multi or the
# program form, the slot and whether the file commands open and save it, the
# rest is the text; seeded with a rendered two-zone multi arrangement and a
# rendered program arrangement, each also as a file. While new inputs come
# fast, a leak check after each (a scan of both whole stores it holds) would
# cost it nine inputs in ten of a short run: as for files_fuzz, leaks are
# looked for when the run ends.
RT9_FUZZ_SEEDS=build-fuzz/arrangement_fuzz-corpus build-fuzz/arrangement_fuzz
fuzz_target arrangement_fuzz -dict=fuzz/records.dict -detect_leaks=0

# The stored pattern blocks the step-pattern editor reads: seeded with a
# three-step block and one whose length byte claims more than it holds.
pattern_corpus=build-fuzz/pattern_fuzz-corpus
mkdir -p "$pattern_corpus"
printf '\x00\x01\x01\x00\x00\x03\x00\xff\x0c\x00\x00\x00' >"$pattern_corpus/seed-three-steps"
printf '\x00\x01\x01\x00\x00\xff\x05' >"$pattern_corpus/seed-long-claim"
fuzz_target pattern_fuzz

# The template files of the template kit, read and opened with its file
# command: seeded with a panel of a knob bound to two layers and an LED.
RT9_FUZZ_SEEDS=build-fuzz/template_fuzz-corpus build-fuzz/template_fuzz
fuzz_target template_fuzz -dict=fuzz/template.dict

# The mixer files and the strips they set: the first byte picks the mixer
# number; seeded with a
# mixer of sixteen distinct channels and the same cut inside its ninth.
RT9_FUZZ_SEEDS=build-fuzz/mixer_fuzz-corpus build-fuzz/mixer_fuzz
fuzz_target mixer_fuzz -dict=fuzz/mixer.dict

# The arpeggiator editor's blocks: seeded with a common block and a
# step-sequencer block of five steps.
RT9_FUZZ_SEEDS=build-fuzz/arpeggiator_fuzz-corpus build-fuzz/arpeggiator_fuzz
fuzz_target arpeggiator_fuzz

# The intonation table chooser: the first byte picks the caller and the
# channel, the rest is an intonation bank file; seeded with a bank of three
# tables for a program and for the master.
RT9_FUZZ_SEEDS=build-fuzz/intonation_fuzz-corpus build-fuzz/intonation_fuzz
fuzz_target intonation_fuzz -dict=fuzz/records.dict

# The speech service's replies and the texts handed to it: seeded with a
# connection, a text said at once and the service's usual replies to it, and
# with a connection after a loss, whose words that speech is back go first.
mkdir -p build-fuzz/speech_fuzz-corpus
printf '\x02\x00\x00\x0cProgram Mode\x03\x18208 OK CLIENT NAME SET\r\n\x03\x15202 OK PRIORITY SET\r\n\x03\x11213 OK CANCELED\r\n\x03\x17230 OK RECEIVING DATA\r\n\x03\x1e225-1\r\n225 OK MESSAGE QUEUED\r\n' \
  >build-fuzz/speech_fuzz-corpus/seed-conversation
printf '\x04\x0fSpeech is back.\x00\x05Row 1\x02\x00\x03\x18208 OK CLIENT NAME SET\r\n\x03\x15202 OK PRIORITY SET\r\n\x03\x17230 OK RECEIVING DATA\r\n\x00\x05Row 2\x03\x1e225-1\r\n225 OK MESSAGE QUEUED\r\n' \
  >build-fuzz/speech_fuzz-corpus/seed-return
fuzz_target speech_fuzz

fuzz_results
