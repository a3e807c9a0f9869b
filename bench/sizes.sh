#!/usr/bin/env bash
# Prints what the CRC module costs in bytes of code and table on each target and compiler, at
# -Os and -O2, beside the textbook nibble loop and the 256-entry byte-table CRC-32, as a
# Markdown table: one row per target and level, each function compiled into a section of its
# own. An object's bytes are its symbols' and those of every section of code or data that holds
# none (the constants a compiler makes for itself). It fails, naming the row, if for any row
# it prints
# - fcs_nibble_table is not 64 bytes;
# - computing an FCS (fcs_compute, fcs_update, what they reach and the table: the bold column)
#   costs more than the row's budget, or the row has no budget. The budgets, in bytes:
#     -Os: 192 on Cortex-M0+, M3 and M4 (GCC and clang), RISC-V (RV32IMC, RV32EC, with Zba),
#          32-bit ARM Linux and x86-64 Linux; 256 on s390x Linux; 320 on AVR ATmega328P;
#          21000 on x86-64 Linux with AVX2;
#     -O2: 320 on Cortex-M0+, M3 and M4 under GCC, 400 under clang; 400 on RISC-V, AVR and
#          32-bit ARM Linux; 600 on s390x Linux; 2400 on x86-64 Linux; 26000 with AVX2;
#   so that an x86-64 build for size that compiled the 8 streams (1.2 KB more) fails;
# - the AVX2 form's size under g++, in KB to a tenth, is not what the README (at -O2) and
#   docs/measurements.md (at -Os and -O2) say;
# - on the AVX2 rows, the AVX2 form takes more than 24000 bytes of code and data, or its
#   constant powers more than 108;
# - the module's object code (objdump -d of fcs_crc.cpp, and of fcs_crc_avx2.cpp on the AVX2
#   rows) is not the same at every C++ level from C++11 to the newest the compiler knows:
#   -std=c++11, c++14, c++17 (c++1z where the compiler lacks the name) and c++20 (where it
#   knows it; avr-g++ 5.4 does not); it names the levels whose code differs from C++11's. The
#   proofs that run from C++14 on must not change what a build compiles, and a build takes any
#   level it is given: CMake builds the module at the compiler's own, C++17 under g++ 12 and
#   C++14 under clang++ 14. No difference is excused, AVR's included.
# Usage: bench/sizes.sh   (needs Debian's g++, g++-arm-linux-gnueabihf, g++-s390x-linux-gnu,
#                          gcc-arm-none-eabi with libnewlib-arm-none-eabi, clang,
#                          gcc-riscv64-unknown-elf with picolibc, gcc-avr with avr-libc)
# SPDX-License-Identifier: MIT
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
[ "$#" -le 0 ] || fcs_refuse "takes no arguments (Usage: bench/sizes.sh)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

newlib=(-isystem /usr/include/newlib)
# name|C++ compiler|C compiler|binutils prefix|C++ level|target flags|the linker's own flags|
# the module's flags, which with FCS_CRC_AVX2_FORM add the AVX2 form
targets=(
  "Cortex-M0+ GCC|arm-none-eabi-g++|arm-none-eabi-gcc|arm-none-eabi-|-std=c++20|-mcpu=cortex-m0plus -mthumb"
  "Cortex-M3 GCC|arm-none-eabi-g++|arm-none-eabi-gcc|arm-none-eabi-|-std=c++20|-mcpu=cortex-m3 -mthumb"
  "Cortex-M4 GCC|arm-none-eabi-g++|arm-none-eabi-gcc|arm-none-eabi-|-std=c++20|-mcpu=cortex-m4 -mthumb"
  "Cortex-M0+ clang|clang++|clang|arm-none-eabi-|-std=c++20|--target=thumbv6m-none-eabi -mcpu=cortex-m0plus -mthumb -mfloat-abi=soft ${newlib[*]}"
  "Cortex-M3 clang|clang++|clang|arm-none-eabi-|-std=c++20|--target=thumbv7m-none-eabi -mcpu=cortex-m3 -mthumb -mfloat-abi=soft ${newlib[*]}"
  "Cortex-M4 clang|clang++|clang|arm-none-eabi-|-std=c++20|--target=thumbv7em-none-eabi -mcpu=cortex-m4 -mthumb -mfloat-abi=soft ${newlib[*]}"
  "RISC-V RV32IMC|riscv64-unknown-elf-g++|riscv64-unknown-elf-gcc|riscv64-unknown-elf-|-std=c++11|--specs=picolibc.specs -march=rv32imc -mabi=ilp32|-m elf32lriscv"
  "RISC-V RV32EC|riscv64-unknown-elf-g++|riscv64-unknown-elf-gcc|riscv64-unknown-elf-|-std=c++11|--specs=picolibc.specs -march=rv32ec -mabi=ilp32e|-m elf32lriscv"
  "RISC-V RV32IMC with Zba|riscv64-unknown-elf-g++|riscv64-unknown-elf-gcc|riscv64-unknown-elf-|-std=c++11|--specs=picolibc.specs -march=rv32imc_zba -mabi=ilp32|-m elf32lriscv"
  "AVR ATmega328P|avr-g++|avr-gcc|avr-|-std=gnu++11|-mmcu=atmega328p"
  "32-bit ARM Linux|arm-linux-gnueabihf-g++|arm-linux-gnueabihf-gcc|arm-linux-gnueabihf-|-std=c++20|"
  "s390x Linux|s390x-linux-gnu-g++|s390x-linux-gnu-gcc|s390x-linux-gnu-|-std=c++20|"
  "x86-64 Linux|g++|gcc||-std=c++20|"
  "x86-64 Linux with AVX2|g++|gcc||-std=c++20|||-DFCS_CRC_AVX2_FORM=1"
)
sections=(-ffunction-sections -fdata-sections)

