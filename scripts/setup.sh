#!/usr/bin/env bash
# Installs the Debian packages the editor is built and tested with, when any is
# missing. Run as root (or with sudo available).
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache lld pkg-config
  qt6-base-dev
  # The desktop's speech service, which the editor speaks through.
  speech-dispatcher speech-dispatcher-espeak-ng
  librtmidi-dev jackd2 libjack-jackd2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  # The tests meet the speech service on a sound server of their own and give
  # the editor's keys through an X server, as a user's desktop does.
  pulseaudio pulseaudio-utils xdotool
  # Alt+Tab between the editor's windows is a window manager's key.
  openbox
  # The file-saving tests watch a save's system calls.
  strace
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
