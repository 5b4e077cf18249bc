#!/usr/bin/env bash
# Installs the project into a fresh prefix, builds examples/minimal-host against that prefix alone
# (through find_package or through pkg-config) and runs its script, headless and in a window on
# SDL's dummy display. Nothing of the build tree may be needed: the installed files name no path
# into it.
#
#   MinimalHostInstall.sh BUILD_DIR SOURCE_DIR cmake|pkg-config [EXTRA_CXXFLAGS]
set -euo pipefail
build=$1
source=$2
route=$3
flags=${4:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
  echo "MinimalHostInstall: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install failed"; }

# Text files and run paths of the install must not point into the build tree.
if grep -rlF "$build" "$prefix/lib/cmake" "$prefix/lib/pkgconfig"; then fail "package files name the build tree"; fi
for elf in "$prefix"/bin/* "$prefix"/lib/*.so.*.*; do
  if readelf -d "$elf" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then fail "$elf has a run path into the build tree"; fi
done

host=$work/minimal-host
case $route in
  cmake)
    cmake -S "$source/examples/minimal-host" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER=g++ \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
      >"$work/configure.log" || { cat "$work/configure.log"; fail "configure failed"; }
    cmake --build "$work/build" >"$work/build.log" || { cat "$work/build.log"; fail "build failed"; }
    host=$work/build/minimal-host
    ;;
  pkg-config)
    PKG_CONFIG_PATH=$prefix/lib/pkgconfig CXXFLAGS="$flags" \
      bash "$source/examples/minimal-host/build-with-pkg-config.sh" "$host"
    ;;
  *) fail "unknown route $route" ;;
esac

expected="confirmed
line width 0.5 colour 1
frame 30 20 130 40 bordered"
script=$source/examples/minimal-host/line.script
# The library is the installed one: PLENARO_LIBRARY must not steer it elsewhere.
out=$(env -u PLENARO_LIBRARY "$host" --script "$script") || fail "headless run failed: $out"
[ "$out" = "$expected" ] || fail "headless run printed: $out"
out=$(env -u PLENARO_LIBRARY SDL_VIDEODRIVER=dummy "$host" --window --script "$script") || fail "window run failed: $out"
[ "$out" = "$expected" ] || fail "window run printed: $out"

# The installed reference host: its library, its map database (another north-arrow style) and its
# example layout, all from the prefix.
cat >"$work/north-arrow.script" <<'SCRIPT'
open 4
answer SelectDataBase 1 server=local database=mapdb
answer SelectNArrowStyle 1 6
click "更多样式"
ok
SCRIPT
env -u PLENARO_LIBRARY "$prefix/bin/plenaro-host" --script "$work/north-arrow.script" \
  "$prefix/share/doc/plenaro/examples/sample-layout.json" || fail "the installed plenaro-host failed"
version=$("$prefix/bin/plenaro-host" --version)
[ "$version" = "plenaro-host $(sed -n 's/^Version: //p' "$prefix/lib/pkgconfig/plenaro.pc")" ] ||
  fail "plenaro-host --version says $version"
echo "MinimalHostInstall: $route: built and ran against $prefix"
