#!/usr/bin/env bash
# Fails unless the compiler warns about every dropped result in a source of such calls.
# Usage: check_nodiscard.sh --compiler=COMPILER --include=DIR --source=FILE -- LANGUAGE_FLAGS...
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "compiler include source" "$@"
set -- "${fcs_rest[@]}"
calls=$(grep -cE '^ +fcs_[a-z_]+\(' "$source")
# Compiled, not only parsed: GCC checks the C attribute only once it generates code. The
# source compiles, warnings and all; a compiler that fails has not been asked, whatever it said.
if ! diagnostics=$("$compiler" "$@" -c -o /dev/null -Wunused-result -I"$include" "$source" 2>&1); then
  echo "$diagnostics"
  echo "check_nodiscard.sh: '$compiler' failed on $source" >&2
  exit 1
fi
# [[nodiscard]] where the language has it, the compilers' own attribute elsewhere.
warned=$(grep -cE 'warning:.*(nodiscard|warn_unused_result|unused-result)' <<<"$diagnostics" || true)
echo "dropped results: $calls, warnings: $warned"
if [ "$warned" != "$calls" ]; then
  echo "$diagnostics"
  exit 1
fi
