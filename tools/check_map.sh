#!/usr/bin/env bash
# Fails unless docs/map.md's table "What each target compiles" says what section 2 of
# src/fcs_crc_config.h decides. Each row's column "built with" gives the compiler
# commands the row stands for, each in backquotes, where {a,b} stands for a, then b, as in the
# shell's brace expansion. For every one the header is preprocessed (-dM -E), with no setting
# but the command's own, and each column must read as its results read below, in wording();
# the AVX2 form's column is read also with -DFCS_CRC_AVX2_FORM=FCS_CRC_AUTO and
# -DFCS_CRC_AVX2_FORM=1. Fails too where a row names a compiler that is not installed, where a
# command's results have no wording here, and where the table has a column this script does
# not check. The first
# column only names the row: what a row stands for is its commands.
# Usage: tools/check_map.sh [MAP]   (MAP defaults to docs/map.md; needs the compilers the
#                                    table names)
# SPDX-License-Identifier: MIT
# shellcheck disable=SC2016  # backquotes in single quotes are the table's Markdown, not commands
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
[ "$#" -le 1 ] || fcs_refuse "takes at most one argument (Usage: tools/check_map.sh [MAP])"
map=${1:-$root/docs/map.md}
shown=${1:-docs/map.md}
header=$root/src/fcs_crc_config.h
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {  # fail MESSAGE...
  printf '%s\n' "$*"
  failures=$((failures + 1))
}
trim() {  # trim TEXT: TEXT without the blanks around it
  local text=$1
  text=${text#"${text%%[![:space:]]*}"}
  printf '%s' "${text%"${text##*[![:space:]]}"}"
}

# The table: its header row, the rule below it, then one row a line, up to the first line
# that is not a row.
rows=()
in_section=no
while IFS= read -r line; do
  case $line in
    '## What each target compiles') in_section=yes ;;
    '## '*) [ "$in_section" = no ] || break ;;
    '|'*) [ "$in_section" = no ] || rows+=("$line") ;;
    *) [ "$in_section" = no ] || ((${#rows[@]} == 0)) || break ;;
  esac
done <"$map"
((${#rows[@]} > 2)) || { echo "$shown: no table under \"## What each target compiles\""; exit 1; }
[[ ${rows[1]} =~ ^\|[-:|\ ]+\|$ ]] || { echo "$shown: the table's second line is not the rule below its header"; exit 1; }

cells=()
split_row() {  # split_row LINE: its cells, trimmed, into cells
  local line=${1#|}
  line=${line%|}
  cells=()
  while [[ $line == *'|'* ]]; do
    cells+=("$(trim "${line%%|*}")")
    line=${line#*|}
  done
  cells+=("$(trim "$line")")
}
split_row "${rows[0]}"
columns=("${cells[@]}")
for column in "${columns[@]}"; do
  case $column in
    'target, level' | loop | 'byte step' | 'word read' | table | 'AVX2 form' | 'built with') ;;
    *) fail "$shown: the table has a column \"$column\", which this script does not check" ;;
  esac
done
declare -A column_at=()
for ((column = 0; column < ${#columns[@]}; column++)); do
  column_at[${columns[column]}]=$column
done
for needed in 'target, level' loop 'byte step' 'word read' table 'AVX2 form' 'built with'; do
  [ -n "${column_at[$needed]+set}" ] || fail "$shown: the table has no column \"$needed\""
done
((failures == 0)) || exit 1

# One command of a cell per line, each {a,b} taken in turn. Nested braces are not read.
expand_braces() {  # expand_braces COMMAND
  if [[ $1 =~ ^([^{}]*)\{([^{}]*)\}(.*)$ ]]; then
    local before=${BASH_REMATCH[1]} after=${BASH_REMATCH[3]} choice choices
    IFS=, read -ra choices <<<"${BASH_REMATCH[2]}"
    for choice in "${choices[@]}"; do
      expand_braces "$before$choice$after"
    done
  else
    printf '%s\n' "$1"
  fi
}

# Every command of every row, preprocessed in the background as the table stands and with
# each value of FCS_CRC_AVX2_FORM that the AVX2 form's wording tells apart, so that the whole
# table takes about as long as its slowest compiler. A command is split at blanks, never evaluated:
# the table holds no quotes, variables or redirections.
settings=(none -DFCS_CRC_AVX2_FORM=FCS_CRC_AUTO -DFCS_CRC_AVX2_FORM=1)
row_label=() row_cells=() row_commands=() row_failures=() commands=() command_row=()
# As the table stands, each command also compiles the module, so that a row's level is one
# the source builds at, not only one its header reads at (C++11, which every row's compiler
# takes and the source needs).
preprocess() {  # preprocess INDEX SETTING WORD...: into $work/INDEX[SETTING].out, .err, .status
  local files=$work/$1 given=() status=0 setting=$2
  [ "$setting" = none ] || { files+=$setting; given=("$setting"); }
  shift 2
  "$@" "${given[@]}" -dM -E -x c++ "$header" >"$files.out" 2>"$files.err" || status=$?
  echo "$status" >"$files.status"
  [ "$setting" = none ] || return 0
  status=0
  "$@" -std=c++11 -c "$root/src/fcs_crc.cpp" -o /dev/null 2>"$files.compile.err" || status=$?
  echo "$status" >"$files.compile.status"
}
for ((row = 2; row < ${#rows[@]}; row++)); do
  split_row "${rows[row]}"
  failures_before=$failures
  if ((${#cells[@]} != ${#columns[@]})); then
    fail "$shown: row \"${cells[0]}\" has ${#cells[@]} cells where the table has ${#columns[@]} columns"
    continue
  fi
  label=${cells[column_at['target, level']]}
  row_label[row]=$label
  row_cells[row]=$(printf '%s\n' "${cells[@]}")
  built_with=${cells[column_at['built with']]}
  rest=$built_with
  while [[ $rest =~ ^([^\`]*)\`[^\`]*\`(.*)$ ]]; do
    rest=${BASH_REMATCH[1]}${BASH_REMATCH[2]}
  done
  [ -z "$(tr -d ' ,' <<<"$rest")" ] || fail "row \"$label\", column \"built with\": \"$rest\" stands outside the backquotes of a command"
  named=0
  while IFS= read -r given; do
    [ -n "$given" ] || continue
    [[ $given != *[\'\"\$\;\&\|\<\>\(\)\`\\]* ]] ||
      { fail "row \"$label\", column \"built with\": \"$given\" is not a plain command"; continue; }
    while IFS= read -r command; do
      named=$((named + 1))
      read -ra words <<<"$command"
      if ! command -v "${words[0]}" >/dev/null; then
        fail "row \"$label\", column \"built with\": ${words[0]} is not installed"
        continue
      fi
      [[ ${words[0]} == *++ ]] ||
        { fail "row \"$label\", column \"built with\": ${words[0]} is not a C++ compiler"; continue; }
      index=${#commands[@]}
      commands+=("$command")
      command_row+=("$row")
      for setting in "${settings[@]}"; do
        preprocess "$index" "$setting" "${words[@]}" &
      done
    done < <(expand_braces "$given")
  done < <(grep -o '`[^`]*`' <<<"$built_with" | tr -d '`')
  ((named > 0)) || fail "row \"$label\", column \"built with\": names no command"
  row_failures[row]=$((failures - failures_before))
done
wait

# The results of one preprocessed command, by name; a result whose value is another macro
# (FCS_CRC_LOOP_WORDS) is followed to its value, so that results compare as the sources do.
declare -A defined=()
load_results() {  # load_results FILE
  local name value
  defined=()
  while read -r _ name value; do
    defined[$name]=$value
  done <"$1"
}
value_of() {  # value_of NAME: into value
  local hops=0
  value=${defined[$1]-}
  while [ -n "$value" ] && [ -n "${defined[$value]+set}" ] && ((hops++ < 8)); do
    value=${defined[$value]}
  done
}
is() {  # is RESULT CONSTANT: whether RESULT has CONSTANT's value
  local result
  value_of "$1"
  result=$value
  value_of "$2"
  [ -n "${defined[$2]+set}" ] && [ "$result" = "$value" ]
}
shown_as() {  # shown_as NAME...: each NAME=its value as the header gives it, into because
  local name
  because=
  for name; do
    because+="${because:+, }$name=${defined[$name]-(undefined)}"
  done
}

# The one place where each column's wording meets the results: wording COLUMN sets reads to
# what the column must say for the results loaded (and avx2_with for the AVX2 form's), and
# because to the results it went by. Where no wording fits, reads is "?".
# - loop: FCS_CRC_LOOP, and in a byte loop FCS_CRC_AVR_BYTE_LOOP, AVR's loop in assembly, and
#   FCS_CRC_AVR_FAR_FLASH, the flash functions' reads past 64 KiB; where the streams start is
#   FCS_CRC_STREAMS_FROM.
# - byte step: FCS_CRC_BYTE_STEP; the fused step's 4-bit shift is fcs_crc_avr.h's assembly
#   where FCS_CRC_AVR_PORT is 1 (fcs_crc_arith.h). Empty where the assembly loop takes its
#   own steps.
# - word read: FCS_CRC_WORD_READ; every word loop reads aligned words (fcs_crc_portable.h),
#   and swaps them where FCS_CRC_BIG_ENDIAN is 1. Empty for a byte loop, which reads none.
# - table: FCS_CRC_TABLE_MEMORY, and its alignment from FCS_CRC_TABLE_PLACEMENT; in AVR's
#   flash the table is read with lpm (fcs_crc_avr.h).
# - AVX2 form: FCS_CRC_AVX2 with no setting, with FCS_CRC_AVX2_FORM=FCS_CRC_AUTO and with
#   FCS_CRC_AVX2_FORM=1 ("refused" where section 3 stops the build). Not from any macro, and
#   held here as the table has them: "from 48 bytes" is fcs_avx2_from in src/fcs_crc_avx2.h,
#   and "CMake's AUTO" is how CMakeLists.txt names FCS_CRC_AUTO.
wording() {  # wording COLUMN
  reads='?'
  case $1 in
    loop)
      shown_as FCS_CRC_LOOP FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_FAR_FLASH
      if is FCS_CRC_LOOP FCS_CRC_LOOP_BYTES; then
        if is FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_LOOP_NONE; then
          reads='bytes'
        elif is FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_LOOP_SHIFT_BY_MUL; then
          reads='bytes, in assembly, shift by `mul`'
        elif is FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_LOOP_SHIFT_BY_SWAP; then
          reads='bytes, in assembly, shift by `swap`'
        fi
        [ "${defined[FCS_CRC_AVR_FAR_FLASH]-}" != 1 ] || reads+='; flash past 64 KiB read with `elpm`'
      elif is FCS_CRC_LOOP FCS_CRC_LOOP_WORDS; then
        reads='words'
      elif is FCS_CRC_LOOP FCS_CRC_LOOP_WORDS_AND_STREAMS; then
        shown_as FCS_CRC_LOOP FCS_CRC_STREAMS_FROM
        value_of FCS_CRC_STREAMS_FROM
        [[ ! $value =~ ^[0-9]+$ ]] || reads="words, 8 streams from $value bytes"
      fi
      ;;
    'byte step')
      shown_as FCS_CRC_BYTE_STEP FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_PORT
      if [ -n "${defined[FCS_CRC_AVR_BYTE_LOOP]+set}" ] &&
        ! is FCS_CRC_AVR_BYTE_LOOP FCS_CRC_AVR_LOOP_NONE; then
        ! is FCS_CRC_LOOP FCS_CRC_LOOP_BYTES || reads=''
      elif is FCS_CRC_BYTE_STEP FCS_CRC_STEP_TWO_NIBBLES; then
        reads='two nibble steps'
      elif is FCS_CRC_BYTE_STEP FCS_CRC_STEP_FUSED; then
        reads='fused'
        [ "${defined[FCS_CRC_AVR_PORT]-}" != 1 ] || reads='fused, shift in assembly'
      fi
      ;;
    'word read')
      shown_as FCS_CRC_LOOP FCS_CRC_WORD_READ FCS_CRC_BIG_ENDIAN
      if is FCS_CRC_LOOP FCS_CRC_LOOP_BYTES; then
        reads=''
      elif is FCS_CRC_WORD_READ FCS_CRC_READ_ONE_LOAD; then
        reads='one aligned load'
        [ "${defined[FCS_CRC_BIG_ENDIAN]-}" != 1 ] || reads='one aligned load, byte-swapped'
      elif is FCS_CRC_WORD_READ FCS_CRC_READ_FOUR_BYTES; then
        reads='from four bytes'
      fi
      ;;
    table)
      shown_as FCS_CRC_TABLE_MEMORY FCS_CRC_TABLE_PLACEMENT
      value_of FCS_CRC_TABLE_PLACEMENT
      local placement=$value
      if is FCS_CRC_TABLE_MEMORY FCS_CRC_TABLE_CONSTANT_DATA; then
        reads='constant data'
        [ -z "$placement" ] || reads='constant data, placed by `FCS_NIBBLE_TABLE_ATTRIBUTES`'
      elif is FCS_CRC_TABLE_MEMORY FCS_CRC_TABLE_AVR_FLASH; then
        if [[ $placement =~ __aligned__\(([0-9]+)\) ]]; then
          reads="flash, aligned to ${BASH_REMATCH[1]}, read with \`lpm\`"
        else
          reads='flash, read with `lpm`'
        fi
      fi
      ;;
    'AVX2 form')
      because="FCS_CRC_AVX2=${avx2_with[*]} with FCS_CRC_AVX2_FORM not given, FCS_CRC_AUTO, 1"
      case ${avx2_with[*]} in
        '0 0 refused') reads='' ;;
        '0 0 1') reads='only with `FCS_CRC_AVX2_FORM=1`' ;;
        '0 1 1') reads='with `FCS_CRC_AVX2_FORM=FCS_CRC_AUTO` (CMake'\''s `AUTO`), from 48 bytes' ;;
      esac
      ;;
  esac
  return 0
}

for ((index = 0; index < ${#commands[@]}; index++)); do
  row=${command_row[index]} command=${commands[index]}
  label=${row_label[row]} failures_before=$failures
  mapfile -t cells <<<"${row_cells[row]}"
  # FCS_CRC_AVX2 under each setting first; then the results as the table stands.
  avx2_with=()
  broken=no
  for setting in "${settings[@]}"; do
    [ "$setting" != none ] || setting=
    if [ "$(cat "$work/$index$setting.status")" != 0 ]; then
      if [ "$setting" = -DFCS_CRC_AVX2_FORM=1 ] &&
        grep -q 'error: .*FCS_CRC_AVX2_FORM=1' "$work/$index$setting.err"; then
        avx2_with+=(refused)
        continue
      fi
      fail "row \"$label\": $command ${setting:+$setting }does not preprocess the header:"
      sed 's/^/  /' "$work/$index$setting.err"
      broken=yes
      break
    fi
    load_results "$work/$index$setting.out"
    value_of FCS_CRC_AVX2
    avx2_with+=("${value:-(undefined)}")
  done
  if [ "$broken" = no ] && [ "$(<"$work/$index.compile.status")" != 0 ]; then
    fail "row \"$label\": $command -std=c++11 does not compile src/fcs_crc.cpp:"
    sed 's/^/  /' "$work/$index.compile.err"
  fi
  [ "$broken" = yes ] || load_results "$work/$index.out"
  for ((column = 0; column < ${#columns[@]}; column++)); do
    [ "$broken" = no ] || break
    case ${columns[column]} in 'target, level' | 'built with') continue ;; esac
    wording "${columns[column]}"
    if [ "$reads" = '?' ]; then
      fail "row \"$label\", column \"${columns[column]}\": $command gives $because, for which this script has no wording"
    elif [ "${cells[column]}" != "$reads" ]; then
      fail "row \"$label\", column \"${columns[column]}\": says \"${cells[column]}\", but $command gives $because, which reads \"$reads\""
    fi
  done
  row_commands[row]=$((${row_commands[row]-0} + 1))
  row_failures[row]=$((${row_failures[row]-0} + failures - failures_before))
done

for row in "${!row_label[@]}"; do
  verdict=agrees
  ((${row_failures[row]-0} == 0)) || verdict=fails
  count=${row_commands[row]-0}
  echo "$verdict: ${row_label[row]}, under $count command$( ((count == 1)) || echo s)"
done
if ((failures)); then
  echo "$shown: $failures failure$( ((failures == 1)) || echo s) against src/fcs_crc_config.h"
  exit 1
fi
echo "$shown: every row of \"What each target compiles\" agrees with src/fcs_crc_config.h"
