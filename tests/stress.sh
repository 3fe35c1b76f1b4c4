#!/usr/bin/env bash
# Runs the test suite several times on a machine made busy on purpose: CTest
# at twice the core count in parallel, beside a busy loop on every core. Lists
# the tests that failed at least once, with how often, and keeps the output of
# every failed run.
#
#   tests/stress.sh [-n ROUNDS] [-R REGEX] [-E REGEX] [-j JOBS] [-b BUILD_DIR] [-o LOG_DIR]
#
#   -n ROUNDS     rounds of the suite (default 3)
#   -R REGEX      run only the tests whose names match (ctest -R)
#   -E REGEX      leave out the tests whose names match (ctest -E)
#   -j JOBS       tests at once (default twice the core count)
#   -b BUILD_DIR  the build to test (default build/ beside tests/)
#   -o LOG_DIR    where the output of each round goes (default a new folder in /tmp)
#
# Answers 0 when every round passed, 1 when a test failed, 2 on bad usage.

set -u

cores=$(nproc)
rounds=3
include=
exclude=
jobs=$((2 * cores))
build_dir="$(cd "$(dirname "$0")/.." && pwd)/build"
log_dir=

usage() {
  sed -n '2,/^$/s/^# \{0,1\}//p' "$0" >&2
  exit 2
}

while getopts "n:R:E:j:b:o:h" opt; do
  case $opt in
  n) rounds=$OPTARG ;;
  R) include=$OPTARG ;;
  E) exclude=$OPTARG ;;
  j) jobs=$OPTARG ;;
  b) build_dir=$OPTARG ;;
  o) log_dir=$OPTARG ;;
  *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 0 ] || usage
case $rounds in '' | *[!0-9]* | 0) usage ;; esac
case $jobs in '' | *[!0-9]* | 0) usage ;; esac
if [ ! -f "$build_dir/CTestTestfile.cmake" ]; then
  echo "stress: no tests in $build_dir (configure and build first)" >&2
  exit 2
fi
if [ -z "$log_dir" ]; then
  log_dir=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-stress.XXXXXX")
else
  mkdir -p "$log_dir" || exit 2
fi

busy_pids=()
ctest_pid=
stop_all() {
  local pid
  # CTest runs in a process group of its own, led by it: the group goes, with
  # the tests it started.
  if [ -n "$ctest_pid" ]; then
    kill -TERM -- "-$ctest_pid" 2>/dev/null
    wait "$ctest_pid" 2>/dev/null
  fi
  for pid in "${busy_pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${busy_pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  busy_pids=()
}
trap stop_all EXIT
# An interrupted run ends its round and its busy loops at once: CTest is
# awaited with `wait`, which a signal interrupts, and the EXIT trap follows.
trap 'exit 130' INT
trap 'exit 143' TERM HUP

for _ in $(seq 1 "$cores"); do
  # A process of its own per core, so that each one can be ended by its id.
  bash -c 'while :; do :; done' &
  busy_pids+=($!)
done

filter=()
[ -n "$include" ] && filter+=(-R "$include")
[ -n "$exclude" ] && filter+=(-E "$exclude")

echo "stress: $rounds round(s), $jobs tests at once beside $cores busy loops; logs in $log_dir"
declare -A failures=()
total_start=$(date +%s)
for round in $(seq 1 "$rounds"); do
  log="$log_dir/round$round.log"
  start=$(date +%s)
  setsid ctest --test-dir "$build_dir" -j"$jobs" --output-on-failure "${filter[@]}" >"$log" 2>&1 &
  ctest_pid=$!
  wait "$ctest_pid"
  rc=$?
  ctest_pid=
  seconds=$(($(date +%s) - start))
  cp "$build_dir/Testing/Temporary/LastTest.log" "$log_dir/round$round.LastTest.log" 2>/dev/null
  # CTest closes its report with "The following tests FAILED:" and one line
  # per failed test: "<tab> 58 - tst_name (Failed)".
  failed=$(sed -n '/^The following tests FAILED:/,$p' "$log" | sed -n 's/^[[:space:]]*[0-9]\{1,\} - \([^ ]*\) .*/\1/p')
  if [ $rc -ne 0 ] && [ -z "$failed" ]; then
    echo "stress: round $round: ctest failed without a list of tests (see $log)" >&2
    failures["(ctest itself)"]=$((${failures["(ctest itself)"]:-0} + 1))
  fi
  for name in $failed; do
    failures[$name]=$((${failures[$name]:-0} + 1))
  done
  echo "stress: round $round of $rounds: ${seconds} s, $(echo "$failed" | grep -c .) failed $(echo $failed)"
done
echo "stress: $rounds round(s) in $(($(date +%s) - total_start)) s"

if [ ${#failures[@]} -eq 0 ]; then
  echo "stress: no test failed"
  exit 0
fi
echo "stress: tests that failed (times out of $rounds):"
for name in "${!failures[@]}"; do
  printf '%6d  %s\n' "${failures[$name]}" "$name"
done | sort -k1,1nr -k2
exit 1
