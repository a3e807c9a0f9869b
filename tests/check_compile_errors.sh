#!/usr/bin/env bash
# Fails unless each refused call in SOURCE stops compilation with the message that says what
# to write instead, and unless fcs_crc.hpp below C++20 stops at once, naming fcs_crc.h.
# Usage: check_compile_errors.sh CXX INCLUDE_DIR SOURCE
# SPDX-License-Identifier: MIT
set -euo pipefail
compiler=$1 include=$2 source=$3
compile() { "$compiler" -fsyntax-only -I"$include" "$@" 2>&1; }

failures=0
expect_error() {  # expect_error DESCRIPTION PATTERN COMPILER_ARGUMENTS...
  local diagnostics
  if diagnostics=$(compile "${@:3}"); then
    echo "compiled, but must not: $1"
    failures=$((failures + 1))
  elif ! grep -q -- "$2" <<<"$diagnostics"; then
    echo "refused without saying what to write instead: $1"
    echo "$diagnostics"
    failures=$((failures + 1))
  else
    echo "refused: $1"
  fi
}

compile -std=c++20 -DCASE=0 "$source" || { echo "the control case does not compile"; exit 1; }
cases=$(grep -cE '^#elif CASE == [0-9]+$' "$source")
for case in $(seq 1 "$cases"); do
  call=$(awk -v head="#elif CASE == $case" '$0 == head { taking = 1; next }
    /^#/ { taking = 0 } taking { sub(/^ +/, ""); printf "%s ", $0 }' "$source")
  expect_error "$call" \
    'std::string_view{text}' -std=c++20 -DCASE="$case" "$source"
done
for standard in c++17 c++14; do
  expect_error "fcs_crc.hpp under -std=$standard" '#error.*include fcs_crc.h' \
    -std="$standard" -x c++ - <<<'#include "fcs_crc.hpp"'
done
exit $((failures > 0))
