#!/usr/bin/env bash
# Fails unless fcs_crc.h, on its own and with its macros expanded, compiles warning-free as
# every C standard from C99 and every C++ standard from C++98, under the warnings consumers
# build with: C++ without old-style casts and, where the compiler has the warning, without
# casts to the type a value has; shadowed names, undefined macros in #if, casts that drop a
# qualifier or raise an alignment.
# Usage: check_c_header.sh --cc=CC --cxx=CXX --header=FILE
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "cc cxx header" "$@"
use_macros='
uint8_t last_on_the_wire(uint32_t fcs) { return FCS_WIRE_BYTE(fcs, 3); }
uint8_t on_the_wire(uint32_t fcs, int index) { return FCS_WIRE_BYTE(fcs, index); }
uint8_t on_the_wire_at(uint32_t fcs, unsigned index) { return FCS_WIRE_BYTE(fcs, index); }
int leaves_the_residue(uint32_t value) { return value == FCS_RESIDUE; }
const char *version(void) { return FCS_CRC_VERSION; }
int is_version_3(void) { return FCS_CRC_VERSION_MAJOR == 3 && FCS_CRC_VERSION_MINOR >= 0; }'
consumer_warnings=(-Wshadow -Wundef -Wcast-qual -Wcast-align)
# Left out only where the compiler refuses the warning itself: one that fails otherwise stops
# the script, rather than check with a warning fewer.
useless_cast=()
if said=$("$cxx" -x c++ -Wuseless-cast -Werror -fsyntax-only - 2>&1 <<<'int x;'); then
  useless_cast=(-Wuseless-cast)
elif [[ $said != *-Wuseless-cast* ]]; then
  echo "check_c_header.sh: '$cxx -Wuseless-cast' failed, and not for want of the warning: $said" >&2
  exit 1
fi
failures=0
for language in "$cc c c99 c11 c17" "$cxx c++ c++98 c++03 c++11 c++14 c++17 c++20"; do
  read -r compiler kind standards <<<"$language"
  extra=("${consumer_warnings[@]}")
  [ "$kind" = c ] || extra+=(-Wold-style-cast "${useless_cast[@]}")
  for standard in $standards; do
    if printf '#include "%s"\n%s\n' "$header" "$use_macros" |
      "$compiler" -x "$kind" -std="$standard" -Wall -Wextra -pedantic -Wconversion \
        -Wsign-conversion "${extra[@]}" -Werror -fsyntax-only -; then
      echo "clean as $standard"
    else
      failures=$((failures + 1))
    fi
  done
done
exit $((failures > 0))
