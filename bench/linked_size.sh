#!/usr/bin/env bash
# Builds, for each firmware target the README sizes, an image that calls only fcs_compute, with
# the README's firmware commands (the module compiled into sections of its own, the link
# collecting the unused ones), runs it, and prints the bytes of the module's code and table
# that the link kept. Fails unless each is the README's figure for that target and level.
# Usage: bench/linked_size.sh [WORK_DIR]   (needs gcc-arm-none-eabi, gcc-avr with avr-libc and
#        libsimavr-dev, gcc-riscv64-unknown-elf with picolibc, qemu-system-arm and -misc)
# SPDX-License-Identifier: MIT
set -euo pipefail
export LC_ALL=C  # one collation for sort and join

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/script_rules.sh"
[ "$#" -le 1 ] || fcs_refuse "takes at most one argument, its work folder"
if [ "$#" -eq 1 ]; then
  work=$1
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
fcs_fresh_folder "$work"
board_dir=$root/tests/bare_metal
sections=(-ffunction-sections -fdata-sections)

# README row name, C compiler, C++ compiler, target flags, the C++ level of the README's
# command, board, how to run.
targets=(
  "Cortex-M0+ GCC|arm-none-eabi-gcc|arm-none-eabi-g++|-mcpu=cortex-m0plus -mthumb|-std=c++20|mps2|qemu-system-arm -M mps2-an385"
  "Cortex-M3 GCC|arm-none-eabi-gcc|arm-none-eabi-g++|-mcpu=cortex-m3 -mthumb|-std=c++20|mps2|qemu-system-arm -M mps2-an385"
  "Cortex-M4 GCC|arm-none-eabi-gcc|arm-none-eabi-g++|-mcpu=cortex-m4 -mthumb|-std=c++20|mps2|qemu-system-arm -M mps2-an386"
  "AVR ATmega328P|avr-gcc|avr-g++|-mmcu=atmega328p|-std=gnu++11|avr|avr"
  "RISC-V RV32IMC|riscv64-unknown-elf-gcc|riscv64-unknown-elf-g++|--specs=picolibc.specs -march=rv32imc -mabi=ilp32|-std=c++11|riscv_virt|qemu-system-riscv32 -M virt -bios none"
  "RISC-V RV32EC|riscv64-unknown-elf-gcc|riscv64-unknown-elf-g++|--specs=picolibc.specs -march=rv32ec -mabi=ilp32e|-std=c++11|riscv_virt|qemu-system-riscv32 -M virt -bios none"
)

bash "$board_dir/build_simavr_run.sh" --output="$work/simavr_run"

run_image() {  # run_image HOW IMAGE: prints what the image printed
  case $1 in
    avr) "$work/simavr_run" atmega328p "$2" 2>/dev/null ;;
    qemu-system-arm*)
      read -ra emulator <<<"$1"
      "${emulator[@]}" -display none -monitor none -serial none -chardev stdio,id=console \
        -semihosting-config enable=on,target=native,chardev=console -kernel "$2" ;;
    *)
      read -ra emulator <<<"$1"
      "${emulator[@]}" -display none -monitor none -serial stdio -kernel "$2" ;;
  esac
}

link_image() {  # link_image CC BOARD FLAGS... -- OBJECTS... : links $image
  local cc=$1 board=$2
  shift 2
  local flags=()
  while [ "$1" != -- ]; do flags+=("$1"); shift; done
  shift
  case $board in
    mps2) "$cc" "${flags[@]}" -nostdlib -T"$board_dir/mps2.ld" -Wl,--gc-sections "$@" -lc -lgcc -o "$image" ;;
    riscv_virt) "$cc" "${flags[@]}" -nostartfiles -T"$board_dir/riscv_virt.ld" -Wl,--gc-sections \
                  -Wl,--no-warn-rwx-segments "$@" -lc -lgcc -o "$image" ;;
    avr) "$cc" "${flags[@]}" -Wl,--gc-sections "$@" -o "$image" ;;
  esac
}

failures=0
printf '| target, level | bytes linked | README |\n|---|---:|---:|\n'
for target in "${targets[@]}"; do
  IFS='|' read -r row cc cxx flags level board how <<<"$target"
  read -ra target_flags <<<"$flags"
  prefix=${cc%gcc}
  for optimisation in -Os -O2; do
    dir="$work/${row// /_}$optimisation"
    mkdir -p "$dir"
    image=$dir/image.elf
    # The README's command for the module, as written there.
    "$cxx" "${target_flags[@]}" "$optimisation" "$level" -fno-exceptions -fno-rtti "${sections[@]}" \
      -c "$root/src/fcs_crc.cpp" -o "$dir/fcs_crc.o"
    for source in fcs_compute_only console "board_$board"; do
      "$cc" "${target_flags[@]}" "$optimisation" -std=c99 "${sections[@]}" -I"$root/src" -I"$board_dir" \
        -c "$board_dir/$source.c" -o "$dir/$source.o"
    done
    link_image "$cc" "$board" "${target_flags[@]}" -- "$dir"/*.o
    output=$(run_image "$how" "$image")
    [ "$output" = CBF43926 ] || { echo "$row $optimisation: the image printed '$output'"; failures=$((failures + 1)); }
    # The module's own symbols, as the linked image keeps them.
    "${prefix}nm" --defined-only "$dir/fcs_crc.o" | awk '{ print $3 }' | sort -u >"$dir/module_symbols"
    bytes=0
    while read -r _ hex; do
      bytes=$((bytes + 16#$hex))
    done < <("${prefix}nm" -S --defined-only "$image" | awk 'NF == 4 { print $4, $2 }' | sort -k1,1 |
      join - "$dir/module_symbols")
    readme_row="| $row \`$optimisation\` |"
    # The row's entry in the column its table heads "bytes: `fcs_compute`".
    documented=$(awk -F'|' -v row="$readme_row" '
      /^\|/ && !in_table { for (i = 1; i <= NF; ++i) header[i] = $i; in_table = 1; next }
      !/^\|/ { in_table = 0; next }
      index($0, row) == 1 { for (i = 1; i <= NF; ++i) if (header[i] ~ /bytes: `fcs_compute`/) {
        value = $i; gsub(/ /, "", value); print value; exit } }' "$root/README.md")
    printf '| %s `%s` | %s | %s |\n' "$row" "$optimisation" "$bytes" "${documented:-none}"
    if [ "$bytes" != "$documented" ]; then
      echo "linked_size.sh: $row $optimisation links $bytes bytes of the module, the README says ${documented:-nothing}" >&2
      failures=$((failures + 1))
    fi
  done
done
exit $((failures > 0))
