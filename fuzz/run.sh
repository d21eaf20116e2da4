#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given time each, starting
# from its seed corpus. Exits non-zero at the first target that finds a fault;
# the input that shows it is left as crash-*/leak-*/timeout-* in the work
# folder (printed).
#
#   bash fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
#
# Inputs found on the way go to a work folder (FUZZ_WORK_DIR, by default
# BUILD_DIR/fuzz-work), never to the committed seeds.
set -euo pipefail
build=${1:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=${FUZZ_WORK_DIR:-$build/fuzz-work}
targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in "$here"/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

# The settings and text file targets write a file for every input: a folder
# in memory keeps the disk out of it.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

passed=0
for t in "${targets[@]}"; do
  exe=$build/bin/$t
  [ -x "$exe" ] || { echo "fuzz: $exe is missing (build the target veltrix_fuzz)"; exit 1; }
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  echo "fuzz: $t for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/$t/artifacts/" \
      "$work/$t/corpus" "$here/corpus/$t" >"$work/$t/log" 2>&1; then
    tail -n 60 "$work/$t/log"
    echo "fuzz: $t FAILED; the input is in $work/$t/artifacts/"
    echo "fuzz: $passed passed, 1 failed"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$work/$t/log" | sed "s/^/fuzz: $t /"
  passed=$((passed + 1))
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
