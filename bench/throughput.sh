#!/usr/bin/env bash
# Times fcs_compute and its peers in one benchmark run and prints a Markdown table: median
# MB/s per size, and the ratio to nibble_conventional, headed by the build type, compiler
# and processor it measured. Given an SVG file, it also draws the same medians as a
# throughput curve there (gnuplot).
#
# On x86-64 it then holds each form to limits against the peers whose speed moves least
# from one processor to another: the byte table (one chain of loads) and, for the AVX2
# form, the portable form. The processor is named by vendor, family and model, since one
# model name ("AMD EPYC") covers cores of very different speeds.
# - The portable form (fcs_portable where the build has the AVX2 form too, fcs_compute
#   otherwise): at least 2.5 times bytewise_256 at 65536 bytes, 2.0 at 1518, and, where its
#   streams run (x86-64 built for speed, unless FCS_CRC_STREAMS=OFF), 1.3, 1.6, 1.8, 2.0 and 2.1
#   times nibble_conventional at 128, 160, 192, 224 and 256 bytes, where the streams start
#   (measured 1.64, 1.99, 2.29, 2.57 and 2.64 under g++ 12 Release on AuthenticAMD family 26
#   model 2, the lowest of the builds CI times; the word loop alone gives about 1.06), and
#   elsewhere 0.97 at 128 and 256; each judged on the median of at least 9 ratios.
# - Where the processor has AVX2, fcs_compute, over 8 placements of the input, each limit at
#   the worst placement's best of 3 ratios: at least 8 times bytewise_256 at 65536 bytes,
#   5 at 1518, 2.0 at 256 and 0.85 at 64; and, where the build has the AVX2 form, times the
#   portable form, at and beside the lengths where its paths change: 0.97 at 18 bytes (the
#   same loop), 1.4 at 48 (the four streams' first), 1.8 at 64 (their last), 1.1 at 65 (the
#   first lanes, of 8 bytes), 1.3 at 128, 1.5 at 256, 2.0 at 594 (lanes of 24), 1.8 at 1088
#   and 1518 (of 40 and 48; 3.10's limit at 1518, since family 26 has not run these heads),
#   and 2.5 at 4096 and 65536 (the blocks): 0.59 to 0.83 times the lowest measured on either
#   family past 18 bytes. Those from 48 to 1518 bytes fail where a path is dropped
#   or a threshold moves past them (docs/measurements.md). A build without the form
#   fails there: on such a processor it has lost its fastest loop. The ratio to zlib's
#   crc32() at 1518 bytes is printed and held to no limit, since it moves the most;
#   bench/versus_zlib.sh measures it at every size.
# Those limits are judged so that a busy machine cannot fake a failure: pinned by taskset to
# one core, each ratio comes from one run of both routines at the size in short,
# randomly interleaved turns, as the ratio of their best rates, and the limits take turns,
# one ratio each per round. Limits that fall short are measured again, up to twice, after a
# pause of FCS_THROUGHPUT_RETRY_PAUSE seconds (15), then twice that; it fails only if a
# limit falls short in every attempt, and every attempt is printed.
# Usage: bench/throughput.sh [BUILD_DIR] [REPETITIONS] [SVG_FILE]
# SPDX-License-Identifier: MIT
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_script=throughput.sh
source "$(dirname "${BASH_SOURCE[0]}")/host.sh"
[ "$#" -le 3 ] || fcs_refuse "takes at most 3 arguments (Usage: bench/throughput.sh [BUILD_DIR] [REPETITIONS] [SVG_FILE])"
build=${1:-build}
repetitions=${2:-15}
svg=${3:-}
fcs_build_folder "$build"
# The curve replaces only a curve: a wrong argument cannot write over another file.
if [ -n "$svg" ] && [ -e "$svg" ]; then
  head_of_svg=$(head -c 200 -- "$svg") || fcs_refuse "cannot read '$svg'"
  [[ $head_of_svg == *"<svg"* ]] || fcs_refuse "will not write over '$svg', which is no SVG drawing"
fi
if ! [ "$repetitions" -ge 2 ] 2>/dev/null; then
  echo "throughput.sh: REPETITIONS must be 2 or more, since the medians are reported" >&2
  exit 2
fi
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The benchmark is built only where a build asks for it: this build is asked.
cmake -S "$bench_dir/.." -B "$build" -DFCS_BUILD_BENCHMARK=ON >/dev/null
cmake --build "$build" --target fcs_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Random interleaving spreads the machine's drift in clock speed over all routines alike.
if ! "$build/bench/fcs_bench" --benchmark_filter='^[a-z_0-9]+/[0-9]+$' --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.1 --benchmark_format=csv >"$work/run.csv" 2>"$work/run.log"; then
  cat "$work/run.log" >&2
  echo "throughput.sh: the benchmark failed, so there is nothing to report" >&2
  exit 1
fi

cache=$build/CMakeCache.txt
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")
# Each tool's output is read whole, once: a reader that stops early on a pipe could kill its
# writer, and a failure inside an echo's words would pass unseen.
machine=$(uname -m)
compiler_version=$("$compiler" --version) ||
  { echo "throughput.sh: '$compiler --version' failed" >&2; exit 1; }
