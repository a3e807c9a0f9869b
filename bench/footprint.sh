#!/usr/bin/env bash
# Weighs the built fcs against an empty program built the same way, and fails above the floor:
# any heap allocation, more than one write, a library besides libc, and in an optimised
# build more than 1.05 times the empty program's instructions.
# Usage: bench/footprint.sh [BUILD_DIR]   (default: build; configured with CMake beforehand)
# SPDX-License-Identifier: MIT
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
[ "$#" -le 1 ] || fcs_refuse "takes at most one argument (Usage: bench/footprint.sh [BUILD_DIR])"
build=${1:-build}
fcs_build_folder "$build"
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The empty program lives with the benchmark, which a build has only where it asks; the
# weighing needs no Google Benchmark, so AUTO serves where the build has it off.
if grep -qxE 'FCS_BUILD_BENCHMARK:[A-Z]*=(OFF|NO|FALSE|0|N)' "$build/CMakeCache.txt" 2>/dev/null; then
  cmake -S "$source_dir" -B "$build" -DFCS_BUILD_BENCHMARK=AUTO >/dev/null
fi
cmake --build "$build" --target fcs fcs_empty_reference >/dev/null
config=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Measured without their debugging information, which changes no instruction and which
# valgrind cannot always read (clang's DWARF 5).
program=$work/fcs
empty=$work/fcs_empty_reference
objcopy --strip-debug "$build/fcs" "$program"
objcopy --strip-debug "$build/bench/fcs_empty_reference" "$empty"

failures=0
report() {  # report NAME VALUE
  printf '%-36s %s\n' "$1" "$2"
}
expect() {  # expect MESSAGE COMMAND...: counts a failure, with MESSAGE, unless COMMAND succeeds
  if ! "${@:2}"; then
    echo "footprint: $1" >&2
    failures=$((failures + 1))
  fi
}

# valgrind's report is read whole, and a count it does not give is its failure, not the
# program's: no figure here may come from a tool that did not run.
said=$(valgrind --tool=memcheck "$program" 2>&1 >/dev/null) ||
  { echo "$said" >&2; echo "footprint: valgrind --tool=memcheck failed" >&2; exit 1; }
allocations=$(sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' <<<"$said" | tr -d ,)
[ -n "$allocations" ] || { echo "$said" >&2; echo "footprint: valgrind --tool=memcheck gave no heap usage" >&2; exit 1; }
report "heap allocations" "$allocations"
expect "the program allocates on the heap" [ "$allocations" = 0 ]

strace -f -qq -e trace=write -o "$work/writes" "$program" >/dev/null
writes=$(grep -c '^[0-9]* *write(' "$work/writes" || true)
bytes=$(sed -n 's/^[0-9]* *write(.*= \([0-9]*\)$/\1/p' "$work/writes" | awk '{ s += $1 } END { print s + 0 }')
report "write system calls" "$writes"
report "bytes written" "$bytes"
expect "expected one write of 13 bytes" [ "$writes/$bytes" = 1/13 ]

libraries=$(LD_DEBUG=files "$program" 2>&1 >/dev/null |
  sed -n 's/^[[:space:]]*[0-9]*:[[:space:]]*file=\([^ ]*\) .*generating link map.*/\1/p' | sort -u | tr '\n' ' ')
report "shared libraries loaded" "${libraries% }"
expect "a shared library besides the C library is loaded" [ "${libraries% }" = libc.so.6 ]

instructions() {  # instructions PROGRAM: what callgrind counts, or a failure naming it
  local said count
  said=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null) ||
    { echo "$said" >&2; echo "footprint: valgrind --tool=callgrind failed on $1" >&2; return 1; }
  count=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' <<<"$said")
  [ -n "$count" ] || { echo "$said" >&2; echo "footprint: valgrind --tool=callgrind gave no count for $1" >&2; return 1; }
  echo "$count"
}
program_instructions=$(instructions "$program")
empty_instructions=$(instructions "$empty")
ratio=$(awk -v p="$program_instructions" -v e="$empty_instructions" 'BEGIN { printf "%.4f", p / e }')
report "instructions, fcs" "$program_instructions"
report "instructions, empty main" "$empty_instructions"
report "instruction ratio" "$ratio"
case $config in
  Release | RelWithDebInfo | MinSizeRel)
    expect "more than 1.05 times the instructions of an empty program" \
      awk -v r="$ratio" 'BEGIN { exit !(r <= 1.05) }' ;;
  *) echo "(no limit on the instructions of a ${config:-default} build, which is not optimised)" ;;
esac

# The table as the module's own compile lays it out, whatever the build does at link time
# (link-time optimisation included); bench/sizes.sh lists the code beside it.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
"$compiler" -std=c++20 -O2 -c "$source_dir/src/fcs_crc.cpp" -o "$work/crc.o"
table=$(nm -S --defined-only "$work/crc.o" | awk '$4 == "fcs_nibble_table" { print $2 }')
report "fcs_nibble_table bytes" $((16#${table:-0}))
expect "fcs_nibble_table is not 64 bytes" [ "$((16#${table:-0}))" = 64 ]

exit $((failures > 0))
