#!/usr/bin/env bash
# Times fcs_compute and its peers in one benchmark run and prints a Markdown table: median
# MB/s per size, and the ratio to nibble_conventional, headed by the build type and compiler
# it measured. Given an SVG file, it also draws the same medians as a throughput curve there
# (gnuplot). Where the build has lanes (x86-64), it fails unless fcs_compute runs at least
# 2.5 times bytewise_256 at 65536 bytes, 2.0 times at 1518, and 0.97 times
# nibble_conventional at 128 and 256 bytes. Those limits are judged so that a busy machine
# cannot fake a failure: pinned to one core where taskset can, each repetition runs
# fcs_compute and its peer at the size in short, randomly interleaved turns and gives the
# ratio of their best rates; each limit is judged on the median of at least 9 such
# ratios, taken in turns with the other limits'. Limits that fall short are measured again,
# up to twice, after a pause of FCS_THROUGHPUT_RETRY_PAUSE seconds (15), then twice that;
# it fails only if a limit falls short in every attempt, and every attempt is printed.
# Where the build has the AVX2 form and the processor has AVX2, it prints the processor and
# judges that form over 8 placements of the input, each limit at the worst placement's best
# of 3 ratios: on an AMD EPYC, at least 1.4 times zlib's crc32() at 65536 bytes, 1.25 at
# 4096 and 1.05 at 1518, and 2.0 times bytewise_256 at 256 and 0.85 at 64; on any
# processor, at least 0.97 times the portable form at every size from 18 bytes on.
# Usage: bench/throughput.sh [BUILD_DIR] [REPETITIONS] [SVG_FILE]
# SPDX-License-Identifier: MIT
set -euo pipefail

build=${1:-build}
repetitions=${2:-15}
svg=${3:-}
if ! [ "$repetitions" -ge 2 ] 2>/dev/null; then
  echo "throughput.sh: REPETITIONS must be 2 or more, since the medians are reported" >&2
  exit 2
fi
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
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
echo "Build type ${build_type:-(none)}, $("$compiler" --version | head -1), $(uname -m)."
echo

# One line per routine and size: routine, bytes, MB/s.
awk -F, '$1 ~ /_median"$/ {
  split(substr($1, 2, length($1) - 9), key, "/")
  print key[1], key[2], $6 / 1e6
}' "$work/run.csv" >"$work/medians"

