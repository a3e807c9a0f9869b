#!/usr/bin/env bash
# Sourced by the compile checks: expect_refused DESCRIPTION WORDS COMMAND... adds one to
# $failures unless COMMAND fails and its diagnostics say WORDS, and prints which it was;
# expect_refused_on_first_line, the same with WORDS on the first error line, all that a tool
# showing one line of each diagnostic shows; judge_refused, the same of a compilation run
# before.
# SPDX-License-Identifier: MIT
refused_saying() {  # refused_saying anywhere|first-line DESCRIPTION WORDS COMMAND...
  local diagnostics status=0
  diagnostics=$("${@:4}" 2>&1) || status=$?
  judge_refused "$1" "$2" "$3" "$status" "$diagnostics" || true
}
# judge_refused anywhere|first-line DESCRIPTION WORDS STATUS DIAGNOSTICS: the same, of a
# compilation already run; fails where it adds to $failures.
judge_refused() {
  local where=$1 description=$2 words=$3 status=$4 diagnostics=$5 said
  if [ "$status" = 0 ]; then
    echo "compiled, but must not: $description"
    failures=$((failures + 1))
    return 1
  fi
  # A compiler that could not be run, or that died, has refused nothing.
  if [ "$status" = 126 ] || [ "$status" = 127 ] || [ "$status" -gt 128 ]; then
    echo "the compiler could not be run or died (status $status): $description"
    echo "$diagnostics"
    failures=$((failures + 1))
    return 1
  fi
  said=$diagnostics
  [ "$where" = anywhere ] || said=$(grep -m 1 ': error: ' <<<"$diagnostics" || true)
  if ! grep -qF -- "$words" <<<"$said"; then
    echo "refused without saying '$words' ($where): $description"
    echo "$diagnostics"
    failures=$((failures + 1))
    return 1
  fi
  echo "refused, saying '$words': $description"
}
expect_refused() { refused_saying anywhere "$@"; }
expect_refused_on_first_line() { refused_saying first-line "$@"; }
