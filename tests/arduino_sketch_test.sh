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
# Usage: arduino_sketch_test.sh --work=DIR --source-dir=DIR [--core=DIR] [--board=BOARD], BOARD
#        uno (the default) or gemma
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
core=/usr/share/arduino/hardware/arduino/avr board=uno
fcs_take_options "work source_dir core? board?" "$@"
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
cxx_flags=(-c -Os -std=gnu++11 -fpermissive -fno-exceptions -ffunction-sections -fdata-sections
           -fno-threadsafe-statics -Wno-error=narrowing -flto)
c_flags=(-c -Os -std=gnu11 -ffunction-sections -fdata-sections -flto -fno-fat-lto-objects)

case $board_name in
  uno) sketch=$library/examples/CheckValue/CheckValue.ino ;;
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
case $board_name in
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
