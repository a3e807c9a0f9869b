#!/usr/bin/env bash
# Runs cppcheck and clang-tidy over every C and C++ source under src/, tests/, bench/ and fuzz/,
# each in a configuration where its code is compiled: the host's sources as x86-64 builds them,
# with the AVX2 form and the forms the tests, the benchmark and the fuzzer call; the code that
# only AVR, Cortex-M, RISC-V or big-endian s390x compiles, for that target. A header is analysed
# through the sources that include it. Fails on any finding, and where a source there is
# neither analysed nor left out below with its reason, so that a new one cannot be missed.
# With --plant it shows that the analysis can fail instead: it copies the tree, plants an
# out-of-bounds read in every analysed source where that source's own code is compiled,
# analyses the copy once, and fails naming each plant that cppcheck or clang-tidy missed.
# Usage: tools/analyse.sh [--plant]
#   (needs Debian's clang, clang-tidy, cppcheck, libgtest-dev, zlib1g-dev, libbenchmark-dev,
#   libsimavr-dev, gcc-avr with avr-libc, gcc-arm-none-eabi with libnewlib-arm-none-eabi and
#   libstdc++-arm-none-eabi-newlib, gcc-riscv64-unknown-elf with picolibc-riscv64-unknown-elf)
# SPDX-License-Identifier: MIT
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
[ "$#" -le 1 ] || fcs_refuse "takes at most one argument (Usage: tools/analyse.sh [--plant])"
mode=${1:-}
case $mode in "" | --plant) ;; *) echo "usage: tools/analyse.sh [--plant]" >&2; exit 2 ;; esac

