#!/usr/bin/env bash
# Fails when groff has any warning about the manual page, when text follows .RE without a
# macro to place it, or when its footer does not name the version.
# Usage: check_man_page.sh --groff=GROFF --page=FILE --version=VERSION
# SPDX-License-Identifier: MIT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tools/script_rules.sh"
fcs_take_options "groff page version" "$@"
# groff's words and its status both: one that fails says why only in what was read here.
if ! warnings=$("$groff" -man -ww -z "$page" 2>&1); then
  echo "$warnings"
  echo "check_man_page.sh: '$groff -man' failed on $page" >&2
  exit 1
fi
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
# Text straight after .RE takes the margin .RS saved, not the indent of a .TP or .IP it
# stands in: a macro there says where it goes.
awk 'previous == ".RE" && !/^[.\x27]/ { print FILENAME ":" FNR ": text straight after .RE"; bad = 1 }
  { previous = $1 } END { exit bad }' "$page"
rendered=$("$groff" -man -Tascii -P-cbou "$page") || { echo "check_man_page.sh: '$groff -man -Tascii' failed on $page" >&2; exit 1; }
footer=${rendered##*$'\n'}
if ! grep -qE "^fcs $version " <<<"$footer"; then
  echo "the page's footer does not name fcs $version: $footer"
  exit 1
fi
echo "clean, and its footer names fcs $version"
