#!/usr/bin/env bash
# Builds the firmwares under tests/firmware, in C++ and in C, which take fcs with add_subdirectory,
# checks that the CRC module's object needs nothing that firmware lacks, and runs the images:
# each must print CBF43926.
# Usage: firmware_test.sh --cmake=CMAKE --generator=GENERATOR --toolchain=FILE --c-flags=FLAGS
#          --cxx-flags=FLAGS --source-dir=DIR --work=DIR --nm=NM --readelf=READELF -- EMULATOR...
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script_rules.sh"
fcs_take_options "cmake generator toolchain c_flags cxx_flags source_dir work nm readelf" "$@"
emulator=("${fcs_rest[@]}")
[ "${#emulator[@]}" -gt 0 ] || fcs_refuse "needs the emulator's command after --"

fcs_fresh_folder "$work"
"$cmake" -S "$source_dir/tests/firmware" -B "$work" -G "$generator" --toolchain "$toolchain" \
  -DCMAKE_C_FLAGS="$c_flags" -DCMAKE_CXX_FLAGS="$cxx_flags" -DFCS_SOURCE_DIR="$source_dir" \
  >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
"$cmake" --build "$work" >"$work/build.log" || { cat "$work/build.log"; exit 1; }

# A stack guard or a global offset table would show as symbols the object needs. Each tool's
# output is read whole before it is searched, so that a tool that fails stops the test.
library=$(find "$work/fcs" -name libfcs_crc.a)
[ -n "$library" ] || { echo "the firmware's build made no libfcs_crc.a"; exit 1; }
symbols=$("$nm" --undefined-only "$library")
undefined=$(grep -v ':$' <<<"$symbols" | grep . || true)
if [ -n "$undefined" ]; then
  echo "the CRC module's object needs what the firmware does not give it:"
  echo "$undefined"
  exit 1
fi
relocations=$("$readelf" --relocs "$library")
if grep -q GOT <<<"$relocations"; then
  echo "the CRC module's object is position-independent, against the firmware's flags"
  exit 1
fi

for firmware in firmware firmware_c; do
  output=$("${emulator[@]}" "$work/$firmware")
  echo "$firmware printed: $output"
  [ "$output" = CBF43926 ]
done
