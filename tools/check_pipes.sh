#!/usr/bin/env bash
# Fails, listing each FILE:LINE, where a script pipes into a reader that may exit before its
# input ends: grep -q, -l, -L or -m (and their long names), head, read, or sed with a q. Such a
# reader can kill the command before it with SIGPIPE, and under pipefail the pipeline's status
# then flips by chance, so that a check passes or fails at random. Read the output into a
# variable once, then search it with a here-string or a pattern. Reads .ci/run,
# tests/**/*.sh, bench/*.sh, tools/*.sh and arduino/*.sh, or the FILEs given; quotes, comments
# and here-documents are told apart from code, and a pipe is followed across line breaks.
# With --plant it checks itself instead: it plants such pipes, and lines that only look like
# them, in a script of its own, and fails unless exactly the pipes are listed.
# Usage: tools/check_pipes.sh [--plant | FILE...]
# SPDX-License-Identifier: MIT
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The pipes into early readers in FILE, one "FILE:LINE: the line (the reader)" each.
early_readers() {  # early_readers FILE
  awk -v file="$1" '
    # The reader a command starts with, or "" where it reads its input to the end.
    function reader(command,    words, count, k, word, j, option) {
      count = split(command, words, /[ \t]+/)
      k = 1
      while (k <= count && (words[k] == "" || words[k] ~ /^[A-Za-z_][A-Za-z_0-9]*=/ ||
             words[k] == "{" || words[k] == "(" || words[k] == "!" || words[k] == "command")) k++
      word = words[k]
      sub(/^[({]+/, "", word)
      gsub(/["\047\\]/, "", word)
      if (word == "head" || word == "read") return word
      if (word ~ /^[efz]?grep$/) {
        for (j = k + 1; j <= count; j++) {
          option = words[j]
          gsub(/["\047]/, "", option)
          if (option == "--" || option !~ /^-/) break
          if (option ~ /^--(quiet|silent|max-count|files-with-matches|files-without-match)/) return word " " option
          if (option ~ /^-[A-Za-z0-9]*[qlLm]/) return word " " option
          # Options whose value is the next word.
          if (option ~ /^-[A-Za-z]*[efABCdD]$/) j++
        }
      }
      if (word == "sed" && (command ~ /[0-9$][ \t]*[qQ]([^A-Za-z0-9_]|$)/ ||
                            command ~ /[;{][ \t]*[qQ]([^A-Za-z0-9_]|$)/)) return "sed with q"
      return ""
    }
    # The command after the pipe at line AT, column FROM: past blanks, line continuations and
    # line breaks, and joined with the lines its own continuations join.
    function after_pipe(at, from,    text, start, name, shown) {
      text = substr(lines[at], from)
      sub(/^&/, "", text)
      while (text ~ /^[ \t]*(\\)?[ \t]*$/ || text ~ /^[ \t]*#/) {
        if (++at > NR) return
        text = lines[at]
      }
      start = at
      while (text ~ /\\$/ && at < NR) text = substr(text, 1, length(text) - 1) " " lines[++at]
      sub(/^[ \t]+/, "", text)
      name = reader(text)
      if (name != "") {
        shown = lines[start]
        sub(/^[ \t]+/, "", shown)
        printf "%s:%d: %s   (%s)\n", file, start, shown, name
      }
    }
    { lines[NR] = $0 }
    END {
      depth = 0; context[0] = "code"; waiting = 0
      for (at = 1; at <= NR; at++) {
        line = lines[at]
        size = length(line)
        for (i = 1; i <= size; i++) {
          c = substr(line, i, 1)
          here = context[depth]
          if (here == "single") { if (c == "\047") depth--; continue }
          if (c == "\\") { i++; continue }
          if (here == "double") {
            if (c == "\"") depth--
            else if (c == "$" && substr(line, i + 1, 1) == "(") { context[++depth] = "code"; opened[depth] = at; i++ }
            continue
          }
          if (c == "\047") { context[++depth] = "single"; opened[depth] = at; continue }
          if (c == "\"") { context[++depth] = "double"; opened[depth] = at; continue }
          if (c == "#" && (i == 1 || substr(line, i - 1, 1) ~ /[ \t;]/)) break
          # In arithmetic, << shifts: it starts no here-document.
          if (c == "(" && substr(line, i + 1, 1) == "(") { context[++depth] = "arithmetic"; opened[depth] = at; i++; continue }
          if (c == "(") { context[++depth] = "code"; opened[depth] = at; continue }
          if (c == ")") {
            if (here == "arithmetic" && substr(line, i + 1, 1) == ")") i++
            if (depth > 0) depth--
            continue
          }
          if (c == "<" && substr(line, i, 3) == "<<<") { i += 2; continue }
          if (c == "<" && substr(line, i, 2) == "<<" && here != "arithmetic") {
            rest = substr(line, i + 2)
            strip = rest ~ /^-/
            sub(/^-?[ \t]*/, "", rest)
            if (match(rest, /^["\047]?[A-Za-z_][A-Za-z_0-9]*/)) {
              delimiter[++waiting] = substr(rest, RSTART, RLENGTH)
              gsub(/["\047]/, "", delimiter[waiting])
              tabs[waiting] = strip
            }
            i++
            continue
          }
          if (c == "|") {
            if (substr(line, i + 1, 1) == "|") { i++; continue }
            after_pipe(at, i + 1)
          }
        }
        # Here-documents start on the next line and are text, not code, up to their delimiter.
        if (context[depth] != "single" && context[depth] != "double") {
          for (d = 1; d <= waiting; d++) {
            from = at + 1
            while (++at <= NR) {
              body = lines[at]
              if (tabs[d]) sub(/^\t+/, "", body)
              if (body == delimiter[d]) break
            }
            if (at > NR) unread = sprintf("a here-document from line %d has no %s", from, delimiter[d])
          }
          waiting = 0
        }
      }
      # Read out of step with the shell, this check would see nothing past the point it lost
      # its way: it fails there rather than pass.
      called["single"] = "quote"; called["double"] = "double quote"; called["code"] = "bracket"
      called["arithmetic"] = "arithmetic bracket"
      if (depth > 0 && unread == "") unread = sprintf("a %s opened at line %d is not closed", called[context[1]], opened[1])
      if (unread != "") { printf "%s: not read to its end: %s\n", file, unread; exit 2 }
    }' "$1"
}

scan() {  # scan FILE...: lists every hit; fails if there is one, or no file
  local file hits all=
  (($#)) || { echo "check_pipes.sh: no scripts to read" >&2; return 1; }
  for file; do
    [ -f "$file" ] || { echo "check_pipes.sh: no file $file" >&2; return 1; }
    hits=$(early_readers "$file") || { echo "check_pipes.sh: ${hits:-awk failed on $file}" >&2; return 1; }
    all+=${hits:+$hits$'\n'}
  done
  if [ -n "$all" ]; then
    echo "pipes into a reader that may exit early, which can kill the command before it (SIGPIPE)" \
      "and flip the pipeline's status under pipefail; read the output into a variable first:"
    printf '%s' "$all"
    return 1
  fi
  echo "no pipe into an early reader in $# scripts"
}

if [ "${1:-}" = --plant ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  planted=$work/planted.sh
  # Each line that must be listed ends in "# hit"; the rest only look like such pipes.
  cat >"$planted" <<'PLANTED'
nm x | grep -q y  # hit
if nm x | grep -qE 'a|b'; then :; fi  # hit
v=$(nm x | head -1)  # hit
echo "it's $(cc --version | head -n 1)"  # hit
nm x |
  grep -m 1 y  # hit
nm x \
  | grep --quiet y  # hit
find . | grep -l y  # hit
nm x | IFS= read -r first  # hit
nm x |& grep -q y  # hit
nm x | sed -n '1{p;q}'  # hit
nm x | grep -E -v -q y  # hit
grep -q y <<<"$symbols"
[ -n "$x" ] || head -1 file
nm x | while IFS= read -r line; do :; done
nm x | grep -v y | sort
# nm x | grep -q y
echo 'nm x | grep -q y'
nm x | grep -c y
nm x | tail -n 1
[[ $x == *'|'* ]] && echo "a | head"
cat <<'TEXT'
nm x | grep -q y
TEXT
PLANTED
  # A pipe broken over two lines is listed at the reader's line.
  expected=$(grep -n '# hit$' "$planted" | cut -d: -f1)
  listed=$(early_readers "$planted") || { echo "check_pipes.sh: ${listed:-awk failed on the plants}" >&2; exit 1; }
  echo "$listed"
  found=$(cut -d: -f2 <<<"$listed")
  if [ "$found" != "$expected" ]; then
    echo "check_pipes.sh: listed lines $(tr '\n' ' ' <<<"$found")but the plants are at $(tr '\n' ' ' <<<"$expected")" >&2
    exit 1
  fi
  # A script this check cannot follow to its end must fail it, not pass unread.
  printf '%s\n' "echo 'a quote never closed" 'nm x | grep -q y' >"$work/unclosed.sh"
  printf '%s\n' 'cat <<EOF' 'nm x | grep -q y' >"$work/unended.sh"
  for lost in unclosed unended; do
    if said=$(early_readers "$work/$lost.sh"); then
      echo "check_pipes.sh: $lost.sh was passed, unread past its first line" >&2
      exit 1
    fi
    echo "$said"
  done
  echo "every planted pipe listed, at its line, and nothing else; scripts it cannot read to their end fail"
  exit 0
fi

if (($#)); then
  scan "$@"
else
  cd "$root"
  shopt -s globstar nullglob
  scan .ci/run tests/**/*.sh bench/*.sh tools/*.sh arduino/*.sh
fi