# The configurations:
#   x86-64     the host: the streams, the AVX2 form and the proofs; the tests, benchmark and fuzzer
#   avr        ATmega328P with avr-libc: the table in flash as fcs_crc_avr.h reads it, or in
#              SRAM; the fused byte step and the byte loop; the board and its counter
#   avr-far    ATmega2560, whose flash reaches past 64 KiB: the reads of bytes there (elpm)
#   cortex-m3  bare-metal ARMv7-M with newlib and its C++ library: the word loop, the table
#              placed by FCS_NIBBLE_TABLE_ATTRIBUTES, the MPS2 board and the firmware consumers
#   rv32imc    bare-metal RISC-V with picolibc: the loops at C++11, where no proof runs
#   s390x      big-endian: the word reads that swap bytes, in the word loop and the streams
# One analysis a line: configuration, source, language level, and the flags its build gives it
# beyond -Isrc and -O2. The slowest come first, so that the last to start are short.
analyses='
x86-64     tests/fcs_crc_test.cpp                c++20   -DFCS_CRC_AVX2_FORM=1 -DFCS_TEST_FORMS=1 -DFCS_TEST_WITH_ZLIB=1
x86-64     tests/fcs_program_test.cpp            c++20   -DFCS_WRITE_SHIM_DIR="tests" -DFCS_WRITE_SHIM_NAME="libfcs_write_shim.so"
x86-64     bench/fcs_bench.cpp                   c++20   -Itests -DFCS_BENCH_FORMS=1 -DFCS_CRC_AVX2_FORM=1
x86-64     bench/versus_zlib.cpp                 c++20   -Itests
x86-64     tests/fcs_crc_interface_test.cpp      c++20
x86-64     fuzz/fcs_crc_fuzz.cpp                 c++20   -Itests -DFCS_FUZZ_FORMS=1 -DFCS_CRC_AVX2_FORM=1
x86-64     tests/refused_calls.cpp               c++20   -DCASE=0
x86-64     tests/discarded_results.cpp           c++20
x86-64     tests/run_fcs.cpp                     c++20   -DFCS_WRITE_SHIM_DIR="tests" -DFCS_WRITE_SHIM_NAME="libfcs_write_shim.so"
x86-64     src/fcs.cpp                           c++20   -fno-exceptions -fno-rtti
x86-64     tests/consumer/main.cpp               c++20
x86-64     tests/consumer_library/checksums.cpp  c++20
x86-64     tests/consumer_library/plugin.cpp     c++20
cortex-m3  tests/firmware/main.cpp               c++20   -Itests/bare_metal
x86-64     src/fcs_crc_avx2.cpp                  c++14   -DFCS_CRC_AVX2_FORM=1 -fno-exceptions -fno-rtti
x86-64     src/fcs_crc.cpp                       c++14   -DFCS_CRC_AVX2_FORM=1 -fno-exceptions -fno-rtti
x86-64     src/fcs_crc.cpp                       c++14   -DFCS_CRC_AVX2_FORM=FCS_CRC_AUTO -Os -fno-exceptions -fno-rtti
x86-64     tests/consumer/main_cxx17.cpp         c++17
x86-64     tests/consumer_library/host.cpp       gnu++14
x86-64     tests/discarded_results.c             c99
x86-64     tests/discarded_results.c             c++98
x86-64     tests/consumer_c/main.c               c99
x86-64     tests/write_shim.c                    gnu99
x86-64     tests/bare_metal/simavr_run.c         c99
x86-64     bench/peer_crcs.c                     c99     -Ibench
x86-64     bench/empty_main.cpp                  c++20
x86-64     tests/trace_calls.cpp                 c++20
avr        src/fcs_crc.cpp                       gnu++11 -DFCS_CRC_AVX2_FORM=FCS_CRC_AUTO -fno-exceptions -fno-rtti
avr        src/fcs_crc.cpp                       gnu++11 -DFCS_CRC_AVX2_FORM=FCS_CRC_AUTO -DFCS_CRC_AVR_TABLE_IN_SRAM=1 -fno-exceptions -fno-rtti
avr        tests/bare_metal/fcs_crc_image.c      c99     -Itests/bare_metal -DFCS_TEST_TABLE_IN_FLASH=1
avr        tests/bare_metal/fcs_bench_image.c    c99     -Itests/bare_metal -Ibench
avr        tests/bare_metal/fcs_compute_only.c   c99     -Itests/bare_metal
avr        tests/bare_metal/console.c            c99     -Itests/bare_metal
avr        tests/bare_metal/board_avr.c          c99     -Itests/bare_metal
avr        tests/bare_metal/counter_avr.c        c99     -Itests/bare_metal
avr        tests/bare_metal/flash_filler.c       c99
avr        tests/bare_metal/inlined_loop_image.cpp gnu++11 -Itests/bare_metal -DFCS_TEST_FLASH_WRITES=1 -fno-exceptions -fno-rtti
avr        bench/peer_crcs.c                     c99     -Ibench
avr-far    src/fcs_crc.cpp                       gnu++11 -fno-exceptions -fno-rtti
avr-far    tests/bare_metal/fcs_crc_image.c      c99     -Itests/bare_metal -DFCS_TEST_TABLE_IN_FLASH=1 -DFCS_TEST_FAR_FLASH=1
cortex-m3  src/fcs_crc.cpp                       c++17   -DFCS_CRC_AVX2_FORM=FCS_CRC_AUTO -DFCS_NIBBLE_TABLE_ATTRIBUTES=__attribute__((section(".data.fcs_nibble_table"))) -fno-exceptions -fno-rtti
cortex-m3  tests/bare_metal/fcs_crc_image.c      c99     -Itests/bare_metal -DFCS_TEST_TABLE_IN_RAM=1
cortex-m3  tests/bare_metal/fcs_bench_image.c    c99     -Itests/bare_metal -Ibench
cortex-m3  tests/bare_metal/fcs_compute_only.c   c99     -Itests/bare_metal
cortex-m3  tests/bare_metal/console.c            c99     -Itests/bare_metal
cortex-m3  tests/bare_metal/board_mps2.c         c99     -Itests/bare_metal
cortex-m3  tests/bare_metal/counter_mps2.c       c99     -Itests/bare_metal
cortex-m3  tests/firmware/main.c                 gnu17   -Itests/bare_metal
rv32imc    src/fcs_crc.cpp                       c++11   -DFCS_CRC_AVX2_FORM=FCS_CRC_AUTO -fno-exceptions -fno-rtti
rv32imc    tests/bare_metal/fcs_crc_image.c      c99     -Itests/bare_metal
rv32imc    tests/bare_metal/fcs_bench_image.c    c99     -Itests/bare_metal -Ibench
rv32imc    tests/bare_metal/fcs_compute_only.c   c99     -Itests/bare_metal
rv32imc    tests/bare_metal/console.c            c99     -Itests/bare_metal
rv32imc    tests/bare_metal/board_riscv_virt.c   c99     -Itests/bare_metal
rv32imc    tests/bare_metal/counter_riscv_virt.c c99     -Itests/bare_metal
s390x      src/fcs_crc.cpp                       c++20   -DFCS_CRC_STREAMS=1 -fno-exceptions -fno-rtti
'
# Sources left out, each SOURCE|REASON; none is, today. Of tests/refused_calls.cpp only CASE 0
# is analysed: every other case must fail to compile, as tests/check_compile_errors.sh checks,
# and an analyser reads only code that compiles. So none of them is planted either.
left_out=()
refused_cases=$(grep -c '^#elif CASE == ' tests/refused_calls.cpp || true)
count=$(grep -c . <<<"$analyses")

