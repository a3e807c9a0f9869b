#!/usr/bin/env bash
# Builds the Arduino library's example sketch as the Arduino IDE builds it for an Uno, with the
# Arduino AVR core's own flags, and runs it in simavr: it must print CBF43926 on the serial port.
# The library comes from arduino/assemble.sh; the sketch becomes C++ as the IDE makes it, with
# Arduino.h first and a prototype for each function it defines. The core is Debian's
# arduino-core-avr, every source of it that Debian's avr-gcc 5.4 compiles: all but WString.cpp,
# which the sketch does not need.
# Usage: arduino_sketch_test.sh WORK_DIR SOURCE_DIR [CORE_DIR]
# SPDX-License-Identifier: MIT
set -euo pipefail
work=$1 source_dir=$2 core=${3:-/usr/share/arduino/hardware/arduino/avr}
rm -rf "$work"
mkdir -p "$work/objects"
"$source_dir/arduino/assemble.sh" "$work/libraries"
library=$work/libraries/fcs_crc

# The Uno's board settings and the core's compile flags, from its boards.txt and platform.txt.
board=(-mmcu=atmega328p -DF_CPU=16000000L -DARDUINO=10807 -DARDUINO_AVR_UNO -DARDUINO_ARCH_AVR)
includes=(-I"$core/cores/arduino" -I"$core/variants/standard" -I"$library/src")
cxx_flags=(-c -Os -std=gnu++11 -fpermissive -fno-exceptions -ffunction-sections -fdata-sections
           -fno-threadsafe-statics -Wno-error=narrowing -flto)
c_flags=(-c -Os -std=gnu11 -ffunction-sections -fdata-sections -flto -fno-fat-lto-objects)

# The sketch as the IDE hands it to the compiler.
sketch=$library/examples/CheckValue/CheckValue.ino
{
  echo '#include <Arduino.h>'
  # A prototype for every function defined at the start of a line, as the IDE adds them.
  sed -nE 's/^([A-Za-z_][A-Za-z0-9_ *&:<>]*[ *&])([A-Za-z_][A-Za-z0-9_]*)\(([^)]*)\) *\{.*$/\1\2(\3);/p' "$sketch"
  echo "#line 1 \"$sketch\""
  cat "$sketch"
} >"$work/CheckValue.ino.cpp"

avr-g++ "${cxx_flags[@]}" "${board[@]}" "${includes[@]}" "$work/CheckValue.ino.cpp" -o "$work/objects/sketch.o"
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
avr-gcc -Os -flto -fuse-linker-plugin -Wl,--gc-sections -mmcu=atmega328p "$work"/objects/*.o -lm \
  -o "$work/CheckValue.elf"
avr-size "$work/CheckValue.elf"

bash "$source_dir/tests/bare_metal/build_simavr_run.sh" "$work/simavr_run"
# A quarter of a second of the Uno's time: the line takes about 11 ms at 9600 baud.
output=$("$work/simavr_run" atmega328p "$work/CheckValue.elf" 4000000)
echo "the sketch printed: $output"
[ "$output" = $'CBF43926\r' ]
