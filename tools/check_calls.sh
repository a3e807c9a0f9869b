#!/usr/bin/env bash
# Fails unless docs/calls.md holds the calls that fcs_compute makes for each case below, as
# traced, and unless each case's summary in docs/map.md ("## The calls", a bullet that starts
# with the case's name in bold) names functions that run in that order and states numbers
# (words, streams, lanes, zero bytes, the head, chains, blocks) that the trace shows. The module is built
# with -finstrument-functions, whose hooks see every function entered, inlined or not
# (tests/trace_calls.cpp), so the tree is the sources' calls; x86-64 runs under qemu-x86_64
# on a processor with AVX2 and on one without, 32-bit ARM under qemu-arm. With --write it
# writes docs/calls.md from the traces instead of comparing.
# Usage: tools/check_calls.sh [--write]   (needs g++, arm-linux-gnueabihf-g++, qemu-user)
# SPDX-License-Identifier: MIT
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
[ "$#" -le 1 ] || fcs_refuse "takes at most one argument (Usage: tools/check_calls.sh [--write])"
mode=${1:-}
case $mode in "" | --write) ;; *) echo "usage: tools/check_calls.sh [--write]" >&2; exit 2 ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The builds: name, compiler, flags. The module's sources are traced; the intrinsics' headers
# are the compiler's, not the module's, and are left out.
trace=(-finstrument-functions -finstrument-functions-exclude-file-list=intrin.h)
build() {  # build NAME CXX FLAGS...: the tracer in $work/NAME, its symbols in $work/NAME.nm
  local name=$1 cxx=$2 sources=(src/fcs_crc.cpp) objects=()
  shift 2
  [[ " $* " != *' -DFCS_CRC_AVX2_FORM=1 '* ]] || sources+=(src/fcs_crc_avx2.cpp)
  for source in "${sources[@]}"; do
    "$cxx" -std=c++20 -O2 "$@" "${trace[@]}" -Isrc -c "$source" -o "$work/$name.$(basename "$source").o"
    objects+=("$work/$name.$(basename "$source").o")
  done
  "$cxx" -std=c++20 -O2 "$@" -Isrc tests/trace_calls.cpp "${objects[@]}" -static -o "$work/$name"
  "${cxx%g++}nm" -C --defined-only "$work/$name" >"$work/$name.nm"
}
build x86-64 g++ -DFCS_CRC_AVX2_FORM=1
build arm arm-linux-gnueabihf-g++

# The cases: name|build|how it runs|count. The name is the heading in docs/calls.md and the
# bold start of the summary in docs/map.md.
cases=(
  "100 bytes, x86-64 with AVX2|x86-64|qemu-x86_64 -cpu max|100"
  "100 bytes, x86-64 without AVX2|x86-64|qemu-x86_64 -cpu Nehalem|100"
  "100 bytes, 32-bit ARM|arm|qemu-arm|100"
  "3000 bytes, x86-64 with AVX2|x86-64|qemu-x86_64 -cpu max|3000"
  "3000 bytes, x86-64 without AVX2|x86-64|qemu-x86_64 -cpu Nehalem|3000"
  "3000 bytes, 32-bit ARM|arm|qemu-arm|3000"
  "6200 bytes, x86-64 with AVX2|x86-64|qemu-x86_64 -cpu max|6200"
)

