#!/usr/bin/env bash
# Fails unless FCS_CRC_AVX2_FORM=FCS_CRC_AUTO (CMake's AUTO) builds the AVX2 form exactly where it pays: in
# builds optimised for speed, not at -O0 (where it ran at half the portable form's speed)
# nor for size; and unless the program, whose 18 bytes never reach it, carries none of it.
# Usage: check_avx2_choice.sh --work=DIR --source-dir=DIR --program=FILE -- CXX...
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "work source_dir program" "$@"
set -- "${fcs_rest[@]}"
[ "$#" -gt 0 ] || fcs_refuse "needs the C++ compilers to check after --"
fcs_fresh_folder "$work"
failures=0
for cxx in "$@"; do
  for level in -O0 -O1 -O2 -O3 -Os; do
    object="$work/$(basename "$cxx")$level.o"
    "$cxx" -std=c++20 "$level" -DFCS_CRC_AVX2_FORM=FCS_CRC_AUTO -I"$source_dir/src" -c "$source_dir/src/fcs_crc.cpp" -o "$object"
    # Read whole before it is searched: an nm that fails stops the script, where in an if it
    # would read as a build without the form.
    symbols=$(nm "$object") || { echo "check_avx2_choice.sh: 'nm $object' failed" >&2; exit 1; }
    grep -q ' T fcs_update$' <<<"$symbols" ||
      { echo "check_avx2_choice.sh: nm lists no fcs_update in $object" >&2; exit 1; }
    built=no
    if grep -q ' U fcs_avx2_head_and_blocks$' <<<"$symbols"; then
      built=yes
    fi
    case $level in -O0 | -Os) expected=no ;; *) expected=yes ;; esac
    echo "$cxx $level: the AVX2 form chosen: $built"
    [ "$built" = "$expected" ] || { echo "  expected $expected"; failures=$((failures + 1)); }
  done
done
nm -C "$program" >"$work/program.nm" || { echo "check_avx2_choice.sh: 'nm -C $program' failed" >&2; exit 1; }
grep -q ' main$' "$work/program.nm" || { echo "check_avx2_choice.sh: nm lists no main in $program" >&2; exit 1; }
if grep -E 'fcs_avx2_head_and_blocks|fcs_form_avx2|run_lanes' "$work/program.nm"; then
  echo "$program carries the AVX2 form"
  failures=$((failures + 1))
else
  echo "$program carries no AVX2 form"
fi
exit $((failures > 0))
