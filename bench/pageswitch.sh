#!/usr/bin/env bash
# Page switch benchmark (not a test): in the normal interface with two paired devices, for each
# device page (grid, live view, settings menu and its seven pages, message centre, unlock
# records, playback, sub-device and contact pages) and beside them an empty page, prints the time
# from the push to the end of the page's first paint, median and worst of RUNS pushes, for both
# screen profiles. Pushes come from the home page with the 500 ms switch guard passed. Last, the
# call: from a call push put on the receive queue to the paint of the live view's answer prompt.
# When valgrind is installed it then counts, under callgrind, the instructions from each push to
# its paint (mean of COUNT_RUNS pushes), which do not depend on the machine's load; without it, it
# says how to install it (COUNT_RUNS=0 leaves the count out). The program must have been built
# with valgrind's headers present (the valgrind package) to count.
# Goal 8 ms.
#
# Usage: bash bench/pageswitch.sh     (BUILD_DIR=build RUNS=20 COUNT_RUNS=3
#                                      QT_QPA_PLATFORM=offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BIN="$BUILD_DIR/bin/pageswitch"
RUNS=${RUNS:-20}
COUNT_RUNS=${COUNT_RUNS:-3}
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

[ "$COUNT_RUNS" != 0 ] || exit 0
if ! command -v valgrind >/dev/null; then
  echo "instructions per switch: not counted, valgrind is not installed"
  echo "  (Debian: apt-get install valgrind, then build the pageswitch target again and run this)"
  exit 0
fi
WORK=$(mktemp -d /tmp/indoorui-pageswitch.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
for profile in 0 1; do
  rm -f "$WORK"/cg.*
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$WORK/cg.%p" \
    "$BIN" --profile "$profile" --runs "$COUNT_RUNS" >/dev/null 2>&1 || true
  # One dump per page, named after it; the first file is the end of the run.
  dumps=$(grep -l "^desc: Trigger: Client Request:" "$WORK"/cg.* 2>/dev/null | sort -V || true)
  if [ -z "$dumps" ]; then
    echo "profile $profile: no counts (build the pageswitch target with valgrind installed)"
    continue
  fi
  echo "profile $profile: instructions from push to paint, mean of $COUNT_RUNS pushes per page"
  for f in $dumps; do
    awk -v runs="$COUNT_RUNS" '
      /^desc: Trigger: Client Request:/ { sub(/^desc: Trigger: Client Request: */, ""); name = $0 }
      /^(summary|totals):/ { total = $2 }
      END { printf "  %-34s %9.2f M\n", name, total / runs / 1e6 }' "$f"
  done
  echo
done