# The bytes of every defined function and datum of OBJECT, summed, or those matching PATTERN.
# Without a pattern, also the sections of code or data that hold no symbol: the constants a
# compiler makes for itself, such as the AVX2 form's vectors in .rodata.cst32, have no name.
# Each runs in a command substitution, where set -e does not hold: a tool that fails returns
# its failure by hand, naming the tool, so that no row is summed from what it could not read.
bytes_of() {  # bytes_of NM OBJECT [PATTERN]
  local symbols named unnamed=0
  symbols=$("$1" -S --defined-only "$2") || { echo "sizes.sh: '$1 -S --defined-only $2' failed" >&2; return 1; }
  named=$(awk -v pattern="${3:-.}" 'NF == 4 && $4 ~ pattern { print $2 }' <<<"$symbols" | sum_of_hex) || return
  if [ -z "${3:-}" ]; then
    unnamed=$(unnamed_bytes "${1%nm}objdump" "$2") || return
  fi
  echo $((named + unnamed))
}
unnamed_bytes() {  # unnamed_bytes OBJDUMP OBJECT
  local headers symbols
  headers=$("$1" -h "$2") || { echo "sizes.sh: '$1 -h $2' failed" >&2; return 1; }
  symbols=$("$1" -t "$2") || { echo "sizes.sh: '$1 -t $2' failed" >&2; return 1; }
  { awk '$2 ~ /^\.(text|rodata|data|bss|progmem|sdata|srodata|sbss)/ { print "section", $2, $3 }' <<<"$headers"
    awk -F'\t' 'NF == 2 { n = split($1, head, " "); split($2, tail, " ")
                          if (tail[1] !~ /^0+$/) print "named", head[n] }' <<<"$symbols"
  } | awk '$1 == "section" { size[$2] = $3 } $1 == "named" { named[$2] = 1 }
           END { for (section in size) if (!(section in named)) print size[section] }' | sum_of_hex
}
sum_of_hex() {  # sum_of_hex: the sum of the hexadecimal numbers on standard input, one a line
  local total=0 hex
  while read -r hex; do total=$((total + 16#$hex)); done
  echo "$total"
}

# Whether CXX takes -std=LEVEL: a compiler that fails for any other reason stops the script,
# rather than be compared at fewer levels.
knows_level() {  # knows_level CXX LEVEL
  local said
  said=$("$1" -std="$2" -x c++ -fsyntax-only /dev/null 2>&1) && return 0
  [[ $said == *"-std=$2"* ]] && return 1
  echo "sizes.sh: '$1 -std=$2' failed, and not for want of the level: $said" >&2
  exit 1
}

# Compiles the module's sources (fcs_crc.cpp, and fcs_crc_avx2.cpp where the module's flags ask
# for it) at each level from -std=c++11 to the newest the compiler knows, the levels side by
# side, and fails naming those whose objdump -d differs from C++11's.
same_code_at_every_level() {  # same_code_at_every_level NAME OBJDUMP CXX FLAGS...
  local name=$1 objdump=$2 cxx=$3 level source pid failed=0 levels=(c++11 c++14) differing=() differences
  local pids=()
  shift 3
  # avr-g++ 5 knows C++17 as c++1z and no C++20; a compiler that knew no C++17 would fail to
  # compile at c++1z below, rather than be compared at fewer levels.
  if knows_level "$cxx" c++17; then
    levels+=(c++17)
  else
    levels+=(c++1z)
  fi
  if knows_level "$cxx" c++20; then
    levels+=(c++20)
  fi
  for level in "${levels[@]}"; do
    (
      mkdir -p "$work/levels/$level"
      for source in fcs_crc fcs_crc_avx2; do
        if [ "$source" = fcs_crc ] || [ "${#module_flags[@]}" -gt 0 ]; then
          "$cxx" "$@" -std="$level" -I"$root/src" -c "$root/src/$source.cpp" -o "$work/levels/$level/$source.o"
        fi
      done
      # Run in the level's directory, objdump names each object alike at every level.
      cd "$work/levels/$level" && "$objdump" -d ./*.o >../"$level.objdump"
    ) &
    pids+=("$!")
  done
  # Every level is waited for, so that none is still writing when the directory goes.
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  if [ "$failed" != 0 ]; then
    echo "sizes.sh: $name does not compile at every level of ${levels[*]}" >&2
    exit 1
  fi
  for level in "${levels[@]:1}"; do
    cmp -s "$work/levels/c++11.objdump" "$work/levels/$level.objdump" || differing+=("-std=$level")
  done
  if [ "${#differing[@]}" -gt 0 ]; then
    echo "sizes.sh: $name compiles other code at ${differing[*]} than at -std=c++11:" >&2
    differences=$(diff "$work/levels/c++11.objdump" "$work/levels/${differing[0]#-std=}.objdump" || true)
    head -20 <<<"$differences" >&2
    echo "levels" >>"$work/costs"
  fi
  rm -rf "$work/levels"
}

printf '| target, level | `fcs_update` | **computing an FCS** | the whole module | textbook nibble loop | 1 KiB byte table |\n'
printf '|---|---:|---:|---:|---:|---:|\n'
: >"$work/costs"
: >"$work/notes"
for target in "${targets[@]}"; do
  IFS='|' read -r name cxx cc prefix level flags ld_flags module_flags <<<"$target"
  read -ra target_flags <<<"$flags"
  read -ra linker_flags <<<"${ld_flags:-}"
  read -ra module_flags <<<"${module_flags:-}"
  for optimisation in -Os -O2; do
    object=$work/object
    "$cxx" "${target_flags[@]}" "$level" "$optimisation" -fno-exceptions -fno-rtti "${sections[@]}" \
      "${module_flags[@]}" -I"$root/src" -c "$root/src/fcs_crc.cpp" -o "$object.o"
    if [ "${#module_flags[@]}" -gt 0 ]; then
      # The AVX2 form's source joins the module's object, and its powers are counted.
      "$cxx" "${target_flags[@]}" "$level" "$optimisation" -fno-exceptions -fno-rtti "${sections[@]}" \
        "${module_flags[@]}" -I"$root/src" -c "$root/src/fcs_crc_avx2.cpp" -o "$object.avx2.o"
      "${prefix}ld" "${linker_flags[@]}" -r "$object.o" "$object.avx2.o" -o "$object.both.o"
      mv "$object.both.o" "$object.o"
      powers=$(bytes_of "${prefix}nm" "$object.avx2.o" 'fcs_avx2_powers')
      constants=$(unnamed_bytes "${prefix}objdump" "$object.avx2.o")
      form=$(bytes_of "${prefix}nm" "$object.avx2.o" .)
      form=$((form + constants))
      echo "$name $optimisation: the AVX2 form takes $form bytes, of which its powers $powers and the compiler's constants $constants" >>"$work/notes"
      if [ "$powers" -gt 108 ]; then
        echo "sizes.sh: the AVX2 form's powers take $powers bytes for $name $optimisation, over 108" >&2
        echo "table" >>"$work/costs"
      fi
      if [ "$form" -gt 24000 ]; then
        echo "sizes.sh: the AVX2 form takes $form bytes for $name $optimisation, over 24000" >&2
        echo "table" >>"$work/costs"
      fi
    fi
    same_code_at_every_level "$name $optimisation" "${prefix}objdump" "$cxx" "${target_flags[@]}" \
      "$optimisation" -fno-exceptions -fno-rtti "${sections[@]}" "${module_flags[@]}"
    "$cc" "${target_flags[@]}" -std=c99 "$optimisation" "${sections[@]}" -I"$root/bench" \
      -c "$root/bench/peer_crcs.c" -o "$object.peer.o"
    # What a build that computes FCS values links: the entry points, what they reach, and
    # the table; the linker drops fcs_combine and what only it uses.
    "${prefix}ld" "${linker_flags[@]}" -r --gc-sections -u fcs_compute -u fcs_update "$object.o" -o "$object.kept.o"
    table=$(bytes_of "${prefix}nm" "$object.o" '^fcs_nibble_table$')
    if [ "$table" != 64 ]; then
      echo "sizes.sh: fcs_nibble_table is $table bytes for $name $optimisation, not 64" >&2
      echo "table" >>"$work/costs"
    fi
    update=$(bytes_of "${prefix}nm" "$object.o" '^fcs_update$')
    kept=$(bytes_of "${prefix}nm" "$object.kept.o")
    module=$(bytes_of "${prefix}nm" "$object.o")
    nibble=$(bytes_of "${prefix}nm" "$object.peer.o" 'nibble')
    bytewise=$(bytes_of "${prefix}nm" "$object.peer.o" 'byte')
    printf '| %s `%s` | %s | **%s** | %s | %s | %s |\n' "$name" "$optimisation" "$update" "$kept" \
      "$module" "$nibble" "$bytewise"
    echo "$name $optimisation $kept" >>"$work/costs"
  done
done
echo
echo "Bytes of code and table; computing an FCS is fcs_compute, fcs_update, what they reach and the table."
cat "$work/notes"

# The budgets for computing an FCS, in bytes of code and table: round figures, a fifth to three
# quarters over what each row measured when its budget was set, room for a compiler to place
# its code otherwise but not for another loop or table (the 8 streams cost 1 to 4 KB). The
# AVX2 rows are nearly all form: 21000 at -Os is 770 bytes over the row when set (20230),
# less than the 1.2 KB the 8 streams would add; 26000 at -O2 is 1.9 KB over (24092), and the
# form's own check, 24000, 1.7 KB over the form (22255), both less than the 2.2 KB of another
# loop of lanes.
budgets=(
  "Cortex-M0+ GCC -Os:192" "Cortex-M0+ GCC -O2:320" "Cortex-M0+ clang -Os:192" "Cortex-M0+ clang -O2:400"
  "Cortex-M3 GCC -Os:192" "Cortex-M3 GCC -O2:320" "Cortex-M4 GCC -Os:192" "Cortex-M4 GCC -O2:320"
  "Cortex-M3 clang -Os:192" "Cortex-M3 clang -O2:400" "Cortex-M4 clang -Os:192" "Cortex-M4 clang -O2:400"
  "RISC-V RV32IMC -Os:192" "RISC-V RV32IMC -O2:400" "RISC-V RV32EC -Os:192" "RISC-V RV32EC -O2:400"
  "RISC-V RV32IMC with Zba -Os:192" "RISC-V RV32IMC with Zba -O2:400"
  "AVR ATmega328P -Os:320" "AVR ATmega328P -O2:400"
  "32-bit ARM Linux -Os:192" "32-bit ARM Linux -O2:400" "s390x Linux -Os:256" "s390x Linux -O2:600"
  # At -Os x86-64 takes the byte loop; the 8 streams are for builds for speed alone.
  "x86-64 Linux -Os:192" "x86-64 Linux -O2:2400"
  "x86-64 Linux with AVX2 -Os:21000" "x86-64 Linux with AVX2 -O2:26000"
)
failures=$(grep -cE '^(table|levels)$' "$work/costs" || true)
for entry in "${budgets[@]}"; do
  column=${entry%:*} budget=${entry##*:}
  cost=$(awk -v column="$column" '{ cost = $NF; $NF = ""; sub(/ $/, "") } $0 == column { print cost }' "$work/costs")
  if [ -z "$cost" ] || [ "$cost" -gt "$budget" ]; then
    echo "sizes.sh: computing an FCS costs ${cost:-nothing measured} bytes for $column, over $budget" >&2
    failures=$((failures + 1))
  fi
done
# A row added to the targets, or a level to the loop, is held to a budget as soon as it prints.
budgeted=$(printf '%s\n' "${budgets[@]%:*}")
while read -r column; do
  if ! grep -qxF "$column" <<<"$budgeted"; then
    echo "sizes.sh: computing an FCS has no budget for $column" >&2
    failures=$((failures + 1))
  fi
done < <(awk '!/^(table|levels)$/ { $NF = ""; sub(/ $/, ""); print }' "$work/costs")
# The AVX2 form's size under g++ stands in the README and in docs/measurements.md, in KB to
# a tenth: each must give the figure measured here.
for optimisation in -Os -O2; do
  form=$(sed -n "s/^x86-64 Linux with AVX2 $optimisation: the AVX2 form takes \([0-9]*\) bytes.*/\1/p" "$work/notes")
  [ -n "$form" ] || continue
  kb=$(awk -v bytes="$form" 'BEGIN { printf "%.1f KB", bytes / 1000 }')
  documents=(docs/measurements.md)
  [ "$optimisation" = -Os ] || documents+=(README.md)
  for document in "${documents[@]}"; do
    text=$(<"$root/$document")
    if [[ ${text//$'\n'/ } != *"$kb"* ]]; then
      echo "sizes.sh: $document does not give the AVX2 form's $kb at $optimisation ($form bytes)" >&2
      failures=$((failures + 1))
    fi
  done
done
exit $((failures > 0))
