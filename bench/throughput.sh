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
if ! "$build/bench/fcs_bench" --benchmark_repetitions="$repetitions" \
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
# preempts this process or evicts its caches.
ratio_once() {  # ratio_once BYTES PEER
  "${pin[@]}" "$build/bench/fcs_bench" --benchmark_filter="^(fcs_compute|$2)/$1\$" \
    --benchmark_repetitions=10 --benchmark_min_time=0.005 \
    --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v peer="$2" '
      $1 ~ /^"fcs_compute\/[0-9]+"$/ && $6 > fcs { fcs = $6 }
      $1 ~ "^\"" peer "/[0-9]+\"$" && $6 > other { other = $6 }
      END { if (fcs > 0 && other > 0) printf "%.3f\n", fcs / other; else exit 1 }'
}

median() { sort -n | awk '{ value[NR] = $1 } END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'; }

# Each attempt takes the limits still to be met in turns, one ratio each per round, so
# that a limit's ratios spread over the whole attempt rather than over one burst of load;
# a later attempt first waits, longer each time, for such a burst to pass.
limits=("65536 bytewise_256 2.5" "1518 bytewise_256 2.0" "128 nibble_conventional 0.97"
  "256 nibble_conventional 0.97")
retry_pause=${FCS_THROUGHPUT_RETRY_PAUSE:-15}
for attempt in 1 2 3; do
  [ "$attempt" = 1 ] || sleep $((retry_pause * (attempt - 1)))
  for index in "${!limits[@]}"; do : >"$work/ratios.$index"; done
  for _ in $(seq "$gate_repetitions"); do
    for index in "${!limits[@]}"; do
      read -r bytes peer _ <<<"${limits[$index]}"
      if ! ratio_once "$bytes" "$peer" >>"$work/ratios.$index"; then
        echo "throughput.sh: a run of fcs_compute and $peer at $bytes bytes gave no ratio" >&2
        exit 1
      fi
    done
  done
  short=()
  for index in "${!limits[@]}"; do
    read -r bytes peer factor <<<"${limits[$index]}"
    value=$(median <"$work/ratios.$index")
    if awk -v median="$value" -v factor="$factor" 'BEGIN { exit !(median >= factor) }'; then
      echo "fcs_compute at $bytes bytes: median $value times $peer (limit $factor), attempt $attempt: ok"
    else
      echo "fcs_compute at $bytes bytes: median $value times $peer (limit $factor), attempt $attempt: short;" \
        "ratios $(sort -n "$work/ratios.$index" | tr '\n' ' ')"
      short+=("${limits[$index]}")
    fi
  done
  [ "${#short[@]}" -gt 0 ] || exit 0
  limits=("${short[@]}")
done
for entry in "${limits[@]}"; do
  read -r bytes peer factor <<<"$entry"
  echo "throughput.sh: fcs_compute at $bytes bytes stays under $factor times $peer in every attempt" >&2
done
exit 1
