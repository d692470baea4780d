#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine.
set -euo pipefail
packages=(cmake g++ make pkg-config zlib1g-dev nettle-dev fonts-dejavu-core libqpdf-dev libharfbuzz-dev
          libpaper-dev libcups2-dev qpdf mupdf-tools
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
          poppler-utils groff-base lintian nlohmann-json3-dev libfmt-dev
          chromium tidy python3-html5lib)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi
