#!/usr/bin/env bash
# Builds simavr_run for the host, on the library Debian's libsimavr-dev ships, at OUTPUT: the one
# way the AVR tests, the sketch test and bench/linked_size.sh get their runner.
# Usage: build_simavr_run.sh --output=FILE, in a folder that is the caller's own
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/script_rules.sh"
fcs_take_options "output" "$@"
why=$(fcs_may_clear "$(dirname -- "$output")") || fcs_refuse "will not write '$output': $why"
[ ! -e "$output" ] || [ -f "$output" ] || fcs_refuse "will not write over '$output', which is no file"
mkdir -p -- "$(dirname -- "$output")"
cc -std=c99 -O2 "$(dirname "${BASH_SOURCE[0]}")/simavr_run.c" -lsimavr -o "$output"
