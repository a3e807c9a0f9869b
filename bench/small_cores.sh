#!/usr/bin/env bash
# Counts what fcs_compute and its peers cost a call on small cores, exactly, with the image
# tests/bare_metal/fcs_bench_image.c: instructions on Cortex-M0+, M3 and M4 under GCC and
# clang (QEMU's -icount and SysTick) and on RV32IMC, RV32EC and RV32IMC with Zba (QEMU's
# -icount and minstret), cycles on an ATmega328P, an ATtiny85 and an ATmega2560 (simavr), there
# from SRAM and with fcs_compute_flash and fcs_compute_flash_far from flash. Each target is
# built at -Os and -O2. Prints the counts per byte and per call as a Markdown table per family,
# and fails if fcs_compute breaks one of its limits ("textbook" is nibble_conventional, "byte
# table" bytewise_256, each in the same build; the family's own compiler throughout):
#   Cortex-M, GCC: -Os, from 64 bytes, at most the textbook loop; -O2 on M3 and M4, at most
#     the textbook loop at every size and 1.05 times the byte table at 1518 and 4096 bytes.
#   Cortex-M, clang: -Os, from 64 bytes, at most 1.01 times the textbook loop; -O2 on M3 and
#     M4, at most the textbook loop at every size and 7.1 instructions a byte at 1518 and 4096.
#   Cortex-M0+, -O2, both compilers: at most 11.5 instructions a byte at 1518 bytes.
#   RISC-V (not Zba, which is reported only): -O2, at most the textbook loop at every size and
#     13.5 instructions a byte at 1518; -Os, from 64 bytes, at most 1.01 times the textbook loop.
#   AVR, tables in flash: at most the textbook loop at every size, and 65 cycles a byte at 1518 (or the longest length the part counts);
#     from flash, each entry at most 1.1 times fcs_compute from SRAM there.
# It also fails unless each row of the compact tables (the cost a byte at 1518 bytes and the
# bytes linked) stands in the README as printed, and unless fcs_compute's cost a byte at 1518
# bytes (and on AVR the flash entries') stays within the exact limit bench/small_cores_limits.txt records for the target,
# where the compiler is the version recorded beside it (other versions are reported, not
# judged): counts repeat exactly, so the limits are 1 % above them, and a loss of 5 % fails.
# A part whose SRAM does not hold 1518 bytes (an ATtiny85's 512) counts up to as many as it
# holds, and its rows, its limit a byte and its exact limit are over that length, which its
# row names.
# With --update it instead writes the measured rows into the README (a new target's after the
# row before it in its table) and the limits file, says what moved, and lowers limits freely;
# it raises one only for a target and routine named with --raise "CORE COMPILER LEVEL ROUTINE"
# (as the limits file names them) and a --reason, which goes into docs/measurements.md. A
# routine measured without a limit, where its target has limits for others, fails.
# Counts under -icount and in simavr repeat exactly. Cortex-M0+ code runs on QEMU's Cortex-M3
# board, RV32E code on its RV32I core: each a superset with the same instructions.
# Usage: bench/small_cores.sh [FAMILY...] [--work DIR] [--cmake SETTING]..., FAMILY cortex-m,
#        riscv or avr (all three when none is named); each --cmake SETTING (for instance
#        -DFCS_CRC_FUSED_BYTE_STEP=ON) goes to every build, which then is not the README's. Needs gcc-arm-none-eabi, libnewlib-arm-none-eabi, clang,
#        qemu-system-arm, gcc-riscv64-unknown-elf, picolibc-riscv64-unknown-elf,
#        qemu-system-misc, gcc-avr, avr-libc and libsimavr-dev.
#        bench/small_cores.sh --update [--raise "CORE COMPILER LEVEL ROUTINE" --reason TEXT]...
# SPDX-License-Identifier: MIT
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/script_rules.sh"
families=()
work=
settings=()
update=0
raises=()
reasons=()
while [ $# -gt 0 ]; do
  case $1 in
    --work) work=$2; shift 2 ;;
    --cmake) settings+=("$2"); shift 2 ;;
    --update) update=1; shift ;;
    --raise) raises+=("$2"); shift 2 ;;
    --reason) reasons+=("$2"); shift 2 ;;
    cortex-m | riscv | avr) families+=("$1"); shift ;;
    *) echo "usage: bench/small_cores.sh [cortex-m|riscv|avr]... [--work DIR] [--cmake SETTING]..." >&2; exit 2 ;;
  esac
