#!/usr/bin/env bash
# Runs one test program in a fresh home of its own (settings, data, cache,
# runtime and temporary folders), headless by default or on a private X
# server with --xvfb.
#   run-test.sh --offscreen|--xvfb PROGRAM [ARGS...]
#
# A QtTest program that passed but skipped some of its work (QSKIP: no root,
# a peer program missing, no scratch disk) answers 77, which CTest shows as
# a skipped test rather than a passed one. With CI=true, where
# scripts/install-deps.sh --test has installed every peer, such a skip is a
# failure and answers 1.
set -u
mode=$1; shift

home=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-test.XXXXXX")
# A copy of the output, read for skips; outside the test's home, which is
# the test's own.
output=$(mktemp "${TMPDIR:-/tmp}/orvanta-test-output.XXXXXX")
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$home" "$output"
}
trap cleanup EXIT

mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/tmp"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp"

if [ "$mode" = "--xvfb" ]; then
  # -displayfd lets the server pick a free display itself, so tests that run
  # in parallel never race for one. -noreset: a server whose last client
  # leaves starts over and refuses connections meanwhile, and a test starts
  # and ends clients (xdotool, import, the program) all the time.
  # Servers that start at the same moment share xkbcomp's compiled keymap
  # files, and one of them now and then fails to read the keymap another
  # is writing ("XKB: Failed to compile keymap") and exits: such a server is
  # started again.
  for attempt in 1 2 3; do
    : >"$home/display"
    Xvfb -displayfd 3 -screen 0 1600x1024x24 -nolisten tcp -noreset 3>"$home/display" 2>"$home/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 600); do
      [ -s "$home/display" ] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    [ -s "$home/display" ] && break
    echo "run-test: Xvfb did not start (attempt $attempt of 3)" >&2
    cat "$home/xvfb.log" >&2
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  [ -s "$home/display" ] || exit 1
  export DISPLAY=":$(head -n1 "$home/display")" QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi

# The output goes to CTest as it comes (tee writes each read at once), so
# that a run ended by CTest's time-out still shows where it stood.
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
# QtTest answers the number of failed functions: 77 of them must not read as
# a skip.
[ "$status" -eq 77 ] && exit 1
[ "$status" -eq 0 ] || exit "$status"
# QtTest's plain output marks each skipped function "SKIP   : tst_x::f() why".
skipped=$(grep -c '^SKIP   : ' "$output")
[ "$skipped" -eq 0 ] && exit 0
if [ "${CI:-}" = true ]; then
  echo "run-test: $skipped test function(s) skipped on CI, where every peer must be installed: a failure" >&2
  exit 1
fi
echo "run-test: $skipped test function(s) skipped: the test counts as skipped" >&2
exit 77
