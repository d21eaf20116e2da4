#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's own code
# (core/, ui/, calc/, app/; not the tests, the benchmarks, the fuzz targets or
# generated files), using the compile commands of a build folder. Exits
# non-zero on any finding.
#
#   bash scripts/tidy.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
command -v run-clang-tidy >/dev/null || {
  echo "run-clang-tidy is missing (Debian: apt-get install clang-tidy)"
  exit 1
}
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
# The dialogs include their generated design classes: make them first.
cmake --build "$build" --target veltrix_ui_autogen veltrix_calc_autogen veltrix_app_lib_autogen

root=$(pwd)
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$root/(core|ui|calc|app)/([a-z]+/)?[^/]+\.cpp\$"
