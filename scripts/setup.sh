#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need; `setup.sh fuzz` adds AFL++
# for the fuzz preset. Idempotent: when every package is present it installs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libcairo2-dev libpango1.0-dev libsdl2-dev nlohmann-json3-dev libsqlite3-dev libjpeg-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fonts-arphic-uming fontconfig
  xvfb xauth
  time python3  # /usr/bin/time -v for the tour's peak memory; python3 for compare-screenshots.sh
)
[ "${1:-}" = fuzz ] && packages+=(afl++)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