done
[ "${#families[@]}" -gt 0 ] || families=(cortex-m riscv avr)
if [ "${#raises[@]}" != "${#reasons[@]}" ] || { [ "${#raises[@]}" -gt 0 ] && [ "$update" = 0 ]; } ||
  { [ "$update" = 1 ] && [ "${#settings[@]}" -gt 0 ]; }; then
  echo "small_cores.sh: each --raise needs a --reason, both need --update, and --update takes no --cmake" >&2
  exit 2
fi
limits_file=$root/bench/small_cores_limits.txt
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
else
  fcs_own_folder "$work"
fi

toolchains=$root/cmake/toolchains
# Per family, one target a line: name, compiler, toolchain file, the cache setting for the core.
targets_of() {
  case $1 in
    cortex-m)
      for compiler in gcc clang; do
        file=arm-none-eabi.cmake
        [ "$compiler" = gcc ] || file=arm-none-eabi-clang.cmake
        for core in cortex-m0plus cortex-m3 cortex-m4; do
          echo "$core $compiler $file -DFCS_CORTEX_M_CPU=$core"
        done
      done ;;
    riscv)
      for arch in rv32imc rv32ec rv32imc_zba; do
        echo "$arch gcc riscv32-unknown-elf.cmake -DFCS_RISCV_ARCH=$arch"
      done ;;
    avr)
      for part in atmega328p attiny85 atmega2560; do
        echo "$part gcc avr.cmake -DFCS_AVR_MCU=$part"
      done ;;
  esac
}

# The bytes of code and table the image links for the module (its object's symbols) for
# fcs_compute, for the textbook loop and for the byte table (their wrappers, functions and
# tables), and on AVR the bytes that the near and the far flash entries add, each with the far
# entry that holds their loop.
bytes_linked() {  # bytes_linked NAME COMPILER LEVEL BUILD: prints NAME COMPILER LEVEL and the five
  local image=$4/tests/bare_metal/fcs_bench_image_${3#-} nm=arm-none-eabi-nm
  case $1 in rv32*) nm=riscv64-unknown-elf-nm ;; atmega* | attiny*) nm=avr-nm ;; esac
  local objects object=()
  objects=$(find "$4/tests/bare_metal/CMakeFiles/fcs_bench_image_${3#-}.dir" -name 'fcs_crc.cpp.o*' ! -name '*.d')
  mapfile -t object <<<"$objects"
  if [ "${#object[@]}" != 1 ] || [ -z "${object[0]}" ]; then
    echo "small_cores.sh: not one object of fcs_crc.cpp for $1 $2 $3 but '${objects}'" >&2
    exit 1
  fi
  "$nm" --defined-only "${object[0]}" | awk '{ print $3 }' >"$work/module_symbols"
  "$nm" -S --defined-only "$image" | awk -v name="$1" -v compiler="$2" -v level="$3" '
    FILENAME != "-" { module[$1] = 1; next }
    NF == 4 {
      bytes = 0; for (i = 1; i <= length($2); ++i) bytes = bytes * 16 + index("0123456789abcdef", substr(tolower($2), i, 1)) - 1
      if ($4 == "fcs_update_flash_far") { near += bytes; far += bytes }
      else if ($4 == "fcs_compute_flash_far") far += bytes
      else if ($4 ~ /^fcs_(compute|update)_flash$/) near += bytes
      else if ($4 in module) ours += bytes
      else if ($4 ~ /^(run_nibble|crc32_nibble_conventional|crc32_peer_nibble_table)$/) nibble += bytes
      else if ($4 ~ /^(run_bytewise|crc32_bytewise_256|crc32_peer_byte_table)$/) bytewise += bytes
    }
    END { print name, compiler, level, ours, nibble, bytewise, near + 0, far + 0 }' "$work/module_symbols" -
}