# A symbol's name as the sources spell the call: no return type, parameters or namespaces,
# numbers without their suffix. Thumb code's addresses have their lowest bit set.
render() {  # render SYMBOLS TRACE: the tree, two blanks a level
  awk '
    function shorten(name,    i, c, depth) {
      gsub(/\(anonymous namespace\)::|fcs_crc_detail::/, "", name)
      sub(/ const$/, "", name)
      if (substr(name, length(name)) == ")") {
        depth = 0
        for (i = length(name); i > 0; i--) {
          c = substr(name, i, 1)
          if (c == ")") depth++
          else if (c == "(" && --depth == 0) break
        }
        name = substr(name, 1, i - 1)
      }
      depth = 0
      for (i = length(name); i > 0; i--) {
        c = substr(name, i, 1)
        if (c == ">") depth++
        else if (c == "<") depth--
        else if (c == " " && depth == 0) break
      }
      name = substr(name, i + 1)
      gsub(/unsigned char const\*/, "const uint8_t*", name)
      while (match(name, /[0-9]+u?l?[,>]/)) {
        number = substr(name, RSTART, RLENGTH - 1); sub(/u?l?$/, "", number)
        name = substr(name, 1, RSTART - 1) number "\001" substr(name, RSTART + RLENGTH - 1)
      }
      gsub(/\001/, "", name)
      return name
    }
    NR == FNR { width = length($1); address = $1; $1 = ""; $2 = ""; sub(/^  /, ""); symbol[address] = $0; next }
    {
      address = $2; sub(/^0x/, "", address)
      while (length(address) < width) address = "0" address
      if (!(address in symbol)) {
        last = index("0123456789abcdef", substr(address, width, 1)) - 1
        if (last % 2 == 1) address = substr(address, 1, width - 1) substr("0123456789abcdef", last, 1)
      }
      name = (address in symbol) ? shorten(symbol[address]) : "unnamed " $2
      indent = ""
      for (level = 0; level < $1; level++) indent = indent "  "
      print indent name ($3 > 1 ? " ×" $3 : "")
    }' "$1" "$2"
}

failures=0
fail() { printf '%s\n' "$*"; failures=$((failures + 1)); }
declare -A fcs_of=()
{
  cat <<'TEXT'
# fcs: the calls, as traced

What one `fcs_compute` runs inside the module, for each case, as `tools/check_calls.sh`
traces it: the module built with `-finstrument-functions`, whose hooks see every function
entered, inlined or not, so that this is the sources' calls whatever the compiler inlined. A
function's calls from one caller are one line, with their count; `docs/map.md` says what
each case shows. CI fails where a tree here differs from the trace; `tools/check_calls.sh
--write` writes this file anew.
TEXT
  for case in "${cases[@]}"; do
    IFS='|' read -r name build runner count <<<"$case"
    read -ra run <<<"$runner"
    "${run[@]}" "$work/$build" "$count" >"$work/trace" 2>"$work/fcs" ||
      { fail "$name: the tracer failed under $runner:"; sed 's/^/  /' "$work/fcs"; continue; }
    render "$work/$build.nm" "$work/trace" >"$work/$name.tree"
    grep -q unnamed "$work/$name.tree" && fail "$name: a traced address has no symbol"
    value=$(sed 's/.*: //' "$work/fcs")
    [ -z "${fcs_of[$count]:-}" ] || [ "${fcs_of[$count]}" = "$value" ] ||
      fail "$name: fcs_compute gives $value, another case ${fcs_of[$count]}"
    fcs_of[$count]=$value
    printf '\n## %s\n\n`%s`, the build `%s`, %s bytes from a 64-byte boundary; FCS %s.\n\n' \
      "$name" "$runner" "$build" "$count" "$value"
    sed 's/^/    /' "$work/$name.tree"
  done
} >"$work/calls.md"

if [ "$mode" = --write ]; then
  cp "$work/calls.md" docs/calls.md
  echo "docs/calls.md written"
elif ! diff -u docs/calls.md "$work/calls.md"; then
  fail "docs/calls.md differs from the traces above (+); tools/check_calls.sh --write writes them"
fi

