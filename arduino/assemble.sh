#!/usr/bin/env bash
# Assembles the Arduino library fcs_crc in OUT_DIR/fcs_crc from the module's own sources, in the
# Arduino library format: library.properties (its version the project's), the module's sources
# under src/ where the IDE compiles them, the example sketch, and a PlatformIO library.json.
# Copy OUT_DIR/fcs_crc into the sketchbook's libraries folder, or zip it for the IDE's
# "Add .ZIP Library".
# OUT_DIR/fcs_crc is made anew: one that this script made before is replaced, anything else
# there is refused.
# Usage: arduino/assemble.sh OUT_DIR
# SPDX-License-Identifier: MIT
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/script_rules.sh"
[ "$#" -eq 1 ] && [ -n "$1" ] || fcs_refuse "takes one argument, the folder to assemble fcs_crc in (Usage: arduino/assemble.sh OUT_DIR)"
out=$1/fcs_crc
# The version is the one the module's header gives.
version=$(sed -nE 's/^#define FCS_CRC_VERSION_(MAJOR|MINOR|PATCH) +([0-9]+)$/\2/p' "$root/src/fcs_crc.h" |
  paste -sd.)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "assemble.sh: no version in src/fcs_crc.h" >&2; exit 1; }
# Who answers for the library and where it lives, as the project gives them. architectures
# names AVR alone: the module is portable C++, but AVR is the one Arduino core it is built
# and run on here.
home=https://fcs.c-seed-19a96b94.example/
maintainer="fcs developers <maintainers@users.noreply.c-seed-19a96b94.example>"

fcs_fresh_folder "$out"
mkdir -p "$out/src"
# The module, not the program: its fcs.cpp has a main of its own, and fcs_crc.hpp is C++20,
# which the Arduino core does not compile.
cp "$root/src/fcs_crc.cpp" "$root"/src/fcs_crc*.h "$out/src/"
cp "$root/LICENSE" "$out/"
for example in "$root"/arduino/examples/*/; do
  mkdir -p "$out/examples/$(basename "$example")"
  cp "$example"/*.ino "$out/examples/$(basename "$example")/"
done

cat >"$out/library.properties" <<PROPERTIES
name=fcs_crc
version=$version
author=fcs developers
maintainer=$maintainer
sentence=The IEEE 802.3 frame check sequence (CRC-32) with a 64-byte table, kept in flash on AVR.
paragraph=fcs_compute and fcs_update over a pointer and a count, in SRAM or in flash (fcs_compute_flash, fcs_compute_flash_far), fcs_combine to join pieces and FCS_RESIDUE to check a received frame: four bits a look-up, 16 entries of 4 bytes, no heap and no C++ library, and the same value as zlib's crc32() for every input.
category=Data Processing
url=$home
architectures=avr
includes=fcs_crc.h
PROPERTIES

# The names the IDE highlights: the functions, and the constants and macros.
{
  for name in fcs_compute fcs_update fcs_compute_flash fcs_update_flash fcs_compute_flash_far \
    fcs_update_flash_far fcs_combine; do printf '%s\tKEYWORD2\n' "$name"; done
  for name in FCS_RESIDUE FCS_WIRE_BYTE fcs_nibble_table; do printf '%s\tLITERAL1\n' "$name"; done
} >"$out/keywords.txt"

cat >"$out/library.json" <<JSON
{
  "name": "fcs_crc",
  "version": "$version",
  "description": "The IEEE 802.3 frame check sequence (CRC-32) with a 64-byte table, kept in flash on AVR.",
  "keywords": ["crc", "crc32", "ethernet", "fcs", "checksum"],
  "license": "MIT",
  "frameworks": "*",
  "platforms": "*",
  "build": { "srcDir": "src", "includeDir": "src" }
}
JSON
echo "assembled $out, version $version"
