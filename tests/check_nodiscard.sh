#!/usr/bin/env bash
# Fails unless the compiler warns about every dropped result in a source of such calls.
# Usage: check_nodiscard.sh CXX INCLUDE_DIR SOURCE
set -euo pipefail
compiler=$1 include=$2 source=$3
calls=$(grep -cE '^ +fcs_[a-z_]+\(' "$source")
diagnostics=$("$compiler" -std=c++20 -fsyntax-only -Wunused-result -I"$include" "$source" 2>&1 || true)
warned=$(grep -cE 'warning:.*nodiscard' <<<"$diagnostics" || true)
echo "dropped results: $calls, warnings: $warned"
if [ "$warned" != "$calls" ]; then
  echo "$diagnostics"
  exit 1
fi
