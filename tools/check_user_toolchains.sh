#!/usr/bin/env bash
# Fails unless toolchain files of a user's own, seven lines each as a firmware developer writes
# them (Cortex-M4 with arm-none-eabi, RV32IMC with riscv64-unknown-elf and picolibc, the
# ATmega328P with avr-gcc), build and install the library with nothing else set, leaving the
# bare-metal tests out with a message that says what they need; and unless, given what that
# message says, word for word, the tests pass (on Cortex-M with the core named and without).
# Nothing outside WORK_DIR may change meanwhile where a slip would reach: the compilers' and
# binutils' folders and the source tree are listed, with checksums of the toolchains'
# programs, before and after.
# Usage: tools/check_user_toolchains.sh --source-dir=DIR --work=DIR
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_rules.sh"
fcs_take_options "source_dir work" "$@"
source_dir=$(realpath -- "$source_dir")
case $(realpath -m -- "$work")/ in "$source_dir"/*) fcs_refuse "takes a work folder outside the sources it lists" ;; esac
fcs_fresh_folder "$work"
work=$(realpath -- "$work")

# name, CMAKE_SYSTEM_PROCESSOR, C compiler, C++ compiler, flags
families=(
  "cortex-m4|arm|arm-none-eabi-gcc|arm-none-eabi-g++|-mcpu=cortex-m4 -mthumb"
  "rv32imc|riscv32|riscv64-unknown-elf-gcc|riscv64-unknown-elf-g++|--specs=picolibc.specs -march=rv32imc -mabi=ilp32"
  "atmega328p|avr|avr-gcc|avr-g++|-mmcu=atmega328p"
)
programs=()
for family in "${families[@]}"; do
  IFS='|' read -r _ _ cc cxx _ <<<"$family"
  for tool in "$cc" "$cxx" "${cc%gcc}nm" "${cc%gcc}readelf" "${cc%gcc}ar" nm readelf; do
    path=$(command -v "$tool") || fcs_refuse "needs $tool on PATH"
    programs+=("$path")
  done
done
# Every file's path, size, time and mode in the programs' folders, the compilers' own trees
# and the sources, and the programs' checksums.
snapshot() {
  local folders=() program
  for program in "${programs[@]}"; do folders+=("$(dirname "$program")"); done
  folders+=(/usr/lib/gcc /usr/lib/arm-none-eabi /usr/lib/avr /usr/lib/picolibc "$source_dir")
  local existing=()
  for folder in "${folders[@]}"; do [ -d "$folder" ] && existing+=("$folder"); done
  find "${existing[@]}" -printf '%p %s %T@ %m\n' | LC_ALL=C sort -u
  printf '%s\n' "${programs[@]}" | LC_ALL=C sort -u | xargs -d '\n' sha256sum
}
snapshot >"$work/before"

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

for family in "${families[@]}"; do
  IFS='|' read -r name processor cc cxx flags <<<"$family"
  echo "-- $name, with a toolchain file of the user's own"
  toolchain=$work/$name.cmake
  printf '%s\n' 'set(CMAKE_SYSTEM_NAME Generic)' "set(CMAKE_SYSTEM_PROCESSOR $processor)" \
    "set(CMAKE_C_COMPILER $cc)" "set(CMAKE_CXX_COMPILER $cxx)" \
    'set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)' \
    "set(CMAKE_C_FLAGS_INIT \"$flags\")" "set(CMAKE_CXX_FLAGS_INIT \"$flags\")" >"$toolchain"
  # Nothing set but the file: the library builds and installs, the tests are left out.
  build=$work/$name-plain
  if ! cmake -S "$source_dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$build.log" 2>&1; then
    cat "$build.log"; fail "$name: configuring with the user's file alone failed"; continue
  fi
  log=$(<"$build.log")
  said=$(grep 'fcs: the bare-metal tests are left out: they need' <<<"$log") ||
    { echo "$log"; fail "$name: no message that the tests are left out"; continue; }
  echo "$said"
  listed=$(ctest --test-dir "$build" -N)
  [[ $listed == *"Total Tests: 0"* ]] || { echo "$listed"; fail "$name: tests were configured"; }
  cmake --build "$build" --parallel >"$build.build.log" 2>&1 &&
    cmake --install "$build" --prefix "$build-installed" >/dev/null &&
    [ -f "$build-installed/lib/libfcs_crc.a" ] && [ -f "$build-installed/include/fcs_crc.h" ] ||
    { cat "$build.build.log"; fail "$name: the library did not build and install"; continue; }
  echo "the library builds and installs"
  # Asked for, the tests stop configuring, in the same words.
  if cmake -S "$source_dir" -B "$work/$name-on" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DFCS_BUILD_TESTS=ON \
    >"$work/$name-on.log" 2>&1; then
    fail "$name: FCS_BUILD_TESTS=ON configured without what the tests need"
  fi
  stopped=$(tr -s ' \n' '  ' <"$work/$name-on.log")
  [[ $stopped == *"${said#-- fcs: the bare-metal tests are left out: }"* ]] ||
    { cat "$work/$name-on.log"; fail "$name: FCS_BUILD_TESTS=ON stopped in other words"; }
  # The message's settings, as it gives them.
  settings=()
  [[ $said =~ -DFCS_BOARD=([a-z0-9_]+) ]] && settings+=("-DFCS_BOARD=${BASH_REMATCH[1]}")
  [[ $said =~ -DCMAKE_CROSSCOMPILING_EMULATOR=\"([^\"]*)\" ]] &&
    settings+=("-DCMAKE_CROSSCOMPILING_EMULATOR=${BASH_REMATCH[1]}")
  # A Cortex-M user may name the core as well; the tests take it from the compiler either way.
  runs=(0)
  [ "$name" != cortex-m4 ] || runs+=(1)
  for run in "${runs[@]}"; do
    given=("${settings[@]}")
    [ "$run" = 0 ] || given+=(-DFCS_CORTEX_M_CPU=cortex-m4)
    build=$work/$name-tests-$run
    echo "given ${given[*]}:"
    cmake -S "$source_dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${given[@]}" \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$build.log" 2>&1 &&
      cmake --build "$build" --parallel >"$build.build.log" 2>&1 ||
      { cat "$build.log" "$build.build.log"; fail "$name: did not build with ${given[*]}"; continue; }
    ctest --test-dir "$build" --no-tests=error --output-on-failure >"$build.ctest.log" 2>&1 ||
      { cat "$build.ctest.log"; fail "$name: the tests failed with ${given[*]}"; continue; }
    tests=$(<"$build.ctest.log")
    grep -E 'tests passed' <<<"$tests"
  done
done

snapshot >"$work/after"
if ! cmp -s "$work/before" "$work/after"; then
  diff "$work/before" "$work/after" || true
  fail "files outside the build folders changed"
else
  echo "nothing changed in the toolchains' folders and the sources: $(wc -l <"$work/after") files listed, the same"
fi
exit $((failures > 0))
