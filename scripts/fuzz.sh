#!/usr/bin/env bash
# Fuzzes the received-message sorter (random byte streams cut into random
# packets, checked for whole system-exclusive messages and clean memory) and the
# receive engine's dispatch of whole replies with the virtual parameter tables'
# block decoders, and the tagged text container with
# the record readers of the device data files (random texts), and the
# algorithm diagrams over random records. Installs
# clang (and its fuzzer runtime when clang lacks it), builds fuzz/ in
# build-fuzz with clang, and runs for a bounded time: FUZZ_SECONDS, default 30.
# A failure leaves the input that caused it in build-fuzz/crashes/.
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

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz

crashes=build-fuzz/crashes
mkdir -p "$crashes"

# The sorter, from a few whole messages and channel messages.
corpus=build-fuzz/corpus
mkdir -p "$corpus"
printf '\xF0\x7D\x0A\x02\x00\x5A\x01\x02\xF7\xF0\x7E\x00\x06\x02\xF7' >"$corpus/seed-sysex"
printf '\x90\x3C\x40\xB0\x20\x03\xC0\x05\xE0\x00\x40\x80\x3C\x00' >"$corpus/seed-channel"
build-fuzz/sorter_fuzz -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/sorter.dict -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus"

# The receive engine's dispatch and the VP, INFO and FX info block decoders:
# the fuzzer builds the replies and blocks itself.
reply_corpus=build-fuzz/reply-corpus
mkdir -p "$reply_corpus"
build-fuzz/reply_fuzz -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$reply_corpus"

# The tagged text container and the record readers: the first byte picks the
# kind, the rest is the text; seeded with a small bank of each shape.
records_corpus=build-fuzz/records-corpus
mkdir -p "$records_corpus"
printf '\x00Prog*Bank>012Prog*Dat*>0001Prog_Dat*>%0100d<Prog_Dat*<Prog*Dat*0001<Prog*Bank' 0 >"$records_corpus/seed-programs"
printf '\x03Song*Dat*>0001abc<Song*Dat*0001Song*Dat*>0003D_a_t_a-->%021d<--D_a_t_a<Song*Dat*0003' 0 \
  >"$records_corpus/seed-songs"
build-fuzz/records_fuzz -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/records.dict -artifact_prefix="$crashes/" -print_final_stats=1 "$records_corpus"

# The multi image's zone walk and field accessors, then the zone jobs: the
# first byte picks the item and the value, the rest is the image; seeded with
# a small new-layout multi and an old-layout one of three empty zones.
multi_corpus=build-fuzz/multi-corpus
mkdir -p "$multi_corpus"
{ printf '\x05'; head -c 600 /dev/zero | tr '\0' '\001'; } >"$multi_corpus/seed-ones"
{ printf '\x01Multi'; head -c 18 /dev/zero; printf '\x03\x0a'; head -c 24 /dev/zero; printf '\x03'
  head -c $((319 + 3 * 261)) /dev/zero; } >"$multi_corpus/seed-three-zones"
build-fuzz/multi_fuzz -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$multi_corpus"

# The algorithm diagrams, small and full size, over random records: seeded
# with the record of four single blocks and that of one block four wide.
algorithm_corpus=build-fuzz/algorithm-corpus
mkdir -p "$algorithm_corpus"
head -c 24 /dev/zero >"$algorithm_corpus/seed-four-blocks"
{ printf '\x00\x02\x02\x02'; head -c 20 /dev/zero; } >"$algorithm_corpus/seed-one-block"
build-fuzz/algorithm_fuzz -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$algorithm_corpus"
