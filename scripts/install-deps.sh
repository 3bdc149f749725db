#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Huddle need.
# Does nothing (and never calls apt) when every package is already present.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkgconf make
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev
  libzip-dev libfmt-dev libsodium-dev
  ccache fonts-dejavu-core fonts-liberation2 xvfb xauth
  clang libclang-rt-14-dev lld
  xdg-utils poppler-utils unzip
  libxml2-dev python3 universal-ctags
  zip unzip
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