# Whether the processor has AVX2 decides which limits hold: no reading of /proc/cpuinfo, no
# judging.
fcs_read_processor
processor="$processor (\"$model_name\"), $($has_avx2 && echo with || echo without) AVX2"
echo "Build type ${build_type:-(none)}, ${compiler_version%%$'\n'*}, $machine, $processor."
echo

# One line per routine and size: routine, bytes, MB/s.
awk -F, '$1 ~ /_median"$/ {
  split(substr($1, 2, length($1) - 9), key, "/")
  print key[1], key[2], $6 / 1e6
}' "$work/run.csv" >"$work/medians"

routines="fcs_compute fcs_portable nibble_conventional bytewise_256 bitwise zlib_crc32"
awk -v names="$routines" '
  BEGIN {
    columns = split("18 64 128 256 1518 4096 65536", sizes, " ")
  }
  { rate[$1, $2] = $3; seen[$1] = 1 }
  END {
    header = "| routine |"; rule = "|---|"
    for (c = 1; c <= columns; c++) {
      header = header " " sizes[c] " B: MB/s (ratio) |"; rule = rule "---|"
    }
    print header; print rule
    count = split(names, order, " ")
    for (r = 1; r <= count; r++) {
      if (!(order[r] in seen)) continue
      line = "| `" order[r] "` |"
      for (c = 1; c <= columns; c++) {
        s = sizes[c]
        line = line sprintf(" %.0f (%.2f) |", rate[order[r], s], rate[order[r], s] / rate["nibble_conventional", s])
      }
      print line
    }
  }' "$work/medians"

if [ -n "$svg" ]; then
  for routine in fcs_compute nibble_conventional bytewise_256 bitwise zlib_crc32; do
    awk -v routine="$routine" '$1 == routine { print $2, $3 }' "$work/medians" | sort -n >"$work/$routine.dat"
  done
  gnuplot -e "data='$work'; output='$svg'" "$bench_dir/throughput.gp"
  echo "drew $svg"
fi

if [ "$machine" != x86_64 ]; then
  exit 0
fi

# The core to pin to: the last this process may run on. Unpinned, a limit would be judged on
# rates that a neighbour moves, so without taskset there is no judging.
fcs_read_core
pin=(taskset -c "$core")
gate_repetitions=$((repetitions > 9 ? repetitions : 9))
where="pinned to core $core"

# The ratio of MODULE to PEER at BYTES from one run of the two: short repetitions of each,
# randomly interleaved, and the ratio of the best rates. Load only ever takes time away, so
# the best of short repetitions is the rate least touched by a neighbour that preempts this
# process or evicts its caches. With a PLACEMENT, both run on the input placed so
# (fcs_bench's placed_ routines).
ratio_once() {  # ratio_once MODULE BYTES PEER [PLACEMENT]
  local module=$1 peer=$3 suffix=
  if [ -n "${4:-}" ]; then
    module=placed_$1 peer=placed_$3 suffix=/$4
  fi
  "${pin[@]}" "$build/bench/fcs_bench" --benchmark_filter="^($module|$peer)/$2$suffix\$" \
    --benchmark_repetitions=10 --benchmark_min_time=0.005 \
    --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v module="$module" -v peer="$peer" '
      $1 ~ "^\"" module "/[0-9/]+\"$" && $6 > fcs { fcs = $6 }
      $1 ~ "^\"" peer "/[0-9/]+\"$" && $6 > other { other = $6 }
      END { if (fcs > 0 && other > 0) printf "%.3f\n", fcs / other; else exit 1 }'
}

median() { sort -n | awk '{ value[NR] = $1 } END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'; }
best() { sort -n | tail -1; }