# What a trace shows in numbers, one "kind values" line each, in the tree's order:
#   words N          a word_step ×N
#   streams S B      update_streams over S streams of B bytes (4 bytes a word_at), or
#                    run_four_streams's S, one more than the times_power that join them (B -)
#   lanes N L        run_behind_zeros: the lanes that each columns_of of its run_listed_lanes
#                    reads, of 8 bytes for each columns_of
#   zeros Z          the zero bytes those lanes run behind: N * L less the head
#   head H           the bytes before the blocks, where run_head runs: the count less them
#   chains C N L     the blocks' run_lanes<C>: C chains of N lanes of L bytes
#   blocks K         all the blocks: C of N * L bytes for each call of those
numbers_of() {  # numbers_of TREE COUNT
  awk -v count="$2" '
    { line = $0; match(line, /^ */); depth[NR] = RLENGTH / 2; sub(/^ */, "", line)
      times[NR] = 1
      if (match(line, / ×[0-9]+$/)) { times[NR] = substr(line, RSTART + 3) + 0; line = substr(line, 1, RSTART - 1) }
      name[NR] = line }
    function below(at, prefix,    j, sum) {  # calls of the functions named prefix... inside node at
      sum = 0
      for (j = at + 1; j <= NR && depth[j] > depth[at]; j++)
        if (index(name[j], prefix) == 1) sum += times[j]
      return sum
    }
    function children(at, prefix,    j, sum) {  # the same, called by node at itself
      sum = 0
      for (j = at + 1; j <= NR && depth[j] > depth[at]; j++)
        if (depth[j] == depth[at] + 1 && index(name[j], prefix) == 1) sum += times[j]
      return sum
    }
    function argument(at,    inside) {  # the template argument of node at
      inside = name[at]; sub(/^[^<]*</, "", inside); sub(/>$/, "", inside)
      return inside
    }
    # columns_of reads 8 bytes of every lane of a chain, lane_start once a lane.
    function lanes_per_chain(at) { return below(at, "lane_start") / below(at, "columns_of<") }
    function lane_bytes(at, chains) { return 8 * below(at, "columns_of<") / (chains * times[at]) }
    END {
      blocks = 0; block_bytes = 0
      for (i = 1; i <= NR; i++)
        if (name[i] ~ /^run_lanes<[0-9]+>$/) {
          blocks += argument(i) * times[i]; block_bytes = lanes_per_chain(i) * lane_bytes(i, argument(i))
        }
      head = count - blocks * block_bytes
      for (i = 1; i <= NR; i++) {
        if (name[i] == "word_step") print "words", times[i]
        else if (name[i] ~ /^update_streams</) {
          indices = name[i]; streams = gsub(/,/, ",", indices) + 1
          print "streams", streams, 4 * children(i, "word_at") / streams
        } else if (name[i] == "run_four_streams") print "streams", below(i, "times_power") + 1, "-"
        else if (name[i] == "run_head") print "head", head
        else if (name[i] == "run_behind_zeros") {
          lanes = lanes_per_chain(i); bytes = lane_bytes(i, 1)
          print "lanes", lanes, bytes; print "zeros", lanes * bytes - head
        } else if (name[i] ~ /^run_lanes<[0-9]+>$/)
          print "chains", argument(i), lanes_per_chain(i), lane_bytes(i, argument(i))
      }
      if (blocks > 0) print "blocks", blocks
    }' "$1"
}