awk '
  BEGIN {
    routines = split("fcs_compute nibble_conventional bytewise_256 bitwise zlib_crc32", order, " ")
    columns = split("18 64 128 256 1518 4096 65536", sizes, " ")
  }
  { rate[$1, $2] = $3 }
  END {
    header = "| routine |"; rule = "|---|"
    for (c = 1; c <= columns; c++) {
      header = header " " sizes[c] " B: MB/s (ratio) |"; rule = rule "---|"
    }
    print header; print rule
    for (r = 1; r <= routines; r++) {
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

if [ "$(uname -m)" != x86_64 ]; then
  exit 0
fi

# The core to pin to: the last this process may run on, where taskset can pin at all.
pin=()
core=
if command -v taskset >/dev/null && core=$(taskset -cp $$ 2>/dev/null | sed -E 's/.*: //; s/.*[,-]//'); then
  pin=(taskset -c "$core")
fi
gate_repetitions=$((repetitions > 9 ? repetitions : 9))
echo
where="pinned to core $core"
[ -n "$core" ] || where="unpinned (no taskset)"
echo "Limits: the median of $gate_repetitions ratios, each of the best rates of both routines in" \
  "one repetition of short interleaved turns, $where."

# The ratio of fcs_compute to PEER at BYTES from one run of the two: short repetitions of
# each, randomly interleaved, and the ratio of the best rates. Load only ever takes time
# away, so the best of short repetitions is the rate least touched by a neighbour that
# preempts this process or evicts its caches. With a PLACEMENT, both run on the input placed
# so (fcs_bench's placed_ routines).
ratio_once() {  # ratio_once BYTES PEER [PLACEMENT]
  local module=fcs_compute peer=$2 suffix=
  if [ -n "${3:-}" ]; then
    module=placed_fcs_compute peer=placed_$2 suffix=/$3
  fi
  "${pin[@]}" "$build/bench/fcs_bench" --benchmark_filter="^($module|$peer)/$1$suffix\$" \
    --benchmark_repetitions=10 --benchmark_min_time=0.005 \
    --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v module="$module" -v peer="$peer" '
      $1 ~ "^\"" module "/[0-9/]+\"$" && $6 > fcs { fcs = $6 }
      $1 ~ "^\"" peer "/[0-9/]+\"$" && $6 > other { other = $6 }
      END { if (fcs > 0 && other > 0) printf "%.3f\n", fcs / other; else exit 1 }'
}

median() { sort -n | awk '{ value[NR] = $1 } END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'; }
best() { sort -n | tail -1; }

# judge STATISTIC REPETITIONS LIMIT...: each LIMIT is "BYTES PEER FACTOR [PLACEMENT]", met
# when the STATISTIC (median or best) of REPETITIONS ratios reaches FACTOR. Each attempt
# takes the limits still to be met in turns, one ratio each per round, so that a limit's
# ratios spread over the whole attempt rather than over one burst of load; a later attempt
# first waits, longer each time, for such a burst to pass. Fails if a limit falls short in all three attempts.
judge() {
  local statistic=$1 rounds=$2 attempt index bytes peer factor placement value where
  shift 2
  local limits=("$@") short
  for attempt in 1 2 3; do
    [ "$attempt" = 1 ] || sleep $((retry_pause * (attempt - 1)))
    for index in "${!limits[@]}"; do : >"$work/ratios.$index"; done
    for _ in $(seq "$rounds"); do
      for index in "${!limits[@]}"; do
        read -r bytes peer _ placement <<<"${limits[$index]}"
        if ! ratio_once "$bytes" "$peer" "$placement" >>"$work/ratios.$index"; then
          echo "throughput.sh: a run of fcs_compute and $peer at $bytes bytes gave no ratio" >&2
          return 1
        fi
      done
    done
    short=()
    for index in "${!limits[@]}"; do
      read -r bytes peer factor placement <<<"${limits[$index]}"
      value=$("$statistic" <"$work/ratios.$index")
      where=${placement:+, placement $placement}
      echo "$bytes $peer $factor ${placement:--} $value" >>"$work/judged"
      if awk -v value="$value" -v factor="$factor" 'BEGIN { exit !(value >= factor) }'; then
        [ -n "$placement" ] ||
          echo "fcs_compute at $bytes bytes: $statistic $value times $peer (limit $factor), attempt $attempt: ok"
      else
        echo "fcs_compute at $bytes bytes$where: $statistic $value times $peer (limit $factor)," \
          "attempt $attempt: short; ratios $(sort -n "$work/ratios.$index" | tr '\n' ' ')"
        short+=("${limits[$index]}")
      fi
    done
    [ "${#short[@]}" -gt 0 ] || return 0
    limits=("${short[@]}")
  done
  for index in "${!limits[@]}"; do
    read -r bytes peer factor placement <<<"${limits[$index]}"
    echo "throughput.sh: fcs_compute at $bytes bytes${placement:+, placement $placement}" \
      "stays under $factor times $peer in every attempt" >&2
  done
  return 1
}

retry_pause=${FCS_THROUGHPUT_RETRY_PAUSE:-15}
failed=0
judge median "$gate_repetitions" "65536 bytewise_256 2.5" "1518 bytewise_256 2.0" \
  "128 nibble_conventional 0.97" "256 nibble_conventional 0.97" || failed=1

# The AVX2 form, where the build has it and the processor runs it, over 8 placements of the
# input, each limit judged at the worst: on the AMD EPYC it was designed on, against zlib
# and the byte table; on any processor, never below the portable form. A placement is
# judged on its best ratio, not its median: a placement that costs speed costs it in every
# round, while a neighbour on the core's vector pipes, which the AVX2 form leans on and its
# scalar peers do not, was seen to take a quarter off a round's ratio for minutes at a time.
"$build/bench/fcs_bench" --benchmark_list_tests=true >"$work/list"
if grep -q '^placed_fcs_portable/' "$work/list"; then
  model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
  if grep -qw avx2 /proc/cpuinfo; then
    echo
    echo "The AVX2 form on ${model:-an unnamed processor}: the best of 3 ratios per placement."
    placed=()
    for placement in 0 1 2 3 4 5 6 7; do
      case $model in
        "AMD EPYC"*)
          placed+=("65536 zlib_crc32 1.4 $placement" "4096 zlib_crc32 1.25 $placement"
            "1518 zlib_crc32 1.05 $placement" "256 bytewise_256 2.0 $placement"
            "64 bytewise_256 0.85 $placement") ;;
      esac
      for bytes in 18 64 128 256 1518 4096 65536; do
        placed+=("$bytes fcs_portable 0.97 $placement")
      done
    done
    : >"$work/judged"
    judge best 3 "${placed[@]}" || failed=1
    # Per limit, the worst placement's best ratio as last judged.
    awk '{ last[$1 " " $2 " " $3, $4] = $5; limit[$1 " " $2 " " $3] = 1 }
      END { for (key in last) { split(key, part, SUBSEP)
              if (!(part[1] in worst) || last[key] < worst[part[1]]) worst[part[1]] = last[key] }
            for (key in limit) { split(key, part, " ")
              printf "fcs_compute at %s bytes: worst placement %.3f times %s (limit %s)\n", part[1], worst[key], part[2], part[3] } }' \
      "$work/judged" | sort -k3,3n -k8,8
  else
    echo "The AVX2 form is built, but ${model:-this processor} has no AVX2: the portable form ran."
  fi
fi
exit "$failed"
