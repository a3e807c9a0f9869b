#!/usr/bin/env bash
# Fails unless src/fcs_crc.cpp compiles warning-free at every C++ level from C++11, as each
# compiler given takes it (where int is 16 bits too, for avr-g++), unless below C++11 it
# stops at once with a message naming the level it needs, and unless each setting that
# contradicts itself or the target stops it with fcs_crc_config.h's words for it.
# Usage: check_source_levels.sh --source-dir=DIR -- COMPILER[:FLAGS]...
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "source_dir" "$@"
set -- "${fcs_rest[@]}"
[ "$#" -gt 0 ] || fcs_refuse "needs the compilers to check after --"
warnings=(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Werror)
failures=0
# shellcheck source=expect_refused.sh
source "$(dirname "${BASH_SOURCE[0]}")/expect_refused.sh"
for compiler_and_flags in "$@"; do
  compiler=${compiler_and_flags%%:*}
  flags=()
  [ "$compiler" = "$compiler_and_flags" ] || read -ra flags <<<"${compiler_and_flags#*:}"
  # avr-g++ 5.4 knows C++17 by its draft name. Only a compiler that refuses the level itself
  # is checked at fewer: one that fails otherwise stops the script.
  levels="c++11 c++14 c++17 c++20"
  if ! said=$("$compiler" -std=c++20 -x c++ -fsyntax-only /dev/null 2>&1); then
    [[ $said == *-std=c++20* ]] ||
      { echo "check_source_levels.sh: '$compiler -std=c++20' failed, and not for want of the level: $said" >&2; exit 1; }
    levels="c++11 c++14 c++1z"
  fi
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
  # settings|the words they are refused with|where: any, not-x86-64, avr, not-avr or no-lpmx.
  # The names before 3.7 are read as the new ones, and refused beside a new one that says
  # otherwise.
  contradictions=(
    "-DFCS_CRC_STREAMS=2|FCS_CRC_STREAMS is 0 or 1|any"
    "-DFCS_CRC_LANES=2|FCS_CRC_STREAMS is 0 or 1|any"
    "-DFCS_CRC_LANES=1 -DFCS_CRC_STREAMS=0|FCS_CRC_LANES is FCS_CRC_STREAMS's old name|any"
    "-DFCS_CRC_SIMD=3|FCS_CRC_AVX2_FORM is 0 (none), 1 (always) or FCS_CRC_AUTO|any"
    "-DFCS_CRC_SIMD=2 -DFCS_CRC_AVX2_FORM=0|FCS_CRC_SIMD is FCS_CRC_AVX2_FORM's old name|any"
    "-DFCS_CRC_FUSED_BYTE_STEP=2|FCS_CRC_FUSED_BYTE_STEP is 0 or 1|any"
    "-DFCS_CRC_AVX2_FORM=3|FCS_CRC_AVX2_FORM is 0 (none), 1 (always) or FCS_CRC_AUTO|any"
    "-DFCS_CRC_AVR_TABLE_IN_SRAM=2|FCS_CRC_AVR_TABLE_IN_SRAM is 0 (flash) or 1 (SRAM)|any"
    "-DFCS_CRC_AVX2_FORM=1|is for x86-64 under GCC or clang alone|not-x86-64"
    "-DFCS_NIBBLE_TABLE_ATTRIBUTES=|places fcs_nibble_table, not FCS_NIBBLE_TABLE_ATTRIBUTES|avr"
    "-DFCS_CRC_AVR_ASSEMBLY=2|FCS_CRC_AVR_ASSEMBLY is 0 (the C++ byte step) or 1|any"
    "-DFCS_CRC_AVR_ASSEMBLY=1|needs an AVR core with lpm Rd, Z+|no-lpmx"
    "-DFCS_CRC_AVR_TABLE_IN_SRAM=1|is for AVR: elsewhere FCS_NIBBLE_TABLE_ATTRIBUTES|not-avr"
  )
  macros=$("$compiler" "${flags[@]}" -dM -E -x c++ /dev/null) ||
    { echo "check_source_levels.sh: '$compiler ${flags[*]} -dM -E' failed" >&2; exit 1; }
  for contradiction in "${contradictions[@]}"; do
    IFS='|' read -r setting words where <<<"$contradiction"
    read -ra settings <<<"$setting"
    case $where in
      not-x86-64) ! grep -q '__x86_64__' <<<"$macros" || continue ;;
      avr) grep -q '__AVR__' <<<"$macros" || continue ;;
      not-avr) ! grep -q '__AVR__' <<<"$macros" || continue ;;
      no-lpmx) ! grep -q '__AVR_HAVE_LPMX__' <<<"$macros" || continue ;;
    esac
    expect_refused "$compiler ${flags[*]} $setting" "$words" "$compiler" "${flags[@]}" "${settings[@]}" \
      -std=c++11 -I"$source_dir/src" -fsyntax-only "$source_dir/src/fcs_crc.cpp"
  done
  expect_refused "$compiler ${flags[*]} -std=c++98" 'fcs_crc.cpp is C++11 or later' "$compiler" \
    "${flags[@]}" -std=c++98 -I"$source_dir/src" -fsyntax-only "$source_dir/src/fcs_crc.cpp"
done
exit $((failures > 0))
