#!/usr/bin/env bash
# Line-drawing dialog benchmark (not a test): its paint time empty, after 1,000 and after
# 10,000 touch points (the point path grows until "清除"), offscreen.
#
# Usage: bash bench/linedrawing.sh     (BUILD_DIR=build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BIN="$BUILD_DIR/bin/linedrawing"
if [ ! -x "$BIN" ]; then
  echo "no $BIN: build first (cmake --build $BUILD_DIR)" >&2
  exit 1
fi
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT
UI_SYSROOT="$ROOT" QT_QPA_PLATFORM=offscreen "$BIN" 2>/dev/null
