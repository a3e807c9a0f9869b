#!/usr/bin/env bash
# Fails unless src/fcs_crc.cpp compiles warning-free at every C++ level from C++11, as each
# compiler given takes it (where int is 16 bits too, for avr-g++), and unless below C++11 it
# stops at once with a message naming the level it needs.
# Usage: check_source_levels.sh SOURCE_DIR COMPILER[:FLAGS]...
# SPDX-License-Identifier: MIT
set -euo pipefail
source_dir=$1
shift
warnings=(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror)
failures=0
for compiler_and_flags in "$@"; do
  compiler=${compiler_and_flags%%:*}
  flags=()
  [ "$compiler" = "$compiler_and_flags" ] || read -ra flags <<<"${compiler_and_flags#*:}"
  # avr-g++ 5.4 knows C++17 by its draft name.
  levels="c++11 c++14 c++17 c++20"
  "$compiler" -std=c++20 -x c++ -fsyntax-only /dev/null 2>/dev/null || levels="c++11 c++14 c++1z"
  for level in $levels; do
    for optimisation in -Os -O2; do
      if "$compiler" "${flags[@]}" -std="$level" "$optimisation" "${warnings[@]}" -I"$source_dir/src" \
        -c "$source_dir/src/fcs_crc.cpp" -o /dev/null; then
        echo "$compiler ${flags[*]} -std=$level $optimisation: clean"
      else
        failures=$((failures + 1))
      fi
    done
  done
  if diagnostics=$("$compiler" "${flags[@]}" -std=c++98 -I"$source_dir/src" -fsyntax-only \
    "$source_dir/src/fcs_crc.cpp" 2>&1); then
    echo "$compiler: compiled as C++98, but must not"
    failures=$((failures + 1))
  elif ! grep -q 'fcs_crc.cpp is C++11 or later' <<<"$diagnostics"; then
    echo "$compiler: C++98 refused without naming the level it needs:"
    echo "$diagnostics"
    failures=$((failures + 1))
  else
    echo "$compiler -std=c++98: refused, naming C++11"
  fi
done
exit $((failures > 0))
