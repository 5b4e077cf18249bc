#!/usr/bin/env bash
# Sets up the machine, builds, and runs the main job: the bundled tour of the reference host.
#
# Headless (and always in CI): plenaro-host plays examples/tour.script on the sample layout - the
# sheet of every element, every tab, a change on each page, OK - and writes a screenshot of each
# page, the changed layout and the call log to a folder, which it prints. PLENARO_OUT chooses the
# folder (default out/demo).
#
# On a desktop (DISPLAY set, not CI) it opens the interactive page view instead: double-click an
# element to open its sheet, close the window to quit.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
# Only what the tour needs: the host program, the library it loads and the map database. The tests
# and benchmarks are built by scripts/test.sh.
cmake --build --preset default -j "$(nproc)" --target plenaro-host plenaro plenaro-map-database

host=./build/default/bin/plenaro-host
layout=examples/sample-layout.json

if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
  echo "demo: opening $layout in a window; double-click an element to open its sheet, close the window to quit"
  exec "$host" --window "$layout"
fi

out=${PLENARO_OUT:-$PWD/out/demo}
mkdir -p "$out"
# Screenshots of an earlier tour would mix with this one's.
rm -f "$out"/*.png
"$host" --script examples/tour.script --screenshots "$out" --save "$out/layout.json" \
  --log "$out/calls.jsonl" --export "$out/page.pdf" "$layout"
echo "demo: wrote the tour to $out (screenshots *.png, the changed layout.json, the call log calls.jsonl, the page page.pdf)"
