#!/usr/bin/env bash
# Fails when groff has any warning about the manual page, when text follows .RE without a
# macro to place it, or when its footer does not name the version. Usage: check_man_page.sh GROFF PAGE VERSION
# SPDX-License-Identifier: MIT
set -euo pipefail
# groff's words and its status both: one that fails says why only in what was read here.
if ! warnings=$("$1" -man -ww -z "$2" 2>&1); then
  echo "$warnings"
  echo "check_man_page.sh: '$1 -man' failed on $2" >&2
  exit 1
fi
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
# Text straight after .RE takes the margin .RS saved, not the indent of a .TP or .IP it
# stands in: a macro there says where it goes.
awk 'previous == ".RE" && !/^[.\x27]/ { print FILENAME ":" FNR ": text straight after .RE"; bad = 1 }
  { previous = $1 } END { exit bad }' "$2"
page=$("$1" -man -Tascii -P-cbou "$2") || { echo "check_man_page.sh: '$1 -man -Tascii' failed on $2" >&2; exit 1; }
footer=${page##*$'\n'}
if ! grep -qE "^fcs $3 " <<<"$footer"; then
  echo "the page's footer does not name fcs $3: $footer"
  exit 1
fi
echo "clean, and its footer names fcs $3"
