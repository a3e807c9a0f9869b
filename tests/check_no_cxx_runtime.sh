#!/usr/bin/env bash
# Fails unless the module's source, compiled as another build would copy it in, needs nothing
# from the C++ run time: under each C++ compiler, at every optimisation level, with exceptions
# on and off, its object names no C++ run-time symbol, and a C program linked by the C
# compiler alone runs on it and prints the check value.
# Usage: check_no_cxx_runtime.sh WORK_DIR SOURCE_DIR CC CXX...
# SPDX-License-Identifier: MIT
set -euo pipefail
work=$1 source_dir=$2 cc=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
"$cc" -std=c99 -I"$source_dir/src" -c "$source_dir/tests/consumer_c/main.c" -o "$work/main.o"

check() {  # check CXX LEVEL EXCEPTIONS: prints one line, fails on a finding
  local name object output
  name="$(basename "$1")$2$3"
  object="$work/$name.o"
  "$1" -std=c++20 "$2" "$3" -c "$source_dir/src/fcs_crc.cpp" -o "$object"
  # Mangled names, the exception ABI, the personality routine and the unwinder.
  if nm -u "$object" | grep -E ' (_Z|__cxa_|__gxx_|_Unwind_)'; then
    echo "$1 $2 $3: the object needs the C++ run time"
    return 1
  fi
  "$cc" "$work/main.o" "$object" -o "$work/$name"
  output=$("$work/$name")
  [ "$output" = CBF43926 ] || { echo "$1 $2 $3: printed $output"; return 1; }
  echo "$1 $2 $3: needs no C++ run time"
}

pids=()
for cxx in "$@"; do
  for level in -O0 -O1 -O2 -O3 -Os; do
    for exceptions in -fexceptions -fno-exceptions; do
      check "$cxx" "$level" "$exceptions" &
      pids+=($!)
    done
  done
done
failures=0
for pid in "${pids[@]}"; do
  wait "$pid" || failures=$((failures + 1))
done
exit $((failures > 0))
