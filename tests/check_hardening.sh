#!/usr/bin/env bash
# Checks that a built program is hardened as distributions build their packages.
# Usage: check_hardening.sh --binary=FILE --compile-commands=JSON -- SOURCE...
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "binary compile_commands" "$@"
set -- "${fcs_rest[@]}"
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then
    echo "ok: $1"
  else
    echo "missing: $1"
    failures=$((failures + 1))
  fi
}
equals() { [ "$1" = "$2" ]; }

elf=$(readelf -W --file-header --program-headers --dynamic "$binary") ||
  { echo "check_hardening.sh: 'readelf $binary' failed" >&2; exit 1; }
check "position-independent executable" grep -qE '\(FLAGS_1\).*PIE' <<<"$elf"
check "RELRO segment" grep -q GNU_RELRO <<<"$elf"
check "bind now, so RELRO covers the GOT" grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$elf"
check "non-executable stack" equals "$(awk '$1 == "GNU_STACK" { print $7 }' <<<"$elf")" RW

# The level the last -D or -U gives, or with neither the compiler's own at -O2. Run inside
# check's if, where set -e does not hold: a compiler that fails stops the script by hand,
# rather than read as a level missing.
fortify_level_at_least_2() {  # fortify_level_at_least_2 COMMAND_LINE
  local flag level macros
  flag=$(last_flag '^-[UD]_FORTIFY_SOURCE' "$1")
  if [ -z "$flag" ]; then
    macros=$(${1%% *} -O2 -dM -E -x c++ /dev/null) ||
      { echo "check_hardening.sh: '${1%% *} -O2 -dM -E' failed" >&2; exit 1; }
    level=$(sed -n 's/^#define _FORTIFY_SOURCE //p' <<<"$macros")
  else
    level=$(sed -n 's/^-D_FORTIFY_SOURCE=//p' <<<"$flag")
  fi
  [ -n "$level" ] && [ "$level" -ge 2 ] 2>/dev/null
}

# The last of competing flags is the one that holds.
last_flag() {  # last_flag REGEX COMMAND_LINE
  tr ' ' '\n' <<<"$2" | grep -E "$1" | tail -n 1 || true
}
for source in "$@"; do
  command=$(jq -r --arg file "$source" '.[] | select(.file == $file) | .command' "$compile_commands") ||
    { echo "check_hardening.sh: 'jq' failed on $compile_commands" >&2; exit 1; }
  check "$source is compiled" test -n "$command"
  check "stack protector strong or all for $source" \
    grep -qxE -- '-fstack-protector-(strong|all)' <<<"$(last_flag '^-f(no-)?stack-protector' "$command")"
  # _FORTIFY_SOURCE works only where the compiler optimises, whatever the build type is
  # called (debhelper's None gives -O2 in its flags): judged by the last -O, as the
  # compiler judges it, and none means -O0.
  level=$(last_flag '^-O' "$command")
  if [ -n "$level" ] && [ "$level" != -O0 ]; then
    check "_FORTIFY_SOURCE at level 2 or above for $source at $level" fortify_level_at_least_2 "$command"
  else
    echo "not checked: _FORTIFY_SOURCE for $source, compiled without optimisation"
  fi
done

exit $((failures > 0))
