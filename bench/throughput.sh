#!/usr/bin/env bash
# Times fcs_compute and its peers in one benchmark run and prints a Markdown table: median
# MB/s per size, and the ratio to nibble_conventional, headed by the build type and compiler
# it measured. Given an SVG file, it also draws the same medians as a throughput curve there
# (gnuplot). Where the build has lanes (x86-64), it fails unless fcs_compute runs at least
# 2.5 times bytewise_256 at 65536 bytes, 2.0 times at 1518, and 0.97 times
# nibble_conventional at 128 and 256 bytes. Those limits are judged so that a busy machine
# cannot fake a failure: pinned to one core where taskset can, each repetition times
# fcs_compute and its peer back to back at the size, each limit is judged on the median of
# at least 9 such ratios, and a size that falls short is measured again, up to twice, each
# time after a pause of FCS_THROUGHPUT_RETRY_PAUSE seconds (15); it fails only if every
# attempt falls short, and every attempt is printed.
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
echo "Limits: the median of $gate_repetitions ratios, each of one repetition timing both routines" \
  "back to back, $where."

# The ratio of fcs_compute to PEER at BYTES in one run of the two, back to back.
ratio_once() {  # ratio_once BYTES PEER
  "${pin[@]}" "$build/bench/fcs_bench" --benchmark_filter="^(fcs_compute|$2)/$1\$" \
    --benchmark_min_time=0.05 --benchmark_format=csv 2>/dev/null |
    awk -F, -v peer="$2" '$1 ~ /^"fcs_compute\// { fcs = $6 } $1 ~ "^\"" peer "/" { other = $6 }
      END { if (fcs > 0 && other > 0) printf "%.3f\n", fcs / other; else exit 1 }'
}

failed=0
retry_pause=${FCS_THROUGHPUT_RETRY_PAUSE:-15}
limit() {  # limit BYTES PEER FACTOR
  local attempt ratios median
  for attempt in 1 2 3; do
    # A burst of load, a parallel build's compile phase say, lasts seconds: the second look
    # waits for it to pass rather than measure inside it again.
    [ "$attempt" = 1 ] || sleep "$retry_pause"
    ratios=$(for _ in $(seq "$gate_repetitions"); do ratio_once "$1" "$2" || echo failed; done | sort -n)
    if grep -q failed <<<"$ratios"; then
      echo "throughput.sh: a run of fcs_compute and $2 at $1 bytes gave no ratio" >&2
      exit 1
    fi
    median=$(awk '{ value[NR] = $1 } END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }' <<<"$ratios")
    if awk -v median="$median" -v factor="$3" 'BEGIN { exit !(median >= factor) }'; then
      echo "fcs_compute at $1 bytes: median $median times $2 (limit $3), attempt $attempt: ok"
      return
    fi
    echo "fcs_compute at $1 bytes: median $median times $2 (limit $3), attempt $attempt: short;" \
      "ratios $(tr '\n' ' ' <<<"$ratios")"
  done
  echo "throughput.sh: fcs_compute at $1 bytes stays under $3 times $2 in every attempt" >&2
  failed=1
}
limit 65536 bytewise_256 2.5
limit 1518 bytewise_256 2.0
limit 128 nibble_conventional 0.97
limit 256 nibble_conventional 0.97
exit "$failed"
