#!/usr/bin/env bash
# Start-up benchmark (not a test): for the interface against the stand-in controller, which
# answers at once, and for a bare Qt window of the same size (bench/barewindow) on the same
# machine it prints
#   - the time from exec to the window being shown (the interface's "----------- show
#     ------------" line, the bare window's "shown" line), median of RUNS starts;
#   - the peak memory (VmHWM of the last start, after the idle period);
#   - the CPU time used while idle on the home screen for IDLE_SECONDS, in % of one core.
# When valgrind is installed it also counts, for both, the instructions run before the event
# loop (main minus QCoreApplication::exec, inclusive, under callgrind), which do not depend on the
# machine's load; without it, it says how to install it (COUNT=0 leaves the count out).
# Goals: shown within 150 ms, idle CPU under 1 % of one core, peak memory under 80 MiB.
#
# Usage: bash bench/startup.sh     (BUILD_DIR=build RUNS=5 IDLE_SECONDS=10 COUNT=1
#                                   QT_QPA_PLATFORM=offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BIN="$BUILD_DIR/bin"
RUNS=${RUNS:-5}
IDLE_SECONDS=${IDLE_SECONDS:-10}
SETTLE_SECONDS=1
SHOW_TIMEOUT=20
COUNT=${COUNT:-1}
COUNT_TIMEOUT=600
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

for prog in indoorui controller-sim barewindow; do
  if [ ! -x "$BIN/$prog" ]; then
    echo "no $BIN/$prog: build first (cmake --build $BUILD_DIR)" >&2
    exit 1
  fi
done

# One fixed root: its key file keeps its inode, so every run uses the same System V keys
# instead of leaving new queues behind.
export UI_SYSROOT=${BENCH_ROOT:-/tmp/indoorui-bench-root}
mkdir -p "$UI_SYSROOT"/{tmp,ztdisk,mnt/extsd,usr/ztinfo,dev,sys}
rm -f "$UI_SYSROOT/usr/ztinfo/screen_resolution"
"$BIN/controller-sim" --seed-demo >/dev/null

WORK=$(mktemp -d /tmp/indoorui-bench.XXXXXX)
SIM_PID=""
PROG_PID=""
DRAIN_PID=""

