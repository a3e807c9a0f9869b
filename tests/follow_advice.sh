#!/usr/bin/env bash
# Fails unless every refusal's advice, followed as written, covers exactly the bytes the call
# meant. For each case of SOURCE it reads the diagnostics check_compile_errors.sh left in
# DIAGNOSTICS for the same compilation, takes the spellings between backquotes from the first
# line of the compiler's own error, puts each into the call in the names the case gives, and
# checks the program they make, run under AddressSanitizer and UndefinedBehaviorSanitizer,
# against the FCS of the bytes the case lists for that reading. Diagnostics of another
# compilation, or older than the source or the header, a spelling the case has no reading for,
# a reading with no spelling, a name the case does not give, and a refusal of the header that
# no case reaches each fail it. Everything it writes goes into the work folder.
# Usage: follow_advice.sh --work=DIR --diagnostics=DIR --include=DIR --source=FILE --cxx=CXX
#                         [-- FLAGS...]
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "work diagnostics include source cxx" "$@"
flags=("${fcs_rest[@]}")
# shellcheck source=expect_refused.sh
source "$(dirname "${BASH_SOURCE[0]}")/expect_refused.sh"
# shellcheck source=refused_cases.sh
source "$(dirname "${BASH_SOURCE[0]}")/refused_cases.sh"
fcs_fresh_folder "$work"
source=$(realpath "$source")
header="$include/fcs_crc.hpp"
for file in "$header" "$include/fcs_crc.cpp"; do
  [ -f "$file" ] || { echo "no $file"; exit 1; }
done

# The names a spelling may use, each standing for what the refused call was given.
placeholders=(data count bytes text elements value v first last iterator)

cases=$(refused_cases "$source")
# The refusals as check_compile_errors.sh compiled them, for this source, header and compiler.
stamp="$diagnostics/compiled"
[ -f "$stamp" ] || { echo "no $stamp: run check_compile_errors.sh first"; exit 1; }
[ "$(cat "$stamp")" = "$(case_stamp "$source" "$include" "$cxx" "${flags[@]}")" ] ||
  { echo "$diagnostics holds another compilation: $(cat "$stamp")"; exit 1; }
for file in "$source" "$header"; do
  [ "$file" -ot "$stamp" ] || { echo "$file is newer than the diagnostics in $diagnostics"; exit 1; }
