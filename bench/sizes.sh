#!/usr/bin/env bash
# Prints what the CRC module costs in bytes of code and of table, function by function, at -Os
# and -O2 on each target, beside the textbook nibble loop and the 256-entry byte-table CRC-32,
# as a Markdown table. Fails
# if fcs_nibble_table is not 64 bytes, or if computing an FCS costs more code and table than
# 192 bytes on a Cortex-M0+ at -Os or 320 bytes on a Cortex-M3 or M4 at -O2.
# Usage: bench/sizes.sh   (needs Debian's g++, g++-arm-linux-gnueabihf, g++-s390x-linux-gnu
#                          and gcc-arm-none-eabi with libstdc++-arm-none-eabi-newlib)
# SPDX-License-Identifier: MIT
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, tool prefix, target flags
targets=(
  "cortex-m0plus arm-none-eabi- -mcpu=cortex-m0plus -mthumb"
  "cortex-m3 arm-none-eabi- -mcpu=cortex-m3 -mthumb"
  "cortex-m4 arm-none-eabi- -mcpu=cortex-m4 -mthumb"
  "arm-linux-gnueabihf arm-linux-gnueabihf-"
  "s390x s390x-linux-gnu-"
  "x86-64 -"
)
common=(-std=c++20 -fno-exceptions -fno-rtti -ffunction-sections -fdata-sections
        -I"$root/src" -I"$root/bench")

# Sizes of the defined functions and data of an object, one "COLUMN NAME BYTES" line each.
sizes() {  # sizes NM COLUMN OBJECT
  "$1" -S -C --defined-only "$3" | sed 's/(anonymous namespace):://; s/peers:://; s/unsigned int //; s/<[^ ]*//' |
    awk -v column="$2" 'NF >= 4 { name = $4; sub(/\(.*/, "", name); print column, name, $2 }' |
    while read -r column name hex; do echo "$column $name $((16#$hex))"; done
}

columns=()
for target in "${targets[@]}"; do
  read -r name prefix flags <<<"$target"
  prefix=${prefix%-}
  prefix=${prefix:+$prefix-}
  read -ra target_flags <<<"${flags:-}"
  for level in -Os -O2; do
    column="$name $level"
    columns+=("$column")
    object=$work/${name}${level}
    "${prefix}g++" "${common[@]}" "${target_flags[@]}" "$level" -c "$root/src/fcs_crc.cpp" -o "$object.o"
    "${prefix}g++" "${common[@]}" "${target_flags[@]}" "$level" -c "$root/bench/peer_crcs.cpp" \
      -o "$object.peer.o"
    # What a build that computes FCS values links: the entry points, what they reach, and
    # the table; the linker drops fcs_combine and what only it uses.
    mapfile -t entries < <("${prefix}nm" --defined-only "$object.o" |
      awk '$3 ~ /fcs_(compute|update)/ { print "-u"; print $3 }')
    "${prefix}ld" -r --gc-sections "${entries[@]}" "$object.o" -o "$object.kept.o"
    sizes "${prefix}nm" "${column// /_}" "$object.o" >>"$work/module"
    sizes "${prefix}nm" "${column// /_}" "$object.kept.o" >>"$work/kept"
    sizes "${prefix}nm" "${column// /_}" "$object.peer.o" >>"$work/peer"
  done
done

awk -v columns="$(printf '%s\n' "${columns[@]}" | tr ' ' _ | paste -sd ' ')" '
  BEGIN {
    # The entry points first, then what they reach, then the join and the table.
    count = split("fcs_compute fcs_update fold_bytes fold_lanes multiply x_to_the_8_times fcs_combine fcs_combine_operator fcs_combine_apply", names, " ")
    for (n = 1; n <= count; n++) seen[names[n]] = 1
  }
  FILENAME ~ /module$/ {
    module[$1, $2] = $3; module_total[$1] += $3; present[$2] = 1
    if (!seen[$2]++) names[++count] = $2
  }
  FILENAME ~ /kept$/ { kept_total[$1] += $3 }
  FILENAME ~ /peer$/ {
    if ($2 == "byte_table") bytewise_table[$1] = $3
    else if ($2 == "nibble_table") nibble_table[$1] = $3
    else if ($2 ~ /^bytewise/) bytewise_code[$1] += $3
    else if ($2 ~ /^nibble/) nibble_code[$1] += $3
  }
  function row(label, values,    line, c) {
    line = "| " label " |"
    for (c = 1; c <= ncolumns; c++) line = line " " values[column[c]] " |"
    print line
  }
  END {
    ncolumns = split(columns, column, " ")
    header = "| bytes |"; rule = "|---|"
    for (c = 1; c <= ncolumns; c++) {
      label = column[c]; gsub(/_/, " ", label); header = header " " label " |"; rule = rule "---:|"
    }
    print header; print rule
    for (n = 1; n <= count; n++) {
      if (!(names[n] in present)) continue
      for (c = 1; c <= ncolumns; c++) cell[column[c]] = ((column[c], names[n]) in module) ? module[column[c], names[n]] : "-"
      row("`" names[n] "`", cell)
    }
    row("**computing an FCS** (`fcs_compute`, `fcs_update`, what they reach, the table)", kept_total)
    row("**the whole module**, `fcs_combine` included", module_total)
    for (c = 1; c <= ncolumns; c++) {
      nibble_total[column[c]] = nibble_code[column[c]] + nibble_table[column[c]]
      bytewise_total[column[c]] = bytewise_code[column[c]] + bytewise_table[column[c]]
    }
    row("**`nibble_conventional` in all** (code and its 64-byte table)", nibble_total)
    row("`bytewise_256` code", bytewise_code)
    row("**`bytewise_256` in all** (code and its 1 KiB table)", bytewise_total)
  }' "$work/module" "$work/kept" "$work/peer"

failures=0
while read -r column name bytes; do
  if [ "$name" = fcs_nibble_table ] && [ "$bytes" != 64 ]; then
    echo "sizes.sh: fcs_nibble_table is $bytes bytes for $column, not 64" >&2
    failures=$((failures + 1))
  fi
done <"$work/module"
# The budgets for computing an FCS, in bytes of code and table.
for column_and_budget in cortex-m0plus_-Os:192 cortex-m3_-O2:320 cortex-m4_-O2:320; do
  column=${column_and_budget%:*} budget=${column_and_budget#*:}
  cost=$(awk -v column="$column" '$1 == column { total += $3 } END { print total + 0 }' "$work/kept")
  if [ "$cost" -gt "$budget" ]; then
    echo "sizes.sh: computing an FCS costs $cost bytes for ${column/_/ }, over $budget" >&2
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
