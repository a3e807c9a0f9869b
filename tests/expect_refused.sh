#!/usr/bin/env bash
# Sourced by the compile checks: expect_refused DESCRIPTION WORDS COMMAND... adds one to
# $failures unless COMMAND fails and its diagnostics say WORDS, and prints which it was;
# expect_refused_on_first_line, the same with WORDS on the first error line, all that a tool
# showing one line of each diagnostic shows.
# SPDX-License-Identifier: MIT
refused_saying() {  # refused_saying anywhere|first-line DESCRIPTION WORDS COMMAND...
  local where=$1 description=$2 words=$3 diagnostics said status=0
  shift 3
  diagnostics=$("$@" 2>&1) || status=$?
  if [ "$status" = 0 ]; then
    echo "compiled, but must not: $description"
    failures=$((failures + 1))
    return
  fi
  # A compiler that could not be run, or that died, has refused nothing.
  if [ "$status" = 126 ] || [ "$status" = 127 ] || [ "$status" -gt 128 ]; then
    echo "$1 could not be run or died (status $status): $description"
    echo "$diagnostics"
    failures=$((failures + 1))
    return
  fi
  said=$diagnostics
  [ "$where" = anywhere ] || said=$(grep -m 1 ': error: ' <<<"$diagnostics" || true)
  if ! grep -qF -- "$words" <<<"$said"; then
    echo "refused without saying '$words' ($where): $description"
    echo "$diagnostics"
    failures=$((failures + 1))
  else
    echo "refused, saying '$words': $description"
  fi
}
expect_refused() { refused_saying anywhere "$@"; }
expect_refused_on_first_line() { refused_saying first-line "$@"; }
