#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it. Without a display,
# run it as:  QT_QPA_PLATFORM=offscreen scripts/run.sh   or   xvfb-run scripts/run.sh
#
# It builds the editor alone and turns nothing off, so the test command finds
# build/ as it needs it whichever of the two runs first. A build folder made
# here gets the test command's line tables, so that the test command, run
# next, compiles only the tests; one configured already keeps its settings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -f build/CMakeCache.txt ]; then
  scripts/build.sh --target rt9-editor -DRT9_CORE_ONLY=OFF
else
  scripts/build.sh --target rt9-editor -DRT9_DEBUG_INFO=lines
fi
exec build/rt9-editor "$@"