stop_pid() { # pid: TERM, then KILL after 2 s
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for i in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop_pid "$PROG_PID"
  stop_pid "$DRAIN_PID"
  stop_pid "$SIM_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

cpu_ticks() { # pid -> utime + stime in clock ticks
  local stat rest
  stat=$(cat "/proc/$1/stat")
  rest=${stat##*) }
  # shellcheck disable=SC2086
  set -- $rest
  echo $(( ${12} + ${13} ))
}

# start PROGRAM MARKER: starts it, waits for the marker line on its log (standard error) and
# sets SHOWN_MS; the program keeps running as PROG_PID.
start_and_wait() {
  local prog=$1 marker=$2 fifo="$WORK/log" t0 t1
  rm -f "$fifo"
  mkfifo "$fifo"
  t0=${EPOCHREALTIME/./}
  "$prog" 2>"$fifo" >/dev/null &
  PROG_PID=$!
  # The shell keeps the log open while grep looks for the marker, then a drain takes over, so
  # that the program never blocks on (or dies of) a full or closed log.
  exec 4<"$fifo"
  SHOWN_MS=""
  if timeout "$SHOW_TIMEOUT" grep -q -m1 -F -- "$marker" <&4; then
    t1=${EPOCHREALTIME/./}
    SHOWN_MS=$(( (t1 - t0) / 1000 ))
  fi
  cat <&4 >/dev/null &
  DRAIN_PID=$!
  exec 4<&-
  if [ -z "$SHOWN_MS" ]; then
    echo "$prog: no \"$marker\" within $SHOW_TIMEOUT s" >&2
    exit 1
  fi
}

stop_prog() {
  stop_pid "$PROG_PID"
  stop_pid "$DRAIN_PID"
  PROG_PID=""
  DRAIN_PID=""
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# measure PROGRAM MARKER: sets R_MS (median), R_MIB, R_CPU and R_ALL (every start).
measure() {
  local prog=$1 marker=$2 times="" i c0 c1 hz hwm
  for i in $(seq "$RUNS"); do
    start_and_wait "$prog" "$marker"
    times+="$SHOWN_MS"$'\n'
    if [ "$i" -lt "$RUNS" ]; then
      stop_prog
    fi
  done
  sleep "$SETTLE_SECONDS"
  c0=$(cpu_ticks "$PROG_PID")
  sleep "$IDLE_SECONDS"
  c1=$(cpu_ticks "$PROG_PID")
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$PROG_PID/status")
  stop_prog
  hz=$(getconf CLK_TCK)
  R_MS=$(printf '%s' "$times" | median)
  R_MIB=$(awk -v k="$hwm" 'BEGIN { printf "%.1f", k / 1024 }')
  R_CPU=$(awk -v d=$((c1 - c0)) -v hz="$hz" -v s="$IDLE_SECONDS" 'BEGIN { printf "%.2f", 100 * d / hz / s }')
  R_ALL=$(printf '%s' "$times" | tr '\n' ' ')
}

# count PROGRAM MARKER: runs it once under callgrind until the marker line and a second more,
# and sets R_INSTR to the instructions of main outside the event loop ("" when not counted).
count_instructions() {
  local prog=$1 marker=$2 out="$WORK/callgrind.out" log="$WORK/callgrind.log" i pid
  R_INSTR=""
  rm -f "$out" "$log"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$prog" >/dev/null 2>"$log" &
  pid=$!
  for i in $(seq $((COUNT_TIMEOUT * 2))); do
    grep -q -F -- "$marker" "$log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  sleep 1
  # callgrind writes its counts when the program ends, also on TERM.
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -s "$out" ] || return 0
  R_INSTR=$(callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null | awk '
    { gsub(",", "", $1) }
    / \?\?\?:main \[/ && !m { m = $1 }
    /:QCoreApplication::exec\(\) \[/ && !e { e = $1 }
    END { if (m != "") printf "%.1f", (m - e) / 1e6 }')
}

"$BIN/controller-sim" </dev/null >/dev/null 2>&1 &
SIM_PID=$!
sleep 0.3

measure "$BIN/indoorui" "----------- show ------------"
ui_ms=$R_MS ui_mib=$R_MIB ui_cpu=$R_CPU ui_all=$R_ALL
measure "$BIN/barewindow" "shown"
bw_ms=$R_MS bw_mib=$R_MIB bw_cpu=$R_CPU bw_all=$R_ALL

echo "platform: $QT_QPA_PLATFORM, $(nproc) cores, $RUNS starts, ${IDLE_SECONDS} s idle"
printf '%-36s %12s %12s %10s\n' "" "indoorui" "barewindow" "goal"
printf '%-36s %12s %12s %10s\n' "window shown after exec (ms, median)" "$ui_ms" "$bw_ms" "150"
printf '%-36s %12s %12s %10s\n' "peak memory (MiB)" "$ui_mib" "$bw_mib" "80"
printf '%-36s %12s %12s %10s\n' "idle CPU (% of one core)" "$ui_cpu" "$bw_cpu" "1"
echo "all starts (ms): indoorui $ui_all; barewindow $bw_all"

if [ "$COUNT" = 0 ]; then
  exit 0
fi
if ! command -v valgrind >/dev/null || ! command -v callgrind_annotate >/dev/null; then
  echo "instructions before the event loop: not counted, valgrind is not installed"
  echo "  (Debian: apt-get install valgrind; then run this again)"
  exit 0
fi
count_instructions "$BIN/indoorui" "----------- show ------------"
ui_instr=$R_INSTR
count_instructions "$BIN/barewindow" "shown"
bw_instr=$R_INSTR
printf '%-36s %12s %12s %10s\n' "instructions before event loop (M)" "${ui_instr:-?}" "${bw_instr:-?}" ""
