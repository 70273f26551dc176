#!/usr/bin/env bash
# Message centre benchmark (not a test): on a database of one day holding 10,000 events, each
# with a recording and a snapshot on the card, prints for both screen profiles
#   - the time from the record list's arrival to the first page painted with its six picture
#     tiles, median and worst of RUNS;
#   - the paint time per frame of that page, and from a page turn to the next page painted;
#   - beside them, the paint time per frame of the quiet-day page;
# goal 16 ms per frame.
#
# Usage: bash bench/messages.sh     (BUILD_DIR=build RUNS=20 FRAMES=60 QT_QPA_PLATFORM=offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BIN="$BUILD_DIR/bin/messagesbench"
RUNS=${RUNS:-20}
FRAMES=${FRAMES:-60}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

if [ ! -x "$BIN" ]; then
  echo "no $BIN: build first (cmake --build $BUILD_DIR)" >&2
  exit 1
fi
for profile in 0 1; do
  "$BIN" --profile "$profile" --runs "$RUNS" --frames "$FRAMES" 2>/dev/null
  echo
done