# The project's own warnings, so that clang-tidy reports what a build's compiler would.
warnings=(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion)
cppcheck_options=(--quiet --error-exitcode=1 "--enable=warning,style,performance,portability"
                  --inline-suppr --library=googletest --library=posix
                  --suppressions-list=.cppcheck-suppressions
                  "--template={file}:{line}:{column}: {severity}: {message} [{id}]")
declare -A platform=([x86-64]=unix64 [avr]=avr8 [avr-far]=avr8 [cortex-m3]=unix32 [rv32imc]=unix32 [s390x]=unix64)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "tools/analyse.sh: not in a git work tree, whose files it lists" >&2; exit 1; }
# The files a copy of the tree holds, as CI's copy_tree takes them: tracked or new, and there.
# git is read into variables first: in a process substitution its failure would go unseen,
# and an empty list passes for a tree with no sources.
tree_files() {  # tree_files [PATHSPEC...]
  local files deleted
  files=$(git ls-files --cached --others --exclude-standard -- "$@") ||
    { echo "tools/analyse.sh: git ls-files failed" >&2; return 1; }
  deleted=$(git ls-files --deleted -- "$@") || { echo "tools/analyse.sh: git ls-files --deleted failed" >&2; return 1; }
  comm -23 <(sort -u <<<"$files") <(sort -u <<<"$deleted")
}

# Every tracked or new C and C++ source there, against those analysed and those left out.
analysed=$(awk 'NF { print $2 }' <<<"$analyses" | sort -u)
listed=$({ echo "$analysed"; for entry in "${left_out[@]}"; do echo "${entry%%|*}"; done; } | sort -u)
present=$(tree_files 'src/*.c' 'src/*.cpp' 'tests/*.c' 'tests/*.cpp' 'bench/*.c' 'bench/*.cpp' \
  'fuzz/*.c' 'fuzz/*.cpp')
unlisted=$(comm -13 <(echo "$listed") <(echo "$present"))
gone=$(comm -23 <(echo "$listed") <(echo "$present"))
[ -z "$unlisted" ] || { echo "neither analysed nor left out in tools/analyse.sh:"; echo "$unlisted"; exit 1; }
[ -z "$gone" ] || { echo "analysed or left out in tools/analyse.sh, but not in the tree:"; echo "$gone"; exit 1; }
echo "every C and C++ source under src/, tests/, bench/ and fuzz/: $(wc -l <<<"$analysed") in $count" \
  "analyses ($(awk 'NF && !($1 in n) { order[++k] = $1 } NF { n[$1]++ }
  END { for (i = 1; i <= k; i++) printf "%s%s %d", (i > 1 ? ", " : ""), order[i], n[order[i]] }' \
  <<<"$analyses")), ${#left_out[@]} left out"
for entry in "${left_out[@]}"; do echo "left out: ${entry%%|*}: ${entry#*|}"; done
echo "not analysed: tests/refused_calls.cpp with CASE 1 to $refused_cases, each of which must fail to compile"

