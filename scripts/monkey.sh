#!/usr/bin/env bash
# A long monkey run over the sample layouts:  scripts/monkey.sh EVENTS SEED [JOBS]
#
# Builds the asan preset (a sanitizer report is a fault like any other) and runs plenaro-monkey
# with JOBS streams side by side (default: half the processors, at most 8), at the lowest priority.
# Faults are saved in build/asan/monkey-faults; the summary line at the end gives the events, the
# sheets, the seconds and the faults. PRESET=default runs the faster build without the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ] || ! [[ $1 =~ ^[0-9]+$ ]] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/monkey.sh EVENTS SEED [JOBS]" >&2
  exit 2
fi
events=$1 seed=$2
jobs=${3:-$(( $(nproc) / 2 ))}
[ "$jobs" -gt 8 ] && jobs=8
[ "$jobs" -lt 1 ] && jobs=1
preset=${PRESET:-asan}

bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j 8 --target plenaro-monkey
exec nice -n 19 "build/$preset/bin/plenaro-monkey" --events "$events" --seed "$seed" --jobs "$jobs" \
  --faults "build/$preset/monkey-faults" examples/*.json