# judge STATISTIC REPETITIONS LIMIT...: each LIMIT is "MODULE BYTES PEER FACTOR [PLACEMENT]",
# met when the STATISTIC (median or best) of REPETITIONS ratios reaches FACTOR; a FACTOR of
# - is only reported. Each attempt takes the limits still to be met in turns, one ratio each
# per round, so that a limit's ratios spread over the whole attempt rather than over one
# burst of load; a later attempt first waits, longer each time, for such a burst to pass.
# Fails if a limit falls short in all three attempts. Every judged ratio goes to
# $work/judged, for the summary over placements.
judge() {
  local statistic=$1 rounds=$2 attempt round index module bytes peer factor placement value where
  shift 2
  local limits=("$@") short
  for attempt in 1 2 3; do
    [ "$attempt" = 1 ] || sleep $((retry_pause * (attempt - 1)))
    for index in "${!limits[@]}"; do : >"$work/ratios.$index"; done
    for ((round = 0; round < rounds; round++)); do
      for index in "${!limits[@]}"; do
        read -r module bytes peer _ placement <<<"${limits[$index]}"
        if ! ratio_once "$module" "$bytes" "$peer" "$placement" >>"$work/ratios.$index"; then
          echo "throughput.sh: a run of fcs_bench over $module and $peer at $bytes bytes gave no ratio" >&2
          return 1
        fi
      done
    done
    short=()
    for index in "${!limits[@]}"; do
      read -r module bytes peer factor placement <<<"${limits[$index]}"
      value=$("$statistic" <"$work/ratios.$index")
      where=${placement:+, placement $placement}
      echo "$module $bytes $peer $factor ${placement:--} $value" >>"$work/judged"
      if [ "$factor" = - ] || awk -v value="$value" -v factor="$factor" 'BEGIN { exit !(value >= factor) }'; then
        [ -n "$placement" ] ||
          echo "$module at $bytes bytes: $statistic $value times $peer (limit $factor), attempt $attempt: ok"
      else
        echo "$module at $bytes bytes$where: $statistic $value times $peer (limit $factor)," \
          "attempt $attempt: short; ratios $(sort -n "$work/ratios.$index" | tr '\n' ' ')"
        short+=("${limits[$index]}")
      fi
    done
    [ "${#short[@]}" -gt 0 ] || return 0
    limits=("${short[@]}")
  done
  printf '%s\n' "${limits[@]}" | awk -v processor="$processor" '
    { key = $1 " at " $2 " bytes stays under " $4 " times " $3; if (!(key in at)) order[++count] = key
      at[key] = at[key] ($5 == "" ? "" : " " $5) }
    END { for (i = 1; i <= count; i++)
            printf "throughput.sh: %s in every attempt%s, on %s\n", order[i],
              at[order[i]] == "" ? "" : ", at placements" at[order[i]], processor }' >&2
  return 1
}

retry_pause=${FCS_THROUGHPUT_RETRY_PAUSE:-15}
failed=0
"$build/bench/fcs_bench" --benchmark_list_tests=true >"$work/list"
portable=fcs_compute
if grep -q '^fcs_portable/' "$work/list"; then
  portable=fcs_portable
fi
echo
echo "The portable form ($portable) on $processor: the median of $gate_repetitions ratios," \
  "each of the best rates of both routines in one repetition of short interleaved turns, $where."
: >"$work/judged"
# Where the build compiled the streams, its module's object says: an nm that failed or saw
# nothing must not pass for a build without streams.
fcs_read_module_symbols "$build"
if grep -q ' fcs_crc_detail::update_streams<' <<<"$module_symbols"; then
  textbook_limits=("$portable 128 nibble_conventional 1.3" "$portable 160 nibble_conventional 1.6"
    "$portable 192 nibble_conventional 1.8" "$portable 224 nibble_conventional 2.0"
    "$portable 256 nibble_conventional 2.1")
else
  textbook_limits=("$portable 128 nibble_conventional 0.97" "$portable 256 nibble_conventional 0.97")
fi
judge median "$gate_repetitions" "$portable 65536 bytewise_256 2.5" "$portable 1518 bytewise_256 2.0" \
  "${textbook_limits[@]}" || failed=1

# fcs_compute where the processor has AVX2, over 8 placements of the input, each limit judged
# at the worst. A placement is judged on its best ratio, not its median: a placement that
# costs speed costs it in every round, while a neighbour on the core's vector pipes, which
# the AVX2 form leans on and its scalar peers do not, was seen to take a quarter off a
# round's ratio for minutes at a time.
if $has_avx2; then
  echo
  if [ "$portable" = fcs_portable ]; then
    echo "The AVX2 form on $processor: the best of 3 ratios per placement, $where."
  else
    echo "This build has no AVX2 form, but $processor has AVX2: fcs_compute is held to the" \
      "AVX2 form's limits all the same, the best of 3 ratios per placement, $where."
  fi
  placed=()
  for placement in 0 1 2 3 4 5 6 7; do
    placed+=("fcs_compute 65536 bytewise_256 8 $placement" "fcs_compute 1518 bytewise_256 5 $placement"
      "fcs_compute 256 bytewise_256 2.0 $placement" "fcs_compute 64 bytewise_256 0.85 $placement")
    placed+=("fcs_compute 1518 zlib_crc32 - $placement")
    if [ "$portable" = fcs_portable ]; then
      for limit in 18:0.97 48:1.4 64:1.8 65:1.1 128:1.3 256:1.5 594:2.0 1088:1.8 1518:1.8 4096:2.5 65536:2.5; do
        placed+=("fcs_compute ${limit%:*} fcs_portable ${limit#*:} $placement")
      done
    fi
  done
  : >"$work/judged"
  judge best 3 "${placed[@]}" || failed=1
  # Per limit, the worst placement's best ratio as last judged.
  echo "On $processor:"
  awk '{ key = $1 " " $2 " " $3 " " $4; last[key, $5] = $6; limit[key] = 1 }
    END { for (key in last) { split(key, part, SUBSEP)
            if (!(part[1] in worst) || last[key] < worst[part[1]]) worst[part[1]] = last[key] }
          for (key in limit) { split(key, part, " ")
            printf "%s at %s bytes: worst placement %.3f times %s (%s)\n", part[1], part[2], worst[key],
              part[3], part[4] == "-" ? "no limit" : "limit " part[4] } }' \
    "$work/judged" | sort -k3,3n -k9,9
fi
exit "$failed"
