#!/usr/bin/env bash
# Weighs the built fcs against an empty program built the same way, and fails above the floor.
# Usage: bench/footprint.sh [BUILD_DIR]   (default: build; configured with CMake beforehand)
set -euo pipefail

build=${1:-build}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake --build "$build" --target fcs fcs_empty_reference fcs_crc >/dev/null
program=$build/fcs
empty=$build/bench/fcs_empty_reference
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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

allocations=$(valgrind --tool=memcheck "$program" 2>&1 >/dev/null |
  sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' | tr -d ,)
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

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
program_instructions=$(instructions "$program")
empty_instructions=$(instructions "$empty")
ratio=$(awk -v p="$program_instructions" -v e="$empty_instructions" 'BEGIN { printf "%.4f", p / e }')
report "instructions, fcs" "$program_instructions"
report "instructions, empty main" "$empty_instructions"
report "instruction ratio" "$ratio"
expect "more than 1.05 times the instructions of an empty program" \
  awk -v r="$ratio" 'BEGIN { exit !(r <= 1.05) }'

symbol_size() {  # symbol_size OBJECT SYMBOL: its size in bytes, from nm
  local hex
  hex=$(nm -S -C --defined-only "$1" |
    awk -v name="$2" '$4 == name || index($4, name "(") == 1 { print $2; exit }')
  echo $((16#${hex:-0}))
}
table=$(symbol_size "$build/libfcs_crc.a" fcs_nibble_table)
report "fcs_nibble_table bytes" "$table"
expect "fcs_nibble_table is not 64 bytes" [ "$table" = 64 ]

# At -Os the compiler may keep the loop in one local function that both entry points
# jump to, so every function of the module is listed, not only the two public ones.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
for level in -O2 -Os; do
  "$compiler" -std=c++20 "$level" -c "$source_dir/src/fcs_crc.cpp" -o "$work/crc$level.o"
  nm -S -C --defined-only "$work/crc$level.o" | sed 's/(anonymous namespace):://' |
    awk '$3 ~ /^[tT]$/ { hex = $2; $1 = $2 = $3 = ""; sub(/^ +/, ""); print hex, $0 }' |
    while read -r hex name; do
      report "code bytes at $level, ${name%%(*}" $((16#$hex))
    done
done

exit $((failures > 0))
