#!/usr/bin/env bash
# Fails unless each refused call in SOURCE stops compilation with the words its case expects,
# which say what to write instead, and unless fcs_crc.hpp below C++20 stops at once, naming
# fcs_crc.h.
# Usage: check_compile_errors.sh CXX INCLUDE_DIR SOURCE
# SPDX-License-Identifier: MIT
set -euo pipefail
compiler=$1 include=$2 source=$3
compile() { "$compiler" -fsyntax-only -I"$include" "$@" 2>&1; }

failures=0
# shellcheck source=expect_refused.sh
source "$(dirname "${BASH_SOURCE[0]}")/expect_refused.sh"
expect_error() {  # expect_error DESCRIPTION PATTERN COMPILER_ARGUMENTS...
  expect_refused "$1" "$2" compile "${@:3}"
}

compile -std=c++20 -DCASE=0 "$source" || { echo "the control case does not compile"; exit 1; }
# Each case is a line '#elif CASE == N  // expect: WORDS', followed by its call.
while IFS=$'\t' read -r case words; do
  call=$(awk -v head="#elif CASE == $case " 'index($0, head) == 1 { taking = 1; next }
    /^#/ { taking = 0 } taking { sub(/^ +/, ""); printf "%s ", $0 }' "$source")
  expect_error "$call" "$words" -std=c++20 -DCASE="$case" "$source"
done < <(sed -nE 's|^#elif CASE == ([0-9]+) +// expect: (.*)$|\1\t\2|p' "$source")
[ "$(grep -c '^#elif CASE == ' "$source")" -gt 0 ] || { echo "no cases in $source"; exit 1; }
for standard in c++17 c++14; do
  expect_error "fcs_crc.hpp under -std=$standard" 'include fcs_crc.h' \
    -std="$standard" -x c++ - <<<'#include "fcs_crc.hpp"'
done
exit $((failures > 0))
