#!/usr/bin/env bash
# Fails unless the module's source, compiled as another build would copy it in, needs nothing
# from the C++ run time: under each C++ compiler, at every optimisation level, with exceptions
# on and off, its object names no C++ run-time symbol, and a C program linked by the C
# compiler alone runs on it and prints the check value. On x86-64 the same holds with the
# AVX2 form built in, its source compiled with the same flags.
# Usage: check_no_cxx_runtime.sh --work=DIR --source-dir=DIR --cc=CC -- CXX...
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "work source_dir cc" "$@"
set -- "${fcs_rest[@]}"
[ "$#" -gt 0 ] || fcs_refuse "needs the C++ compilers to check after --"
fcs_fresh_folder "$work"
"$cc" -std=c99 -I"$source_dir/src" -c "$source_dir/tests/consumer_c/main.c" -o "$work/main.o"

check() {  # check CXX LEVEL EXCEPTIONS [MODULE_FLAG]: prints one line, fails on a finding
  local name object output
  name="$(basename "$1")$2$3${4:+avx2}"
  object="$work/$name.o"
  local objects=("$object")
  "$1" -std=c++20 "$2" "$3" ${4:+"$4"} -c "$source_dir/src/fcs_crc.cpp" -o "$object"
  if [ -n "${4:-}" ]; then
    objects+=("$work/$name.avx2.o")
    "$1" -std=c++20 "$2" "$3" "$4" -c "$source_dir/src/fcs_crc_avx2.cpp" -o "${objects[1]}"
  fi
  # Mangled names, the exception ABI, the personality routine and the unwinder.
  local needed
  needed=$(nm -u "${objects[@]}") || { echo "$1 $2 $3 ${4:-}: nm cannot read the object"; return 1; }
  if grep -E ' (_Z|__cxa_|__gxx_|_Unwind_)' <<<"$needed"; then
    echo "$1 $2 $3 ${4:-}: the object needs the C++ run time"
    return 1
  fi
  "$cc" "$work/main.o" "${objects[@]}" -o "$work/$name"
  output=$("$work/$name")
  [ "$output" = CBF43926 ] || { echo "$1 $2 $3 ${4:-}: printed $output"; return 1; }
  echo "$1 $2 $3 ${4:-}: needs no C++ run time"
}

pids=()
for cxx in "$@"; do
  for level in -O0 -O1 -O2 -O3 -Os; do
    for exceptions in -fexceptions -fno-exceptions; do
      check "$cxx" "$level" "$exceptions" &
      pids+=($!)
      if [ "$(uname -m)" = x86_64 ]; then
        check "$cxx" "$level" "$exceptions" -DFCS_CRC_AVX2_FORM=1 &
        pids+=($!)
      fi
    done
  done
done
failures=0
for pid in "${pids[@]}"; do
  wait "$pid" || failures=$((failures + 1))
done
exit $((failures > 0))