done

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
program="$work/followed.cpp"
{
  echo '#define CASE -1'
  echo "#include \"$source\""
  cat <<'EOF'
#include <cstdint>
#include <cstdio>
#include <initializer_list>

namespace {
int failures = 0;

// The CRC by its definition, one bit at a time, from the FCS value it continues.
std::uint32_t fcs_by_definition(std::uint32_t value, std::initializer_list<unsigned> bytes) {
    std::uint32_t reg = ~value;
    for (const unsigned byte : bytes) {
        reg ^= byte & 0xFFu;
        for (int bit = 0; bit < 8; ++bit) {
            reg = (reg >> 1) ^ (0xEDB88320u & (0u - (reg & 1u)));
        }
    }
    return ~reg;
}

void expect(const char* reading, std::uint32_t got, std::uint32_t from,
            std::initializer_list<unsigned> meant) {
    const std::uint32_t want = fcs_by_definition(from, meant);
    if (got == want) {
        std::printf("covers the bytes meant: %s\n", reading);
    } else {
        std::printf("FAILED: %s gives %08X, the bytes meant %08X\n", reading,
                    static_cast<unsigned>(got), static_cast<unsigned>(want));
        ++failures;
    }
}
}  // namespace

int main() {
EOF
} >"$program"

readings=0
reached=""
while IFS=$'\t' read -r case words; do
  call=$(case_call "$source" "$case")
  # Its spellings are read from the refusal the case expects, or not at all.
  judge_case "$source" "$diagnostics" "$case" "$words" >"$work/$case.verdict" ||
    { cat "$work/$case.verdict"; continue; }
  # The first diagnostic: its error line, and the lines of the header its notes name.
  first=$(grep -m 1 ': error: ' "$diagnostics/$case.diagnostics" || true)
  lines=$(awk '/: error: / { errors++ } errors == 1' "$diagnostics/$case.diagnostics" |
    sed -nE 's|.*fcs_crc\.hpp:([0-9]+):.*|\1|p')
  reached+=" $(tr '\n' ' ' <<<"$lines")"
  spellings=()
  rest=$first
  while [[ $rest =~ \`([^\`]*)\`(.*) ]]; do
    spellings+=("${BASH_REMATCH[1]}")
    rest=${BASH_REMATCH[2]}
  done
  meant=()
  rest=$(case_field "$source" "$case" meant)
  while [[ $rest =~ ^[[:space:]]*(\{[^\}]*\}|n/a)(.*)$ ]]; do
    meant+=("${BASH_REMATCH[1]}")
    rest=${BASH_REMATCH[2]}
  done
  [[ $rest =~ ^[[:space:]]*$ ]] || fail "case $case: its meant list does not read: '$rest'"
  if [ "${#spellings[@]}" != "${#meant[@]}" ]; then
    fail "case $case, $call: the advice gives ${#spellings[@]} spellings, the case reads ${#meant[@]}"
    echo "$first"
    continue
  fi
  [ "${#spellings[@]}" = 0 ] && continue
  # The names the case gives, and the expression each stands for.
  names=()
  expressions=()
  list=""
  given=$(case_field "$source" "$case" given)
  while IFS= read -r binding; do
    [[ $binding =~ ^[[:space:]]*$ ]] && continue
    if ! [[ $binding =~ ^[[:space:]]*([a-z]+|\.\.\.)[[:space:]]*=[[:space:]]*(.*[^[:space:]])[[:space:]]*$ ]]; then
      fail "case $case: '$binding' gives no name"
      continue
    fi
    if [ "${BASH_REMATCH[1]}" = ... ]; then
      list=${BASH_REMATCH[2]}
    elif [[ " ${placeholders[*]} " == *" ${BASH_REMATCH[1]} "* ]]; then
      names+=("${BASH_REMATCH[1]}")
      expressions+=("${BASH_REMATCH[2]}")
    else
      fail "case $case: '${BASH_REMATCH[1]}' is no name the advice uses"
    fi
  done < <(tr ';' '\n' <<<"$given")
  function=$(sed -nE 's/^return (fcs_compute|fcs_update)\(.*/\1/p' <<<"$call")
  [ -n "$function" ] || { fail "case $case: '$call' calls neither function"; continue; }
  for index in "${!spellings[@]}"; do
    spelling=${spellings[$index]//.../$list}
    if [[ $spelling == fcs_compute\(* || $spelling == fcs_update\(* ]]; then
      followed=$spelling
    elif [ "$function" = fcs_update ]; then
      followed="fcs_update(value, $spelling)"
    else
      followed="fcs_compute($spelling)"
    fi
    parameters=""
    arguments=""
    for name in "${placeholders[@]}"; do
      [[ $followed =~ (^|[^.:>[:alnum:]_])$name([^[:alnum:]_]|$) ]] || continue
      found=""
      for at in "${!names[@]}"; do
        [ "${names[$at]}" = "$name" ] && found=${expressions[$at]}
      done
      if [ -z "$found" ]; then
        fail "case $case: '$followed' names $name, which the case does not give"
        continue 2
      fi
      parameters+="${parameters:+, }[[maybe_unused]] auto&& $name"
      arguments+="${arguments:+, }$found"
    done
    from=0u
    if [[ $followed == fcs_update\(* ]]; then
      for at in "${!names[@]}"; do
        [ "${names[$at]}" = value ] && from=${expressions[$at]}
      done
    fi
    reading="case $case, reading $((index + 1)) of '$call': $followed"
    reading=${reading//\\/\\\\}
    reading=${reading//\"/\\\"}
    run="[]($parameters) { return $followed; }($arguments)"
    if [ "${meant[$index]}" = n/a ]; then
      # Compiled, so that the spelling must still be right C++, but not run.
      echo "    if (false) { static_cast<void>($run); }"
      echo "    std::printf(\"compiles, and the call cannot mean it: %s\\n\", \"$reading\");"
    else
      echo "    expect(\"$reading\", $run, $from, ${meant[$index]});"
    fi
    readings=$((readings + 1))
  done >>"$program"
done <<<"$cases"
printf '    return failures == 0 ? 0 : 1;\n}\n' >>"$program"

# Every refusal the header declares is reached by some case: a declaration is a line that
# starts with one of the refusal macros.
declared=$(grep -nE '^FCS_CRC_REFUSED(_[A-Z]+)?\(' "$header" | cut -d: -f1)
[ -n "$declared" ] || fail "no refusals declared in $header"
for line in $declared; do
  [[ " $reached " == *" $line "* ]] || fail "no case reaches the refusal at fcs_crc.hpp:$line: $(sed -n "${line}p" "$header")"
done

echo "$readings readings of $(wc -l <<<"$cases") refused calls, under $cxx ${flags[*]}"
if "$cxx" "${flags[@]}" -std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined \
  -fno-sanitize-recover=all -I"$include" "$program" "$include/fcs_crc.cpp" \
  -o "$work/followed" >"$work/build.log" 2>&1; then
  status=0
  "$work/followed" || status=$?
  [ "$status" = 0 ] || fail "the program that follows the advice ends with status $status"
else
  fail "the program that follows the advice does not build: $work/build.log"
  cat "$work/build.log"
fi
echo "$failures failures"
exit $((failures > 0))
