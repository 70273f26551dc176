#!/usr/bin/env bash
# Image writer benchmark (not a test): for a 64 MiB and a 256 MiB image written to a stand-in
# partition file (the image size plus 1 MiB, filled with a pattern) it prints
#   - the writer's checksum time and throughput (the update check's md5 of the image) beside
#     md5sum of the same image;
#   - the writer thread's whole run (erase, write, fsync, read-back checksum) beside dd of the
#     same image into the same file, as the device's shell ran it (dd's default block size) and
#     with a flush at the end (conv=fsync), both with conv=notrunc;
#   - the writer's peak memory (VmHWM), which must not grow with the image (it is streamed).
# Files go under BENCH_DIR (default /tmp/indoorui-update-bench), removed afterwards.
#
# Usage: bash bench/update-writer.sh     (BUILD_DIR=build SIZES="64 256")
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BIN="$BUILD_DIR/bin"
SIZES=${SIZES:-"64 256"}
if [ ! -x "$BIN/updatewriter" ]; then
  echo "no $BIN/updatewriter: build first (cmake --build $BUILD_DIR)" >&2
  exit 1
fi
ROOT=${BENCH_DIR:-/tmp/indoorui-update-bench}
rm -rf "$ROOT"
trap 'rm -rf "$ROOT"' EXIT
export UI_SYSROOT="$ROOT"

ms_of() { # command... -> elapsed milliseconds
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}
rate() { # MiB ms -> MiB/s
  awk -v m="$1" -v t="$2" 'BEGIN { if (t > 0) printf "%.1f", m / (t / 1000); else print "-" }'
}

printf '%-8s %-10s %10s %10s\n' image what ms MiB/s
for mib in $SIZES; do
  part_kib=$(( (mib + 1) * 1024 ))
  mkdir -p "$ROOT/proc" "$ROOT/dev/by-name" "$ROOT/tmp/img"
  printf 'major minor  #blocks  name\n\n 179        0    7634944 mmcblk0\n 179        1 %10d mmcblk0p1\n 179       10      16384 mmcblk0p10\n' \
    "$part_kib" > "$ROOT/proc/partitions"
  ln -sfn ../mmcblk0p1 "$ROOT/dev/by-name/ZTAPP"
  head -c "$(( mib * 1024 * 1024 ))" /dev/urandom > "$ROOT/tmp/img/indoor.bin"
  image="$ROOT/tmp/img/indoor.bin"
  part="$ROOT/dev/mmcblk0p1"
  fill_pattern() { head -c "$(( part_kib * 1024 ))" /dev/zero | tr '\000' '\245' > "$part"; }

  # Warm the image into the page cache once, so that every reader below starts alike.
  cat "$image" > /dev/null

  t=$(ms_of md5sum "$image")
  printf '%-8s %-10s %10s %10s\n' "${mib}MiB" md5sum "$t" "$(rate "$mib" "$t")"

  fill_pattern
  sync
  out=$("$BIN/updatewriter" /tmp/img/indoor.bin ZTAPP)
  cks_ms=$(echo "$out" | awk '/^checksum/ { print $2 }')
  wr_ms=$(echo "$out" | awk '/^write/ { print $2 }')
  hwm=$(echo "$out" | awk '/^VmHWM/ { print $2, $3 }')
  printf '%-8s %-10s %10s %10s\n' "${mib}MiB" checksum "$cks_ms" "$(rate "$mib" "$cks_ms")"
  printf '%-8s %-10s %10s %10s\n' "${mib}MiB" writer "$wr_ms" "$(rate "$mib" "$wr_ms")"
  cmp -n "$(( mib * 1024 * 1024 ))" "$image" "$part" >/dev/null || { echo "written image differs" >&2; exit 1; }

  fill_pattern
  sync
  t=$(ms_of dd if="$image" of="$part" conv=notrunc)
  printf '%-8s %-10s %10s %10s\n' "${mib}MiB" "dd" "$t" "$(rate "$mib" "$t")"

  fill_pattern
  sync
  t=$(ms_of dd if="$image" of="$part" conv=notrunc,fsync)
  printf '%-8s %-10s %10s %10s\n' "${mib}MiB" "dd+fsync" "$t" "$(rate "$mib" "$t")"
  printf '%-8s %-10s %21s\n' "${mib}MiB" VmHWM "$hwm"
  rm -f "$image" "$part"
done
