#!/usr/bin/env bash
# Sets up the machine, builds, and runs the main job: the platform's control gallery, rendered
# headless to a PNG whose path it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
out=${PLENARO_OUT:-$PWD/out/demo}
mkdir -p "$out"
./build/default/bin/plenaro-gallery "$out/gallery.png"
echo "demo: wrote $out/gallery.png"
