#!/usr/bin/env bash
# Sets up the machine, builds everything (the tests and, except under asan, the benchmarks) and
# runs the whole test suite. Usage: scripts/test.sh [preset] (preset: default, debug or asan;
# default is "default").
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
