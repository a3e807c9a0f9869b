#!/usr/bin/env bash
# Sourced by the compile checks: expect_refused DESCRIPTION WORDS COMMAND... adds one to
# $failures unless COMMAND fails and its diagnostics say WORDS, and prints which it was.
# SPDX-License-Identifier: MIT
expect_refused() {
  local description=$1 words=$2 diagnostics
  shift 2
  if diagnostics=$("$@" 2>&1); then
    echo "compiled, but must not: $description"
    failures=$((failures + 1))
  elif ! grep -qF -- "$words" <<<"$diagnostics"; then
    echo "refused without saying '$words': $description"
    echo "$diagnostics"
    failures=$((failures + 1))
  else
    echo "refused, saying '$words': $description"
  fi
}
