#!/usr/bin/env bash
# Fails when groff has any warning about the manual page. Usage: check_man_page.sh GROFF PAGE
set -euo pipefail
warnings=$("$1" -man -ww -z "$2" 2>&1)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
