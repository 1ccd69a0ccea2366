#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
#   tools/install-deps.sh [--fuzz]   (--fuzz: also clang and libFuzzer, for tools/fuzz.sh)
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core fonts-sil-andika
    flite1-dev
    librsvg2-dev libcairo2-dev libspng-dev
    libbox2d-dev
    libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format
    xvfb xauth xdotool
    graphviz
)
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
    [ -n "$p" ] || continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