# The row a target takes in the compact tables, as the README names it; a row over fewer bytes
# than 1518 says over how many after a comma.
label() {  # label NAME COMPILER LEVEL
  local core
  case $1 in
    cortex-m0plus) core="Cortex-M0+ ${2/gcc/GCC}" ;;
    cortex-m*) core="Cortex-M${1#cortex-m} ${2/gcc/GCC}" ;;
    rv32imc_zba) core="RISC-V RV32IMC with Zba" ;;
    rv32*) core="RISC-V ${1^^}" ;;
    atmega328p) core="AVR ATmega328P" ;;
    atmega2560) core="AVR ATmega2560" ;;
    attiny85) core="AVR ATtiny85" ;;
  esac
  echo "$core \`$3\`"
}

rm -f "$work/readme_differs" "$work/versions" "$work/rows" "$work/raised" "$work/frames"
for family in "${families[@]}"; do
  rm -f "$work/$family.counts" "$work/$family.bytes"
  while read -r name compiler file setting; do
    build=$work/$name-$compiler
    cmake -S "$root" -B "$build" --toolchain "$toolchains/$file" "$setting" -DFCS_BUILD_TESTS=ON \
      "${settings[@]}" \
      >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
    cmake --build "$build" --parallel --target fcs_bench_image_Os fcs_bench_image_O2 \
      >"$build.build.log" 2>&1 || { cat "$build.build.log"; exit 1; }
    mapfile -t emulator <"$build/tests/bare_metal/emulator"
    for level in Os O2; do
      out=$work/$name-$compiler-$level.out
      "${emulator[@]}" "$build/tests/bare_metal/fcs_bench_image_$level" </dev/null >"$out" ||
        { cat "$out"; echo "small_cores.sh: the image for $name $compiler -$level failed" >&2; exit 1; }
      grep -q "fcs_bench_image: done" "$out" ||
        { cat "$out"; echo "small_cores.sh: the image for $name $compiler -$level did not finish" >&2; exit 1; }
      bytes_linked "$name" "$compiler" "-$level" "$build" >>"$work/$family.bytes"
      sed -n 's/^counting //p' "$out" >"$work/$family.unit"
      # One line per routine and size: target, compiler, level, routine, bytes, cost per call.
      awk -v name="$name" -v compiler="$compiler" -v level="-$level" 'NF == 4 && $1 !~ /^calibration/ {
        printf "%s %s %s %s %s %.2f\n", name, compiler, level, $1, $2, $4 / $3 }' "$out" \
        >>"$work/$family.counts"
    done
  done < <(targets_of "$family")
  # Each target's frame: 1518 bytes, or the longest length its image counts below that.
  awk '{ key = $1 " " $2 " " $3; if ($5 <= 1518 && $5 > frame[key] + 0) frame[key] = $5 }
    END { for (key in frame) print key, frame[key] }' "$work/$family.counts" >"$work/$family.frames"
  cat "$work/$family.frames" >>"$work/frames"

  unit=$(cat "$work/$family.unit")
  case $family in
    cortex-m) compilers=(arm-none-eabi-gcc clang) ;;
    riscv) compilers=(riscv64-unknown-elf-gcc) ;;
    avr) compilers=(avr-gcc) ;;
  esac
  # Read in plain assignments, so that a compiler that fails stops the script: inside an
  # echo's words it would leave the version blank, and a blank version is judged by no limit.
  for each in "${compilers[@]}"; do
    said=$("$each" --version) || { echo "small_cores.sh: '$each --version' failed" >&2; exit 1; }
    printf '%s: %s\n' "$each" "${said%%$'\n'*}"
  done
  # Each target's compiler version, for the exact limits.
  while read -r name compiler _; do
    binary=${compilers[0]}
    [ "$compiler" = gcc ] || binary=$compiler
    if ! version=$("$binary" -dumpversion) || [ -z "$version" ]; then
      echo "small_cores.sh: '$binary -dumpversion' gave no version" >&2
      exit 1
    fi
    echo "$name $compiler $version" >>"$work/versions"
  done <"$work/$family.bytes"
  echo
  # The compact table: the cost a byte over the longest untagged frame, and the bytes linked; on
  # AVR, the flash entries' beside fcs_compute's.
  if [ "$family" = avr ]; then
    echo "| core, level | \`fcs_compute\` | from flash | far | textbook nibble loop | 1 KiB byte table | bytes: \`fcs_compute\` | from flash, more | far, more | nibble loop | byte table |"
    echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
  else
    echo "| core, level | \`fcs_compute\` | textbook nibble loop | 1 KiB byte table | bytes: \`fcs_compute\` | nibble loop | byte table |"
    echo "|---|---:|---:|---:|---:|---:|---:|"
  fi
  over=
  while read -r name compiler level ours nibble bytewise near far; do
    frame=$(awk -v key="$name $compiler $level" '$1 " " $2 " " $3 == key { print $4 }' "$work/$family.frames")
    title=$(label "$name" "$compiler" "$level")
    [ "$frame" = 1518 ] || { title="$title, over $frame bytes"; over=", or as many as a row names"; }
    row=$(awk -v row="$title" -v key="$name $compiler $level" -v frame="$frame" \
      -v ours="$ours" -v nibble="$nibble" -v bytewise="$bytewise" -v near="$near" -v far="$far" \
      -v flash="$([ "$family" = avr ] && echo 1)" '
      $1 " " $2 " " $3 == key && $5 == frame { rate[$4] = $6 / frame }
      END {
        if (flash) printf "| %s | %.2f | %.2f | %.2f | %.2f | %.2f | %s | %s | %s | %s | %s |\n", row,
          rate["fcs_compute"], rate["fcs_compute_flash"], rate["fcs_compute_flash_far"],
          rate["nibble_conventional"], rate["bytewise_256"], ours, near, far, nibble, bytewise
        else printf "| %s | %.2f | %.2f | %.2f | %s | %s | %s |\n", row, rate["fcs_compute"],
          rate["nibble_conventional"], rate["bytewise_256"], ours, nibble, bytewise }' "$work/$family.counts")
    echo "$row"
    printf '%s\t%s\t%s\n' "$family" "$(label "$name" "$compiler" "$level")" "$row" >>"$work/rows"
    [ "${#settings[@]}" -gt 0 ] || grep -Fxq -- "$row" "$root/README.md" || echo "$row" >>"$work/readme_differs"
  done <"$work/$family.bytes"
  echo
  echo "$unit per byte over 1518 bytes$over, and bytes of code and table linked$([ "$family" = avr ] &&
    echo "; from flash: fcs_compute_flash and fcs_compute_flash_far, and the bytes each adds")."
  echo

  awk -v unit="$unit" '
    BEGIN { routines = split("fcs_compute fcs_compute_flash fcs_compute_flash_far nibble_conventional bytewise_256 bitwise", routine, " ") }
    { per_call[$1, $2, $3, $4, $5] = $6; sizes[$5] = 1
      if (!(($1, $2, $3) in seen)) { seen[$1, $2, $3] = 1; target[++targets] = $1 " " $2 " " $3 } }
    END {
      columns = 0
      for (s in sizes) size[++columns] = s + 0
      for (i = 1; i <= columns; i++) for (j = i + 1; j <= columns; j++)
        if (size[j] < size[i]) { t = size[i]; size[i] = size[j]; size[j] = t }
      printf "| core, compiler, level | routine |"
      for (c = 1; c <= columns; c++) printf " %s B |", size[c]
      printf "\n|---|---|"
      for (c = 1; c <= columns; c++) printf "---:|"
      printf "\n"
      for (t = 1; t <= targets; t++) {
        split(target[t], part, " ")
        for (r = 1; r <= routines; r++) {
          printf "| %s %s %s | `%s` |", part[1], part[2], part[3], routine[r]
          for (c = 1; c <= columns; c++) {
            if (!((part[1], part[2], part[3], routine[r], size[c]) in per_call)) { printf " - |"; continue }
            calls = per_call[part[1], part[2], part[3], routine[r], size[c]]
            printf " %.2f (%.0f) |", calls / size[c], calls
          }
          printf "\n"
        }
      }
      print ""
      print unit " per byte, and per call in brackets."
      print ""
    }' "$work/$family.counts"
