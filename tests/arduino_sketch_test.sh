#!/usr/bin/env bash
# Builds a sketch over the Arduino library with the Arduino build tool Debian ships,
# arduino-builder, for a board of Debian's arduino-core-avr, offline, and runs it in simavr.
# - uno, mega (the Mega 2560): the library's example CheckValue, which must print CBF43926 on
#   the serial port.
# - gemma (an ATtiny85): the library's example CheckStatus, since the core has no Serial
#   there: it tells simavr_run through GPIOR1, whose status the run ends with.
# - uno with --settings=sram: the module's settings from a library of the user's own,
#   fcs_crc_settings, which the sketch includes and whose header chooses the table in SRAM,
#   with no flag; a sketch of the test's own checks, through GPIOR1, that the table lies in
#   SRAM and the value is right.
# The library comes from arduino/assemble.sh. Debian's avr-gcc 5.4 compiles the core's
# WString.cpp only with DECIMAL_DIG defined, which compiler.cpp.extra_flags gives it: the one
# flag, and none carries a setting of the module.
# Usage: arduino_sketch_test.sh --work=DIR --source-dir=DIR [--board=uno|mega|gemma]
#          [--settings=sram]
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
board=uno settings=
fcs_take_options "work source_dir board? settings?" "$@"
case $board in
  uno) fqbn=arduino:avr:uno mcu=atmega328p ;;
  mega) fqbn=arduino:avr:mega:cpu=atmega2560 mcu=atmega2560 ;;
  gemma) fqbn=arduino:avr:gemma mcu=attiny85 ;;
  *) fcs_refuse "knows the boards uno, mega and gemma, not '$board'" ;;
esac
case $settings in
  '') ;;
  sram) [ "$board" = uno ] || fcs_refuse "takes --settings=sram for the Uno alone" ;;
  *) fcs_refuse "knows --settings=sram alone, not '$settings'" ;;
esac
fcs_fresh_folder "$work"
bash "$source_dir/arduino/assemble.sh" "$work/libraries"
library=$work/libraries/fcs_crc

case $board$settings in
  uno | mega) sketch=$library/examples/CheckValue/CheckValue.ino ;;
  gemma) sketch=$library/examples/CheckStatus/CheckStatus.ino ;;
  unosram)
    # A library in the format that needs no library.properties: its header at its root.
    mkdir -p "$work/libraries/fcs_crc_settings"
    printf '%s\n' '// The fcs_crc module'"'"'s settings for this sketch: the table in SRAM.' \
      '#define FCS_CRC_AVR_TABLE_IN_SRAM 1' >"$work/libraries/fcs_crc_settings/fcs_crc_settings.h"
    sketch=$work/CheckSettings/CheckSettings.ino
    mkdir -p "${sketch%/*}"
    cat >"$sketch" <<'SKETCH'
// CheckSettings: the table where fcs_crc_settings.h puts it, in SRAM, between the data's bounds,
// and the FCS of "123456789", told to simavr_run as the status it ends with: 0 where both hold.
#include <fcs_crc_settings.h>
#include <fcs_crc.h>

extern const char __data_start[], __data_end[];

void setup() {
    static const char digits[] = "123456789";
    const uintptr_t table = (uintptr_t)fcs_nibble_table;
    const bool in_sram = table >= (uintptr_t)__data_start && table < (uintptr_t)__data_end;
    GPIOR1 = in_sram && fcs_compute(digits, sizeof digits - 1) == 0xCBF43926u ? 0 : 1;
}

void loop() {}
SKETCH
    ;;
esac

mkdir -p "$work/build"
arduino-builder -compile -hardware /usr/share/arduino-builder -hardware /usr/share/arduino/hardware \
  -tools /usr/share/arduino-builder -fqbn "$fqbn" -libraries "$work/libraries" \
  -build-path "$work/build" -prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=9 "$sketch" \
  >"$work/builder.log" 2>&1 || { cat "$work/builder.log"; echo "arduino-builder failed for $fqbn"; exit 1; }
tail -n 2 "$work/builder.log"
elf=$work/build/$(basename "$sketch").elf
[ -f "$elf" ] || { echo "arduino-builder made no $elf"; exit 1; }

bash "$source_dir/tests/bare_metal/build_simavr_run.sh" --output="$work/simavr_run"
case $board$settings in
  uno | mega)
    # A quarter of a second of the board's time: the line takes about 11 ms at 9600 baud.
    output=$("$work/simavr_run" "$mcu" "$elf" 4000000)
    echo "the sketch printed: $output"
    [ "$output" = $'CBF43926\r' ] ;;
  *)
    # As a test image runs, with no cycle limit of a sketch's: the run fails unless the sketch
    # sets its status, and that status is 0.
    "$work/simavr_run" "$mcu" "$elf"
    echo "the sketch's checks passed" ;;
esac
