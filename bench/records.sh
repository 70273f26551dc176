#!/usr/bin/env bash
# Record benchmark (not a test): on a database of one day holding 10,000 events, each with a
# recording, prints for both screen profiles
#   - the time from operate() to the answer in the GUI thread for the message data thread (day
#     list; the day's records of all kinds and of one kind) and the playback data thread (day
#     list; the day's recordings with their segments), median and worst of RUNS, beside a plain
#     SQLite query of the same rows in the same process; goal 50 ms;
#   - the paint time per frame of the time line showing that day, unzoomed and zoomed, still and
#     advancing, beside an empty time line; goal 16 ms.
#
# Usage: bash bench/records.sh     (BUILD_DIR=build RUNS=20 FRAMES=60 QT_QPA_PLATFORM=offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BIN="$BUILD_DIR/bin/recordsbench"
RUNS=${RUNS:-20}
FRAMES=${FRAMES:-60}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

if [ ! -x "$BIN" ]; then
  echo "no $BIN: build first (cmake --build $BUILD_DIR)" >&2
  exit 1
fi
for profile in 0 1; do
  "$BIN" --profile "$profile" --runs "$RUNS" --frames "$FRAMES"
  echo
done
