#!/usr/bin/env bash
# Builds simavr_run for the host, on the library Debian's libsimavr-dev ships, at OUTPUT: the one
# way the AVR tests, the sketch test and bench/linked_size.sh get their runner.
# Usage: build_simavr_run.sh OUTPUT
# SPDX-License-Identifier: MIT
set -euo pipefail
[ "$#" -eq 1 ] || { echo "build_simavr_run.sh: takes one argument, the runner to build" >&2; exit 2; }
cc -std=c99 -O2 "$(dirname "${BASH_SOURCE[0]}")/simavr_run.c" -lsimavr -o "$1"
