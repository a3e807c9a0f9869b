#!/usr/bin/env bash
# Times fcs_compute against zlib's crc32() at many sizes (bench/versus_zlib.cpp) and prints, per
# size, zlib's time over the module's: the median of ROUNDS ratios (9) at each of 8 placements
# of the input, at the worst placement, with that placement's best ns per call of each. The
# sizes are the program's own sweep, which holds one byte below, at and one above each size
# where fcs_compute changes path, written from the module's constants, and any SIZE given.
# Headed by the build type, compiler and processor, by vendor, family and model as
# throughput.sh names it, and followed by a summary: how many sizes fall below 1.0, the lowest
# ratio and where, and the ratios at 594 and 1518 bytes.
#
# It holds to no limit: the ratio to zlib moves with the processor more than any other peer's.
# It exits 0 wherever it measured, and fails only where it could not: a build that does not
# configure or build, an unreadable /proc/cpuinfo or module object, no taskset to pin with, a
# program that fails (as it does where the two disagree on a CRC), or a table without a size it
# asked for.
# Pinned by taskset to the last core this process may run on, as throughput.sh is: run it as
# taskset -c CORE bench/versus_zlib.sh BUILD_DIR to choose a quiet one.
# Usage: bench/versus_zlib.sh BUILD_DIR [ROUNDS [SIZE...]]
# SPDX-License-Identifier: MIT
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_script=versus_zlib.sh
source "$(dirname "${BASH_SOURCE[0]}")/host.sh"
usage="Usage: bench/versus_zlib.sh BUILD_DIR [ROUNDS [SIZE...]]"

[ "$#" -ge 1 ] || fcs_refuse "needs the build folder ($usage)"
build=$1
rounds=${2:-9}
given=("${@:3}")
[[ $rounds =~ ^[1-9][0-9]{0,2}$ ]] || fcs_refuse "ROUNDS must be a number from 1 to 999, not '$rounds' ($usage)"
largest=1048576
for size in "${given[@]}"; do
  if ! [[ $size =~ ^[1-9][0-9]{0,6}$ ]] || ((size > largest)); then
    fcs_refuse "a SIZE is a number of bytes from 1 to $largest, not '$size' ($usage)"
  fi
done
fcs_build_folder "$build"
started=$SECONDS

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The program is built only where a build asks for the benchmarks: this build is asked.
cmake -S "$bench_dir/.." -B "$build" -DFCS_BUILD_BENCHMARK=ON >/dev/null ||
  { echo "versus_zlib.sh: configuring $build with the benchmarks failed" >&2; exit 1; }
cmake --build "$build" --target versus_zlib >/dev/null ||
  { echo "versus_zlib.sh: building versus_zlib in $build failed" >&2; exit 1; }
program=$build/bench/versus_zlib
[ -x "$program" ] || { echo "versus_zlib.sh: the build made no $program" >&2; exit 1; }

sizes=("${given[@]}")

cache=$build/CMakeCache.txt
cache_lines=$(<"$cache") || { echo "versus_zlib.sh: $cache cannot be read" >&2; exit 1; }
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' <<<"$cache_lines")
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' <<<"$cache_lines")
[ -n "$compiler" ] || { echo "versus_zlib.sh: $cache names no CMAKE_CXX_COMPILER" >&2; exit 1; }
# Each tool's output is read whole, once: a reader that stops early on a pipe could kill its
# writer, and a failure inside an echo's words would pass unseen.
machine=$(uname -m)
compiler_version=$("$compiler" --version) ||
  { echo "versus_zlib.sh: '$compiler --version' failed" >&2; exit 1; }
fcs_read_processor
avx2=without
if $has_avx2; then
  avx2=with
fi
# Whether the build has the AVX2 form, its module's object says.
fcs_read_module_symbols "$build"
form="without the AVX2 form"
if grep -q ' T fcs_form_avx2$' <<<"$module_symbols"; then
  form="with the AVX2 form"
fi
fcs_read_core

echo "Build type ${build_type:-(none)} $form, ${compiler_version%%$'\n'*}, $machine," \
  "$processor (\"$model_name\"), $avx2 AVX2; pinned to core $core."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! taskset -c "$core" "$program" --rounds="$rounds" --sweep "${sizes[@]}" >"$work/table" 2>"$work/errors"; then
  cat "$work/errors" >&2
  echo "versus_zlib.sh: $program failed, so there is nothing to report" >&2
  exit 1
fi
table=$(<"$work/table")
echo "$table"

# Every size asked for is in the table, once, with its figures: a short table is no measurement.
measured=$(awk '/^ *[0-9]/ { if (NF != 5 || $2 + 0 <= 0 || seen[$1]++) exit 1; print $1 }' <<<"$table") ||
  { echo "versus_zlib.sh: the table has a malformed or repeated line" >&2; exit 1; }
# The sizes asked for, as the program lists them: its sweep and those given.
asked=$("$program" --sweep --list "${sizes[@]}") || { echo "versus_zlib.sh: $program --list failed" >&2; exit 1; }
[ -n "$asked" ] || { echo "versus_zlib.sh: $program lists no sizes" >&2; exit 1; }
missing=$(comm -23 <(sort -u <<<"$asked") <(sort -u <<<"$measured"))
[ -z "$missing" ] || { echo "versus_zlib.sh: the table lacks sizes $(tr '\n' ' ' <<<"$missing")" >&2; exit 1; }

echo
awk -v processor="$processor" '
  /^ *[0-9]/ {
    count++
    ratio[$1] = $2
    if ($2 < 1.0) { below++; where = where " " $1 }
    if (lowest == "" || $2 < lowest) { lowest = $2; at = $1; placement = $5 }
  }
  END {
    printf "On %s, %d sizes: %d below 1.0 at the worst placement%s.\n", processor, count,
      below, below ? " (" substr(where, 2) ")" : ""
    printf "Lowest: %.3f at %d bytes, placement %d. At 594 bytes: %.3f; at 1518 bytes: %.3f.\n",
      lowest, at, placement, ratio[594], ratio[1518]
  }' <<<"$table"
echo "Measured in $((SECONDS - started)) s, building included."
