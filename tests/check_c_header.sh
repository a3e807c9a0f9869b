#!/usr/bin/env bash
# Fails unless fcs_crc.h compiles on its own, warning-free, as every C standard from C99 and
# every C++ standard from C++98.
# Usage: check_c_header.sh CC CXX HEADER
# SPDX-License-Identifier: MIT
set -euo pipefail
cc=$1 cxx=$2 header=$3
failures=0
for language in "$cc c c99 c11 c17" "$cxx c++ c++98 c++03 c++11 c++14 c++17 c++20"; do
  read -r compiler kind standards <<<"$language"
  for standard in $standards; do
    if "$compiler" -x "$kind" -std="$standard" -Wall -Wextra -pedantic -Werror -fsyntax-only "$header"; then
      echo "clean as $standard"
    else
      failures=$((failures + 1))
    fi
  done
done
exit $((failures > 0))
