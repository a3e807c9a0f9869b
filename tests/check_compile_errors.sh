#!/usr/bin/env bash
# Fails unless SOURCE's control case compiles and each refused call in it stops compilation
# with the words its case expects on the first line of the error, which say what to write
# instead; unless the header builds without char8_t (-fno-char8_t) and still tells text from
# bytes there; and unless fcs_crc.hpp below C++20 stops at once, naming fcs_crc.h. Each case is
# compiled as a tool that shows one line of a diagnostic would show it, without carets.
# Each case's diagnostics stay in the work folder, with a stamp that names the compilation,
# for follow_advice.sh to read.
# Usage: check_compile_errors.sh --work=DIR --include=DIR --source=FILE --cxx=CXX [-- FLAGS...]
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "work include source cxx" "$@"
flags=("${fcs_rest[@]}")
# shellcheck source=refused_cases.sh
source "$(dirname "${BASH_SOURCE[0]}")/refused_cases.sh"
compiled_as=$(case_stamp "$source" "$include" "$cxx" "${flags[@]}")
version=$("$cxx" --version)
if [[ $version == *clang* ]]; then
  flags+=(-fno-caret-diagnostics)
else
  flags+=(-fno-diagnostics-show-caret)
fi
compile() { "$cxx" "${flags[@]}" -fsyntax-only -I"$include" "$@" 2>&1; }
fcs_fresh_folder "$work"

failures=0
# shellcheck source=expect_refused.sh
source "$(dirname "${BASH_SOURCE[0]}")/expect_refused.sh"

compile -std=c++20 -DCASE=0 "$source" || { echo "the control case does not compile"; exit 1; }
echo "the control case compiles: $cxx ${flags[*]}"
cases=$(refused_cases "$source")
# The headers the source includes, precompiled once for all its cases: most of each case's
# time is theirs. A compiler that cannot build it fails the check.
grep '^#include' "$source" >"$work/prelude.hpp"
[[ $version == *clang* ]] && precompiled=$work/prelude.hpp.pch || precompiled=$work/prelude.hpp.gch
"$cxx" "${flags[@]}" -std=c++20 -I"$include" -x c++-header "$work/prelude.hpp" -o "$precompiled" ||
  { echo "the headers of $source do not precompile"; exit 1; }
compile_cases "$cases" "$source" "$work" compile -std=c++20 -Winvalid-pch -include "$work/prelude.hpp"
echo "$compiled_as" >"$work/compiled"
while IFS=$'\t' read -r case words; do
  judge_case "$source" "$work" "$case" "$words" || true
done <<<"$cases"

# Without char8_t a u8 literal is an array of char: the char overloads take it as text, and
# refuse it bare as they refuse any char array.
without_char8='#include "fcs_crc.hpp"
#include <string_view>
#include <vector>
static_assert(fcs_compute(std::string_view{u8"123456789"}) == 0xCBF43926u);
std::uint32_t text_and_bytes(const std::vector<char>& text) {
    return fcs_compute(text) ^ fcs_compute(text.data(), text.size());
}'
if compile -std=c++20 -fno-char8_t -x c++ - <<<"$without_char8"; then
  echo "builds and computes with -fno-char8_t"
else
  echo "does not build with -fno-char8_t"
  failures=$((failures + 1))
fi
expect_refused_on_first_line "fcs_compute(u8\"123\") with -fno-char8_t" 'std::string_view{text}' \
  compile -std=c++20 -fno-char8_t -x c++ - <<<'#include "fcs_crc.hpp"
std::uint32_t bare() { return fcs_compute(u8"123"); }'

for standard in c++17 c++14; do
  expect_refused "fcs_crc.hpp under -std=$standard" 'include fcs_crc.h' \
    compile -std="$standard" -x c++ - <<<'#include "fcs_crc.hpp"'
done
exit $((failures > 0))
