#!/usr/bin/env bash
# Counts the instructions that fcs_compute and its peers take on Cortex-M0+, M3 and M4, each
# built at -Os and at -O2, with QEMU's -icount and SysTick (tests/bare_metal/fcs_bench_image.cpp),
# prints them per byte and per call as a Markdown table, and fails if fcs_compute breaks one
# of its limits:
#   -Os, every core, from 64 bytes:      at most the textbook nibble loop
#   -O2, Cortex-M3 and M4, every size:   at most the textbook nibble loop
#   -O2, Cortex-M3 and M4, 1518 and 4096 bytes: at most 1.05 times bytewise_256
#   -O2, Cortex-M0+, from 256 bytes:     at most the textbook nibble loop
# Cortex-M0+ code runs on QEMU's Cortex-M3 board: ARMv6-M is a subset of ARMv7-M, so its
# instructions and their counts are the same. Instruction counts under -icount repeat exactly.
# Usage: bench/cortex_m.sh [WORK_DIR]   (needs gcc-arm-none-eabi, libnewlib-arm-none-eabi,
#        libstdc++-arm-none-eabi-newlib and qemu-system-arm)
# SPDX-License-Identifier: MIT
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${1:-}
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
rm -f "$work/counts"
cores=(cortex-m0plus cortex-m3 cortex-m4)
board() { case $1 in cortex-m4) echo mps2-an386 ;; *) echo mps2-an385 ;; esac; }

for core in "${cores[@]}"; do
  build=$work/$core
  cmake -S "$root" -B "$build" --toolchain "$root/cmake/toolchains/arm-none-eabi.cmake" \
    -DFCS_CORTEX_M_CPU="$core" -DFCS_BUILD_TESTS=ON >"$build.configure.log" ||
    { cat "$build.configure.log"; exit 1; }
  cmake --build "$build" --parallel --target fcs_bench_image_Os fcs_bench_image_O2 \
    >"$build.build.log" || { cat "$build.build.log"; exit 1; }
  for level in Os O2; do
    qemu-system-arm -M "$(board "$core")" -icount shift=0,align=off,sleep=off -display none \
      -monitor none -serial none -chardev stdio,id=console \
      -semihosting-config enable=on,target=native,chardev=console \
      -kernel "$build/tests/bare_metal/fcs_bench_image_$level" >"$work/$core-$level.out" ||
      { cat "$work/$core-$level.out"; echo "cortex_m.sh: the image for $core -$level failed" >&2; exit 1; }
    # One line per routine and size: core, level, routine, bytes, instructions per call.
    awk -v core="$core" -v level="-$level" 'NF == 4 && $1 !~ /^calibration/ {
      printf "%s %s %s %s %.2f\n", core, level, $1, $2, $4 / $3 }' "$work/$core-$level.out" \
      >>"$work/counts"
  done
done

awk '
  BEGIN {
    routines = split("fcs_compute nibble_conventional bytewise_256 bitwise", routine, " ")
    columns = split("18 64 256 1518 4096", size, " ")
    printf "| core, level | routine |"
    for (c = 1; c <= columns; c++) printf " %s B |", size[c]
    printf "\n|---|---|"
    for (c = 1; c <= columns; c++) printf "---:|"
    printf "\n"
  }
  { per_call[$1, $2, $3, $4] = $5; if (!(($1, $2) in seen)) { seen[$1, $2] = 1; target[++targets] = $1 " " $2 } }
  END {
    for (t = 1; t <= targets; t++) {
      split(target[t], part, " ")
      for (r = 1; r <= routines; r++) {
        printf "| %s %s | `%s` |", part[1], part[2], routine[r]
        for (c = 1; c <= columns; c++) {
          calls = per_call[part[1], part[2], routine[r], size[c]]
          printf " %.2f (%.0f) |", calls / size[c], calls
        }
        printf "\n"
      }
    }
    print ""
    print "Instructions per byte, and per call in brackets."
  }' "$work/counts"

# The limits, from the counts per call (the same size on both sides of each comparison).
awk '
  { per_call[$1, $2, $3, $4] = $5; sizes[$4] = 1; targets[$1 " " $2] = 1 }
  function limit(core, level, bytes, peer, factor,    ours, theirs) {
    ours = per_call[core, level, "fcs_compute", bytes]
    theirs = per_call[core, level, peer, bytes]
    if (ours > factor * theirs) {
      printf "cortex_m.sh: %s %s at %s bytes: fcs_compute %.2f per call, over %s times %s %.2f\n",
        core, level, bytes, ours, factor, peer, theirs > "/dev/stderr"
      failed = 1
    }
  }
  END {
    for (target in targets) {
      split(target, part, " ")
      core = part[1]; level = part[2]; big = core != "cortex-m0plus"
      for (bytes in sizes) {
        if (level == "-Os" && bytes + 0 >= 64) limit(core, level, bytes, "nibble_conventional", 1)
        if (level == "-O2" && (big || bytes + 0 >= 256)) limit(core, level, bytes, "nibble_conventional", 1)
        if (level == "-O2" && big && bytes + 0 >= 1518) limit(core, level, bytes, "bytewise_256", 1.05)
      }
    }
    exit failed
  }' "$work/counts"
