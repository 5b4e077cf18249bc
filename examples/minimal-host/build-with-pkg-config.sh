#!/usr/bin/env bash
# Builds the minimal host against an installed Plenaro through pkg-config:
#   PKG_CONFIG_PATH=/path/to/prefix/lib/pkgconfig bash build-with-pkg-config.sh OUT
# Extra compiler flags may come in CXXFLAGS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: build-with-pkg-config.sh OUT}
library=$(pkg-config --variable=library plenaro)
# shellcheck disable=SC2046,SC2086  # pkg-config's flags are meant to be split
g++ -std=c++20 -Wall -Wextra -Wmissing-declarations ${CXXFLAGS:-} $(pkg-config --cflags plenaro) \
  -DPLENARO_LIBRARY_PATH="\"$library\"" \
  "$here/main.cpp" "$here/LinePage.cpp" "$here/HostFunctions.cpp" \
  -rdynamic $(pkg-config --libs plenaro) -ldl -Wl,-rpath,"$(pkg-config --variable=libdir plenaro)" -o "$out"