# What a summary states in numbers, in the same kinds, in its order; numbers in words count
# as numbers. A number the phrases below do not read is one no trace can hold it to.
stated_numbers() {  # stated_numbers TEXT
  awk -v text="$1" '
    BEGIN {
      split("one two three four five six seven eight nine ten eleven twelve", word, " ")
      for (k in word) value[word[k]] = k
      number = "([0-9]+|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve)"
      gsub(/`[^`]*`/, " ", text)  # the names, which the order check holds
      kinds["words"] = number " words"
      kinds["streams"] = number " streams( of [0-9]+ bytes)?"
      kinds["lanes"] = number " lanes of [0-9]+ bytes"
      kinds["zeros"] = "[0-9]+ zero bytes"
      kinds["head"] = "head of [0-9]+ bytes"
      kinds["chains"] = number " chains of [0-9]+ lanes( of [0-9]+ bytes)?"
      kinds["blocks"] = number " blocks"
      rest = text
      while (1) {
        first = 0
        for (kind in kinds)
          if (match(rest, "(^|[^A-Za-z0-9-])" kinds[kind]) && (first == 0 || RSTART < first)) {
            first = RSTART; length_of = RLENGTH; found = kind
          }
        if (first == 0) break
        phrase = substr(rest, first, length_of); sub(/^[^A-Za-z0-9]/, "", phrase)
        rest = substr(rest, 1, first - 1) " " substr(rest, first + length_of)
        count = split(phrase, part, " "); line = found
        for (k = 1; k <= count; k++)
          if (part[k] ~ /^[0-9]+$/) line = line " " part[k]
          else if (part[k] in value) line = line " " value[part[k]]
        if (found == "streams" && phrase !~ / of /) line = line " -"
        if (found == "chains" && phrase !~ / bytes$/) line = line " -"
        print line
      }
      if (match(rest, "(^|[^A-Za-z0-9-])" number "([^A-Za-z0-9-]|$)"))
        print "unread", substr(rest, RSTART, RLENGTH)
    }'
}

# Each summary in docs/map.md: its names, in order, among those the case's tree runs; and each
# number it states, of each kind in order, among that kind's numbers in the trace, in order.
for case in "${cases[@]}"; do
  IFS='|' read -r name _ _ count <<<"$case"
  summary=$(awk -v start="- **$name**" '
    index($0, start) == 1 { on = 1; print; next }
    on && /^  / { print; next }
    { on = 0 }' docs/map.md)
  [ -n "$summary" ] || { fail "docs/map.md: no summary that starts with \"- **$name**\""; continue; }
  summary=$(tr '\n' ' ' <<<"${summary#*"**$name**"}" | tr -s ' ')
  mapfile -t named < <(grep -o '`[^`]*`' <<<"$summary" | tr -d '`')
  mapfile -t ran < <(sed 's/^ *//; s/ ×[0-9]*$//' "$work/$name.tree")
  at=0
  for function in "${named[@]}"; do
    while ((at < ${#ran[@]})) && [ "${ran[at]}" != "$function" ]; do at=$((at + 1)); done
    if ((at == ${#ran[@]})); then
      fail "docs/map.md, $name: \`$function\` does not run there, or not after the names before it"
      break
    fi
    at=$((at + 1))
  done
  numbers_of "$work/$name.tree" "$count" >"$work/$name.numbers"
  stated_numbers "$summary" >"$work/$name.stated"
  grep -q . "$work/$name.numbers" || fail "docs/map.md, $name: the trace gave no numbers to check"
  while read -r kind values; do
    if [ "$kind" = unread ]; then
      fail "docs/map.md, $name: \"$values\" is a number that no phrase the check reads states"
      continue
    fi
    # Of this kind, the trace's numbers from where the last one stated matched.
    mapfile -t traced < <(awk -v kind="$kind" '$1 == kind { $1 = ""; sub(/^ /, ""); print }' "$work/$name.numbers")
    used_var="used_$kind"
    from=${!used_var:-0}
    matched=
    for ((k = from; k < ${#traced[@]}; k++)); do
      read -ra want <<<"$values"
      read -ra have <<<"${traced[k]}"
      same=1
      for ((w = 0; w < ${#want[@]}; w++)); do
        [ "${want[w]}" = - ] || [ "${want[w]}" = "${have[w]:-}" ] || same=0
      done
      if ((same)); then matched=$k; break; fi
    done
    if [ -z "$matched" ]; then
      fail "docs/map.md, $name: \"$kind $values\" is not what the trace shows, in order (it shows: $(tr '\n' ';' <<<"$(printf '%s\n' "${traced[@]/#/$kind }")"))"
    else
      printf -v "$used_var" '%s' $((matched + 1))
    fi
  done <"$work/$name.stated"
  for kind in words streams lanes zeros head chains blocks; do unset "used_$kind"; done
done
((failures == 0)) || exit 1
echo "docs/calls.md and docs/map.md's summaries are the calls traced"
