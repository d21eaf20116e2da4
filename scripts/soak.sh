#!/usr/bin/env bash
# Random use of the whole program under AddressSanitizer and
# UndefinedBehaviorSanitizer:
#
#     bash scripts/soak.sh SECONDS [SEED]
#
# Builds the driver (tests/soak) in build-asan, configuring that folder with
# `cmake --preset asan` when it is missing, and runs it offscreen for SECONDS
# with SEED, a fresh one when none is given. Exits non-zero on a crash, an
# event loop that stops turning for more than 5 s, or any sanitizer report,
# and prints the seed that repeats the run. Every step the driver took is in
# build-asan/soak.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: bash scripts/soak.sh SECONDS [SEED]}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}

[ -f build-asan/CMakeCache.txt ] || cmake --preset asan
cmake --build build-asan -j "$(nproc)" --target veltrix_soak

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:handle_abort=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
log=build-asan/soak.log
err=build-asan/soak.err

# The driver closes everything within two minutes of the time being up; the
# margin covers that and the leak check at exit.
echo "soak: $seconds s with seed $seed" >&2
status=0
timeout -s ABRT -k 30 $((seconds + 240)) build-asan/tests/soak/veltrix_soak "$seconds" "$seed" "$log" \
    2>"$err" || status=$?
cat "$err" >&2
if [ "$status" -ne 0 ] || grep -q -e 'Sanitizer' -e 'runtime error' "$err"; then
    echo "soak: the last steps (all of them in $log):" >&2
    tail -n 20 "$log" >&2 || true
    echo "soak: FAILED with exit status $status, seed $seed; repeat with: bash scripts/soak.sh $seconds $seed" >&2
    exit 1
fi
