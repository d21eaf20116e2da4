#!/usr/bin/env bash
# Sets everything up, builds, and runs every test headless: the Release build,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, a
# minute of random use under them (a fresh seed each time), and every fuzz
# target for 20 seconds. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake --preset asan
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
bash scripts/soak.sh 60

cmake --preset fuzz
cmake --build build-fuzz -j "$jobs" --target veltrix_fuzz
bash fuzz/run.sh build-fuzz 20
