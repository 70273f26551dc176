#!/usr/bin/env bash
# Page switch benchmark (not a test): in the normal interface with two paired devices, for each
# device page (grid, live view, settings menu and its seven pages, message centre, unlock
# records, playback, sub-device and contact pages) and beside them an empty page, prints the time
# from the push to the end of the page's first paint, median and worst of RUNS pushes, for both
# screen profiles. Pushes come from the home page with the 500 ms switch guard passed.
# Goal 8 ms.
#
# Usage: bash bench/pageswitch.sh     (BUILD_DIR=build RUNS=20 QT_QPA_PLATFORM=offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BIN="$BUILD_DIR/bin/pageswitch"
RUNS=${RUNS:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

if [ ! -x "$BIN" ]; then
  echo "no $BIN: build first (cmake --build $BUILD_DIR --target pageswitch)" >&2
  exit 1
fi
for profile in 0 1; do
  # (the message link prints its queue keys on stdout)
  "$BIN" --profile "$profile" --runs "$RUNS" 2>/dev/null | grep -v "^pathname\["
  echo
done
