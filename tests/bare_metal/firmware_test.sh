#!/usr/bin/env bash
# Builds the firmwares under tests/firmware, in C++ and in C, which take fcs with add_subdirectory,
# checks that the CRC module's object needs nothing that firmware lacks, and runs the images:
# each must print CBF43926.
# Usage: firmware_test.sh CMAKE GENERATOR TOOLCHAIN_FILE CPU SOURCE_DIR WORK_DIR NM READELF EMULATOR...
# SPDX-License-Identifier: MIT
set -euo pipefail

cmake=$1 generator=$2 toolchain=$3 cpu=$4 source_dir=$5 work=$6 nm=$7 readelf=$8
shift 8
rm -rf "$work"
"$cmake" -S "$source_dir/tests/firmware" -B "$work" -G "$generator" --toolchain "$toolchain" \
  -DFCS_CORTEX_M_CPU="$cpu" -DFCS_SOURCE_DIR="$source_dir" >"$work.configure.log" ||
  { cat "$work.configure.log"; exit 1; }
"$cmake" --build "$work" >"$work.build.log" || { cat "$work.build.log"; exit 1; }

# A stack guard or a global offset table would show as symbols the object needs.
library=$(find "$work/fcs" -name libfcs_crc.a)
undefined=$("$nm" --undefined-only "$library" | grep -v ':$' | grep . || true)
if [ -n "$undefined" ]; then
  echo "the CRC module's object needs what the firmware does not give it:"
  echo "$undefined"
  exit 1
fi
if "$readelf" --relocs "$library" | grep -q GOT; then
  echo "the CRC module's object is position-independent, against the firmware's flags"
  exit 1
fi

for firmware in firmware firmware_c; do
  output=$("$@" "$work/$firmware")
  echo "$firmware printed: $output"
  [ "$output" = CBF43926 ]
done
