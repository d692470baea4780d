#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine.
set -euo pipefail
packages=(cmake g++ make zlib1g-dev nettle-dev fonts-dejavu-core libhpdf-dev libpaper-dev libcups2-dev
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
