#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it. Without a display,
# run it as:  QT_QPA_PLATFORM=offscreen scripts/run.sh   or   xvfb-run scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DRT9_BUILD_TESTS=OFF
exec build/rt9-editor "$@"