done

# The limits, from the counts per call (the same size on both sides of each comparison).
for family in "${families[@]}"; do cat "$work/$family.counts"; done | awk '
  FILENAME == ARGV[1] { frame[$1 " " $2 " " $3] = $4; next }
  { per_call[$1, $2, $3, $4, $5] = $6; sizes[$5] = 1; targets[$1 " " $2 " " $3] = 1 }
  function fail(target, bytes, what) {
    printf "small_cores.sh: %s at %s bytes: fcs_compute %s\n", target, bytes, what > "/dev/stderr"
    failed = 1
  }
  # At most FACTOR times PEER, per call.
  function against(core, compiler, level, bytes, peer, factor,    ours, theirs) {
    ours = per_call[core, compiler, level, "fcs_compute", bytes]
    theirs = per_call[core, compiler, level, peer, bytes]
    if (ours > factor * theirs)
      fail(core " " compiler " " level, bytes, sprintf("%.2f per call, over %s times %s %.2f", ours, factor, peer, theirs))
  }
  # A flash entry, at most 1.1 times fcs_compute over the same bytes in SRAM.
  function from_flash(core, compiler, level, bytes, entry,    ours, theirs) {
    ours = per_call[core, compiler, level, entry, bytes]
    theirs = per_call[core, compiler, level, "fcs_compute", bytes]
    if (ours == "" || ours > 1.1 * theirs)
      fail(core " " compiler " " level, bytes, sprintf("from flash: %s %s per call, over 1.1 times %.2f from SRAM", entry, ours == "" ? "not counted" : ours, theirs))
  }
  # At most LIMIT a byte.
  function per_byte(core, compiler, level, bytes, limit,    ours) {
    ours = per_call[core, compiler, level, "fcs_compute", bytes] / bytes
    if (ours > limit) fail(core " " compiler " " level, bytes, sprintf("%.2f a byte, over %s", ours, limit))
  }
  END {
    for (target in targets) {
      split(target, part, " ")
      core = part[1]; compiler = part[2]; level = part[3]
      cortex = core ~ /^cortex-m/; big = cortex && core != "cortex-m0plus"
      for (bytes in sizes) {
        b = bytes + 0
        if (cortex && compiler == "gcc") {
          if (level == "-Os" && b >= 64) against(core, compiler, level, bytes, "nibble_conventional", 1)
          if (level == "-O2" && big) against(core, compiler, level, bytes, "nibble_conventional", 1)
          if (level == "-O2" && big && b >= 1518) against(core, compiler, level, bytes, "bytewise_256", 1.05)
        }
        if (cortex && compiler == "clang") {
          if (level == "-Os" && b >= 64) against(core, compiler, level, bytes, "nibble_conventional", 1.01)
          if (level == "-O2" && big) against(core, compiler, level, bytes, "nibble_conventional", 1)
          if (level == "-O2" && big && b >= 1518) per_byte(core, compiler, level, bytes, 7.1)
        }
        if (core == "cortex-m0plus" && level == "-O2" && b == 1518) per_byte(core, compiler, level, bytes, 11.5)
        if (core ~ /^rv32/ && core !~ /_zba/) {
          if (level == "-O2") against(core, compiler, level, bytes, "nibble_conventional", 1)
          if (level == "-O2" && b == 1518) per_byte(core, compiler, level, bytes, 13.5)
          if (level == "-Os" && b >= 64) against(core, compiler, level, bytes, "nibble_conventional", 1.01)
        }
        if (core ~ /^at(mega|tiny)/ && (core, compiler, level, "fcs_compute", bytes) in per_call) {
          against(core, compiler, level, bytes, "nibble_conventional", 1)
          if (b == frame[target]) per_byte(core, compiler, level, bytes, 65)
          if (b == frame[target]) {
            from_flash(core, compiler, level, bytes, "fcs_compute_flash")
            from_flash(core, compiler, level, bytes, "fcs_compute_flash_far")
          }
        }
      }
    }
    exit failed
  }' "$work/frames" - || failed=1
