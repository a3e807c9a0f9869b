#!/usr/bin/env bash
# Fails when groff has any warning about the manual page. Usage: check_man_page.sh GROFF PAGE
# SPDX-License-Identifier: MIT
set -euo pipefail
warnings=$("$1" -man -ww -z "$2" 2>&1)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
