#!/usr/bin/env bash
# Installs what the README's test command needs, through apt, on Debian 12 (or a Debian-based
# system with the same packages): CMake, the C and C++ compilers, GoogleTest, zlib (the
# oracle), and the tools the process and packaging tests run. Runs apt as root, or through
# sudo; installs nothing that is there already, and asks for nothing when all of it is. CI
# names the further packages its other builds need, installed the same way.
# Usage: bash tools/setup.sh [PACKAGE...]
# SPDX-License-Identifier: MIT
set -euo pipefail

packages=(cmake g++ gcc libgtest-dev zlib1g-dev jq binutils groff-base pkgconf "$@")
# Whether dpkg has PACKAGE installed. dpkg-query fails with 1 only for a package it has never
# heard of, one to install; any other failure, dpkg-query missing among them, stops the
# script, which would otherwise take every package for missing.
installed() {  # installed PACKAGE
  local state status=0
  state=$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) || status=$?
  case $status in
    0) [[ $state == *'install ok installed'* ]] ;;
    1) return 1 ;;
    *) echo "setup.sh: 'dpkg-query -W $1' failed with status $status" >&2; exit 1 ;;
  esac
}
missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
if [ "${#missing[@]}" -eq 0 ]; then
  echo "setup.sh: every package asked for is installed"
  exit 0
fi
if [ "$(id -u)" = 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "setup.sh: installing ${missing[*]} needs root or sudo" >&2
  exit 1
fi
echo "setup.sh: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
