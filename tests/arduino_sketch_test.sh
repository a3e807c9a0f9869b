#!/usr/bin/env bash
# Builds a sketch over the Arduino library as the Arduino IDE builds it for a board, with the
# board's settings and the Arduino AVR core's own flags, and runs it in simavr. On an Uno
# (uno) it is the library's example, which must print CBF43926 on the serial port. A Gemma
# (gemma), Debian's board with an ATtiny85, has no serial port, and the core no Serial for it:
# there a sketch of the test's own checks the same value and tells simavr_run through GPIOR1,
# whose status it ends with.
# The library comes from arduino/assemble.sh; the sketch becomes C++ as the IDE makes it, with
# Arduino.h first and a prototype for each function it defines. The core is Debian's
# arduino-core-avr, every source of it that Debian's avr-gcc 5.4 compiles: all but WString.cpp,
# which neither sketch needs.
# With --settings=sram, on the Uno, the module's settings come from a library of the user's own,
# fcs_crc_settings, which the sketch includes and whose header chooses the table in SRAM, with
# no flag: the IDE compiles every library with the include folders of all the sketch takes.
# A sketch of the test's own checks, through GPIOR1, that the table is in SRAM and the value.
# Usage: arduino_sketch_test.sh --work=DIR --source-dir=DIR [--core=DIR] [--board=BOARD]
#          [--settings=sram], BOARD uno (the default) or gemma
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
core=/usr/share/arduino/hardware/arduino/avr board=uno settings=
fcs_take_options "work source_dir core? board? settings?" "$@"
case $settings in
  '') ;;
  sram) [ "$board" = uno ] || fcs_refuse "takes --settings=sram for the Uno alone" ;;
  *) fcs_refuse "knows --settings=sram alone, not '$settings'" ;;
esac
board_name=$board
fcs_fresh_folder "$work"
mkdir -p "$work/objects"
"$source_dir/arduino/assemble.sh" "$work/libraries"
library=$work/libraries/fcs_crc

# The board's settings, from the core's boards.txt, and the core's compile flags, from its
# platform.txt; neither board has extra flags of its own.
setting() {  # setting KEY: the board's build.KEY
  sed -n "s/^$board_name\.build\.$1=//p" "$core/boards.txt" | tr -d '\r'
}
mcu=$(setting mcu)
[ -n "$mcu" ] || { echo "arduino_sketch_test.sh: no board $board_name in $core/boards.txt" >&2; exit 1; }
board=(-mmcu="$mcu" -DF_CPU="$(setting f_cpu)" -DARDUINO=10807 -DARDUINO_"$(setting board)" -DARDUINO_ARCH_AVR)
includes=(-I"$core/cores/arduino" -I"$core/variants/$(setting variant)" -I"$library/src")
if [ -n "$settings" ]; then
  mkdir -p "$work/libraries/fcs_crc_settings/src"
  printf '%s\n' '// The fcs_crc module'"'"'s settings for this sketch: the table in SRAM.' \
    '#define FCS_CRC_AVR_TABLE_IN_SRAM 1' >"$work/libraries/fcs_crc_settings/src/fcs_crc_settings.h"
  includes+=(-I"$work/libraries/fcs_crc_settings/src")
fi
cxx_flags=(-c -Os -std=gnu++11 -fpermissive -fno-exceptions -ffunction-sections -fdata-sections
           -fno-threadsafe-statics -Wno-error=narrowing -flto)
c_flags=(-c -Os -std=gnu11 -ffunction-sections -fdata-sections -flto -fno-fat-lto-objects)

case $board_name$settings in
  uno) sketch=$library/examples/CheckValue/CheckValue.ino ;;
  unosram)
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
  *)
    sketch=$work/CheckStatus/CheckStatus.ino
    mkdir -p "${sketch%/*}"
    cat >"$sketch" <<'SKETCH'
// CheckStatus: the FCS of "123456789" against the check value CBF43926, told to simavr_run as
// the status it ends with: 0 where they agree.
#include <fcs_crc.h>

void setup() {
    static const char digits[] = "123456789";
    GPIOR1 = fcs_compute(digits, sizeof digits - 1) == 0xCBF43926u ? 0 : 1;
}

void loop() {}
SKETCH
    ;;
esac

# The sketch as the IDE hands it to the compiler.
sketch_name=$(basename "$sketch" .ino)
{
  echo '#include <Arduino.h>'
  # A prototype for every function defined at the start of a line, as the IDE adds them.
  sed -nE 's/^([A-Za-z_][A-Za-z0-9_ *&:<>]*[ *&])([A-Za-z_][A-Za-z0-9_]*)\(([^)]*)\) *\{.*$/\1\2(\3);/p' "$sketch"
  echo "#line 1 \"$sketch\""
  cat "$sketch"
} >"$work/$sketch_name.ino.cpp"

avr-g++ "${cxx_flags[@]}" "${board[@]}" "${includes[@]}" "$work/$sketch_name.ino.cpp" -o "$work/objects/sketch.o"
avr-g++ "${cxx_flags[@]}" "${board[@]}" "${includes[@]}" "$library/src/fcs_crc.cpp" -o "$work/objects/fcs_crc.o"
for source in "$core"/cores/arduino/*.cpp "$core"/cores/arduino/*.c "$core"/cores/arduino/*.S; do
  name=$(basename "$source")
  [ "$name" != WString.cpp ] || continue
  case $name in
    *.cpp) avr-g++ "${cxx_flags[@]}" "${board[@]}" "${includes[@]}" "$source" -o "$work/objects/$name.o" ;;
    *.c) avr-gcc "${c_flags[@]}" "${board[@]}" "${includes[@]}" "$source" -o "$work/objects/$name.o" ;;
    *.S) avr-gcc -c -x assembler-with-cpp -flto "${board[@]}" "${includes[@]}" "$source" -o "$work/objects/$name.o" ;;
  esac
done
avr-gcc -Os -flto -fuse-linker-plugin -Wl,--gc-sections -mmcu="$mcu" "$work"/objects/*.o -lm \
  -o "$work/$sketch_name.elf"
avr-size "$work/$sketch_name.elf"

bash "$source_dir/tests/bare_metal/build_simavr_run.sh" --output="$work/simavr_run"
case $board_name$settings in
  uno)
    # A quarter of a second of the Uno's time: the line takes about 11 ms at 9600 baud.
    output=$("$work/simavr_run" "$mcu" "$work/$sketch_name.elf" 4000000)
    echo "the sketch printed: $output"
    [ "$output" = $'CBF43926\r' ] ;;
  *)
    # As a test image runs, with no cycle limit of a sketch's: the run fails unless the sketch
    # sets its status, and that status is 0.
    "$work/simavr_run" "$mcu" "$work/$sketch_name.elf"
    echo "the sketch found the check value" ;;
esac