# The target's C library headers, and for C++ its C++ library's, where the target's GCC
# finds them: clang brings its own stddef.h, stdint.h and intrinsics, but no library for them.
library_headers() {  # library_headers LANGUAGE GCC FLAGS...
  local language=$1 dir
  shift
  "$@" -x "$language" -E -v /dev/null 2>&1 >/dev/null |
    sed -n '/^#include <...> search starts here:$/,/^End of search list\.$/{//!p}' |
    while read -r dir; do
      dir=$(realpath "$dir")
      case $dir in */lib/gcc/*) ;; *) printf -- '-isystem\n%s\n' "$dir" ;; esac
    done | grep . || { echo "tools/analyse.sh: $* finds no $language headers" >&2; return 1; }
}

# clang's flags for a configuration and language, one a line.
target_flags() {  # target_flags CONFIGURATION LANGUAGE
  case $1 in
    x86-64) echo --target=x86_64-linux-gnu ;;
    # clang has no progmem, avr-gcc's attribute that keeps data in flash, and warns that it
    # ignores it: avr-gcc builds this code, and clang only reads it.
    avr)
      printf '%s\n' --target=avr -mmcu=atmega328p -nostdlibinc -Wno-unknown-attributes
      library_headers "$2" avr-gcc -mmcu=atmega328p ;;
    avr-far)
      printf '%s\n' --target=avr -mmcu=atmega2560 -nostdlibinc -Wno-unknown-attributes
      library_headers "$2" avr-gcc -mmcu=atmega2560 ;;
    cortex-m3)
      printf '%s\n' --target=thumbv7m-none-eabi -mcpu=cortex-m3 -mthumb -mfloat-abi=soft -nostdlibinc
      library_headers "$2" arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb ;;
    rv32imc)
      printf '%s\n' --target=riscv32-unknown-elf -march=rv32imc -mabi=ilp32 -nostdlibinc
      library_headers "$2" riscv64-unknown-elf-gcc --specs=picolibc.specs -march=rv32imc -mabi=ilp32 ;;
    # The module needs only stddef.h and stdint.h, which clang has for any target.
    s390x) printf '%s\n' --target=s390x-linux-gnu -ffreestanding -nostdlibinc ;;
    *) echo "tools/analyse.sh: no configuration $1" >&2; return 1 ;;
  esac
}

language_of() {  # language_of LEVEL
  case $1 in *++*) echo c++ ;; *) echo c ;; esac
}
mkdir "$work/flags"
while read -r configuration _ level _; do
  [ -n "$configuration" ] || continue
  flags=$work/flags/$configuration.$(language_of "$level")
  [ -e "$flags" ] || target_flags "$configuration" "$(language_of "$level")" >"$flags"
done <<<"$analyses"

# Writes each analysis's arguments for clang-tidy and for cppcheck, NUL-separated, into a
# folder of its own, numbered in the order of the table, with what it is in a file named what.
prepare() {  # prepare TREE
  local tree=$1 index=0 configuration source level flags language standard dir flag
  local -a extra clang_flags includes
  while read -r configuration source level flags; do
    [ -n "$configuration" ] || continue
    index=$((index + 1))
    dir=$work/analyses/$index
    mkdir -p "$dir"
    echo "$configuration $source $level $flags" >"$dir/what"
    language=$(language_of "$level")
    mapfile -t clang_flags <"$work/flags/$configuration.$language"
    read -ra extra <<<"$flags"
    clang_flags+=(-x "$language" -std="$level" -O2 -Isrc "${extra[@]}" "${warnings[@]}")
    # cppcheck knows no compiler's predefined macros: it is given clang's for this analysis,
    # with the definitions above among them, and one definition more, so that it checks this
    # configuration alone rather than every one it could make of the sources' #ifs. clang
    # answers __has_builtin itself, not through a macro; it has the builtins asked for here.
    (cd "$tree" && clang "${clang_flags[@]}" -dM -E /dev/null) >"$dir/macros.h"
    echo '#define __has_builtin(name) 1' >>"$dir/macros.h"
    includes=()
    for flag in -Isrc "${extra[@]}"; do
      case $flag in -I*) includes+=("$flag") ;; esac
    done
    case $level in
      c++98) standard=c++03 ;;
      *++*) standard=c++${level#*++} ;;
      c99 | gnu99) standard="c99" ;;
      *) standard="c11" ;;
    esac
    printf '%s\0' --quiet "$source" -- "${clang_flags[@]}" >"$dir/clang-tidy"
    printf '%s\0' "${cppcheck_options[@]}" --language="$language" --std="$standard" \
      --platform="${platform[$configuration]}" --include="$dir/macros.h" -DFCS_ANALYSED_HERE \
      "${includes[@]}" "$source" >"$dir/cppcheck"
  done <<<"$analyses"
}

# Runs one tool on one analysis, in the tree analysed: its report goes to the analysis's
# TOOL.log, and TOOL.failed marks a failure.
run_tool() {  # run_tool TOOL ANALYSIS_DIR
  xargs -0 -a "$2/$1" "$1" >"$2/$1.log" 2>&1 || touch "$2/$1.failed"
}
export -f run_tool

# Every analysis by clang-tidy, then by cppcheck, as many at a time as there are processors.
analyse() {  # analyse TREE
  local tool index
  prepare "$1"
  for tool in clang-tidy cppcheck; do
    for ((index = 1; index <= count; index++)); do printf '%s\0%s\0' "$tool" "$work/analyses/$index"; done
  done | (cd "$1" && xargs -0 -n 2 -P "$(nproc)" bash -c 'run_tool "$@"' _)
}

if [ -z "$mode" ]; then
  analyse "$PWD"
  failed=0
  for ((index = 1; index <= count; index++)); do
    for tool in clang-tidy cppcheck; do
      if [ -e "$work/analyses/$index/$tool.failed" ]; then
        failed=$((failed + 1))
        echo "-- $tool: $(cat "$work/analyses/$index/what")"
        cat "$work/analyses/$index/$tool.log"
      fi
    done
  done
  [ "$failed" = 0 ] || { echo "findings in $failed analyses"; exit 1; }
  echo "no findings by clang-tidy or cppcheck in $count analyses"
  exit 0
fi

tree=$work/tree
mkdir "$tree"
tree_files | tr '\n' '\0' | tar --null --files-from=- --create --file=- |
  tar --extract --file=- --directory="$tree"
# A plant goes after a line that is a lone '}', the end of a function or of a block of them,
# so that it is compiled where that code is. One after the last such line outside every #if
# must be reported in every analysis of the source; one after the last such line in each
# branch of an #if, #elif or #else, in one analysis at least, so that no branch that holds
# functions goes unanalysed. A source whose code is all inside an #if has its last plant
# reported in every analysis; one without such a line (a one-line main), its plant at its end.
: >"$work/plants"
for source in $analysed; do
  awk -v source="$source" -v plants="$work/plants" '
    NR == FNR {
      if ($0 ~ /^[ \t]*#[ \t]*if/) {
        branch[++depth] = ++branches
      } else if ($0 ~ /^[ \t]*#[ \t]*el(if|se)/) {
        branch[depth] = ++branches
      } else if ($0 ~ /^[ \t]*#[ \t]*endif/) {
        depth--
      } else if ($0 == "}") {
        last = FNR
        if (depth == 0) outside = FNR
        for (level = 1; level <= depth; level++) ends[branch[level]] = FNR
      }
      lines = FNR
      next
    }
    FNR == 1 {
      for (each in ends) where[ends[each]] = "somewhere"
      where[outside ? outside : last ? last : lines] = "everywhere"
    }
    { print }
    FNR in where {
      line = FNR + ++planted
      printf "int planted_fault_%d(void) { int cells[2] = {0, 0}; return cells[2]; }\n", line
      printf "%s\t%d\t%s\n", source, line, where[FNR] >>plants
    }' "$tree/$source" "$tree/$source" >"$work/planted"
  mv "$work/planted" "$tree/$source"
done
echo "planted: $(wc -l <"$work/plants") out-of-bounds reads; not planted: tests/refused_calls.cpp with CASE" \
  "1 to $refused_cases, which is not analysed"

analyse "$tree"

# Whether TOOL reported the plant at SOURCE:LINE as the fault it is, and failed on it.
reported() {  # reported TOOL ANALYSIS_DIR SOURCE LINE
  local finding
  case $1 in
    clang-tidy) finding='clang-diagnostic-array-bounds' ;;
    cppcheck) finding='arrayIndexOutOfBounds' ;;
  esac
  grep -qE "^($tree/)?$3:$4:[0-9]+: (warning|error): .*\\[${finding}[],]" "$2/$1.log" &&
    [ -e "$2/$1.failed" ]
}
missed=0
while IFS=$'\t' read -r source line where; do
  for tool in clang-tidy cppcheck; do
    seen=0
    for ((index = 1; index <= count; index++)); do
      dir=$work/analyses/$index
      read -r _ analysed_source _ <"$dir/what"
      [ "$analysed_source" = "$source" ] || continue
      if reported "$tool" "$dir" "$source" "$line"; then
        seen=$((seen + 1))
      elif [ "$where" = everywhere ]; then
        echo "$tool missed the plant at $source:$line in: $(cat "$dir/what")"
        missed=$((missed + 1))
      fi
    done
    if [ "$where" = somewhere ] && [ "$seen" = 0 ]; then
      echo "$tool missed the plant at $source:$line, in a branch of an #if, in every analysis of $source"
      missed=$((missed + 1))
    fi
  done
done <"$work/plants"
[ "$missed" = 0 ] || { echo "$missed plants missed"; exit 1; }
echo "cppcheck and clang-tidy each failed on all $(wc -l <"$work/plants") plants: on those outside every" \
  "#if in every analysis of their source, on those in a branch of one in one analysis at least"
