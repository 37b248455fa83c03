#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a given time each:
#   scripts/fuzz.sh <fuzz build folder> <seconds per target> [jobs] [target...]
# Each target's corpus lives in <build>/corpus/<target>: filled first with the
# seeds our own writers make and the kept inputs of tests/fuzz/inputs, then
# grown by the fuzzer across runs. An input that breaks a target is written to
# <build>/artifacts/<target>/; keep it as tests/fuzz/inputs/<target>/<name>.hex
# (xxd -p) once the fault is understood. Fails when any target fails.
set -uo pipefail

build=${1:?fuzz build folder}
seconds=${2:?seconds per target}
jobs=${3:-$(nproc)}
shift 3 2>/dev/null || shift $#
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < "$build/fuzz-targets.txt"
fi

run_one() {
  local build=$1 seconds=$2 name=$3
  local program="$build/tests/fuzz/fuzz_$name"
  local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name" log="$build/logs/$name.log"
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  if ! ARDEL_FUZZ_WRITE_SEEDS="$corpus" "$program" > "$log" 2>&1; then
    echo "fuzz $name: FAILED writing its seeds (see $log)"
    return 1
  fi
  # Leaks are reported by the sanitizer build of the tests; here they would
  # only stop the run at the first cached allocation.
  if ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >> "$log" 2>&1; then
    local runs
    runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
    echo "fuzz $name: ok (${runs:-?} inputs in ${seconds}s, corpus $(ls "$corpus" | wc -l))"
  else
    echo "fuzz $name: FAILED (see $log; input in $artifacts/)"
    grep -a -m 5 -E 'ERROR|SUMMARY|fuzz check failed|runtime error' "$log" | sed 's/^/    /'
    return 1
  fi
}
export -f run_one

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ "$build" "$seconds" {}
