#!/usr/bin/env bash
# Sets everything up, builds a Release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIX_BUILD_BENCH=OFF
cmake --build build --target veltrix veltrix_help veltrix_help_html
exec build/bin/veltrix
