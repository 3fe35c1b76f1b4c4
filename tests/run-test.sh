#!/usr/bin/env bash
# Runs one test program in a fresh home of its own (settings, data, cache,
# runtime and temporary folders), headless by default or on a private X
# server with --xvfb.
#   run-test.sh --offscreen|--xvfb PROGRAM [ARGS...]
set -u
mode=$1; shift

home=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-test.XXXXXX")
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/tmp"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp"

if [ "$mode" = "--xvfb" ]; then
  # -displayfd lets the server pick a free display itself, so tests that run
  # in parallel never race for one.
  Xvfb -displayfd 3 -screen 0 1600x1024x24 -nolisten tcp 3>"$home/display" 2>"$home/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1 200); do
    [ -s "$home/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$home/display" ]; then
    echo "run-test: Xvfb did not start" >&2
    cat "$home/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$home/display")" QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi

"$@"
