#!/usr/bin/env bash
# Times fcs_compute and its peers and prints a Markdown table: median MB/s per size, and the
# ratio to nibble_conventional. Usage: bench/throughput.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail

build=${1:-build}
repetitions=${2:-15}
cmake --build "$build" --target fcs_bench >/dev/null

# Random interleaving spreads the machine's drift in clock speed over all routines alike.
"$build/bench/fcs_bench" --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.1 --benchmark_format=csv 2>/dev/null |
  awk -F, '
    BEGIN {
      routines = split("fcs_compute nibble_conventional bytewise_256 bitwise zlib_crc32", order, " ")
      columns = split("18 64 1518 65536", sizes, " ")
    }
    $1 ~ /_median"$/ {
      split(substr($1, 2, length($1) - 9), key, "/")
      rate[key[1], key[2]] = $6 / 1e6
    }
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
    }'
