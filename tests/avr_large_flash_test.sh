#!/usr/bin/env bash
# On parts with more flash than lpm reaches (64 KiB), fails unless the module's table stays
# within its reach wherever the link puts other data, and unless the far flash entries read
# bytes anywhere: an image with 90 KB of PROGMEM data linked before the module, as the Arduino
# builder links a sketch before its libraries, runs the CRC checks of the bare-metal images in
# simavr, the table's far address among them, and the checks of bytes in flash past 64 KiB
# (FCS_TEST_FAR_FLASH), with the assembly loop, with the C++ step and with the table in SRAM,
# at -Os and -O2.
# Usage: avr_large_flash_test.sh --work=DIR --source-dir=DIR --mcu=MCU (atmega2560, atmega1284p)
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "work source_dir mcu" "$@"
fcs_fresh_folder "$work"
board=$source_dir/tests/bare_metal
bash "$board/build_simavr_run.sh" --output="$work/simavr_run"

failures=0
for loop in assembly cxx_step table_in_sram; do
  setting=() table_check=-DFCS_TEST_TABLE_IN_FLASH=1
  case $loop in
    cxx_step) setting=(-DFCS_CRC_AVR_ASSEMBLY=0) ;;
    table_in_sram) setting=(-DFCS_CRC_AVR_TABLE_IN_SRAM=1) table_check=-DFCS_TEST_TABLE_IN_RAM=1 ;;
  esac
  for level in -Os -O2; do
    build=$work/$loop$level
    mkdir -p "$build"
    flags=(-mmcu="$mcu" "$level" -ffunction-sections -fdata-sections -Wall -Wextra -Werror)
    avr-gcc "${flags[@]}" -std=c99 "$table_check" -DFCS_TEST_FAR_FLASH=1 -I"$source_dir/src" -I"$board" \
      -c "$board/fcs_crc_image.c" -o "$build/image.o"
    avr-gcc "${flags[@]}" -std=c99 -c "$board/flash_filler.c" -o "$build/filler.o"
    for source in board_avr console; do
      avr-gcc "${flags[@]}" -std=c99 -I"$board" -c "$board/$source.c" -o "$build/$source.o"
    done
    avr-g++ "${flags[@]}" "${setting[@]}" -std=gnu++11 -fno-exceptions -fno-rtti \
      -c "$source_dir/src/fcs_crc.cpp" -o "$build/fcs_crc.o"
    # The data first, then the module, and nothing collected: the filler is referenced by nothing.
    avr-gcc -mmcu="$mcu" "$build/image.o" "$build/filler.o" "$build/board_avr.o" "$build/console.o" \
      "$build/fcs_crc.o" -o "$build/image.elf"
    symbols=$(avr-nm "$build/image.elf")
    table=$(sed -n 's/^\([0-9a-f]*\) [A-Za-z] fcs_nibble_table$/\1/p' <<<"$symbols")
    filler=$(sed -n 's/^\([0-9a-f]*\) [A-Za-z] flash_filler_[0-9]$/\1/p' <<<"$symbols" | sort | tail -n 1)
    [ -n "$table" ] && [ -n "$filler" ] || { echo "$loop $level: avr-nm lists no table or filler"; exit 1; }
    echo "$mcu $loop $level: the table at 0x$table, the filler's highest block at 0x$filler"
    if ! "$work/simavr_run" "$mcu" "$build/image.elf"; then
      echo "$mcu $loop $level: FAILED"
      failures=$((failures + 1))
    fi
  done
done
exit $((failures > 0))
