#!/bin/sh
# `make run` on a machine without a display: the built program, with the
# arguments `make run` gives it (none), its window on SDL's offscreen video
# driver (the set-up script installs no X server). The program boots (its
# record store appears in the data folder), and a termination asked of it
# (as a session's end does) closes it through its own quit: it ends with
# status 0 and its preferences written.
# Usage: MakeRun.sh PROGRAM ASSETS WORK
set -u
program=$1 assets=$2 work=$3
# In the sanitizer build the program's leak check is off, as in the test
# programs that open SDL's video and Mesa's GL (tests/support/NoLeakCheck.cpp):
# the driver's allocations cannot be traced to a library name. Every other
# check stays on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -rf "$work"
mkdir -p "$work/data"
ARDEL_DATA_DIR="$work/data" ARDEL_ASSET_DIR="$assets" SDL_VIDEODRIVER=offscreen "$program" >"$work/out.txt" 2>&1 &
pid=$!
# Wait for the boot's record store (a guard of two minutes against a hang,
# not a measure: a slow machine only waits longer).
n=0
while [ ! -f "$work/data/rs/0000" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "the program ended before it booted (status $?):"
    cat "$work/out.txt"
    exit 1
  fi
  n=$((n + 1))
  if [ "$n" -gt 1200 ]; then
    kill -KILL "$pid"
    echo "the program did not boot"
    cat "$work/out.txt"
    exit 1
  fi
  sleep 0.1
done
# Let it draw its boot screen for a moment, then ask it to end.
sleep 1
kill -TERM "$pid"
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status:"
  cat "$work/out.txt"
  exit 1
fi
if [ ! -f "$work/data/prefs.txt" ]; then
  echo "the program quit without writing its preferences"
  exit 1
fi
echo "make run: booted, quit cleanly"
