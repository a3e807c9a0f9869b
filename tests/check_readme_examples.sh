#!/usr/bin/env bash
# Fails unless every fenced C and C++ block of the README compiles warning-free as it stands:
# each block's #include lines first, then the prelude of what it works on, then the rest as a
# function's body. C blocks compile as C99 and as C++98, C++ blocks as C++20. With
# --target=avr, the blocks fenced as C for AVR (```c avr) alone, for the ATmega2560, whose
# flash passes 64 KiB; with --target=host, every other.
# Usage: check_readme_examples.sh --work=DIR --cc=CC --cxx=CXX --include=DIR --prelude=DIR
#          --readme=FILE --target=host|avr
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "work cc cxx include prelude readme target" "$@"
case $target in
  host) fences='^```(c|cpp)$' target_flags=() ;;
  avr) fences='^```c avr$' target_flags=(-mmcu=atmega2560) ;;
  *) fcs_refuse "--target is host or avr, not '$target'" ;;
esac
fcs_fresh_folder "$work"
warnings=(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror)

# Each block to a file of its own: c_N.c or cpp_N.cpp, numbered in the README's order.
awk -v work="$work" -v fences="$fences" '
  $0 ~ fences { language = $0 ~ /^```cpp/ ? "cpp" : "c"; file = sprintf("%s/%s_%d.%s", work, language, ++n, language); next }
  /^```/ { file = ""; next }
  file != "" { print > file }' "$readme"

wrap() {  # wrap BLOCK PRELUDE: the block as a translation unit
  grep -E '^#include' "$1" || true
  printf '#include "%s"\n\nint readme_example(void);\nint readme_example(void) {\n' "$2"
  grep -vE '^#include' "$1"
  printf '    return 0;\n}\n'
}

blocks=0 failures=0
for block in "$work"/c_*.c "$work"/cpp_*.cpp; do
  [ -e "$block" ] || continue
  blocks=$((blocks + 1))
  case $block in
    *.c)
      wrap "$block" "$prelude/readme_prelude.h" >"$block.unit"
      builds=("$cc -x c -std=c99" "$cxx -x c++ -std=c++98 -Wold-style-cast") ;;
    *.cpp)
      wrap "$block" "$prelude/readme_prelude.hpp" >"$block.unit"
      builds=("$cxx -x c++ -std=c++20") ;;
  esac
  for build in "${builds[@]}"; do
    read -ra command <<<"$build"
    if "${command[@]}" "${target_flags[@]}" "${warnings[@]}" -I"$include" -c "$block.unit" -o "$block.o"; then
      echo "$(basename "$block") builds clean: ${command[*]}"
    else
      echo "$(basename "$block") does not build clean: ${command[*]}"
      cat -n "$block.unit"
      failures=$((failures + 1))
    fi
  done
done
[ "$blocks" -gt 0 ] || { echo "no block for $target in $readme"; exit 1; }
exit $((failures > 0))