# The exact limits: each target's cost a byte over its frame, with its compiler's version, for
# each of the module's routines it counts.
for family in "${families[@]}"; do cat "$work/$family.counts"; done |
  awk 'FILENAME == ARGV[1] { frame[$1 " " $2 " " $3] = $4; next }
    $4 ~ /^fcs_compute/ && $5 == frame[$1 " " $2 " " $3] { printf "%s %s %s %s %.4f %s\n", $1, $2, $3, $4, $6 / $5, $5 }' \
    "$work/frames" - | sort >"$work/measured"
# One line per target and routine: core compiler level routine version measured limit (- where
# none is recorded) frame. Read into a variable before the loops, so that an awk that fails
# stops the script rather than leave a loop with fewer targets to judge.
join_limits() {
  local limits=$limits_file
  [ -s "$limits" ] || limits=/dev/null
  awk 'FILENAME == ARGV[1] { version[$1 " " $2] = $3; next }
       FILENAME == ARGV[2] { if ($0 !~ /^#/ && NF == 6) { key = $1 " " $2 " " $3 " " $4; limit[key] = $6; at[key] = $5 }; next }
       { key = $1 " " $2 " " $3 " " $4; v = version[$1 " " $2]
         print key, v, $5, (key in limit && at[key] == v) ? limit[key] : "-", (key in at) ? at[key] : "-", $6 }' \
    "$work/versions" "$limits" "$work/measured"
}
joined=$(join_limits)
[ -n "$joined" ] || { echo "small_cores.sh: no target was measured" >&2; exit 1; }
if [ "${#settings[@]}" -gt 0 ]; then
  echo "Exact limits not judged: these builds take settings of their own."
elif [ "$update" = 0 ]; then
  while read -r core compiler level routine version measured limit recorded frame; do
    if [ "$recorded" = - ] && awk -v k="$core $compiler $level" 'NF == 6 && $1 " " $2 " " $3 == k { found = 1 }
        END { exit !found }' "$limits_file"; then
      # A routine the target's limits leave out, or name otherwise, would pass unseen.
      echo "small_cores.sh: $core $compiler $level: $routine has no exact limit, though the target has others" >&2
      failed=1
    elif [ "$recorded" = - ]; then
      echo "$core $compiler $level $routine: ${measured} a byte at $frame bytes; no limit is recorded for it: not judged"
    elif [ "$limit" = - ]; then
      echo "$core $compiler $level $routine: ${measured} a byte at $frame bytes; no limit is recorded for version $version" \
        "(the limits are for ${recorded}): not judged"
    elif awk -v m="$measured" -v l="$limit" 'BEGIN { exit !(m > l) }'; then
      echo "small_cores.sh: $core $compiler $level: $routine takes $measured a byte at $frame bytes," \
        "over its exact limit $limit" >&2
      failed=1
    else
      echo "$core $compiler $level $routine: $measured a byte at $frame bytes, within its exact limit $limit"
    fi
  done <<<"$joined"
else
  # Rewrite the limits: 1 % above each count, rounded up to a hundredth.
  refused=0
  today=$(date -u +%Y-%m-%d)
  {
    echo "# Exact limits on the module's cost a byte at 1518 bytes, or over as many as a part's SRAM"
    echo "# holds where that is fewer (an ATtiny85's, as small_cores.sh names them), in instructions on"
    echo "# Cortex-M and RISC-V and cycles on AVR, 1 % above the counts, for the compiler versions beside"
    echo "# them; written by bench/small_cores.sh --update. Fields: core, compiler, level, routine"
    echo "# (fcs_compute, and on AVR the flash entries), compiler version, limit."
    echo "# SPDX-License-Identifier: MIT"
    while read -r core compiler level routine version measured limit recorded frame; do
      new=$(awk -v m="$measured" 'BEGIN { x = m * 1.01 * 100; r = int(x); if (r < x) r++; printf "%.2f", r / 100 }')
      old=$(awk -v k="$core $compiler $level $routine" 'NF == 6 && $1 " " $2 " " $3 " " $4 == k { print $6 " " $5 }' \
        "$limits_file" 2>/dev/null || true)
      if [ -n "$old" ] && [ "${old#* }" = "$version" ] && awk -v n="$new" -v o="${old% *}" 'BEGIN { exit !(n > o) }'; then
        reason=
        for index in "${!raises[@]}"; do
          [ "${raises[$index]}" = "$core $compiler $level $routine" ] && reason=${reasons[$index]}
        done
        if [ -z "$reason" ]; then
          echo "small_cores.sh: $core $compiler $level $routine would rise from ${old% *} to $new; name it with --raise \"$core $compiler $level $routine\" and a --reason" >&2
          refused=1
        else
          printf -- '- %s, %s %s %s, %s: %s a byte at %s bytes, raised from %s: %s\n' "$today" \
            "$core" "$compiler" "$level" "$routine" "$new" "$frame" "${old% *}" "$reason" >>"$work/raised"
        fi
      fi
      [ -z "$old" ] || [ "${old% *}" = "$new" ] || echo "moved: $core $compiler $level $routine limit ${old% *} -> $new" >&2
      echo "$core $compiler $level $routine $version $new"
    done <<<"$joined"
    # The targets not measured this time keep their limits.
    [ ! -e "$limits_file" ] || awk 'FILENAME == ARGV[1] { measured[$1 " " $2 " " $3 " " $4] = 1; next }
      $0 !~ /^#/ && NF == 6 && !(($1 " " $2 " " $3 " " $4) in measured)' "$work/measured" "$limits_file"
  } >"$work/limits.new"
  if [ "$refused" = 1 ]; then
    echo "small_cores.sh: nothing written" >&2
    exit 1
  fi
  mv "$work/limits.new" "$limits_file"
  if [ -e "$work/raised" ]; then
    grep -qx '### Exact limits raised' "$root/docs/measurements.md" ||
      printf '\n### Exact limits raised\n\n' >>"$root/docs/measurements.md"
    cat "$work/raised" >>"$root/docs/measurements.md"
  fi
  # Each README row whose label is the target's, replaced by the row measured; a target with no
  # row yet gets one after the row before it in its family's table.
  previous_family= previous=
  while IFS=$'\t' read -r family label row; do
    [ "$family" = "$previous_family" ] || previous=
    awk -v label="$label" -v previous="$previous" -v row="$row" -v old_row="$work/old_row" '
      function named(line, name) {
        return name != "" && (index(line, "| " name " |") == 1 || index(line, "| " name ", over ") == 1)
      }
      { line[NR] = $0 }
      named($0, label) { at = NR }
      named($0, previous) { after = NR }
      END {
        printf "%s", at ? line[at] "\n" : "" >old_row
        if (!at && !after) exit 1
        for (i = 1; i <= NR; i++) {
          print (i == at ? row : line[i])
          if (!at && i == after) print row
        }
      }' "$root/README.md" >"$work/README.md" ||
      { echo "small_cores.sh: the README has no row for $label, nor one to put it after" >&2; exit 1; }
    old_row=$(cat "$work/old_row")
    if [ "$old_row" != "$row" ]; then
      echo "moved: ${old_row:-(no row)} -> $row" >&2
      cat "$work/README.md" >"$root/README.md"
    fi
    previous_family=$family previous=$label
  done <"$work/rows"
  rm -f "$work/readme_differs"
  echo "wrote $limits_file and the README's rows"
fi
if [ -e "$work/readme_differs" ]; then
  echo "small_cores.sh: the README's tables do not have these rows as printed:" >&2
  cat "$work/readme_differs" >&2
  failed=1
fi
exit "${failed:-0}"
