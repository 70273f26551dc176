#!/usr/bin/env bash
# Card picture memory benchmark (not a test): the interface's peak memory (VmHWM) on the device
# grid with both cards' pictures and then the first device's message centre with its first page
# of six tiles, for both screen profiles, once with the demo's snapshots on the card and once with
# every snapshot replaced by a 4096 x 4096 JPEG or PNG picture (in turn), each in a process of its
# own; and how much more the large pictures took. Goal: at most 48 MiB more.
#
# Usage: bash bench/cardpictures.sh     (BUILD_DIR=build QT_QPA_PLATFORM=offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BIN="$BUILD_DIR/bin/cardpictures"
GOAL_MIB=48
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

if [ ! -x "$BIN" ]; then
  echo "no $BIN: build first (cmake --build $BUILD_DIR --target cardpictures)" >&2
  exit 1
fi
WORK=$(mktemp -d /tmp/indoorui-cardpictures.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
"$BIN" --write-pictures "$WORK" 2>/dev/null

# run ARGS...: the program's figure line (the message link prints its queue keys on stdout).
run() { "$BIN" "$@" 2>/dev/null | grep -v "^pathname\[" | tail -n 1; }
mib() { sed -n 's/^peak memory \([0-9.]*\) MiB.*/\1/p'; }

for profile in 0 1; do
  demo=$(run --profile "$profile")
  large=$(run --profile "$profile" --pictures "$WORK")
  more=$(awk -v a="$(printf '%s' "$demo" | mib)" -v b="$(printf '%s' "$large" | mib)" \
    'BEGIN { if (a == "" || b == "") print "?"; else printf "%.1f", b - a }')
  verdict=$(awk -v m="$more" -v g="$GOAL_MIB" 'BEGIN { print (m != "?" && m <= g) ? "met" : "MISSED" }')
  echo "profile $profile: device grid, then the message centre's first page"
  printf '  %-32s %s\n' "demo's pictures" "$demo"
  printf '  %-32s %s\n' "4096 x 4096 JPEG and PNG" "$large"
  printf '  %-32s %s MiB  (goal %s MiB: %s)\n' "more with the large pictures" "$more" "$GOAL_MIB" "$verdict"
  echo
done
